#pragma once
// Damage numbers: one per map tile, rising from it and changing colour as it goes.
#include <cstdint>
#include <string_view>

#include "engine/dialogs.h"

namespace kal {

struct DamageNumber {
  int32_t Amount = 0;  // 0 = nothing
  uint32_t Color = 0;
  int32_t Kind = 0;
  bool HasFont = false;
  int16_t Step = 0;  // frames drawn, 0..57
  uint8_t Rise = 0;  // pixels risen
  bool Active = false;
};

inline constexpr int16_t kDamageSteps = 57;

// The number of a map tile; positions outside the map are refused by the callers below.
const DamageNumber& DamageNumberAt(int x, int y);

void CreateDamageNumber(int x, int y, uint32_t color, int32_t amount, int32_t kind);
// Advances the tile's number by one drawn frame and draws it centred at (pixelX,
// pixelY - rise) with `draw`; the 57th frame clears it.
void DrawDamageNumber(int x, int y, int pixelX, int pixelY, const TextLineDrawer& draw);
void ClearDamageNumber(int x, int y);
uint32_t DamageColor(int step, int32_t kind);
void ClearAllDamageNumbers();

}  // namespace kal
