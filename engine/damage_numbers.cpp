/*
 * Keeps one damage number per map tile in a static grid, indexed (y-1)*kMapSize + (x-1) because
 * map coordinates start at 1. CreateDamageNumber overwrites the tile's number. Each
 * DrawDamageNumber call advances it one step, recolours it, raises it and draws it. Tiles outside
 * the map are ignored by every function.
 */
#include "engine/damage_numbers.h"

#include <array>
#include <string>

#include "core/console.h"
#include "engine/map.h"

namespace kal {
namespace {

using DamageGrid = std::array<DamageNumber, kMapSize * kMapSize>;

DamageGrid& Grid() {
  static DamageGrid grid{};
  return grid;
}

DamageNumber* Tile(int x, int y) {
  if (!IsInsideMap(x, y)) return nullptr;
  return &Grid()[static_cast<size_t>((y - 1) * kMapSize + (x - 1))];
}

}  // namespace

const DamageNumber& DamageNumberAt(int x, int y) {
  static const DamageNumber kNone{};
  const DamageNumber* n = Tile(x, y);
  return n ? *n : kNone;
}

void CreateDamageNumber(int x, int y, uint32_t color, int32_t amount, int32_t kind) {
  DamageNumber* n = Tile(x, y);
  if (!n) return;
  n->Active = true;
  n->Color = color;
  n->Kind = kind;
  n->Amount = amount;
  n->Step = 0;
  n->Rise = 0;
  n->HasFont = true;
}

void DrawDamageNumber(int x, int y, int pixelX, int pixelY, const TextLineDrawer& draw) {
  DamageNumber* n = Tile(x, y);
  if (!n || !n->Active || n->Amount == 0) return;
  if (n->Step < kDamageSteps) {
    ++n->Step;
    // Half steps round to the even neighbour.
    const int half = n->Step / 2;
    // For example, step 5 gives half 2, even, so rise 2; step 7 gives half 3, odd, so rise 4.
    n->Rise = static_cast<uint8_t>((n->Step % 2 == 1 && half % 2 == 1) ? half + 1 : half);
    n->Color = DamageColor(n->Step, n->Kind);
    if (draw) draw(std::to_string(n->Amount), pixelX, pixelY - n->Rise, n->Color);
  }
  // The step reaches 57 on the 57th draw, which is still drawn before the number clears.
  if (n->Step > kDamageSteps - 1) ClearDamageNumber(x, y);
}

void ClearDamageNumber(int x, int y) {
  DamageNumber* n = Tile(x, y);
  if (!n) return;
  n->Active = false;
  n->Color = 0;
  n->Amount = 0;
  n->Step = 0;
}

uint32_t DamageColor(int step, int32_t kind) {
  if (kind == 1) return RGB(255, 255, 184);
  if (kind == 2) {
    // Red fades by 3 per step, from 255 at step 0 to 84 at step 57, so the floor at 0 is never
    // reached.
    const int red = 255 - 3 * step;
    return RGB(red < 0 ? 0 : red, 0, 0);
  }
  return 0;
}

void ClearAllDamageNumbers() { Grid().fill(DamageNumber{}); }

}  // namespace kal
