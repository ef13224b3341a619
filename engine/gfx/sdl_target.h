#pragma once
// Draws through SDL's renderer (on the GPU in a window, or SDL's software
// renderer): every sprite and glyph image is uploaded once into atlas
// textures, and each draw is one textured rectangle with nearest-neighbour
// sampling, tinted by colour and alpha modulation. Unrotated images go to
// the same whole-pixel rectangles the software rasterizer covers; rotated
// ones are turned by the renderer about their centre.
//
// The target is a viewport rectangle of the renderer's output (the
// letterbox); drawing is clipped to it.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/draw_target.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite_catalog.h"

namespace engine {

class SdlTarget final : public DrawTarget {
  public:
    // Does not own the renderer, which must outlive the target.
    explicit SdlTarget(SDL_Renderer* renderer);
    ~SdlTarget() override;
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    // Packs the images into atlas pages and uploads them (once; images added
    // later, or that do not fit a page, get textures of their own when first
    // drawn). Images are recognised by address and must outlive the target.
    void upload(const std::vector<const Image*>& images);
    // Where the next frame goes, in renderer output pixels. With clipping
    // off, drawing may spill beyond it (a test of the mapping alone, on a
    // larger surface: SDL's software renderer shifts clipped stretches).
    void setViewport(SDL_Rect viewport, bool clip = true);

    int width() const override { return viewport_.w; }
    int height() const override { return viewport_.h; }
    void clear(Rgba8 color) override;
    void fillPixels(int x0, int y0, int x1, int y1, Rgba8 color) override;
    void drawImage(const Image& src, const detail::TexelToTarget& map, Rgba8 tint) override;

    std::size_t textureCount() const { return textures_.size(); }

  private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};  // the image's texels in the texture
    };
    SDL_Texture* makeTexture(int w, int h, const void* pixels, int pitch);
    const Slot* slotFor(const Image& image);

    SDL_Renderer* renderer_;
    SDL_Rect viewport_{0, 0, 0, 0};
    bool clip_ = true;
    std::vector<SDL_Texture*> textures_;
    std::unordered_map<const Image*, Slot> slots_;
};

// Every sprite image of the catalog and every glyph image of the font, for
// SdlTarget::upload.
std::vector<const Image*> imagesToUpload(const SpriteCatalog& sprites, const Font& font);

}  // namespace engine
