#include "frontends/sdl/Rasterizer.hpp"

#include "engine/core/AheadJobs.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vantor::sdl {

// ----- textures and the frame ------------------------------------------------

namespace {
// A straight texel premultiplied by its alpha; `opaque` goes false at the
// first texel that is not.
inline std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                   std::uint32_t a, bool& opaque) {
    if (a != 255) {
        opaque = false;
        r = (r * a + 127) / 255;
        g = (g * a + 127) / 255;
        b = (b * a + 127) / 255;
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}
} // namespace

Texture Texture::fromImage(const Image& image) {
    Texture t;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < std::size_t(image.width) * image.height * 4)
        return t;
    t.width = image.width;
    t.height = image.height;
    // One spare row and texel: the filters read a neighbour (with no weight)
    // past the last row and column.
    const std::size_t count = std::size_t(image.width) * image.height;
    t.texels.assign(count + std::size_t(image.width) + 1, 0);
    bool opaque = true;
    const std::uint8_t* p = image.rgba.data();
    for (std::size_t i = 0; i < count; ++i, p += 4)
        t.texels[i] = premultiplied(p[0], p[1], p[2], p[3], opaque);
    t.opaque = opaque;
    t.findContent();
    return t;
}

Texture Texture::fromArgbRows(const void* pixels, int pitch, int width, int height) {
    Texture t;
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) return t;
    t.width = width;
    t.height = height;
    const std::size_t w = std::size_t(width);
    t.texels.resize(w * std::size_t(height) + w + 1);
    bool opaque = true;
    std::uint32_t* o = t.texels.data();
    for (int y = 0; y < height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(pixels) + std::size_t(y) * pitch;
        for (std::size_t x = 0; x < w; ++x, in += 4) {
            std::uint32_t p;
            std::memcpy(&p, in, 4);
            if (p < 0x01000000u) { // nothing there: most of a text's box
                *o++ = 0;
                opaque = false;
                continue;
            }
            *o++ = premultiplied((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24, opaque);
        }
    }
    std::fill(o, t.texels.data() + t.texels.size(), 0u);
    t.opaque = opaque;
    t.findContent();
    return t;
}

void Texture::findContent() {
    content = {0, 0, 0, 0};
    sumMin = sumMax = diffMin = diffMax = 0;
    if (width <= 0 || height <= 0 || texels.size() < std::size_t(width) * height) return;
    int x0 = width, x1 = 0, y0 = height, y1 = 0;
    int s0 = 1 << 30, s1 = -(1 << 30), d0 = 1 << 30, d1 = -(1 << 30);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = texels.data() + std::size_t(y) * width;
        int a = 0;
        while (a < width && row[a] == 0)
            ++a;
        if (a == width) continue;
        int b = width;
        while (row[b - 1] == 0)
            --b;
        x0 = std::min(x0, a);
        x1 = std::max(x1, b);
        y0 = std::min(y0, y);
        y1 = y + 1;
        // A row's first and last texel that show are its extremes on both
        // diagonals.
        s0 = std::min(s0, a + y);
        s1 = std::max(s1, b - 1 + y);
        d0 = std::min(d0, a - y);
        d1 = std::max(d1, b - 1 - y);
    }
    if (x1 > x0) {
        content = {x0, y0, x1, y1};
        sumMin = s0;
        sumMax = s1;
        diffMin = d0;
        diffMax = d1;
    }
}

void PixelBuffer::resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    pixels.assign(std::size_t(width) * height, 0xFF000000u);
}

std::vector<std::uint8_t> PixelBuffer::toRgba() const {
    std::vector<std::uint8_t> out(pixels.size() * 4);
    std::uint8_t* o = out.data();
    for (std::uint32_t p : pixels) {
        o[0] = std::uint8_t(p >> 16);
        o[1] = std::uint8_t(p >> 8);
        o[2] = std::uint8_t(p);
        o[3] = 255;
        o += 4;
    }
    return out;
}

// ----- pixel arithmetic ----------------------------------------------------------
// Two channels at a time: red and blue in one word, alpha and green in another.

