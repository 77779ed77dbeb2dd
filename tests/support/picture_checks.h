#pragma once
// What a kept picture must show, checked rather than only kept: the world drawn in the map
// view (not flat, and like a reference), a window drawn where it stands, and nothing of it
// left once it closed. Pictures are 0xAARRGGBB pixels; comparisons forgive small colour
// differences and a share of pixels (the caret, animations, a passer-by).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace kal::test {

struct PictureRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
  bool Empty() const { return px.empty(); }
  PictureRect Whole() const { return {0, 0, w, h}; }
};

// The game window's map view, in window pixels.
inline constexpr PictureRect kMapView{16, 152, 544, 416};

inline bool NearColour(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

using PictureRects = std::vector<PictureRect>;

// The pixels of `area` (clipped to the picture), less those inside any of `except`.
template <class Visit>
void ForEachPixel(const Picture& p, PictureRect area, const PictureRects& except, Visit visit) {
  const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
  const int x1 = std::min(p.w, area.x + area.w), y1 = std::min(p.h, area.y + area.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (std::none_of(except.begin(), except.end(), [&](const PictureRect& r) { return r.Contains(x, y); }))
        visit(x, y);
}

// The share of the pixels of `area` (less `except`) whose colour differs between a and b.
inline double DifferingShare(const Picture& a, const Picture& b, PictureRect area, const PictureRects& except = {},
                             int tolerance = 24) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  size_t total = 0, differing = 0;
  ForEachPixel(a, area, except, [&](int x, int y) {
    ++total;
    if (!NearColour(a.At(x, y), b.At(x, y), tolerance)) ++differing;
  });
  return total == 0 ? 0.0 : static_cast<double>(differing) / static_cast<double>(total);
}

// The share of the pixels of `area` taken by its most common colour: near 1 for a flat
// (black, or a single fill) area, low for a drawn scene.
inline double CommonestColourShare(const Picture& p, PictureRect area) {
  std::map<uint32_t, size_t> counts;
  size_t total = 0;
  ForEachPixel(p, area, {}, [&](int x, int y) {
    ++counts[p.At(x, y) & 0xFFFFFF];
    ++total;
  });
  size_t most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return total == 0 ? 1.0 : static_cast<double>(most) / static_cast<double>(total);
}

inline double DarkShare(const Picture& p, PictureRect area) {
  size_t total = 0, dark = 0;
  ForEachPixel(p, area, {}, [&](int x, int y) {
    ++total;
    if (NearColour(p.At(x, y), 0, 12)) ++dark;
  });
  return total == 0 ? 1.0 : static_cast<double>(dark) / static_cast<double>(total);
}

// A scene is drawn in `area`: neither black nor one flat colour.
inline void ExpectSceneDrawn(const Picture& p, PictureRect area, const char* what) {
  ASSERT_FALSE(p.Empty()) << what << ": no picture";
  EXPECT_LT(DarkShare(p, area), 0.5) << what << ": mostly black";
  EXPECT_LT(CommonestColourShare(p, area), 0.9) << what << ": one flat colour";
}

// `window` (its rectangle in the picture) is drawn over the world: most of its pixels over
// the map view differ from the world without it, and the map view outside it (and outside
// the `others` windows open beside it) still shows that world.
inline PictureRect Intersection(PictureRect a, PictureRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline void ExpectWindowOverWorld(const Picture& shown, const Picture& world, PictureRect window, const char* what,
                                  PictureRects others = {}) {
  ASSERT_FALSE(shown.Empty()) << what << ": no picture";
  const PictureRect overView = Intersection(window, kMapView);
  ASSERT_GT(overView.w * overView.h, 0) << what << ": the window stands nowhere over the view";
  EXPECT_GT(DifferingShare(shown, world, overView), 0.5) << what << ": the window is not drawn where it stands";
  ExpectSceneDrawn(shown, kMapView, what);
  others.push_back(window);
  EXPECT_LT(DifferingShare(shown, world, kMapView, others), 0.1) << what << ": the world around the window changed";
}

// Nothing of a closed window is left: the map view shows the world as before it opened.
inline void ExpectWorldAgain(const Picture& shown, const Picture& world, const char* what) {
  ASSERT_FALSE(shown.Empty()) << what << ": no picture";
  ExpectSceneDrawn(shown, kMapView, what);
  EXPECT_LT(DifferingShare(shown, world, kMapView), 0.1) << what << ": something is left over the world";
}

}  // namespace kal::test
