// Stage 1 drawn through both paths, the software rasterizer and SDL's
// renderer (SDL's software renderer, read back), at moments with and without
// turned sprites: the same pixels but for blending rounding, and turned
// sprites within a pixel or two at their edges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/components/drawable.h"
#include "engine/components/scene_renderer.h"
#include "engine/core/world.h"
#include "engine/gfx/sdl_target.h"
#include "engine/input/input_system.h"
#include "shipped_stage.h"

namespace {

using namespace engine;

constexpr int kW = 270, kH = 480;

// The renderer draws into the middle of a surface three times the picture's
// size with no clipping: SDL's software scaler shifts the texels of
// stretches it clips, which GPUs do not, and this compares our mapping.
Image drawWithRenderer(World& world, const GameAssets& assets) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 3 * kW, 3 * kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Image out(kW, kH);
    {
        SdlTarget target(renderer);
        target.upload(imagesToUpload(assets.sprites, assets.font));
        target.setViewport({kW, kH, kW, kH}, false);
        renderWorld(world, target);
        SDL_RenderFlush(renderer);
        for (int y = 0; y < kH; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + (y + kH) * surface->pitch;
            for (int x = 0; x < kW; ++x) {
                const auto* p = row + 4 * (x + kW);
                out.setPixel(x, y, {p[0], p[1], p[2], 255});
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

bool near(Rgba8 p, Rgba8 q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

struct Comparison {
    int differ = 0;     // pixels more than 3 apart in a channel
    int misplaced = 0;  // of those, found nowhere within 2 pixels in the other picture
};

Comparison compare(const Image& a, const Image& b) {
    Comparison c;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (near(a.pixel(x, y), b.pixel(x, y), 3)) continue;
            ++c.differ;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = b.contains(x + dx, y + dy) &&
                            near(a.pixel(x, y), b.pixel(x + dx, y + dy), 8);
            c.misplaced += !found;
        }
    return c;
}

int turnedDrawables(World& world) {
    int n = 0;
    for (const Drawable* d : Drawable::drawList(world))
        if (d->isActiveAndEnabled() && std::fmod(d->object().euler().z, 180.0f) != 0) ++n;
    return n;
}

TEST(DrawPaths, StageOneLooksTheSameThroughBoth) {
    scenes_test::ShippedStage stage("Arcade_Stage1");
    World& world = stage.world;
    const GameAssets& assets = stage.assets;
    auto play = [&](double seconds) { stage.play(seconds); };
    // Moments: the stage as it starts, mid-way, and the frog turned mid-hop to the right.
    int withTurned = 0;
    for (int moment = 0; moment < 3; ++moment) {
        if (moment == 1) play(2.0);
        if (moment == 2) {
            play(1.5);  // hops open after the stage's start
            world.input().keyDown("d");
            play(0.05);  // into the hop, while the frog is turned
            world.input().keyUp("d");
        }
        Image soft(kW, kH);
        renderWorld(world, soft);
        const Image gpu = drawWithRenderer(world, assets);
        const Comparison c = compare(soft, gpu);
        const Comparison back = compare(gpu, soft);
        const int turned = turnedDrawables(world);
        withTurned += turned > 0;
        if (turned == 0) {
            EXPECT_EQ(c.differ, 0) << "moment " << moment;
        } else {
            EXPECT_LE(c.misplaced + back.misplaced, 40) << "moment " << moment;
            EXPECT_LE(c.differ, kW * kH / 100) << "moment " << moment;
        }
    }
    EXPECT_GT(withTurned, 0) << "no moment had a turned sprite";
}

}  // namespace
