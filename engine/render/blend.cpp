#include "engine/render/blend.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovik::engine::blend {

// Written to be vectorised: eight pixels at a time where the processor has AVX2.
#if defined(__GNUC__) && !defined(__clang__)
#define TOVIK_VECTORISED __attribute__((target_clones("avx2", "default"), optimize("tree-vectorize")))
#else
#define TOVIK_VECTORISED __attribute__((target_clones("avx2", "default")))
#endif

TOVIK_VECTORISED void row(Uint32* __restrict dst, const Uint32* __restrict src, int n, Uint32 fade, Uint32 mark) {
  for (int i = 0; i < n; ++i) {
    Uint32 s = src[i] | mark, d = dst[i];
    Uint32 a = ((s >> 24) * fade + 128) * 257 >> 16;  // alpha times fade / 255, rounded
    Uint32 s1 = s & 0xFF00FF, d1 = d & 0xFF00FF;
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xFF00FF;
    Uint32 s2 = s & 0xFF00, d2 = d & 0xFF00;
    d2 = (d2 + ((s2 - d2) * a >> 8)) & 0xFF00;
    Uint32 da = d >> 24;
    da = a + (da * (255 - a) >> 8);
    dst[i] = d1 | d2 | da << 24;
  }
}

#if defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default"), optimize("tree-vectorize", "no-tree-loop-distribute-patterns")))
#else
TOVIK_VECTORISED
#endif
void copyRow(Uint32* __restrict dst, const Uint32* __restrict src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i];
}

TOVIK_VECTORISED void opaqueRow(Uint32* __restrict dst, const Uint32* __restrict src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
}

void fillRow(Uint32* dst, int n, Uint32 colour, Uint32 fade) {
  // row()'s mix with the same source pixel throughout, each channel worked out as
  // (d * w + k) / 256: the colours as d + (s - d) * a / 256, the alpha as
  // a + d * (255 - a) / 256. Every sum fits 16 bits, eight channels at a time.
  const Uint32 a = (255 * fade + 128) * 257 >> 16;
  int i = 0;
#if defined(__SSE2__)
  auto lanes = [](Uint32 alpha, Uint32 red, Uint32 green, Uint32 blue) {
    return _mm_set_epi16(short(alpha), short(red), short(green), short(blue), short(alpha), short(red), short(green),
                         short(blue));
  };
  const __m128i w = lanes(255 - a, 256 - a, 256 - a, 256 - a);
  const __m128i k = lanes(256 * a, (colour >> 16 & 0xFF) * a, (colour >> 8 & 0xFF) * a, (colour & 0xFF) * a);
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), w), k), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), w), k), 8);
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
  }
#endif
  const Uint32 s1 = colour & 0xFF00FF, s2 = colour & 0xFF00;
  for (; i < n; ++i) {
    Uint32 d = dst[i];
    Uint32 d1 = d & 0xFF00FF;
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xFF00FF;
    Uint32 d2 = d & 0xFF00;
    d2 = (d2 + ((s2 - d2) * a >> 8)) & 0xFF00;
    Uint32 da = d >> 24;
    da = a + (da * (255 - a) >> 8);
    dst[i] = d1 | d2 | da << 24;
  }
}

TOVIK_VECTORISED void tintRow(Uint32* __restrict pixels, int n, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
  for (int i = 0; i < n; ++i) {
    Uint32 p = pixels[i];
    pixels[i] = ((p >> 24) * a / 255) << 24 | ((p >> 16 & 0xFF) * r / 255) << 16 | ((p >> 8 & 0xFF) * g / 255) << 8 |
                (p & 0xFF) * b / 255;
  }
}

void visible(Uint32* dst, const Uint32* src, int n, Uint32 fade) {
  int i = 0;
#if defined(__SSE2__)
  // row()'s mix four pixels at a time, each channel as d + (s - d) * a / 256 in 16 bits:
  // (s - d) << 7 times 2a, high half. Groups of clear pixels are passed over.
  const __m128i zero = _mm_setzero_si128(), fadeBy = _mm_set1_epi32(int(fade)), half = _mm_set1_epi32(128);
  const __m128i by257 = _mm_set1_epi16(257), full = _mm_set1_epi32(255), colours = _mm_set1_epi32(0x00FFFFFF);
  const __m128i opaqueAt = _mm_set1_epi32(fade == 255 ? 255 : 256);  // no alpha is 256: nothing is opaque
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    auto* at = reinterpret_cast<__m128i*>(dst + i);
    const __m128i opaque = _mm_cmpeq_epi32(a, opaqueAt);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(at, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    if (fade != 255) a = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(a, fadeBy), half), by257);
    const __m128i twice = _mm_slli_epi16(_mm_or_si128(a, _mm_slli_epi32(a, 16)), 1);
    const __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
    const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
    const __m128i rl = _mm_add_epi16(dl, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(sl, dl), 7), _mm_unpacklo_epi32(twice, twice)));
    const __m128i rh = _mm_add_epi16(dh, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(sh, dh), 7), _mm_unpackhi_epi32(twice, twice)));
    const __m128i da = _mm_add_epi32(a, _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(d, 24), _mm_sub_epi32(full, a)), 8));
    const __m128i mixed = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(rl, rh), colours), _mm_slli_epi32(da, 24));
    const __m128i shown = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, shown)));
  }