namespace {

inline std::uint32_t lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t nf = 256 - f;
    std::uint32_t rb = (((a & 0xFF00FFu) * nf + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * nf + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

inline std::uint32_t scaleAll(std::uint32_t c, std::uint32_t k) {
    std::uint32_t rb = (((c & 0xFF00FFu) * k) >> 8) & 0xFF00FFu;
    std::uint32_t ag = (((c >> 8) & 0xFF00FFu) * k) & 0xFF00FF00u;
    return rb | ag;
}

inline std::uint32_t scaleEach(std::uint32_t c, std::uint32_t ka, std::uint32_t kr,
                               std::uint32_t kg, std::uint32_t kb) {
    std::uint32_t a = ((c >> 24) * ka) >> 8;
    std::uint32_t r = (((c >> 16) & 0xFFu) * kr) >> 8;
    std::uint32_t g = (((c >> 8) & 0xFFu) * kg) >> 8;
    std::uint32_t b = ((c & 0xFFu) * kb) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Premultiplied source over an opaque destination. The colour channels of
// a premultiplied source never exceed its alpha, so no channel overflows
// into the next one.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t ia = 256 - a;
    std::uint32_t rb = (((dst & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
    std::uint32_t g = (((dst & 0x00FF00u) * ia) >> 8) & 0x00FF00u;
    return ((src & 0xFFFFFFu) + rb + g) | 0xFF000000u;
}

// Premultiplied source added to an opaque destination as light, each
// channel stopping at 255: red and blue side by side in one word with a
// spare bit above each, green in another.
inline std::uint32_t plus(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t rb = (dst & 0xFF00FFu) + (src & 0xFF00FFu);
    std::uint32_t g = (dst & 0x00FF00u) + (src & 0x00FF00u);
    const std::uint32_t crb = rb & 0x01000100u, cg = g & 0x00010000u;
    rb = (rb | (crb - (crb >> 8))) & 0xFF00FFu;
    g = (g | (cg - (cg >> 8))) & 0x00FF00u;
    return rb | g | 0xFF000000u;
}

template <bool Add> inline std::uint32_t blendPixel(std::uint32_t dst, std::uint32_t src) {
    if constexpr (Add)
        return plus(dst, src);
    else
        return over(dst, src);
}

inline std::uint32_t to256(double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 256.0));
}

inline std::uint32_t to255(double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Rounds to the nearest whole number (halves away from zero) without a
// library call; for values well inside the range of an int.
inline std::int32_t roundToInt(double v) {
    return static_cast<std::int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

// Narrows [lo, hi) to the pixel centres x where s*x + b lies in [w0, w1);
// `inv` is 1 / s, or 0 when s is too small to divide by.
inline void constrain(double s, double inv, double b, double w0, double w1, double& lo,
                      double& hi) {
    if (inv == 0) {
        if (b < w0 || b >= w1) hi = -kInf;
        return;
    }
    double t0 = (w0 - b) * inv, t1 = (w1 - b) * inv;
    if (s < 0) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
}

} // namespace

// ----- preparing a quad -----------------------------------------------------------

namespace {

struct Prepared {
    const Texture* tex = nullptr;
    // From a pixel centre (px, py) to texels (or local units for a flat quad):
    // u = A px + C py + E, v = B px + D py + F.
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
    double invA = 0, invB = 0;             // for the row spans: 1 / A and 1 / B, or 0
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0; // the source window
    // Where in the window a pixel can take anything from a texel that is not
    // clear; `trim` when that is less than the window.
    double cu0 = 0, cu1 = 0, cv0 = 0, cv1 = 0;
    // The same along the diagonals: u + v in [cs0, cs1), u - v in [cd0, cd1).
    double cs0 = -kInf, cs1 = kInf, cd0 = -kInf, cd1 = kInf;
    double invS = 0, invD = 0; // 1 / (A + B) and 1 / (A - B), or 0
    bool trim = false;
    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0; // texels a sample may read (inclusive)
    PixelRect box;
    std::uint32_t solid = 0;
    std::uint32_t ka = 256, kr = 256, kg = 256, kb = 256;
    bool exact = false;   // one texel per pixel, on texel centres: no filtering needed
    bool shifted = false; // one texel per pixel, off the texel centres
    bool add = false;     // added as light instead of laid over
};

bool prepare(const Quad& q, int width, int height, Prepared& p) {
    if (!(q.w > 0) || !(q.h > 0) || !(q.tint.a > 0)) return false;
    const Transform2D& m = q.toPixels;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;

    // Pixel bounds of the four corners, cut to the clip and the target.
    const Vec2 corners[4] = {m.apply({q.x, q.y}), m.apply({q.x + q.w, q.y}),
                             m.apply({q.x, q.y + q.h}), m.apply({q.x + q.w, q.y + q.h})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    auto cut = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, double(lo), double(hi)));
    };
    p.box.x0 = cut(std::floor(x0), std::max(0, q.clip.x0), std::min(width, q.clip.x1));
    p.box.x1 = cut(std::ceil(x1), std::max(0, q.clip.x0), std::min(width, q.clip.x1));
    p.box.y0 = cut(std::floor(y0), std::max(0, q.clip.y0), std::min(height, q.clip.y1));
    p.box.y1 = cut(std::ceil(y1), std::max(0, q.clip.y0), std::min(height, q.clip.y1));
    if (p.box.empty()) return false;

    Transform2D inv = m.inverse();
    p.tex = q.texture;
    p.add = q.blend == Blend::Add;
    if (q.texture) {
        const Texture& t = *q.texture;
        if (t.width <= 0 || t.height <= 0 || !(q.sw > 0) || !(q.sh > 0)) return false;
        // Local units to texels, mirrored for flip_h.
        Transform2D toTexels;
        toTexels.a = (q.flipH ? -q.sw : q.sw) / q.w;
        toTexels.d = q.sh / q.h;
        toTexels.tx = q.flipH ? q.sx + q.sw + q.x * q.sw / q.w : q.sx - q.x * q.sw / q.w;
        toTexels.ty = q.sy - q.y * q.sh / q.h;
        inv = toTexels * inv;
        p.u0 = q.sx;
        p.u1 = q.sx + q.sw;
        p.v0 = q.sy;
        p.v1 = q.sy + q.sh;
        p.tx0 = std::clamp(static_cast<int>(std::floor(q.sx)), 0, t.width - 1);
        p.tx1 = std::clamp(static_cast<int>(std::ceil(q.sx + q.sw)) - 1, 0, t.width - 1);
        p.ty0 = std::clamp(static_cast<int>(std::floor(q.sy)), 0, t.height - 1);
        p.ty1 = std::clamp(static_cast<int>(std::ceil(q.sy + q.sh)) - 1, 0, t.height - 1);
        // A pixel reads texels ix and ix + 1 with ix = floor(u - 0.5): it can
        // take something from the box [x0, x1) of the texels that are not
        // clear only for u in [x0 - 0.5, x1 + 0.5). Its four texels' x + y
        // lie in (u + v - 3, u + v + 1] and their x - y in (u - v - 2,
        // u - v + 2), which bounds it along the diagonals. A quarter of a
        // texel more on each side covers the rounding of the steps along a
        // row.
        constexpr double slack = 0.25;
        p.cu0 = std::max(p.u0, t.content.x0 - 0.5 - slack);
        p.cu1 = std::min(p.u1, t.content.x1 + 0.5 + slack);
        p.cv0 = std::max(p.v0, t.content.y0 - 0.5 - slack);
        p.cv1 = std::min(p.v1, t.content.y1 + 0.5 + slack);
        p.trim = p.cu0 > p.u0 || p.cu1 < p.u1 || p.cv0 > p.v0 || p.cv1 < p.v1;
        if (t.sumMin - 1 - slack > p.u0 + p.v0 || t.sumMax + 3 + slack < p.u1 + p.v1) {
            p.cs0 = t.sumMin - 1 - slack;
            p.cs1 = t.sumMax + 3 + slack;
            p.trim = true;
        }
        if (t.diffMin - 2 - slack > p.u0 - p.v1 || t.diffMax + 2 + slack < p.u1 - p.v0) {
            p.cd0 = t.diffMin - 2 - slack;
            p.cd1 = t.diffMax + 2 + slack;
            p.trim = true;
        }
    } else {
        p.u0 = q.x;
        p.u1 = q.x + q.w;
        p.v0 = q.y;
        p.v1 = q.y + q.h;
    }
    p.A = inv.a;
    p.B = inv.b;
    p.C = inv.c;
    p.D = inv.d;
    p.E = inv.tx;
    p.F = inv.ty;
    p.invA = std::abs(p.A) < 1e-12 ? 0.0 : 1.0 / p.A;
    p.invB = std::abs(p.B) < 1e-12 ? 0.0 : 1.0 / p.B;
    p.invS = std::abs(p.A + p.B) < 1e-12 ? 0.0 : 1.0 / (p.A + p.B);
    p.invD = std::abs(p.A - p.B) < 1e-12 ? 0.0 : 1.0 / (p.A - p.B);

    const double o = std::clamp(q.tint.a, 0.0, 1.0);
    if (!q.texture) {
        std::uint32_t a = to255(o);
        std::uint32_t r = to255(q.tint.r * o), g = to255(q.tint.g * o), b = to255(q.tint.b * o);
        r = std::min(r, a);
        g = std::min(g, a);
        b = std::min(b, a);
        p.solid = (a << 24) | (r << 16) | (g << 8) | b;
        if (a == 0) return false;
    } else {
        p.ka = to256(o);
        p.kr = to256(q.tint.r * o);
        p.kg = to256(q.tint.g * o);
        p.kb = to256(q.tint.b * o);
        if (p.ka == 0) return false;
        const double eps = 1e-9;
        const double fu = p.A * 0.5 + p.E - 0.5, fv = p.D * 0.5 + p.F - 0.5;
        const bool unit = std::abs(p.A - 1) < eps && std::abs(p.B) < eps && std::abs(p.C) < eps &&
                          std::abs(p.D - 1) < eps;
        p.exact =
            unit && std::abs(fu - std::round(fu)) < 1e-6 && std::abs(fv - std::round(fv)) < 1e-6;
        p.shifted = unit && !p.exact;
    }
    return true;
}

// What a span of one textured quad reads.
struct SpanSource {
    const std::uint32_t* tex = nullptr;
    int tw = 0;
    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    std::uint32_t ka = 256, kr = 256, kg = 256, kb = 256;
};

// One row of a filtered quad: n pixels from `out`, the sample point
// starting at (u, v) in 16.16 texels (already shifted by half a texel)
// and stepping by (du, dv). Unsigned steps: the sums wrap, never overflow.
template <bool Add>
void spanFilteredScalar(std::uint32_t* __restrict out, int n, std::uint32_t u, std::uint32_t v,
                        std::uint32_t du, std::uint32_t dv, const SpanSource& s) {
    const bool uniform = s.kr == s.ka && s.kg == s.ka && s.kb == s.ka;
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        int ix = static_cast<std::int32_t>(u) >> 16, iy = static_cast<std::int32_t>(v) >> 16;
        std::uint32_t fx = (u >> 8) & 0xFFu, fy = (v >> 8) & 0xFFu;
        // Outside the window the edge texel is held: its neighbour gets no weight.
        if (ix < s.tx0 || ix >= s.tx1) fx = 0;
        if (iy < s.ty0 || iy >= s.ty1) fy = 0;
        ix = std::clamp(ix, s.tx0, s.tx1);
        iy = std::clamp(iy, s.ty0, s.ty1);
        const std::uint32_t* r0 = s.tex + std::size_t(iy) * s.tw + ix;
        const std::uint32_t* r1 = r0 + s.tw;
        std::uint32_t c = lerp2(lerp2(r0[0], r1[0], fy), lerp2(r0[1], r1[1], fy), fx);
        c = uniform ? scaleAll(c, s.ka) : scaleEach(c, s.ka, s.kr, s.kg, s.kb);
        out[i] = blendPixel<Add>(out[i], c);
    }
}

// One row of texels drawn one to one.
template <bool Add>
void spanExactScalar(std::uint32_t* __restrict out, int n, const std::uint32_t* src,
                     const SpanSource& s) {
    const bool uniform = s.kr == s.ka && s.kg == s.ka && s.kb == s.ka;
    for (int i = 0; i < n; ++i) {
        std::uint32_t c = src[i];
        c = uniform ? scaleAll(c, s.ka) : scaleEach(c, s.ka, s.kr, s.kg, s.kb);
        out[i] = blendPixel<Add>(out[i], c);
    }
}

#if defined(__x86_64__)
// The same arithmetic eight pixels at a time, channel by channel in 16-bit
// lanes, so the picture is the same to the bit as the scalar one's.
__attribute__((target("avx2"))) inline __m256i lerp16(__m256i a, __m256i b, __m256i w, __m256i nw) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, nw), _mm256_mullo_epi16(b, w)),
                             8);
}

