// The renderer path (SdlTarget, read back from SDL's software renderer) draws
// what the software rasterizer draws: the same pixels for unrotated sprites,
// rectangles and text, and within a pixel at the edges of rotated sprites.
#include "engine/gfx/sdl_target.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/gfx/rasterizer.h"

namespace engine {
namespace {

// An SDL software renderer drawing into a surface. With a margin, the
// picture sits in the middle of a surface three times its size and drawing
// is not clipped to it: SDL's software scaler shifts the texels of a
// stretch it clips, which GPUs do not, and the test is of our mapping.
class SoftwareRenderer {
  public:
    SoftwareRenderer(int w, int h, bool margin = false) : w_(w), h_(h), margin_(margin) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, margin ? 3 * w : w, margin ? 3 * h : h, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SoftwareRenderer() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() { return renderer_; }
    // Points the target at the picture.
    void aim(SdlTarget& target) const {
        target.setViewport({margin_ ? w_ : 0, margin_ ? h_ : 0, w_, h_}, !margin_);
    }
    Image readBack() {
        SDL_RenderFlush(renderer_);
        Image out(w_, h_);
        const int ox = margin_ ? w_ : 0, oy = margin_ ? h_ : 0;
        for (int y = 0; y < h_; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface_->pixels) + (y + oy) * surface_->pitch;
            for (int x = 0; x < w_; ++x) {
                const auto* p = row + 4 * (x + ox);
                out.setPixel(x, y, {p[0], p[1], p[2], 255});
            }
        }
        return out;
    }

  private:
    int w_, h_;
    bool margin_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

struct Difference {
    int pixels = 0;   // pixels that differ at all
    int largest = 0;  // largest channel difference
};

Difference compare(const Image& a, const Image& b) {
    Difference d;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba8 p = a.pixels()[i], q = b.pixels()[i];
        const int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        d.pixels += m > 0;
        d.largest = std::max(d.largest, m);
    }
    return d;
}

bool near(Rgba8 p, Rgba8 q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

// Pixels of `a` whose colour is found nowhere within `reach` pixels in `b`
// (so a rotated sprite drawn a pixel off along its edges, or along the edges
// of its art pixels, counts nothing).
int misplacedPixels(const Image& a, const Image& b, int tolerance, int reach) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = b.contains(x + dx, y + dy) &&
                            near(a.pixel(x, y), b.pixel(x + dx, y + dy), tolerance);
            count += !found;
        }
    return count;
}

Sprite randomSprite(std::mt19937& rng, bool opaque) {
    Sprite s;
    s.image = Image(1 + int(rng() % 7), 1 + int(rng() % 7));
    for (int y = 0; y < s.image.height(); ++y)
        for (int x = 0; x < s.image.width(); ++x) {
            const auto v = rng();
            const std::uint8_t a = opaque ? 255 : v % 3 == 0 ? 0 : v % 3 == 1 ? 255 : 140;
            s.image.setPixel(x, y,
                             {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), a});
        }
    s.pixelsPerUnit = 2 + float(rng() % 5);
    s.pivot = {float(rng() % 5) / 4, float(rng() % 5) / 4};
    return s;
}

TEST(SdlTarget, DrawsWhatTheSoftwarePathDraws) {
    constexpr int kW = 72, kH = 128;
    const CameraView view({{0.25f, -0.5f}, 8}, kW, kH);
    std::mt19937 rng(5);
    auto real = [&](double a, double b) {
        return float(std::uniform_real_distribution<double>(a, b)(rng));
    };
    int turned = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const int kind = trial % 4;  // opaque, translucent and tinted, quarter turns, any angle
        Sprite s = randomSprite(rng, kind == 0);
        SpriteDrawParams p;
        p.position = {real(-4, 4), real(-7, 7)};
        p.scale = {real(0.4f, 4) * (rng() % 2 ? 1 : -1), real(0.4f, 4) * (rng() % 2 ? 1 : -1)};
        p.squashX = rng() % 2 ? 1 : real(0.2f, 1);
        p.flipX = rng() % 2;
        p.flipY = rng() % 2;
        if (kind == 1) p.tint = {real(0, 1), real(0, 1), 1, real(0.3f, 1)};
        if (kind == 2) p.rotationDeg = 90.0f * float(rng() % 4);
        if (kind == 3) p.rotationDeg = real(-180, 180);

        Image soft(kW, kH, {20, 30, 40, 255});
        fillRect(soft, view, {0, 0}, {3.3f, 2.1f}, {0.8f, 0.2f, 0.1f, 1});
        drawSprite(soft, view, s, p);

        SoftwareRenderer sw(kW, kH, true);
        SdlTarget target(sw.renderer());
        target.upload({&s.image});
        sw.aim(target);
        target.clear({20, 30, 40, 255});
        fillRect(target, view, {0, 0}, {3.3f, 2.1f}, {0.8f, 0.2f, 0.1f, 1});
        drawSprite(target, view, s, p);
        const Image back = sw.readBack();
        const Difference d = compare(soft, back);

        if (kind == 0) {
            EXPECT_EQ(d.pixels, 0) << "trial " << trial;
        } else if (kind == 1 || p.rotationDeg == 0 || p.rotationDeg == 180) {
            // Same pixels covered; blending and tint round a little differently.
            EXPECT_LE(d.largest, 3) << "trial " << trial;
        } else {
            // Turned by the renderer: pixels are found within two pixels in the
            // other picture, both ways, but for at most 2 % of the sprite's
            // pixels. SDL's software rotation first scales the sprite to whole
            // pixels (truncating) and places the turned result on whole pixels,
            // so a row of art pixels can come out one pixel thinner; sprites
            // under 6 pixels across come out visibly thinner and are left out.
            const Vec2 size = s.worldSize(p.scale) * view.pixelsPerUnitX();
            if (size.x * p.squashX < 6 || size.y < 6) continue;
            ++turned;
            const double allowed = 4 + 0.02 * size.x * p.squashX * size.y;
            EXPECT_LE(misplacedPixels(soft, back, 8, 2), allowed)
                << "trial " << trial << " rotation " << p.rotationDeg;
            EXPECT_LE(misplacedPixels(back, soft, 8, 2), allowed)
                << "trial " << trial << " rotation " << p.rotationDeg;
        }
    }
    EXPECT_GT(turned, 20);
}

TEST(SdlTarget, AtlasPagesHoldManyImagesAndLateImagesStillDraw) {
    SoftwareRenderer sw(32, 32);
    SdlTarget target(sw.renderer());
    std::vector<Image> images;
    for (int i = 0; i < 300; ++i)
        images.emplace_back(5 + i % 9, 3 + i % 11, Rgba8{std::uint8_t(i), 9, 9, 255});
    std::vector<const Image*> all;
    for (const Image& im : images) all.push_back(&im);
    target.upload(all);
    EXPECT_EQ(target.textureCount(), 1u);
    Image late(4, 4, {200, 100, 50, 255});
    sw.aim(target);
    target.clear({0, 0, 0, 255});
    detail::TexelToTarget m;
    m.a = m.d = 2;
    m.tx = m.ty = 3;
    target.drawImage(images[7], m, {255, 255, 255, 255});
    m.tx = m.ty = 20;
    target.drawImage(late, m, {255, 255, 255, 255});
    EXPECT_EQ(target.textureCount(), 2u);
    const Image out = sw.readBack();
    EXPECT_EQ(out.pixel(4, 4), (images[7].pixel(0, 0)));
    EXPECT_EQ(out.pixel(21, 27), (Rgba8{200, 100, 50, 255}));
}

}  // namespace
}  // namespace engine