#endif
  for (; i < n; ++i) {
    const Uint32 alpha = src[i] >> 24;
    if (alpha == 255 && fade == 255) {
      dst[i] = src[i];
    } else if (alpha) {
      row(dst + i, src + i, 1, fade);
    }
  }
}

TOVIK_VECTORISED void gatherRow(Uint32* __restrict out, const Uint32* __restrict line, const int* __restrict columns, int n) {
  for (int i = 0; i < n; ++i) out[i] = line[columns[i]];
}

namespace {
// Pixels whose texels are known to lie inside: no clamps. Each pixel's place is worked
// out from the row's start, so the places are made eight at a time.
TOVIK_VECTORISED void sampleInside(Uint32* __restrict out, const Uint32* __restrict texels, int pitch, std::int32_t u,
                                   std::int32_t v, std::int32_t du, std::int32_t dv, int n, Uint32 mark) {
  for (int i = 0; i < n; ++i) out[i] = texels[((v + dv * i) >> 16) * pitch + ((u + du * i) >> 16)] | mark;
}
}  // namespace

bool nearTurn(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, int end, int h, int pitch, NearTurn& near) {
  // 16.16 drifts by at most end / 2^17 of a texel along a row: nothing a pixel shows.
  auto round = [](std::int64_t x) { return (x + (std::int64_t(1) << 15)) >> 16; };
  constexpr std::int64_t kFits = std::int64_t(1) << 30;
  const std::int64_t last = std::int64_t(end) + 1;
  auto fits = [&](std::int64_t start, std::int64_t step) {
    return std::abs(round(start)) < kFits && std::abs(round(step)) * last < kFits;
  };
  if (!fits(u, du) || !fits(v, dv) || std::int64_t(h) * pitch >= kFits) return false;
  near = {std::int32_t(round(u)), std::int32_t(round(v)), std::int32_t(round(du)), std::int32_t(round(dv))};
  return true;
}

namespace {
// Pixels from `skip` on of a row sampled as `near` says: the texel each one takes, inside
// the picture or clamped to its edges.
struct TurnedRow {
  std::int32_t u, v, du, dv;
  int w, h;
  TurnedRow(const NearTurn& near, int skip, int w, int h)
      : u(std::int32_t(near.u + std::int64_t(skip) * near.du)),
        v(std::int32_t(near.v + std::int64_t(skip) * near.dv)),
        du(near.du),
        dv(near.dv),
        w(w),
        h(h) {}
  bool inside(int i) const {
    const std::int32_t tu = (u + du * i) >> 16, tv = (v + dv * i) >> 16;
    return tu >= 0 && tu < w && tv >= 0 && tv < h;
  }
  std::pair<int, int> clamped(int i) const {
    return {std::min(std::max((u + du * i) >> 16, 0), w - 1), std::min(std::max((v + dv * i) >> 16, 0), h - 1)};
  }
};
}  // namespace

void sampleTurnedNear(Uint32* out, const Uint32* texels, int pitch, int w, int h, const NearTurn& near, int skip, int n,
                      Uint32 mark) {
  const TurnedRow row(near, skip, w, h);
  auto clamped = [&](int i) {
    const auto [tu, tv] = row.clamped(i);
    out[i] = texels[tv * pitch + tu] | mark;
  };
  // Along a row u and v move steadily, so the pixels whose texels lie inside are one run:
  // only the few at its ends (where the row was cut in floating point) are clamped.
  int first = 0, last = n;
  while (first < last && !row.inside(first)) clamped(first++);
  while (last > first && !row.inside(last - 1)) clamped(--last);
  sampleInside(out + first, texels, pitch, row.u + row.du * first, row.v + row.dv * first, row.du, row.dv, last - first,
               mark);
}