// Tints two unpacked halves (pixels 0, 1, 4, 5 and 2, 3, 6, 7, as
// unpacking bytes to words lays them out) and lays them over the pixels at
// `out` (or adds them, saturating); only the lanes in `mask` are read and
// written.
template <bool Add>
__attribute__((target("avx2"))) inline void tintOver(std::uint32_t* out, __m256i lo, __m256i hi,
                                                     __m256i k, __m256i mask, bool full) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c256 = _mm256_set1_epi16(256);
    lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, k), 8);
    hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, k), 8);
    auto* p = reinterpret_cast<__m256i*>(out);
    const __m256i d = full ? _mm256_loadu_si256(p)
                           : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), mask);
    if constexpr (Add) {
        const __m256i res = _mm256_or_si256(_mm256_adds_epu8(d, _mm256_packus_epi16(lo, hi)),
                                            _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
        if (full)
            _mm256_storeu_si256(p, res);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out), mask, res);
        return;
    }
    const __m256i alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lo, 0xFF), 0xFF);
    const __m256i ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(hi, 0xFF), 0xFF);
    const __m256i dlo =
        _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(c256, alo));
    const __m256i dhi =
        _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(c256, ahi));
    lo = _mm256_add_epi16(lo, _mm256_srli_epi16(dlo, 8));
    hi = _mm256_add_epi16(hi, _mm256_srli_epi16(dhi, 8));
    const __m256i res = _mm256_or_si256(_mm256_packus_epi16(lo, hi),
                                        _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    if (full)
        _mm256_storeu_si256(p, res);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out), mask, res);
}

// Two horizontally neighbouring texels of pixels a, b (low lane) and c, d
// (high lane), as bytes.
__attribute__((target("avx2"))) inline __m256i loadPairs(const std::uint32_t* tex, int a, int b,
                                                         int c, int d) {
    auto pair = [tex](int lo, int hi) {
        __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tex + lo));
        return _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(x), reinterpret_cast<const double*>(tex + hi)));
    };
    return _mm256_set_m128i(pair(c, d), pair(a, b));
}

