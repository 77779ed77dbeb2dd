/*
 * Paints the world-map window picture. It lays the demo maps out on a grid by following map links
 * outward from the start map, then paints each map as a thumbnail of two pixels per tile, coloured
 * by the mean colours of its tiles' graphics. Linked maps are joined by dashed routes, each map is
 * labelled, and the picture is written as "MapaMundo.jpg" with a blank close plate. LayOutMaps
 * gives grid cells, which WriteWorldMapPicture turns into pixel corners after shifting the lowest
 * cell to the margin. One GraphicColours cache serves every map. Panels are painted first, then
 * routes, then labels over the routes.
 */
#include "tools/data/world_map_picture.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/data/demo_world_table.h"
#include "tools/data/window_pictures.h"
#include "tools/data/world_maps.h"

namespace kal::data {

namespace {

constexpr int kPixelsPerTile = 2;
constexpr int kPanel = kMapSize * kPixelsPerTile;
// The gaps between panels are 48 pixels across and 56 down, where each row's label sits under its
// panel.
constexpr int kColumnStep = kPanel + 48, kRowStep = kPanel + 56;
constexpr int kMargin = 34, kTitleHeight = 44, kCloseStrip = 52;
constexpr int kPlateWidth = 110, kPlateHeight = 28, kCloseCentreFromBottom = 30;
constexpr Rgb kRoute{236, 206, 120}, kRouteShadow{40, 28, 20};

struct Cell {
  int column = 0, row = 0;
  // Cells are ordered by row, then column, so they can key a std::map.
  bool operator<(const Cell& o) const { return std::tie(row, column) < std::tie(o.row, o.column); }
};

// The side of its map a link tile lies on; a link inside the map (a cave mouth) counts as
// lying on the nearer of the top and bottom halves.
Cell StepOf(const DemoMapLink& link) {
  // A link at column kMapSize-1 or beyond counts as east, one at column 2 or less as west, and any
  // other link goes up or down by its row. A row of exactly kMapSize/2 counts as the top half.
  if (link.x >= kMapSize - 1) return {1, 0};
  if (link.x <= 2) return {-1, 0};
  return link.y <= kMapSize / 2 ? Cell{0, -1} : Cell{0, 1};
}

// Grid cells by map number: the start map first, every other map beside the map it is
// reached from, on the side its link lies; a taken cell moves it one more step that way.
std::map<int16_t, Cell> LayOutMaps() {
  // The growing vector serves as the queue: index i walks forward and nothing is popped. The first
  // link found to a map decides its cell, and later links to maps already placed are skipped.
  std::map<int16_t, Cell> cells{{kStartMap, {}}};
  std::map<Cell, int16_t> taken{{Cell{}, kStartMap}};
  std::vector<int16_t> queue{kStartMap};
  auto place = [&](int16_t map, Cell at, Cell step) {
    while (taken.count(at)) at = {at.column + step.column, at.row + step.row};
    cells[map] = at;
    taken[at] = map;
    queue.push_back(map);
  };
  for (size_t i = 0; i < queue.size(); ++i)
    for (const DemoMapLink& link : kDemoMapLinks) {
      if (link.map != queue[i] || cells.count(link.toMap)) continue;
      const Cell step = StepOf(link), from = cells[link.map];
      place(link.toMap, {from.column + step.column, from.row + step.row}, step);
    }
  for (const DemoMap& m : kDemoMaps)  // maps no link reaches go to the right of the rest
    if (!cells.count(m.number)) {
      int right = 0;
      // The rightmost column is recomputed for each unreached map, so several of them line up one
      // after another along row 0.
      for (const auto& [at, map] : taken) right = std::max(right, at.column);
      place(m.number, {right + 1, 0}, {1, 0});
    }
  return cells;
}

// The mean colour of a graphic's first frame, remembered by graphic number.
class GraphicColours {
 public:
  explicit GraphicColours(const DemoArt& art) : art_(art) {}
  // Graphic 0 means the layer is empty. Misses are cached as nullopt so a failed lookup is not
  // repeated. The returned pointer aims into a std::map node, which later insertions do not move.
  const Rgb* Of(int32_t grh) {
    if (grh == 0) return nullptr;
    const auto known = colours_.find(grh);
    if (known != colours_.end()) return known->second ? &*known->second : nullptr;
    std::optional<Rgb>& slot = colours_[grh];
    slot = Mean(grh);
    return slot ? &*slot : nullptr;
  }

