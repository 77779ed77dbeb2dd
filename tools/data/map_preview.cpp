/*
 * Draws preview pictures from the art registry. RenderMapPreview paints a rectangle of map tiles
 * at 32 pixels per tile, and CharacterSheetPreview lays out each body in every heading and frame,
 * then each head. Both use DrawGrh, which resolves a graphic number to one of its frames,
 * optionally applies the engine's centring, and copies the frame's pixels while skipping
 * kTransparent. Map layers are painted in separate passes (1 and 2, then 3, then 4), so each later
 * layer covers the earlier ones.
 */
#include "tools/data/map_preview.h"

#include <cmath>

namespace kal::data {

namespace {

// Draws the first frame of a graphic with the engine's centring.
void DrawGrh(Image& dst, const DemoArt& art, int32_t grh, int x, int y, bool center, int frame = 0) {
  // Graphic numbers the registry does not know draw nothing.
  const GrhInfo* info = art.registry.Find(grh);
  if (!info) return;
  // The frame index wraps around, so frame 5 of a 4-frame animation draws frame 1. Frames must not
  // be empty.
  const GrhInfo* f = art.registry.Find(info->Frames[size_t(frame) % info->Frames.size()]);
  if (!f) return;
  // A graphic wider than one tile moves left by half its width less half a tile; TileWidth 2 gives
  // x - 32 + 16 = x - 16. Height uses the full height less one tile, so TileHeight 3 gives y - 96
  // + 32 = y - 64, and tall graphics grow upward from their tile.
  if (center) {
    if (f->TileWidth != 1) x = x - int(std::floor(f->TileWidth * 16)) + 16;
    if (f->TileHeight != 1) y = y - int(std::floor(f->TileHeight * 32)) + 32;
  }
  // at() throws if a frame names a bitmap the registry does not hold.
  const Image& src = art.registry.Bitmaps().at(f->FileNum);
  for (int j = 0; j < f->PixelHeight; ++j)
    for (int i = 0; i < f->PixelWidth; ++i) {
      const Rgb c = src.Get(f->SourceX + i, f->SourceY + j);
      if (c != kTransparent) dst.Set(x + i, y + j, c);
    }
}

// Draw order is body, head, helmet, weapon, shield, each covering the one before. A number missing
// from its table becomes graphic 0. Head and helmet sit at the body's vertical head offset and
// always use frame 0, while body, weapon and shield follow `frame`.
void DrawCharacter(Image& dst, const DemoArt& art, int x, int y, int body, int head, int heading, int frame,
                   int helmet, int weapon, int shield) {
  const CharacterArt& c = art.characters;
  auto at = [&](const std::map<int, HeadingGrhs>& table, int number) {
    const auto it = table.find(number);
    return it == table.end() ? 0 : it->second[size_t(heading)];
  };
  DrawGrh(dst, art, at(c.bodies, body), x, y, true, frame);
  const int hy = y + (c.bodyHeadOffset.count(body) ? c.bodyHeadOffset.at(body)[1] : 0);
  if (head) DrawGrh(dst, art, at(c.heads, head), x, hy, true);
  if (helmet) DrawGrh(dst, art, at(c.helmets, helmet), x, hy, true);
  if (weapon) DrawGrh(dst, art, at(c.weapons, weapon), x, y, true, frame);
  if (shield) DrawGrh(dst, art, at(c.shields, shield), x, y, true, frame);
}

}  // namespace

Image RenderMapPreview(const DemoArt& art, const MapTileGrid& map, int x0, int y0, int w, int h, bool inside) {
  Image img(w * 32, h * 32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const MapTile& t = map(x0 + x, y0 + y);
      DrawGrh(img, art, t.Layers[1].GrhIndex, x * 32, y * 32, false);
      DrawGrh(img, art, t.Layers[2].GrhIndex, x * 32, y * 32, false);
    }
  // Layer 3 is scanned three rows below and one column beyond each side, because centred objects
  // there reach up and sideways into the window. IsInsideMap skips tiles off the map. The first
  // pass has no such check, so the window itself must lie on the map.
  for (int y = 0; y < h + 3; ++y)
    for (int x = -1; x < w + 1; ++x) {
      if (!IsInsideMap(x0 + x, y0 + y)) continue;
      const MapTile& t = map(x0 + x, y0 + y);
      DrawGrh(img, art, t.Layers[3].GrhIndex, x * 32, y * 32, true);
    }
  if (!inside)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) DrawGrh(img, art, map(x0 + x, y0 + y).Layers[4].GrhIndex, x * 32, y * 32, true);
  return img;
}

// The sheet is 640 pixels wide: 16 cells of 40 pixels, for 4 headings times 4 frames. Each body
// takes one 56-pixel row. Bodies up to 7 count as human and get head 1 + (row * 3 % 25), so row 9
// gets head 3; body 87 gets head 500.
Image CharacterSheetPreview(const DemoArt& art) {
  const CharacterArt& c = art.characters;
  Image img(16 * 40, 2000);
  img.Fill(0, 0, img.W(), img.H(), {90, 120, 80});
  int row = 0;
  for (const auto& [body, grhs] : c.bodies) {
    for (int heading = 1; heading <= 4; ++heading)
      for (int f = 0; f < 4; ++f) {
        const bool human = body <= 7;
        DrawCharacter(img, art, 8 + ((heading - 1) * 4 + f) * 40, 28 + row * 56, body, human ? 1 + row * 3 % 25 : body == 87 ? 500 : 0,
                      heading, f, body == 3 ? 3 : body == 4 ? 5 : 0, human ? (row % 6) + 1 : 0, body == 2 || body == 7 ? 3 : 0);
      }
    ++row;
  }
  int i = 0;
  for (const auto& [head, grhs] : c.heads) {
    for (int heading = 1; heading <= 4; ++heading)
      DrawGrh(img, art, grhs[size_t(heading)], (i % 4) * 160 + (heading - 1) * 36, row * 56 + (i / 4) * 34, false);
    ++i;
  }
  return img;
}

}  // namespace kal::data