// Filters four pixels whose texel pairs are in r0 (upper row) and r1
// (lower row): vertically by wy (pixel 0 of each lane in the low word
// group, pixel 1 in the high one), then horizontally by wx.
__attribute__((target("avx2"))) inline __m256i filter4(__m256i r0, __m256i r1, __m256i wyLo,
                                                       __m256i wyHi, __m256i wxLo, __m256i wxHi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c256 = _mm256_set1_epi16(256);
    const __m256i vLo = lerp16(_mm256_unpacklo_epi8(r0, zero), _mm256_unpacklo_epi8(r1, zero), wyLo,
                               _mm256_sub_epi16(c256, wyLo));
    const __m256i vHi = lerp16(_mm256_unpackhi_epi8(r0, zero), _mm256_unpackhi_epi8(r1, zero), wyHi,
                               _mm256_sub_epi16(c256, wyHi));
    __m256i hLo = _mm256_mullo_epi16(vLo, wxLo);
    __m256i hHi = _mm256_mullo_epi16(vHi, wxHi);
    hLo = _mm256_srli_epi16(_mm256_add_epi16(hLo, _mm256_srli_si256(hLo, 8)), 8);
    hHi = _mm256_srli_epi16(_mm256_add_epi16(hHi, _mm256_srli_si256(hHi, 8)), 8);
    return _mm256_unpacklo_epi64(hLo, hHi);
}

template <bool Add>
__attribute__((target("avx2"))) void
spanFilteredAvx2(std::uint32_t* __restrict out, int n, std::uint32_t u, std::uint32_t v,
                 std::uint32_t du, std::uint32_t dv, const SpanSource& s) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(du))));
    __m256i V = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(dv))));
    const __m256i dU = _mm256_set1_epi32(static_cast<int>(du * 8u));
    const __m256i dV = _mm256_set1_epi32(static_cast<int>(dv * 8u));
    const __m256i tx0 = _mm256_set1_epi32(s.tx0), tx1 = _mm256_set1_epi32(s.tx1);
    const __m256i ty0 = _mm256_set1_epi32(s.ty0), ty1 = _mm256_set1_epi32(s.ty1);
    const __m256i tw = _mm256_set1_epi32(s.tw);
    const __m256i m8 = _mm256_set1_epi32(0xFF), c256 = _mm256_set1_epi32(256);
    const auto kb = static_cast<short>(s.kb), kg = static_cast<short>(s.kg);
    const auto kr = static_cast<short>(s.kr), ka = static_cast<short>(s.ka);
    const __m256i k =
        _mm256_setr_epi16(kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka);
    alignas(32) int o0[8], o1[8];
    for (int i = 0; i < n; i += 8) {
        const __m256i ixr = _mm256_srai_epi32(U, 16), iyr = _mm256_srai_epi32(V, 16);
        __m256i fx = _mm256_and_si256(_mm256_srli_epi32(U, 8), m8);
        __m256i fy = _mm256_and_si256(_mm256_srli_epi32(V, 8), m8);
        // Outside the window the edge texel is held: its neighbour gets no weight.
        const __m256i outX =
            _mm256_or_si256(_mm256_cmpgt_epi32(tx0, ixr),
                            _mm256_cmpgt_epi32(ixr, _mm256_sub_epi32(tx1, _mm256_set1_epi32(1))));
        const __m256i outY =
            _mm256_or_si256(_mm256_cmpgt_epi32(ty0, iyr),
                            _mm256_cmpgt_epi32(iyr, _mm256_sub_epi32(ty1, _mm256_set1_epi32(1))));
        fx = _mm256_andnot_si256(outX, fx);
        fy = _mm256_andnot_si256(outY, fy);
        const __m256i ix = _mm256_min_epi32(_mm256_max_epi32(ixr, tx0), tx1);
        const __m256i iy = _mm256_min_epi32(_mm256_max_epi32(iyr, ty0), ty1);
        const __m256i off0 = _mm256_add_epi32(_mm256_mullo_epi32(iy, tw), ix);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o0), off0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o1), _mm256_add_epi32(off0, tw));
        // Per-pixel weights, copied to the words that meet them.
        const __m256i fy2 = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        const __m256i fx2 = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        const __m256i nx = _mm256_sub_epi32(c256, fx);
        const __m256i nx2 = _mm256_or_si256(nx, _mm256_slli_epi32(nx, 16));
        const __m256i wxA = _mm256_unpacklo_epi32(nx2, fx2), wxB = _mm256_unpackhi_epi32(nx2, fx2);
        const __m256i a = filter4(loadPairs(s.tex, o0[0], o0[1], o0[4], o0[5]),
                                  loadPairs(s.tex, o1[0], o1[1], o1[4], o1[5]),
                                  _mm256_shuffle_epi32(fy2, 0x00), _mm256_shuffle_epi32(fy2, 0x55),
                                  _mm256_shuffle_epi32(wxA, 0x50), _mm256_shuffle_epi32(wxA, 0xFA));
        const __m256i b = filter4(loadPairs(s.tex, o0[2], o0[3], o0[6], o0[7]),
                                  loadPairs(s.tex, o1[2], o1[3], o1[6], o1[7]),
                                  _mm256_shuffle_epi32(fy2, 0xAA), _mm256_shuffle_epi32(fy2, 0xFF),
                                  _mm256_shuffle_epi32(wxB, 0x50), _mm256_shuffle_epi32(wxB, 0xFA));
        const bool full = i + 8 <= n;
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        tintOver<Add>(out + i, a, b, k, mask, full);
        U = _mm256_add_epi32(U, dU);
        V = _mm256_add_epi32(V, dV);
    }
}

