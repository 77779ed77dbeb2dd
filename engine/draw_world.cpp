/*
 * Draws one frame of the world into the back buffer around tile (tileX, tileY), shifted by the
 * scroll offset, in passes over the map tiles. The passes are: ground layers 1 and 2; then, per
 * tile, the ground object, character, damage number and scenery layer 3; then the roofs on layer
 * 4; then the status texts and the night tint. Every pass walks rows top to bottom, so graphics of
 * lower tiles cover those above. Later passes reach MarginTiles further than the ground, so
 * graphics of tiles outside the view can still be drawn. The ground can go through the ground
 * cache, which gets frames placed at offset 0.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/character_drawing.h"
#include "engine/dialogs_drawing.h"
#include "engine/draw_primitives.h"
#include "engine/fixed_graphics.h"
#include "engine/ground_cache.h"
#include "engine/map.h"
#include "engine/tile_engine.h"

namespace kal {

namespace {

struct TileRange {
  int MinX, MaxX, MinY, MaxY;
};

// A range lying wholly off the map ends with Min above Max, and the loops of ForEachTile then run
// zero times.
TileRange CutToMap(TileRange r) {
  return {std::max(r.MinX, 1), std::min(r.MaxX, kMapSize), std::max(r.MinY, 1),
          std::min(r.MaxY, kMapSize)};
}

// 155 / 255 leaves nearby trees about 61% opaque.
constexpr uint8_t kTreeAlpha = 155;
// In red + 256 * green layout, 255 is pure red and 65280 = 255 * 256 is pure green.
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen = 65280;
constexpr uint32_t kWhite = 0xFFFFFF;

// Draws `pass` for every tile of the range, rows top to bottom, each row left to right.
template <class Pass>
void ForEachTile(const TileRange& range, int tileX, int tileY, int offsetX, int offsetY,
                 Pass pass) {
  const TileEngine& e = Engine();
  for (int y = range.MinY; y <= range.MaxY; ++y) {
    // Example: with HalfViewY 6, 32-pixel tiles and margin 0, tile row 50 seen from row 48 lands
    // at (50 - 48 + 6) * 32 = 256.
    const int py = (y - tileY + e.HalfViewY) * e.TileSizeY + e.MarginPixelsY + offsetY;
    for (int x = range.MinX; x <= range.MaxX; ++x) {
      const int px = (x - tileX + e.HalfViewX) * e.TileSizeX + e.MarginPixelsX + offsetX;
      pass(MapTiles()(x, y), x, y, px, py);
    }
  }
}

void DrawScenery(MapTile& tile, int x, int y, int px, int py) {
  GrhInstance& scenery = tile.Layers[3];
  if (scenery.GrhIndex == 0) return;
  const TilePosition& user = Session().UserPosition;
  // Only within 3 tiles on both axes, a 7 x 7 square around the player, and only while alpha
  // blending is on.
  const bool seeThrough = Engine().AlphaBlending && IsTreeGrh(scenery.GrhIndex) &&
                          std::abs(x - user.X) <= 3 && std::abs(y - user.Y) <= 3;
  if (seeThrough) {
    DrawGrhBlended(scenery, px, py, true, true, kTreeAlpha);
  } else {
    DrawGrh(scenery, px, py, true, true);
  }
}

void DrawRoof(MapTile& tile, int, int, int px, int py) {
  GrhInstance& roof = tile.Layers[4];
  if (roof.GrhIndex == 0) return;
  const float alpha = Process().RoofAlpha;
  // Without blending, every roof disappears while the player is under a roof. With blending, a
  // RoofAlpha of 255 or more is a plain keyed copy, and lower values are clamped to 0..255.
  if (!Engine().AlphaBlending) {
    if (!Session().UnderRoof) DrawGrh(roof, px, py, true, true);
  } else if (alpha >= 255) {
    DrawGrh(roof, px, py, true, true);
  } else {
    DrawGrhBlended(roof, px, py, true, true, uint8_t(std::clamp(alpha, 0.0f, 255.0f)));
  }
}

// The copies of the ground pass at scroll offset 0; placing them advances the animations
// exactly as drawing them does.
const std::vector<GroundPiece>& PlaceGround(const TileRange& inner, int tileX, int tileY) {
  // One static buffer is reused on every call, so the returned reference holds only until the next
  // call.
  static std::vector<GroundPiece> pieces;
  pieces.clear();
  auto add = [](GrhInstance& grh, int px, int py, CopyMode mode) {
    // Tiles with no drawable frame add no piece.
    if (auto frame = PlaceGrhFrame(grh, px, py, false, true, FrameWrap::Continue))
      pieces.push_back({*frame, mode});
  };
  ForEachTile(inner, tileX, tileY, 0, 0, [&](MapTile& tile, int, int, int px, int py) {
    add(tile.Layers[1], px, py, CopyMode::Opaque);
    add(tile.Layers[2], px, py, CopyMode::Keyed);
  });
  return pieces;
}

void DrawGround(const TileRange& inner, int tileX, int tileY, int offsetX, int offsetY) {
  TileEngine& e = Engine();
  // Without the cache or the device, layer 1 is copied opaque and layer 2 keyed, and only when
  // layer 2 is set.
  if (!e.CacheGround || !e.Device) {
    ForEachTile(inner, tileX, tileY, offsetX, offsetY, [](MapTile& tile, int, int, int px, int py) {
      DrawGrhOpaque(tile.Layers[1], px, py, false, true);
      if (tile.Layers[2].GrhIndex != 0) DrawGrh(tile.Layers[2], px, py, false, true);
    });
    return;
  }
  const std::vector<GroundPiece>& pieces = PlaceGround(inner, tileX, tileY);
  const GroundView view{e.BackBufferRect, e.ViewSourceRect, offsetX, offsetY, e.TileSizeX, e.TileSizeY};
  // A true result ends the pass. Otherwise the same pieces are shifted by the scroll offset and
  // tested again, because they were placed at offset 0.
  if (DrawGroundThroughCache(e.Ground, *e.Device, e.BackBuffer, view, pieces)) return;
  for (const GroundPiece& p : pieces) {
    PlacedFrame f = p.Frame;
    f.X += offsetX;
    f.Y += offsetY;
    if (InsideBackBuffer(f) && ReachesView(f)) e.Device->Copy(f.Surface, f.Source, f.X, f.Y, p.Mode);
  }
}

void DrawViewTexts() {
  const SessionState& s = Session();
  if (s.UserCombatMode) DrawTextShadowed(260, 260, "Modo Combate", kRed);
  if (s.ClanTagVisible && s.UserHasClan) DrawTextShadowed(260, 300, "Clan activado", kRed);
  if (Engine().WorkMacroRunning) DrawTextCentered(300, 260, "(Trabajando)", kWhite, true);
}

}  // namespace

void DrawWorld(int tileX, int tileY, int offsetX, int offsetY) {
  const TileEngine& e = Engine();
  // The visible tiles: HalfView tiles on each side of the centre, cut to the map.
  TileRange inner = CutToMap({tileX - e.HalfViewX, tileX + e.HalfViewX, tileY - e.HalfViewY,
                              tileY + e.HalfViewY});
  // Taken from the inner range before the one-tile widening below.
  const TileRange outer = CutToMap({inner.MinX - e.MarginTiles, inner.MaxX + e.MarginTiles,
                                    inner.MinY - e.MarginTiles, inner.MaxY + e.MarginTiles});
  // The ground range grows by one tile on every side not at the map edge, so a partial-tile scroll
  // offset leaves no uncovered strip.
  if (inner.MinX > 1) --inner.MinX;
  if (inner.MaxX < kMapSize) ++inner.MaxX;
  if (inner.MinY > 1) --inner.MinY;
  if (inner.MaxY < kMapSize) ++inner.MaxY;

  DrawGround(inner, tileX, tileY, offsetX, offsetY);

  ForEachTile(outer, tileX, tileY, offsetX, offsetY, [&](MapTile& tile, int x, int y, int px, int py) {
    if (tile.GroundObject.GrhIndex != 0) DrawGrh(tile.GroundObject, px, py, true, true);
    if (tile.CharIndex != 0) DrawCharacter(tile.CharIndex, px, py);
    // The damage number is centred 17 pixels right of and 2 pixels below the tile's top-left.
    if (e.CombatEffects) DrawTileDamageNumber(x, y, px + 17, py + 2);
    DrawScenery(tile, x, y, px, py);
  });

  // Roofs get a pass of their own, so they cover every character and scenery graphic.
  ForEachTile(outer, tileX, tileY, offsetX, offsetY, DrawRoof);

  DrawViewTexts();
  // The status texts above are drawn before the tint, so they are darkened too.
  if (e.NightEffect) ApplyNightEffect();
  const int32_t exchange = Session().ExchangePoints;
  // Drawn after the tint, so this text keeps full brightness.
  if (exchange > 0) DrawTextShadowed(260, 270, "Canjes: " + std::to_string(exchange), kGreen);
}

}  // namespace kal