void sampleTurned(Uint32* out, const Uint32* texels, int pitch, int w, int h, std::int64_t u, std::int64_t v,
                  std::int64_t du, std::int64_t dv, int skip, int n, Uint32 mark) {
  NearTurn near;
  if (nearTurn(u, v, du, dv, skip + n, h, pitch, near)) {
    sampleTurnedNear(out, texels, pitch, w, h, near, skip, n, mark);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const int tu = int(std::clamp<std::int64_t>((u + du * (skip + i)) >> 32, 0, w - 1));
    const int tv = int(std::clamp<std::int64_t>((v + dv * (skip + i)) >> 32, 0, h - 1));
    out[i] = texels[std::ptrdiff_t(tv) * pitch + tu] | mark;
  }
}

std::int64_t betweenOf(int i, std::int64_t step, int texels) {
  return std::clamp<std::int64_t>(centreOf(i, step) - (1 << 15), 0, std::int64_t(texels - 1) << 16);
}

void SmoothColumns::plan(int from, int count, std::int64_t step, int texels) {
  left.resize(std::size_t(std::max(0, count)));
  right.resize(left.size());
  weight.resize(left.size());
  for (int i = 0; i < count; ++i) {
    const std::int64_t fx = betweenOf(from + i, step, texels);
    left[std::size_t(i)] = int(fx >> 16);
    right[std::size_t(i)] = std::min(int(fx >> 16) + 1, texels - 1);
    weight[std::size_t(i)] = Uint32(fx >> 8) & 0xFF;
  }
}

namespace {
// Each pixel from its four texels: the two rows mixed first, then along the row, as the
// texel rows would be mixed whole and then stretched.
TOVIK_VECTORISED void mixPixels(Uint32* __restrict out, const Uint32* __restrict upper, const Uint32* __restrict lower,
                                Uint32 rowWeight, const int* __restrict left, const int* __restrict right,
                                const Uint32* __restrict weight, int n) {
  for (int i = 0; i < n; ++i) {
    Uint32 a = lerpPixel(upper[left[i]], lower[left[i]], rowWeight);
    Uint32 b = lerpPixel(upper[right[i]], lower[right[i]], rowWeight);
    out[i] = lerpPixel(a, b, weight[i]);
  }
}

// The same when the two rows are already mixed: `mixed` holds them from texel column `lo`.
TOVIK_VECTORISED void mixAlong(Uint32* __restrict out, const Uint32* __restrict mixed, int lo, const int* __restrict left,
                               const int* __restrict right, const Uint32* __restrict weight, int n) {
  for (int i = 0; i < n; ++i) out[i] = lerpPixel(mixed[left[i] - lo], mixed[right[i] - lo], weight[i]);
}

TOVIK_VECTORISED void mixRows(Uint32* __restrict out, const Uint32* __restrict upper, const Uint32* __restrict lower,
                              Uint32 rowWeight, int n) {
  for (int i = 0; i < n; ++i) out[i] = lerpPixel(upper[i], lower[i], rowWeight);
}

// Pixels [first, last) from their four texels; magnified, each texel column serves
// several pixels, so the two rows are mixed once per column first.
void mixSpan(Uint32* out, const Uint32* upper, const Uint32* lower, Uint32 rowWeight, const SmoothColumns& columns,
             int first, int last) {
  const int lo = columns.left[std::size_t(first)], hi = columns.right[std::size_t(last - 1)];
  if (hi - lo + 1 < last - first) {
    // Each thread's own: the rows of one stretch may be smoothed on several at once.
    thread_local std::vector<Uint32> mixed;
    mixed.resize(std::size_t(hi - lo + 1));
    mixRows(mixed.data(), upper + lo, lower + lo, rowWeight, hi - lo + 1);
    mixAlong(out + first, mixed.data(), lo, columns.left.data() + first, columns.right.data() + first,
             columns.weight.data() + first, last - first);
    return;
  }
  mixPixels(out + first, upper, lower, rowWeight, columns.left.data() + first, columns.right.data() + first,
            columns.weight.data() + first, last - first);
}
}  // namespace