template <bool Add>
__attribute__((target("avx2"))) void spanExactAvx2(std::uint32_t* __restrict out, int n,
                                                   const std::uint32_t* src, const SpanSource& s) {
    const __m256i zero = _mm256_setzero_si256();
    const auto kb = static_cast<short>(s.kb), kg = static_cast<short>(s.kg);
    const auto kr = static_cast<short>(s.kr), ka = static_cast<short>(s.ka);
    const __m256i k =
        _mm256_setr_epi16(kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka);
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        tintOver<Add>(out + i, _mm256_unpacklo_epi8(c, zero), _mm256_unpackhi_epi8(c, zero), k, all,
                      true);
    }
    if (i < n) spanExactScalar<Add>(out + i, n - i, src + i, s);
}
// A picture moved by a fraction of a pixel, neither scaled nor turned: all
// pixels of a row share the same weights and read neighbouring texels, so
// no gathering is needed. Same arithmetic as the general filter. `Copy`: an
// opaque picture at full strength laid over, whose pixels replace what is
// below.
template <bool Add, bool Copy>
__attribute__((target("avx2"))) void
spanShiftedAvx2(std::uint32_t* __restrict out, int n, const std::uint32_t* r0,
                const std::uint32_t* r1, std::uint32_t fx, std::uint32_t fy, const SpanSource& s) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wy = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i ny = _mm256_set1_epi16(static_cast<short>(256 - fy));
    const __m256i wx = _mm256_set1_epi16(static_cast<short>(fx));
    const __m256i nx = _mm256_set1_epi16(static_cast<short>(256 - fx));
    const auto kb = static_cast<short>(s.kb), kg = static_cast<short>(s.kg);
    const auto kr = static_cast<short>(s.kr), ka = static_cast<short>(s.ka);
    const __m256i k =
        _mm256_setr_epi16(kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka);
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + i + 1));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + i + 1));
        const __m256i leftLo =
            lerp16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(c, zero), wy, ny);
        const __m256i leftHi =
            lerp16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(c, zero), wy, ny);
        const __m256i rightLo =
            lerp16(_mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(d, zero), wy, ny);
        const __m256i rightHi =
            lerp16(_mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(d, zero), wy, ny);
        const __m256i lo = lerp16(leftLo, rightLo, wx, nx), hi = lerp16(leftHi, rightHi, wx, nx);
        if constexpr (Copy)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
        else
            tintOver<Add>(out + i, lo, hi, k, all, true);
    }
    for (; i < n; ++i) {
        std::uint32_t px = lerp2(lerp2(r0[i], r1[i], fy), lerp2(r0[i + 1], r1[i + 1], fy), fx);
        if constexpr (Copy) {
            out[i] = px;
            continue;
        }
        const bool uniform = s.kr == s.ka && s.kg == s.ka && s.kb == s.ka;
        px = uniform ? scaleAll(px, s.ka) : scaleEach(px, s.ka, s.kr, s.kg, s.kb);
        out[i] = blendPixel<Add>(out[i], px);
    }
}

// A row of a picture stretched but not turned: every pixel of the row reads
// the same two rows of texels with the same vertical weight, so those two
// rows are blended once, texel by texel, into `col`, and each pixel then
// takes its two neighbouring blended texels with a lane permute instead of
// loads of its own. The steps are the general filter's, in its order (down,
// then across), so the pixels are the same to the bit. Every pixel's texel
// must lie inside the window, [tx0, tx1); `Wide` allows steps of up to two
// texels a pixel, narrow ones up to one. `Copy`: an opaque picture at full
// strength laid over, whose pixels replace what is below.
template <bool Add, bool Wide, bool Copy>
__attribute__((target("avx2"))) void
spanScaledAvx2(std::uint32_t* __restrict out, int n, std::uint32_t u, std::uint32_t du,
               const std::uint32_t* r0, std::uint32_t fy, std::uint32_t* __restrict col,
               const SpanSource& s) {
    const auto ixAt = [&](int i) {
        return static_cast<std::int32_t>(u + du * std::uint32_t(i)) >> 16;
    };
    const int lo = std::min(ixAt(0), ixAt(n - 1));
    const int count = std::max(ixAt(0), ixAt(n - 1)) + 2 - lo; // with each last one's neighbour
    const std::uint32_t* a = r0 + lo;
    const std::uint32_t* c = a + s.tw;
    const __m256i zero = _mm256_setzero_si256();
    int t = 0;
    if (fy == 0) {
        std::memcpy(col, a, std::size_t(count) * sizeof(std::uint32_t));
    } else {
        const __m256i wy = _mm256_set1_epi16(static_cast<short>(fy));
        const __m256i ny = _mm256_set1_epi16(static_cast<short>(256 - fy));
        for (; t + 8 <= count; t += 8) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + t));
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + t));
            const __m256i vlo =
                lerp16(_mm256_unpacklo_epi8(x, zero), _mm256_unpacklo_epi8(y, zero), wy, ny);
            const __m256i vhi =
                lerp16(_mm256_unpackhi_epi8(x, zero), _mm256_unpackhi_epi8(y, zero), wy, ny);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + t), _mm256_packus_epi16(vlo, vhi));
        }
        for (; t < count; ++t)
            col[t] = lerp2(a[t], c[t], fy);
    }
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(du))));
    const __m256i dU = _mm256_set1_epi32(static_cast<int>(du * 8u));
    const __m256i m8 = _mm256_set1_epi32(0xFF), c256 = _mm256_set1_epi16(256);
    const __m256i seven = _mm256_set1_epi32(7);
    const auto kb = static_cast<short>(s.kb), kg = static_cast<short>(s.kg);
    const auto kr = static_cast<short>(s.kr), ka = static_cast<short>(s.ka);
    const __m256i k =
        _mm256_setr_epi16(kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka, kb, kg, kr, ka);
    for (int i = 0; i < n; i += 8) {
        // The group's first texel: its first pixel's, or its last one's
        // when the picture is mirrored.
        const int base = std::min(ixAt(i), ixAt(std::min(i + 7, n - 1))) - lo;
        const __m256i d = _mm256_sub_epi32(_mm256_srai_epi32(U, 16), _mm256_set1_epi32(base + lo));
        const std::uint32_t* g = col + base;
        __m256i left =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(g)), d);
        __m256i right = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 1)), d);
        if constexpr (Wide) {
            const __m256i far = _mm256_cmpgt_epi32(d, seven);
            left = _mm256_blendv_epi8(
                left,
                _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 8)), d),
                far);
            right = _mm256_blendv_epi8(
                right,
                _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 9)), d),
                far);
        }
        // Each pixel's weight, copied to the four words of its channels.
        const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(U, 8), m8);
        const __m256i fx2 = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        const __m256i wLo = _mm256_unpacklo_epi32(fx2, fx2), wHi = _mm256_unpackhi_epi32(fx2, fx2);
        const __m256i pLo =
            lerp16(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), wLo,
                   _mm256_sub_epi16(c256, wLo));
        const __m256i pHi =
            lerp16(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), wHi,
                   _mm256_sub_epi16(c256, wHi));
        const bool full = i + 8 <= n;
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        if constexpr (Copy) {
            const __m256i res = _mm256_packus_epi16(pLo, pHi);
            if (full)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), res);
            else
                _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), mask, res);
        } else {
            tintOver<Add>(out + i, pLo, pHi, k, mask, full);
        }
        U = _mm256_add_epi32(U, dU);
    }
}
#endif