 private:
  // Averages only the non-transparent pixels of the graphic's first frame, with truncating integer
  // division. Pixels (10,20,30) and (11,20,30), for example, give (10,20,30). A missing graphic, a
  // graphic with no frames, or a fully transparent frame gives nullopt.
  std::optional<Rgb> Mean(int32_t grh) const {
    const GrhInfo* info = art_.registry.Find(grh);
    if (!info || info->Frames.empty()) return std::nullopt;
    const GrhInfo* f = art_.registry.Find(info->Frames[0]);
    if (!f) return std::nullopt;
    const Image& sheet = art_.registry.Bitmaps().at(f->FileNum);
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < f->PixelHeight; ++y)
      for (int x = 0; x < f->PixelWidth; ++x) {
        const Rgb c = sheet.Get(f->SourceX + x, f->SourceY + y);
        if (c == kTransparent) continue;
        r += c.r, g += c.g, b += c.b, ++n;
      }
    if (n == 0) return std::nullopt;
    return Rgb{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)};
  }

  const DemoArt& art_;
  std::map<int32_t, std::optional<Rgb>> colours_;
};

// One pixel block per tile: the ground, half-covered by what lies on it; scenery and roofs
// cover it.
void PaintMap(Image& img, GraphicColours& colours, const MapTileGrid& map, int left, int top) {
  for (int y = 1; y <= kMapSize; ++y)
    for (int x = 1; x <= kMapSize; ++x) {
      // Tiles are 1-based, so tile (x, y) fills the block at ((x-1)*2, (y-1)*2) from the panel
      // corner.
      const MapTile& t = map(x, y);
      Rgb c{60, 60, 60};
      if (const Rgb* ground = colours.Of(t.Layers[1].GrhIndex)) c = *ground;
      // Ground replaces the grey base, decoration is blended in at half, scenery at 80%, and a
      // roof replaces everything. A tile without ground stays grey (60,60,60) before any blend.
      if (const Rgb* decoration = colours.Of(t.Layers[2].GrhIndex)) c = Mix(c, *decoration, 0.5f);
      if (const Rgb* scenery = colours.Of(t.Layers[3].GrhIndex)) c = Mix(c, *scenery, 0.8f);
      if (const Rgb* roof = colours.Of(t.Layers[4].GrhIndex)) c = *roof;
      // A hashed brightness of 0.92 to 1.08 per tile breaks up large flat areas.
      c = Shade(c, 0.92f + Hash01(x, y, 1900) * 0.16f);
      img.Fill(left + (x - 1) * kPixelsPerTile, top + (y - 1) * kPixelsPerTile, kPixelsPerTile, kPixelsPerTile, c);
    }
}

// A dashed route between two points, with a ring at each end.
void Route(Image& img, int x0, int y0, int x1, int y1) {
  // The step count is the longer axis distance, so there is one dot per pixel along it. Steps with
  // i%8 of 5 to 7 are skipped, which gives dashes of five dots with gaps of three.
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    if (i % 8 >= 5) continue;
    // The max with 1 avoids dividing by zero when both ends are the same point.
    const int x = x0 + (x1 - x0) * i / std::max(steps, 1), y = y0 + (y1 - y0) * i / std::max(steps, 1);
    // Each dot's 4×4 shadow pokes out one pixel past the 3×3 gold dot on the right and bottom.
    img.Fill(x - 1, y - 1, 4, 4, kRouteShadow);
    img.Fill(x - 1, y - 1, 3, 3, kRoute);
  }
  for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y1}}) {
    img.Ellipse(float(x), float(y), 5, 5, kRouteShadow);
    img.Ellipse(float(x), float(y), 3.5f, 3.5f, kRoute);
  }
}

