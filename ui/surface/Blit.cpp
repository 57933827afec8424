// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/Blit.h"

#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace zt::ui {
namespace {

// Mix of src over dst with weight alpha/256, 0 < alpha < 256: red and blue
// are weighted together in one word, green in another.
inline Pixel Blend(Pixel src, Pixel dst, std::uint32_t alpha) {
    // The two weights add up to 256, so equal colours stay equal. One channel with src 200, dst
    // 100 and alpha 64: (200 * 64 + 100 * 192) >> 8 = 125.
    const std::uint32_t inv = 256 - alpha;
    // Red and blue lie 16 bits apart and a weighted sum is at most 255 * 256 = 65280, so blue
    // cannot carry into red and red still fits the word. The mask drops the fractions the shift
    // leaves between them.
    const std::uint32_t rb = (((src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((src & 0x00FF00u) * alpha + (dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
    // The masks leave the alpha byte out of the mix; it is set here instead.
    return kOpaque | rb | g;
}

// One row of a blit: n pixels of s onto d. alpha 256 copies; pixels equal
// to key are skipped when useKey. Fades blend the whole surface every frame,
// so several pixels at a time where the processor allows: red with blue and
// alpha with green sit in 16-bit lanes, weighted without unpacking, and
// s * a + d * (256 - a) stays below 2^16.
#if defined(__SSE2__)
#define ZT_BLIT_ROW_BODY(V, Load, Store, Set1x32, Set1x16, And, AndNot, Or, Srli16, Mullo16, Add16, CmpEq32) \
    const V keys = Set1x32(static_cast<int>(key));                                                           \
    const V low = Set1x32(0x00FF00FF);                                                                       \
    const V high = Set1x32(static_cast<int>(0xFF00FF00u));                                                   \
    const V a = Set1x16(static_cast<short>(alpha));                                                          \
    const V inv = Set1x16(static_cast<short>(256 - alpha));                                                  \
    constexpr int step = static_cast<int>(sizeof(V) / sizeof(Pixel));                                        \
    for (; x + step <= n; x += step) {                                                                       \
        const V src = Load(reinterpret_cast<const V*>(s + x));                                               \
        const V dst = Load(reinterpret_cast<const V*>(d + x));                                               \
        V out = src;                                                                                         \
        if (alpha < 256) {                                                                                   \
            const V rb = Srli16(Add16(Mullo16(And(src, low), a), Mullo16(And(dst, low), inv)), 8);           \
            const V ag = And(Add16(Mullo16(Srli16(src, 8), a), Mullo16(Srli16(dst, 8), inv)), high);         \
            out = Or(rb, ag);                                                                                \
        }                                                                                                    \
        if (useKey) {                                                                                        \
            const V keep = CmpEq32(src, keys);                                                               \
            out = Or(And(keep, dst), AndNot(keep, out));                                                     \
        }                                                                                                    \
        Store(reinterpret_cast<V*>(d + x), out);                                                             \
    }

// Returns how many pixels it did, a multiple of 4; the caller finishes the row. With n = 10 that
// is 8, with n below 4 it is 0. The key is compared with the source before any mixing, on all 32
// bits, and where it matches the old destination pixel is written back.
int BlitRowSse2(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key, std::uint32_t alpha) {
    int x = 0;
    // The macro body uses x, n, s, d, key, useKey and alpha by name, so these must keep their
    // names here. Loads and stores are the unaligned kind, because a row may start at any pixel.
    ZT_BLIT_ROW_BODY(__m128i, _mm_loadu_si128, _mm_storeu_si128, _mm_set1_epi32, _mm_set1_epi16, _mm_and_si128,
                     _mm_andnot_si128, _mm_or_si128, _mm_srli_epi16, _mm_mullo_epi16, _mm_add_epi16, _mm_cmpeq_epi32)
    return x;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZT_HAVE_AVX2_BLIT 1
// The attribute lets this one function use AVX2 while the rest of the program still runs on
// processors without it. Call it only when HasAvx2() is true, or the processor stops at an unknown
// instruction.
__attribute__((target("avx2"))) int BlitRowAvx2(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key,
                                                std::uint32_t alpha) {
    int x = 0;
    ZT_BLIT_ROW_BODY(__m256i, _mm256_loadu_si256, _mm256_storeu_si256, _mm256_set1_epi32, _mm256_set1_epi16,
                     _mm256_and_si256, _mm256_andnot_si256, _mm256_or_si256, _mm256_srli_epi16, _mm256_mullo_epi16,
                     _mm256_add_epi16, _mm256_cmpeq_epi32)
    return x;
}
bool HasAvx2() {
    // Asked once and kept, since BlitRow needs the answer for every row.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif
#undef ZT_BLIT_ROW_BODY
#endif

// Each loop takes what the wider one before it left: with AVX2 and n = 23, 16 pixels go first,
// then 4, then 3 one by one. Without vector code x stays 0 and the last loop does the whole row.
void BlitRow(Pixel* d, const Pixel* s, int n, bool useKey, Pixel key, std::uint32_t alpha) {
    int x = 0;
#if defined(ZT_HAVE_AVX2_BLIT)
    if (HasAvx2()) x = BlitRowAvx2(d, s, n, useKey, key, alpha);
#endif
#if defined(__SSE2__)
    // Pointers and length move on by x, and the count returned is for this part only, so it is
    // added.
    x += BlitRowSse2(d + x, s + x, n - x, useKey, key, alpha);
#endif
    for (; x < n; ++x) {
        if (useKey && s[x] == key) continue;
        // At 256 the source pixel is copied bit for bit, its alpha byte included; Blend expects a
        // weight below that.
        d[x] = alpha >= 256 ? s[x] : Blend(s[x], d[x], alpha);
    }
}

void FillRow(Pixel* d, int n, Pixel pixel) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i p = _mm_set1_epi32(static_cast<int>(pixel));
    // Stops while fewer than 4 pixels are left, so it never writes past n; the loop below sets
    // those.
    for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
#endif
    for (; x < n; ++x) d[x] = pixel;
}

}  // namespace

void FillArea(QImage& back, const QRect& visible, Pixel pixel) {
    // bits() gives a shared QImage its own copy of the pixels, so it is called once, before the
    // rows.
    uchar* base = back.bits();
    const qsizetype stride = back.bytesPerLine();
    // QRect's bottom() is the last row inside, hence <=; an empty rectangle has its bottom above
    // its top and fills nothing.
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        // The stride is in bytes, so the row is found before the cast to Pixel.
        FillRow(reinterpret_cast<Pixel*>(base + y * stride) + visible.left(), visible.width(), pixel);
    }
}

// Nothing is clipped here: the cell must reach at least sx + visible.width() across and sy +
// visible.height() down.
void Blit(QImage& back, const QRect& visible, const ScaledCell& cell, int sx, int sy, bool useKey, Pixel key,
          std::uint32_t alpha) {
    uchar* base = back.bits();
    const qsizetype stride = back.bytesPerLine();
    const int w = visible.width();
    for (int y = 0; y < visible.height(); ++y) {
        Pixel* d = reinterpret_cast<Pixel*>(base + (visible.top() + y) * stride) + visible.left();
        // Cell rows follow each other without padding, Width pixels apart: with Width 100, sx 5
        // and sy 2 the first row starts at pixel 205.
        const Pixel* s = cell.Pixels.data() + static_cast<std::size_t>(sy + y) * static_cast<std::size_t>(cell.Width) +
                         static_cast<std::size_t>(sx);
        // With no key to test and nothing to mix, the row is plain bytes and needs no pixel loop.
        if (alpha >= 256 && !useKey)
            std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof(Pixel));
        else
            BlitRow(d, s, w, useKey, key, alpha);
    }
}

}  // namespace zt::ui
