#pragma once
// Internal to engine/gfx: the one pixel loop behind sprites and text. Maps an
// image's texel space through an affine transform onto a target and samples
// it nearest-neighbour at each target pixel centre, so every source pixel
// becomes a crisp (possibly rotated) block of target pixels.
#include "engine/gfx/image.h"

namespace engine::detail {

// Texel space: u to the right and v down, in texels; texel (i, j) covers
// [i, i+1) x [j, j+1). The map sends (u, v) to target pixel coordinates
//   X = a*u + b*v + tx,  Y = c*u + d*v + ty.
struct TexelToTarget {
    // Doubles: a huge scale or far-off position must not cost the sub-pixel bits.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Draws src onto target, each texel multiplied by tint (255 = unchanged) and
// composited source-over. Nothing is drawn for a degenerate (zero-area) or
// non-finite map; pixels outside the target are clipped.
void blit(Image& target, const Image& src, const TexelToTarget& map, Rgba8 tint);

}  // namespace engine::detail