MapTileGrid BuildDemoMap(const DemoArt& art, int16_t number) {
  // Maps are matched by their position in kDemoMaps. Any number other than the first two builds
  // the cave.
  static_assert(kDemoMaps.size() == 3, "one builder per demo map");
  if (number == kDemoMaps[0].number) return BuildTownMap(art);
  if (number == kDemoMaps[1].number) return BuildForestMap(art);
  return BuildCaveMap(art);
}

}  // namespace

void WriteWorldMapPicture(const DemoArt& art, const OutputFolder& out) {
  const std::map<int16_t, Cell> cells = LayOutMaps();
  // The bounds start at cell {0,0}, the start map's own cell, so it is always inside them.
  Cell low{}, high{};
  for (const auto& [map, at] : cells) {
    low = {std::min(low.column, at.column), std::min(low.row, at.row)};
    high = {std::max(high.column, at.column), std::max(high.row, at.row)};
  }
  const int columns = high.column - low.column + 1, rows = high.row - low.row + 1;
  const int width = 2 * kMargin + (columns - 1) * kColumnStep + kPanel;
  // The extra 24 pixels below the last row hold its labels, above the close strip.
  const int height = kTitleHeight + (rows - 1) * kRowStep + kPanel + 24 + kCloseStrip;
  auto corner = [&](int16_t map) {
    const Cell at = cells.at(map);
    return std::pair{kMargin + (at.column - low.column) * kColumnStep, kTitleHeight + (at.row - low.row) * kRowStep};
  };
  const TextPainter text;
  Image img = WindowBackground(text, width, height, "Mapa del mundo");
  GraphicColours colours(art);
  for (const DemoMap& m : kDemoMaps) {
    const auto [left, top] = corner(m.number);
    // The sunken field is three pixels larger than the panel on each side, framing the thumbnail.
    WindowInset(img, left - 3, top - 3, kPanel + 6, kPanel + 6);
    PaintMap(img, colours, BuildDemoMap(art, m.number), left, top);
  }
  auto tilePoint = [&](int16_t map, int x, int y) {
    const auto [left, top] = corner(map);
    // Link coordinates are clamped to 1..kMapSize, so every route end lies on its map's panel.
    return std::pair{left + (std::clamp(x, 1, int(kMapSize)) - 1) * kPixelsPerTile,
                     top + (std::clamp(y, 1, int(kMapSize)) - 1) * kPixelsPerTile};
  };
  for (const DemoMapLink& link : kDemoMapLinks) {
    if (link.map > link.toMap) continue;  // the way back follows the same route
    const auto [x0, y0] = tilePoint(link.map, link.x, link.y);
    const auto [x1, y1] = tilePoint(link.toMap, link.toX, link.toY);
    Route(img, x0, y0, x1, y1);
  }
  for (const DemoMap& m : kDemoMaps) {  // over the routes that pass by
    const auto [left, top] = corner(m.number);
    const std::string label = std::string(m.name) + " (Mapa " + std::to_string(m.number) + ")";
    // Each label is centred under its panel using its bold width at size 13, with its baseline 18
    // pixels below the panel.
    WindowLabel(text, img, label, left + (kPanel - text.Width(label, 13, true)) / 2, top + kPanel + 18, 13);
  }
  // The plate's top is height - 30 - 14, so its centre sits kCloseCentreFromBottom above the
  // bottom edge.
  img.Paste(WindowButtonPlate(text, kPlateWidth, kPlateHeight, ""), (width - kPlateWidth) / 2,
            height - kCloseCentreFromBottom - kPlateHeight / 2);
  WriteWindowPicture(out, "MapaMundo.jpg", img);
}

}  // namespace kal::data
