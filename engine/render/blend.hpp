#pragma once
// The software target's own pixel loops: translucent rows blended as SDL's blender mixes
// them, rows stretched sharp or smoothed as SDL stretches them. Pixels are 32-bit with
// alpha in the top byte (ARGB8888).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tovik::engine::blend {

// One row of translucent pixels over another: each colour moves toward the source's by
// its alpha (scaled by fade/255), and the target's alpha gathers the source's. `mark` is
// or-ed into each source pixel (the alpha of a picture that has none).
void row(Uint32* dst, const Uint32* src, int n, Uint32 fade, Uint32 mark = 0);
// Pixels copied as they are. Not memcpy: glibc copies rows of a few kilobytes with
// `rep movsb`, which some processors (AMD's Zen among them) run several times slower.
void copyRow(Uint32* dst, const Uint32* src, int n);
// A row of a picture without alpha copied as it is, made opaque.
void opaqueRow(Uint32* dst, const Uint32* src, int n);
// The same, leaving the pixels under clear ones as they are (pictures of glows, rings,
// sheets and coins are mostly clear around what they show) and, unfaded, copying opaque
// ones, as SDL's blitter does: mixed by 255/256 they would come out a level darker.
void visible(Uint32* dst, const Uint32* src, int n, Uint32 fade);

// Two pixels mixed by an 8-bit weight, two channels at a time.
inline Uint32 lerpPixel(Uint32 a, Uint32 b, Uint32 w) {
  Uint32 rb = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8 & 0xFF00FF;
  Uint32 ag = (((a >> 8) & 0xFF00FF) * (256 - w) + ((b >> 8) & 0xFF00FF) * w) & 0xFF00FF00;
  return rb | ag;
}

// The texels of a sharp stretched row, by their columns.
void gatherRow(Uint32* out, const Uint32* line, const int* columns, int n);

// The texels under n pixels of a turned picture's row, the first `skip` pixels past the
// row's start at texel (u, v), stepping by (du, dv) per pixel, all in 32.32 fixed point,
// each kept inside the w by h texels; `mark` is or-ed into each (the alpha of a picture
// that has none). A pixel takes the same texel whatever `skip` and n are.
void sampleTurned(Uint32* out, const Uint32* texels, int pitch, int w, int h, std::int64_t u, std::int64_t v,
                  std::int64_t du, std::int64_t dv, int skip, int n, Uint32 mark);
// How sampleTurned samples the first `end` pixels of such a row when every place along
// them fits 32 bits: from (u, v) by (du, dv), in 16.16 fixed point. What it samples is
// then a matter of these four numbers and the texels alone.
struct NearTurn {
  std::int32_t u, v, du, dv;
};
bool nearTurn(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, int end, int h, int pitch, NearTurn& near);
// Pixels [skip, skip + n) of such a row, as sampleTurned samples them.
void sampleTurnedNear(Uint32* out, const Uint32* texels, int pitch, int w, int h, const NearTurn& near, int skip, int n,
                      Uint32 mark);

// One colour over a row, as `row` blends a picture without alpha of that colour faded by
// `fade`: the veils and dimmers drawn over a whole screen.
void fillRow(Uint32* dst, int n, Uint32 colour, Uint32 fade);

// Each pixel's colours (and alpha) times the tint's, as SDL tints a copy.
void tintRow(Uint32* pixels, int n, Uint32 r, Uint32 g, Uint32 b, Uint32 a = 255);

// Where pixel i's centre falls among the texels, in 16.16 fixed point; smoothed, the
// place between two texels' centres (and never past the first or last).
inline std::int64_t centreOf(int i, std::int64_t step) { return step / 2 + step * i; }
std::int64_t betweenOf(int i, std::int64_t step, int texels);

// What each pixel of a smoothed row mixes: the two texel columns around its centre and
// the weight of the second. The same for every row of one stretch, so worked out once.
struct SmoothColumns {
  std::vector<int> left, right;
  std::vector<Uint32> weight;
  // Pixels [from, from + count) of a row stretched by the 16.16 step over `texels` columns.
  void plan(int from, int count, std::int64_t step, int texels);
  int size() const { return int(left.size()); }
};

// A smoothed row: texel rows `upper` and `lower` mixed by `rowWeight` (8 bits), then
// along the row by the planned columns. Only the pixels that can show anything are made;
// the rest of [0, columns.size()) is left as it was. Returns the pixels made, [first,
// last), empty when all four texels of each are clear. `opaque`: the texels have no
// alpha; every pixel is made, opaque.
struct Run {
  int first = 0, last = 0;
};
Run smoothRow(Uint32* out, const Uint32* upper, const Uint32* lower, Uint32 rowWeight, const SmoothColumns& columns,
              bool opaque = false);

// Where each texel row of a picture shows anything: its first and last texels that are
// not clear (first > last: none), and how far what shows reaches in each of kSides
// directions around (in texels). Measured once per picture, from each end of each row.
struct ClearEdges {
  static constexpr int kSides = 12;
  std::vector<int> first, last;
  std::array<double, kSides> reach{};
  void measure(const Uint32* texels, int pitch, int w, int h);
};
// Of pixels [skip, skip + n) of a turned row sampled as `near` says, the run (counted
// from skip) outside which no pixel's texel shows: it lies outside the outline of what
// the picture shows (or, clamped at the row's ends, beyond its texel row's edges).
// Pictures of rings and glows are round, their corners clear.
Run shownTurned(const NearTurn& near, int w, int h, const ClearEdges& edges, int skip, int n);

}  // namespace tovik::engine::blend