Run smoothRow(Uint32* out, const Uint32* upper, const Uint32* lower, Uint32 rowWeight, const SmoothColumns& columns,
              bool opaque) {
  const int n = columns.size();
  if (n == 0) return {};
  if (opaque) {
    mixSpan(out, upper, lower, rowWeight, columns, 0, n);
    for (int i = 0; i < n; ++i) out[i] |= 0xFF000000u;
    return {0, n};
  }
  // The texels that show anything in either row; a pixel all of whose four texels are
  // clear is clear.
  int lo = columns.left.front(), hi = columns.right.back();
  while (lo <= hi && !((upper[lo] | lower[lo]) >> 24)) ++lo;
  if (lo > hi) return {};
  while (!((upper[hi] | lower[hi]) >> 24)) --hi;
  const int first = int(std::lower_bound(columns.right.begin(), columns.right.end(), lo) - columns.right.begin());
  const int last = int(std::upper_bound(columns.left.begin(), columns.left.end(), hi) - columns.left.begin());
  if (first >= last) return {};
  mixSpan(out, upper, lower, rowWeight, columns, first, last);
  return {first, last};
}

namespace {
// The directions the outline of what a picture shows is bounded in.
const std::array<std::array<double, 2>, ClearEdges::kSides>& sides() {
  static const auto directions = [] {
    std::array<std::array<double, 2>, ClearEdges::kSides> d{};
    for (int k = 0; k < ClearEdges::kSides; ++k) {
      const double a = 2 * std::numbers::pi * k / ClearEdges::kSides;
      d[std::size_t(k)] = {std::cos(a), std::sin(a)};
    }
    return d;
  }();
  return directions;
}
}  // namespace

void ClearEdges::measure(const Uint32* texels, int pitch, int w, int h) {
  first.assign(std::size_t(std::max(0, h)), w);
  last.assign(first.size(), -1);
  reach.fill(-1e30);
  for (int y = 0; y < h; ++y) {
    const Uint32* row = texels + std::ptrdiff_t(y) * pitch;
    int a = 0, b = w - 1;
    while (a < w && !(row[a] >> 24)) ++a;
    while (b > a && !(row[b] >> 24)) --b;
    if (a == w) continue;
    first[std::size_t(y)] = a, last[std::size_t(y)] = b;
    // The box of the places sampling a texel of this row between its edges.
    for (int k = 0; k < kSides; ++k) {
      const auto [dx, dy] = sides()[std::size_t(k)];
      const double far = std::max(dx * a, dx * (b + 1)) + std::max(dy * y, dy * (y + 1));
      reach[std::size_t(k)] = std::max(reach[std::size_t(k)], far);
    }
  }
}

Run shownTurned(const NearTurn& near, int w, int h, const ClearEdges& edges, int skip, int n) {
  const TurnedRow row(near, skip, w, h);
  // The texel sampleTurnedNear takes, clamped as it clamps.
  auto shows = [&](int i) {
    const auto [tu, tv] = row.clamped(i);
    return tu >= edges.first[std::size_t(tv)] && tu <= edges.last[std::size_t(tv)];
  };
  // The few pixels clamped at the row's ends are looked at one by one.
  int inFirst = 0, inLast = n;
  while (inFirst < inLast && !row.inside(inFirst)) ++inFirst;
  while (inLast > inFirst && !row.inside(inLast - 1)) --inLast;
  // Inside, what shows lies within the outline bounding the picture's shown texels: a
  // pixel's place runs along a line, so those within are one run, found side by side.
  // Kept a pixel wider at each end, and the outline a little larger, than rounding
  // could ever need.
  // Pixels [lo, hi]; the bounds are cut (not rounded) to whole pixels, a pixel wider.
  int lo = inFirst, hi = inLast - 1;
  const double pu = row.u / 65536.0, pv = row.v / 65536.0;
  for (int k = 0; k < ClearEdges::kSides && lo <= hi; ++k) {
    const auto [dx, dy] = sides()[std::size_t(k)];
    // Pixels per texel moved toward the side (0: along it).
    const double step = (near.du * dx + near.dv * dy) / 65536.0, per = std::abs(step) < 1e-12 ? 0 : 1 / step;
    const double room = edges.reach[std::size_t(k)] + 1e-6 - (pu * dx + pv * dy);
    const int bound = int(std::clamp(room * per, -1e9, 1e9));
    if (per > 0) {
      hi = std::min(hi, bound + 1);
    } else if (per < 0) {
      lo = std::max(lo, bound - 1);
    } else if (room < 0) {
      hi = lo - 1;
    }
  }
  int first = inFirst, last = inLast;
  if (lo <= hi) {
    first = lo, last = hi + 1;
  } else {
    first = last = inFirst;
  }
  int i = 0;
  while (i < inFirst && !shows(i)) ++i;
  if (i < inFirst) first = i;
  int j = n;
  while (j > inLast && !shows(j - 1)) --j;
  if (j > inLast) last = j;
  if (first >= last) return {0, 0};
  return {first, last};
}

}  // namespace tovik::engine::blend