using FilteredSpan = void (*)(std::uint32_t*, int, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t, const SpanSource&);
using ExactSpan = void (*)(std::uint32_t*, int, const std::uint32_t*, const SpanSource&);

using ShiftedSpan = void (*)(std::uint32_t*, int, const std::uint32_t*, const std::uint32_t*,
                             std::uint32_t, std::uint32_t, const SpanSource&);

using ScaledSpan = void (*)(std::uint32_t*, int, std::uint32_t, std::uint32_t, const std::uint32_t*,
                            std::uint32_t, std::uint32_t*, const SpanSource&);

// One set for pictures laid over the frame, one for light added to it.
// Where a kernel is missing, the general filter does its rows.
struct KernelSet {
    FilteredSpan filtered;
    ExactSpan exact;
    ShiftedSpan shifted;
    ShiftedSpan shiftedCopy;  // the same for an opaque picture at full strength
    ScaledSpan scaled[2];     // steps of up to one texel a pixel, up to two
    ScaledSpan scaledCopy[2]; // the same for an opaque picture at full strength
};

struct Kernels {
    KernelSet mix{spanFilteredScalar<false>, spanExactScalar<false>, nullptr, nullptr, {}, {}};
    KernelSet add{spanFilteredScalar<true>, spanExactScalar<true>, nullptr, nullptr, {}, {}};
};

// Copies finished pixels to the frame. The frame is not read again while
// drawing, so where the processor can, the copy bypasses the cache.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void streamOutAvx2(std::uint32_t* dst, const std::uint32_t* src,
                                                   std::size_t n) {
    std::size_t i = 0;
    while (i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 31u) != 0) {
        dst[i] = src[i];
        ++i;
    }
    for (; i + 8 <= n; i += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    for (; i < n; ++i)
        dst[i] = src[i];
    _mm_sfence();
}
#endif

void streamOut(std::uint32_t* dst, const std::uint32_t* src, std::size_t n) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return streamOutAvx2(dst, src, n);
#endif
    std::memcpy(dst, src, n * sizeof(std::uint32_t));
}

// The vector kernels where the processor has them and they are wanted.
Kernels pickKernels(bool vector) {
    Kernels k;
#if defined(__x86_64__)
    if (vector && __builtin_cpu_supports("avx2")) {
        k.mix = {spanFilteredAvx2<false>,
                 spanExactAvx2<false>,
                 spanShiftedAvx2<false, false>,
                 spanShiftedAvx2<false, true>,
                 {spanScaledAvx2<false, false, false>, spanScaledAvx2<false, true, false>},
                 {spanScaledAvx2<false, false, true>, spanScaledAvx2<false, true, true>}};
        k.add = {spanFilteredAvx2<true>,
                 spanExactAvx2<true>,
                 spanShiftedAvx2<true, false>,
                 nullptr,
                 {spanScaledAvx2<true, false, false>, spanScaledAvx2<true, true, false>},
                 {}};
    }
#else
    (void)vector;
#endif
    return k;
}

bool vectorWanted() {
    const char* env = std::getenv("VANTOR_RENDER_SIMD");
    return !(env && std::string_view(env) == "0");
}

// Draws rows [r0, r1) of one prepared quad.
// Rows being drawn: frame row y is at base + (y - y0) * width.
struct Rows {
    std::uint32_t* base;
    int width;
    int y0;
    std::uint32_t* row(int y) const { return base + std::size_t(y - y0) * width; }
};

