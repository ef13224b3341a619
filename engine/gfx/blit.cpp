#include "engine/gfx/blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/gfx/draw_target.h"

namespace engine::detail {
namespace {

std::uint8_t mul(std::uint8_t v, std::uint8_t m) {
    return static_cast<std::uint8_t>(div255(unsigned{v} * m));
}

// First pixel index whose centre is at or after edge, clamped to [0, limit].
int firstCentreFrom(double edge, int limit) {
    const double i = std::ceil(edge - 0.5);
    return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(limit)));
}

inline void put(Rgba8& out, Rgba8 s) {
    if (s.a == 255) {
        std::memcpy(&out, &s, sizeof s);  // one 32-bit store
    } else if (s.a != 0) {
        const Rgba8 c = blendOver(out, s);
        std::memcpy(&out, &c, sizeof c);
    }
}

// Narrows [k0, k1) to the steps k where lo <= t0 + dt * k < hi, widened by
// one step each way so rounding never drops an edge pixel (the caller still
// tests each pixel).
void narrowSpan(double t0, double dt, double lo, double hi, int& k0, int& k1) {
    if (dt == 0) {
        if (!(t0 >= lo && t0 < hi)) k1 = k0;
        return;
    }
    double a = (lo - t0) / dt, b = (hi - t0) / dt;
    if (a > b) std::swap(a, b);
    k0 = static_cast<int>(std::clamp(std::floor(a) - 1, double(k0), double(k1)));
    k1 = static_cast<int>(std::clamp(std::ceil(b) + 1, double(k0), double(k1)));
}

// One colour blended over n pixels of an opaque destination, four at a time
// (the same rounding as blendOver: div255 in each 16-bit lane). Returns how
// many leading pixels it did: whole groups of four that are all opaque.
int blendOverOpaqueGroups(Rgba8* out, int n, Rgba8 s) {
#if defined(__SSE2__)
    const unsigned sa = s.a, inv = 255 - sa;
    const __m128i source =
        _mm_setr_epi16(static_cast<short>(s.r * sa), static_cast<short>(s.g * sa),
                       static_cast<short>(s.b * sa), 0, static_cast<short>(s.r * sa),
                       static_cast<short>(s.g * sa), static_cast<short>(s.b * sa), 0);
    const __m128i weight = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alpha), alpha)) != 0xffff) break;
        auto mix = [&](__m128i lanes) {
            __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, weight), source), half);
            return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
        };
        const __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
    }
    return i;
#else
    (void)out;
    (void)n;
    (void)s;
    return 0;
#endif
}

// Composites one colour over n pixels; opaque destinations (the usual case)
// take a division-free path with the source side computed once.
void fillRun(Rgba8* out, int n, Rgba8 s) {
    if (s.a == 255) {
        int i = 0;
#if defined(__SSE2__)
        std::uint32_t bits;
        std::memcpy(&bits, &s, sizeof s);
        const __m128i four = _mm_set1_epi32(static_cast<int>(bits));
        for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
#endif
        // One 32-bit store per pixel (a plain fill of the 4-byte struct may be
        // compiled as four byte stores).
        for (; i < n; ++i) std::memcpy(out + i, &s, sizeof s);
        return;
    }
    if (s.a == 0) return;
    const int grouped = n >= 4 ? blendOverOpaqueGroups(out, n, s) : 0;
    const unsigned sa = s.a, inv = 255 - sa, r = s.r * sa, g = s.g * sa, b = s.b * sa;
    for (int i = grouped; i < n; ++i) {
        const Rgba8 d = out[i];
        Rgba8 c;
        if (d.a == 255) {
            c = {static_cast<std::uint8_t>(div255(r + d.r * inv)),
                 static_cast<std::uint8_t>(div255(g + d.g * inv)),
                 static_cast<std::uint8_t>(div255(b + d.b * inv)), 255};
        } else {
            c = blendOver(d, s);
        }
        std::memcpy(out + i, &c, sizeof c);
    }
}

