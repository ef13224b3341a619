/*
 * Draws through an SDL renderer by keeping a texture copy of each image. upload packs many images
 * into shared pages ahead of time; drawImage asks slotFor for the image's texture and rectangle,
 * which creates a separate texture on first use if there is none. Slots are keyed by image
 * address, so an image must stay in place while it is in use here, and later changes to its pixels
 * do not reach the texture. Drawing coordinates are relative to the viewport, whose origin is
 * added just before each SDL call.
 */
#include "engine/gfx/sdl_target.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Transparent texels between images in a page, so a rotated quad sampled at
// its very edge never picks up a neighbour.
constexpr int kGap = 2;

}  // namespace

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTarget::~SdlTarget() {
    // textures_ owns the textures and slots_ only refers to them, so a page shared by many slots
    // is destroyed once. The renderer is not destroyed here and must still exist at this point.
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

SDL_Texture* SdlTarget::makeTexture(int w, int h, const void* pixels, int pitch) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    textures_.push_back(t);
    return t;
}

void SdlTarget::upload(const std::vector<const Image*>& images) {
    SDL_RendererInfo info;
    int pageSize = 2048;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        pageSize = std::min({pageSize, info.max_texture_width, info.max_texture_height});
    // Shelf packing, tallest first: rows of images left to right.
    std::vector<const Image*> order;
    // A non-empty image left out for its size can still be drawn: slotFor gives it a texture of
    // its own.
    for (const Image* im : images)
        if (im && !im->empty() && !slots_.contains(im) && im->width() + kGap <= pageSize &&
            im->height() + kGap <= pageSize)
            order.push_back(im);
    // With heights descending, the first image on a shelf sets the shelf's height and little space
    // is lost above the later ones.
    std::sort(order.begin(), order.end(), [](const Image* a, const Image* b) {
        return a->height() != b->height() ? a->height() > b->height() : a->width() > b->width();
    });
    order.erase(std::unique(order.begin(), order.end()), order.end());
    std::size_t next = 0;
    while (next < order.size()) {
        Image page(pageSize, pageSize);
        std::vector<std::pair<const Image*, SDL_Rect>> placed;
        // Three 16x16 images land at x = 2, 20 and 38 with y = 2, and the page then uses 2 + 16 +
        // 2 = 20 rows.
        int x = kGap, y = kGap, shelf = 0;
        for (; next < order.size(); ++next) {
            const Image& im = *order[next];
            if (x + im.width() + kGap > pageSize) {
                x = kGap;
                y += shelf + kGap;
                shelf = 0;
            }
            if (y + im.height() + kGap > pageSize) break;
            for (int r = 0; r < im.height(); ++r)
                std::copy(im.row(r), im.row(r) + im.width(), page.row(y + r) + x);
            placed.push_back({&im, SDL_Rect{x, y, im.width(), im.height()}});
            x += im.width() + kGap;
            shelf = std::max(shelf, im.height());
        }
        // Upload only the rows in use.
        const int used = std::min(pageSize, y + shelf + kGap);
        // The pitch is that of the full page width, because the rows of page are pageSize pixels
        // long whatever was placed in them.
        SDL_Texture* t = makeTexture(pageSize, used, page.row(0), pageSize * 4);
        if (!t) return;
        // Slots are recorded only once the texture exists, so after a failed page its images fall
        // back to slotFor when drawn.
        for (auto& [im, rect] : placed) slots_[im] = {t, rect};
    }
}

const SdlTarget::Slot* SdlTarget::slotFor(const Image& image) {
    if (auto it = slots_.find(&image); it != slots_.end()) return &it->second;
    SDL_Texture* t = makeTexture(image.width(), image.height(), image.row(0), image.width() * 4);
    if (!t) return nullptr;
    return &(slots_[&image] = {t, SDL_Rect{0, 0, image.width(), image.height()}});
}

// Only stores the values. The offset applies from the next draw, but the clip rectangle reaches
// SDL in clear, so call clear after changing it.
void SdlTarget::setViewport(SDL_Rect viewport, bool clip) {
    viewport_ = viewport;
    clip_ = clip;
}

void SdlTarget::clear(Rgba8 c) {
    SDL_RenderSetClipRect(renderer_, clip_ ? &viewport_ : nullptr);
    // Blending is off and alpha is 255, so the viewport is overwritten whatever c.a is; pixels
    // outside the viewport keep their content.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &viewport_);
}