void drawTextured(const Prepared& p, const Kernels& all, const Rows& target, int r0, int r1,
                  std::vector<std::uint32_t>& scratch) {
    const KernelSet& kernels = p.add ? all.add : all.mix;
    const Texture& t = *p.tex;
    SpanSource s;
    s.tex = t.texels.data();
    s.tw = t.width;
    s.tx0 = p.tx0;
    s.tx1 = p.tx1;
    s.ty0 = p.ty0;
    s.ty1 = p.ty1;
    s.ka = p.ka;
    s.kr = p.kr;
    s.kg = p.kg;
    s.kb = p.kb;
    const bool copy =
        !p.add && t.opaque && p.ka == 256 && p.kr == 256 && p.kg == 256 && p.kb == 256;
    const auto du = static_cast<std::uint32_t>(roundToInt(p.A * 65536.0));
    const auto dv = static_cast<std::uint32_t>(roundToInt(p.B * 65536.0));
    // A stretching kernel for steps of up to one texel a pixel, or two.
    ScaledSpan scaledKernel = nullptr;
    if (dv == 0 && !p.exact && !p.shifted) {
        const std::uint32_t step = static_cast<std::int32_t>(du) < 0 ? 0u - du : du;
        const int wide = step <= 65536u ? 0 : step <= 2 * 65536u ? 1 : -1;
        if (wide >= 0)
            scaledKernel =
                copy && kernels.scaledCopy[wide] ? kernels.scaledCopy[wide] : kernels.scaled[wide];
        // A row's blended texels, with room for the last group's loads.
        if (scaledKernel && scratch.size() < std::size_t(t.width) + 32)
            scratch.resize(std::size_t(t.width) + 32);
    }
    for (int y = std::max(r0, p.box.y0); y < std::min(r1, p.box.y1); ++y) {
        const double py = y + 0.5;
        double lo = -kInf, hi = kInf;
        constrain(p.A, p.invA, p.C * py + p.E, p.u0, p.u1, lo, hi);
        constrain(p.B, p.invB, p.D * py + p.F, p.v0, p.v1, lo, hi);
        if (!(hi > lo)) continue;
        const int xa = static_cast<int>(std::max<double>(p.box.x0, std::ceil(lo - 0.5)));
        const int xb = static_cast<int>(std::min<double>(p.box.x1, std::ceil(hi - 0.5)));
        if (xa >= xb) continue;
        // The pixels past the picture's clear texels are left as they are:
        // `skip` of them at the start, and all after the first `n` drawn.
        // Those drawn are sampled where they would be from xa on.
        int skip = 0, n = xb - xa;
        if (p.trim) {
            double clo = lo, chi = hi;
            constrain(p.A, p.invA, p.C * py + p.E, p.cu0, p.cu1, clo, chi);
            constrain(p.B, p.invB, p.D * py + p.F, p.cv0, p.cv1, clo, chi);
            if (p.cs0 > -kInf)
                constrain(p.A + p.B, p.invS, (p.C + p.D) * py + p.E + p.F, p.cs0, p.cs1, clo, chi);
            if (p.cd0 > -kInf)
                constrain(p.A - p.B, p.invD, (p.C - p.D) * py + p.E - p.F, p.cd0, p.cd1, clo, chi);
            if (!(chi > clo)) continue;
            const int ca = static_cast<int>(std::max<double>(xa, std::ceil(clo - 0.5)));
            const int cb = static_cast<int>(std::min<double>(xb, std::ceil(chi - 0.5)));
            if (ca >= cb) continue;
            skip = ca - xa;
            n = cb - ca;
        }
        std::uint32_t* row = target.row(y) + xa + skip;
        const double pu = p.A * (xa + 0.5) + p.C * py + p.E - 0.5;
        const double pv = p.B * (xa + 0.5) + p.D * py + p.F - 0.5;
        if (p.exact) {
            const int tx = std::clamp(roundToInt(pu), p.tx0, p.tx1) + skip;
            const int ty = std::clamp(roundToInt(pv), p.ty0, p.ty1);
            const std::uint32_t* src = s.tex + std::size_t(ty) * s.tw + tx;
            n = std::min(n, p.tx1 - tx + 1);
            if (n <= 0) continue;
            if (copy)
                std::copy(src, src + n, row);
            else
                kernels.exact(row, n, src, s);
            continue;
        }
        const auto u =
            static_cast<std::uint32_t>(roundToInt(pu * 65536.0)) + du * std::uint32_t(skip);
        const auto v =
            static_cast<std::uint32_t>(roundToInt(pv * 65536.0)) + dv * std::uint32_t(skip);
        if (kernels.shifted && p.shifted) {
            // The pixels whose filter stays inside the window take the fast
            // kernel; the edge ones, the general filter.
            const int ix = static_cast<std::int32_t>(u) >> 16,
                      iy = static_cast<std::int32_t>(v) >> 16;
            const int first = std::clamp(p.tx0 - ix, 0, n);
            const int last = std::clamp(p.tx1 - ix, first, n); // exclusive
            if (iy >= p.ty0 && iy < p.ty1 && last - first >= 8) {
                const std::uint32_t fx = (u >> 8) & 0xFFu, fy = (v >> 8) & 0xFFu;
                if (first > 0) kernels.filtered(row, first, u, v, du, dv, s);
                const std::uint32_t* top = s.tex + std::size_t(iy) * s.tw + ix + first;
                const ShiftedSpan shifted =
                    copy && kernels.shiftedCopy ? kernels.shiftedCopy : kernels.shifted;
                shifted(row + first, last - first, top, top + s.tw, fx, fy, s);
                if (last < n)
                    kernels.filtered(row + last, n - last, u + du * std::uint32_t(last),
                                     v + dv * std::uint32_t(last), du, dv, s);
                continue;
            }
        }
        if (dv == 0 && scaledKernel) {
            // Stretched, not turned: the row reads two rows of texels. The
            // pixels whose texel and its right-hand neighbour are both in
            // the window take the stretching kernel; the edge ones, the
            // general filter.
            const auto inside = [&](int i) {
                const int ix = static_cast<std::int32_t>(u + du * std::uint32_t(i)) >> 16;
                return ix >= p.tx0 && ix < p.tx1;
            };
            int first = 0, last = n;
            while (first < last && !inside(first))
                ++first;
            while (last > first && !inside(last - 1))
                --last;
            if (last - first >= 8) {
                const int iyr = static_cast<std::int32_t>(v) >> 16;
                // Outside the window the edge row is held: the next one gets no weight.
                const std::uint32_t fy = iyr >= p.ty0 && iyr < p.ty1 ? (v >> 8) & 0xFFu : 0;
                const int iy = std::clamp(iyr, p.ty0, p.ty1);
                if (first > 0) kernels.filtered(row, first, u, v, du, dv, s);
                scaledKernel(row + first, last - first, u + du * std::uint32_t(first), du,
                             s.tex + std::size_t(iy) * s.tw, fy, scratch.data(), s);
                if (last < n)
                    kernels.filtered(row + last, n - last, u + du * std::uint32_t(last), v, du, dv,
                                     s);
                continue;
            }
        }
        kernels.filtered(row, n, u, v, du, dv, s);
    }
}

// Whether the quad puts an opaque pixel, whatever is below it, on every
// pixel of rows [r0, r1) across the whole width: pictures with no
// see-through texel and flat colours, at full opacity, laid over. Such a
// quad hides everything drawn in those rows before it. The spans are found
// as the drawing finds them.
bool hidesRows(const Prepared& p, int r0, int r1, int width) {
    if (p.add || p.box.x0 > 0 || p.box.x1 < width || p.box.y0 > r0 || p.box.y1 < r1) return false;
    if (p.tex ? !p.tex->opaque || p.ka != 256 : (p.solid >> 24) != 255) return false;
    for (int y = r0; y < r1; ++y) {
        const double py = y + 0.5;
        double lo = -kInf, hi = kInf;
        constrain(p.A, p.invA, p.C * py + p.E, p.u0, p.u1, lo, hi);
        constrain(p.B, p.invB, p.D * py + p.F, p.v0, p.v1, lo, hi);
        if (!(hi > lo)) return false;
        const int xa = static_cast<int>(std::max<double>(p.box.x0, std::ceil(lo - 0.5)));
        int xb = static_cast<int>(std::min<double>(p.box.x1, std::ceil(hi - 0.5)));
        if (p.tex && p.exact) {
            // One texel per pixel: the row ends where the texels do.
            const double pu = p.A * (xa + 0.5) + p.C * py + p.E - 0.5;
            const int tx = std::clamp(roundToInt(pu), p.tx0, p.tx1);
            xb = std::min(xb, xa + p.tx1 - tx + 1);
        }
        if (xa > 0 || xb < width) return false;
    }
    return true;
}