// Target columns [begin, end) that all sample source column col.
struct ColumnRun {
    int begin, end, col;
};

// Target columns [begin, end).
struct Span {
    int begin, end;
};

// Scratch reused between calls so drawing does not allocate once warmed up.
thread_local std::vector<ColumnRun> columnRuns;
thread_local std::vector<Span> opaqueSpans;
thread_local Image tinted;

// Texel coordinates in 32.32 fixed point for the stepping loop.
constexpr double kFixedOne = 4294967296.0;

}  // namespace

void blit(Image& target, const Image& srcIn, const TexelToTarget& m, Rgba8 tint) {
    if (srcIn.empty() || target.empty() || tint.a == 0) return;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty) ||
        std::abs(det) < 1e-12) {
        return;
    }
    const int sw = srcIn.width(), sh = srcIn.height();
    const double w = sw, h = sh;

    // Bounding box of the mapped image, as the range of target pixel centres.
    const double xs[4] = {m.tx, m.a * w + m.tx, m.b * h + m.tx, m.a * w + m.b * h + m.tx};
    const double ys[4] = {m.ty, m.c * w + m.ty, m.d * h + m.ty, m.c * w + m.d * h + m.ty};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
    }
    const int x0 = firstCentreFrom(*std::min_element(xs, xs + 4), target.width());
    const int x1 = firstCentreFrom(*std::max_element(xs, xs + 4), target.width());
    const int y0 = firstCentreFrom(*std::min_element(ys, ys + 4), target.height());
    const int y1 = firstCentreFrom(*std::max_element(ys, ys + 4), target.height());
    if (x0 >= x1 || y0 >= y1) return;

    // Tint once per source pixel rather than once per target pixel.
    const Image* src = &srcIn;
    if (tint != Rgba8{255, 255, 255, 255}) {
        if (tinted.width() != sw || tinted.height() != sh) tinted = Image(sw, sh);
        for (int y = 0; y < sh; ++y) {
            const Rgba8* in = srcIn.row(y);
            Rgba8* out = tinted.row(y);
            for (int x = 0; x < sw; ++x) {
                out[x] = {mul(in[x].r, tint.r), mul(in[x].g, tint.g), mul(in[x].b, tint.b),
                          mul(in[x].a, tint.a)};
            }
        }
        src = &tinted;
    }

    // Inverse map: target pixel centre -> texel coordinates.
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;

    if (ib == 0 && ic == 0) {
        // Axis-aligned (any scale or flip): the image covers the whole-pixel
        // rectangle of the pixels whose centres it holds, and its texels are
        // spread evenly over that rectangle, sampled at pixel centres (what
        // SDL's renderer does with a whole-pixel destination, so both draw
        // paths agree). Each source column covers a run of target columns and
        // each source row a run of target rows, so a row is drawn as a few
        // runs of one colour.
        const PixelSpan sx = snappedSpan(xs[0], xs[3]), sy = snappedSpan(ys[0], ys[3]);
        if (sx.empty() || sy.empty()) return;
        // Texel under pixel i of n covering `size` texels: in 16.16 fixed
        // point from the first pixel's centre, the rule of SDL's own scaler;
        // a mirrored image reads it from the far end.
        auto texelAt = [](long long i, long long n, int size, bool mirror) {
            if (mirror) i = n - 1 - i;
            const long long step = (static_cast<long long>(size) << 16) / n;
            return std::clamp(static_cast<int>((step / 2 + i * step) >> 16), 0, size - 1);
        };
        const long long nx = sx.end - sx.begin, ny = sy.end - sy.begin;
        const bool mirrorX = m.a < 0, mirrorY = m.d < 0;
        columnRuns.clear();
        for (int x = x0; x < x1; ++x) {
            const int col = texelAt(x - sx.begin, nx, sw, mirrorX);
            if (!columnRuns.empty() && columnRuns.back().col == col && columnRuns.back().end == x) {
                ++columnRuns.back().end;
            } else {
                columnRuns.push_back({x, x + 1, col});
            }
        }
        // Consecutive target rows that sample the same source row repeat the
        // first one wherever it was opaque: those spans are copied from it.
        int sampledRow = -1;
        const Rgba8* firstRow = nullptr;
        opaqueSpans.clear();
        for (int y = y0; y < y1; ++y) {
            const int sr = texelAt(y - sy.begin, ny, sh, mirrorY);
            const Rgba8* srow = src->row(sr);
            Rgba8* out = target.row(y);
            if (sr == sampledRow) {
                for (const Span& span : opaqueSpans)
                    std::memcpy(out + span.begin, firstRow + span.begin,
                                (span.end - span.begin) * sizeof(Rgba8));
                for (const ColumnRun& run : columnRuns)
                    if (srow[run.col].a != 255)
                        fillRun(out + run.begin, run.end - run.begin, srow[run.col]);
                continue;
            }
            sampledRow = sr;
            firstRow = out;
            opaqueSpans.clear();
            for (const ColumnRun& run : columnRuns) {
                const Rgba8 texel = srow[run.col];
                fillRun(out + run.begin, run.end - run.begin, texel);
                if (texel.a != 255) continue;
                if (!opaqueSpans.empty() && opaqueSpans.back().end == run.begin) {
                    opaqueSpans.back().end = run.end;
                } else {
                    opaqueSpans.push_back({run.begin, run.end});
                }
            }
        }
        return;
    }

    // Rotated: step texel coordinates along each row in fixed point. A step
    // of over a million texels per pixel means the image is far thinner than
    // a pixel; it is skipped, which also keeps the fixed-point values in range.
    if (std::abs(ia) > 1e6 || std::abs(ic) > 1e6) return;
    const auto du = static_cast<std::int64_t>(std::llround(ia * kFixedOne));
    const auto dv = static_cast<std::int64_t>(std::llround(ic * kFixedOne));
    const auto uMax = static_cast<std::int64_t>(sw) << 32, vMax = static_cast<std::int64_t>(sh)
                                                                  << 32;
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - m.ty, px = x0 + 0.5 - m.tx;
        const double u0 = ia * px + ib * py, v0 = ic * px + id * py;
        int k0 = 0, k1 = x1 - x0;
        narrowSpan(u0, ia, 0, w, k0, k1);
        narrowSpan(v0, ic, 0, h, k0, k1);
        if (k0 >= k1) continue;
        // Start at k0; the span keeps values within a step or so of the image.
        auto u = static_cast<std::int64_t>(std::floor((u0 + ia * k0) * kFixedOne));
        auto v = static_cast<std::int64_t>(std::floor((v0 + ic * k0) * kFixedOne));
        Rgba8* out = target.row(y) + x0;
        for (int k = k0; k < k1; ++k, u += du, v += dv) {
            if (u < 0 || u >= uMax || v < 0 || v >= vMax) continue;
            put(out[k], src->row(static_cast<int>(v >> 32))[u >> 32]);
        }
    }
}

}  // namespace engine::detail

namespace engine {

PixelSpan snappedSpan(double edge0, double edge1) {
    if (edge1 < edge0) std::swap(edge0, edge1);
    static constexpr double kLimit = 4e15;  // far beyond any target, still exact in a long long
    auto first = [](double e) {
        return static_cast<long long>(std::clamp(std::ceil(e - 0.5), -kLimit, kLimit));
    };
    if (!std::isfinite(edge0) || !std::isfinite(edge1)) return {};
    return {first(edge0), first(edge1)};
}

void ImageTarget::fillPixels(int x0, int y0, int x1, int y1, Rgba8 c) {
    for (int y = y0; y < y1; ++y) detail::fillRun(image_.row(y) + x0, x1 - x0, c);
}

}  // namespace engine