void SdlTarget::fillPixels(int x0, int y0, int x1, int y1, Rgba8 c) {
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // x1 and y1 are exclusive: with the viewport at x = 100, x0 = 3 and x1 = 5 fill columns 103
    // and 104.
    const SDL_Rect r{viewport_.x + x0, viewport_.y + y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(renderer_, &r);
}

void SdlTarget::drawImage(const Image& src, const detail::TexelToTarget& m, Rgba8 tint) {
    if (src.empty() || tint.a == 0) return;
    const double w = src.width(), h = src.height();
    // A zero determinant means the image collapses to a line or point, for example when squashX is
    // 0.
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12 || !std::isfinite(m.tx) ||
        !std::isfinite(m.ty))
        return;
    const Slot* slot = slotFor(src);
    if (!slot) return;
    // Colour and alpha modulation belong to the texture, which may be a page shared with other
    // images, so both are set again before every copy.
    SDL_SetTextureColorMod(slot->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(slot->texture, tint.a);

    // The exact comparison works because cosSinDeg yields a sine of exactly 0 at multiples of 180
    // degrees. Quarter turns take the rotated path below.
    if (m.b == 0 && m.c == 0) {
        // The same whole-pixel rectangle the software path covers.
        const PixelSpan sx = snappedSpan(m.tx, m.a * w + m.tx),
                        sy = snappedSpan(m.ty, m.d * h + m.ty);
        if (sx.empty() || sy.empty()) return;
        // Far off-screen rectangles would overflow SDL's int rectangles.
        constexpr long long kFar = 1 << 20;
        if (sx.end < -kFar || sx.begin > kFar || sy.end < -kFar || sy.begin > kFar) return;
        const long long cx0 = std::max(sx.begin, -kFar), cx1 = std::min(sx.end, kFar);
        const long long cy0 = std::max(sy.begin, -kFar), cy1 = std::min(sy.end, kFar);
        if (cx0 != sx.begin || cx1 != sx.end || cy0 != sy.begin || cy1 != sy.end) {
            // Huge and clipped: rare (a sprite blown up past a million pixels); skip
            // rather than bend the texel spread.
            return;
        }
        const SDL_Rect dst{viewport_.x + int(sx.begin), viewport_.y + int(sy.begin),
                           int(sx.end - sx.begin), int(sy.end - sy.begin)};
        // A negative scale mirrors that axis; a half turn makes both a and d negative and sets
        // both flips.
        const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) {
            SDL_RenderCopy(renderer_, slot->texture, &slot->rect, &dst);
        } else {
            SDL_RenderCopyEx(renderer_, slot->texture, &slot->rect, &dst, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }

    // Rotated: the texel u axis is the column (a, c), v the column (b, d).
    const double lu = std::hypot(m.a, m.c), lv = std::hypot(m.b, m.d);
    // SDL also turns clockwise for positive angles, so the value needs only conversion to degrees.
    // A sprite turned 90 degrees counter-clockwise has a = 0 and c < 0, giving -90.
    const double angle = std::atan2(m.c, m.a);  // clockwise on screen (y down)
    // v runs along (-sin, cos) when not mirrored.
    const bool mirrorV = (-std::sin(angle) * m.b + std::cos(angle) * m.d) < 0;
    // SDL rotates about the centre of dst when given no pivot, so the upright rectangle is placed
    // around the transformed centre of the image.
    const double cx = m.a * w / 2 + m.b * h / 2 + m.tx, cy = m.c * w / 2 + m.d * h / 2 + m.ty;
    const double dw = lu * w, dh = lv * h;
    // Written as a negated test so that NaN sizes are rejected too.
    if (!(dw < 1e7 && dh < 1e7)) return;
    const SDL_FRect dst{float(viewport_.x + cx - dw / 2), float(viewport_.y + cy - dh / 2),
                        float(dw), float(dh)};
    SDL_RenderCopyExF(renderer_, slot->texture, &slot->rect, &dst,
                      angle * 180.0 / 3.14159265358979323846, nullptr,
                      mirrorV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// The pointers refer into sprites and font, so both must outlive their use as texture keys.
std::vector<const Image*> imagesToUpload(const SpriteCatalog& sprites, const Font& font) {
    std::vector<const Image*> images;
    for (const std::string& name : sprites.names()) images.push_back(&sprites.find(name)->image);
    for (int c = 32; c < 127; ++c)
        if (const Glyph* g = font.find(static_cast<char>(c))) images.push_back(&g->image);
    return images;
}

}  // namespace engine