void drawSolid(const Prepared& p, const Rows& target, int r0, int r1) {
    for (int y = std::max(r0, p.box.y0); y < std::min(r1, p.box.y1); ++y) {
        const double py = y + 0.5;
        double lo = -kInf, hi = kInf;
        constrain(p.A, p.invA, p.C * py + p.E, p.u0, p.u1, lo, hi);
        constrain(p.B, p.invB, p.D * py + p.F, p.v0, p.v1, lo, hi);
        if (!(hi > lo)) continue;
        const int xa = static_cast<int>(std::max<double>(p.box.x0, std::ceil(lo - 0.5)));
        const int xb = static_cast<int>(std::min<double>(p.box.x1, std::ceil(hi - 0.5)));
        if (xa >= xb) continue;
        std::uint32_t* row = target.row(y);
        if (p.add) {
            for (int x = xa; x < xb; ++x)
                row[x] = plus(row[x], p.solid);
        } else if ((p.solid >> 24) == 255) {
            std::fill(row + xa, row + xb, p.solid);
        } else {
            for (int x = xa; x < xb; ++x)
                row[x] = over(row[x], p.solid);
        }
    }
}

int defaultThreads() {
    if (const char* env = std::getenv("VANTOR_RENDER_THREADS"); env && *env) {
        int n = std::atoi(env);
        if (n >= 1) return std::min(n, 64);
    }
    // The cores the app may run on, not the machine's: pinned to two, two
    // bands wait for no third.
    return std::clamp(AheadJobs::usableCores(), 1, 8);
}

} // namespace

// ----- the renderer ---------------------------------------------------------------

Rasterizer::Rasterizer(int threads)
    : m_threads(threads > 0 ? threads : defaultThreads()), m_vector(vectorWanted()) {
    for (int i = 1; i < m_threads; ++i)
        m_workers.emplace_back([this, i] { workerLoop(i); });
}

bool Rasterizer::vectorKernels() const {
    return pickKernels(m_vector).mix.filtered != spanFilteredScalar<false>;
}

Rasterizer::~Rasterizer() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& w : m_workers)
        w.join();
}

void Rasterizer::workerLoop(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        std::function<void(int)> job;
        bool mine = false;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
            if (m_stop) return;
            seen = m_generation;
            mine = index < m_bands;
            job = m_job;
        }
        if (mine) job(index);
        {
            std::lock_guard lock(m_mutex);
            if (--m_pending == 0) m_done.notify_one();
        }
    }
}

void Rasterizer::runBands(int bands, const std::function<void(int)>& job) {
    if (m_workers.empty() || bands <= 1) {
        for (int i = 0; i < bands; ++i)
            job(i);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = job;
        m_bands = bands;
        m_pending = static_cast<int>(m_workers.size());
        ++m_generation;
    }
    m_wake.notify_all();
    job(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_pending == 0; });
    m_job = nullptr;
}

void Rasterizer::draw(PixelBuffer& target, std::span<const Quad> quads, std::uint32_t clear,
                      PixelRect clearRect) {
    const Kernels kernels = pickKernels(m_vector);
    std::vector<Prepared> prepared;
    prepared.reserve(quads.size());
    for (const Quad& q : quads) {
        Prepared p;
        if (prepare(q, target.width, target.height, p)) prepared.push_back(p);
    }
    const std::uint32_t background = 0xFF000000u | (clear & 0xFFFFFFu);
    const int h = target.height;
    // Strips of rows small enough to stay in the cache while every quad that
    // crosses them is drawn; the threads take strips in turn.
    constexpr int kStrip = 16;
    const int strips = (h + kStrip - 1) / kStrip;
    std::vector<std::vector<std::uint32_t>> bins(std::size_t(std::max(strips, 0)));
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        const int s0 = prepared[i].box.y0 / kStrip, s1 = (prepared[i].box.y1 - 1) / kStrip;
        for (int k = s0; k <= s1 && k < strips; ++k)
            bins[std::size_t(k)].push_back(std::uint32_t(i));
    }
    // Rows are cleared by copying a finished row: much faster than filling.
    std::vector<std::uint32_t> blackRow(std::size_t(target.width), 0xFF000000u);
    std::vector<std::uint32_t> clearRow = blackRow;
    {
        const int cx0 = std::clamp(clearRect.x0, 0, target.width);
        const int cx1 = std::clamp(clearRect.x1, cx0, target.width);
        std::fill(clearRow.begin() + cx0, clearRow.begin() + cx1, background);
    }
    std::atomic<int> next{0};
    if (m_strips.size() < std::size_t(m_threads)) m_strips.resize(std::size_t(m_threads));
    if (m_rows.size() < std::size_t(m_threads)) m_rows.resize(std::size_t(m_threads));
    auto work = [&](int worker) {
        // Each strip is drawn in a small buffer of this thread's that stays
        // in the cache, then streamed out to the frame in one pass.
        std::vector<std::uint32_t>& buffer = m_strips[std::size_t(worker)];
        std::vector<std::uint32_t>& scratch = m_rows[std::size_t(worker)];
        buffer.resize(std::size_t(kStrip) * target.width);
        for (int strip = next++; strip < strips; strip = next++) {
            const int r0 = strip * kStrip, r1 = std::min(h, r0 + kStrip);
            const Rows rows{buffer.data(), target.width, r0};
            for (int y = r0; y < r1; ++y) {
                const bool inside = y >= clearRect.y0 && y < clearRect.y1;
                const std::vector<std::uint32_t>& pattern = inside ? clearRow : blackRow;
                std::memcpy(rows.row(y), pattern.data(), pattern.size() * sizeof(std::uint32_t));
            }
            // What a later quad hides in this strip is not drawn at all.
            const std::vector<std::uint32_t>& bin = bins[std::size_t(strip)];
            std::size_t first = 0;
            if (m_skipHidden)
                for (std::size_t k = bin.size(); k-- > 0;)
                    if (hidesRows(prepared[bin[k]], r0, r1, target.width)) {
                        first = k;
                        break;
                    }
            for (std::size_t k = first; k < bin.size(); ++k) {
                const Prepared& p = prepared[bin[k]];
                if (!p.tex)
                    drawSolid(p, rows, r0, r1);
                else
                    drawTextured(p, kernels, rows, r0, r1, scratch);
            }
            streamOut(target.pixels.data() + std::size_t(r0) * target.width, buffer.data(),
                      std::size_t(r1 - r0) * target.width);
        }
    };
    // Small frames are not worth waking the other threads for.
    runBands(target.width * h < 256 * 256 ? 1 : std::min(m_threads, strips), work);
}

} // namespace vantor::sdl
