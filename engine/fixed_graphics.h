#pragma once
// Graphic numbers the client gives a meaning of its own, whatever Graficos.ind holds for
// them. Declared here once: the engine and the handlers test against them, and the demo
// data tool and server draw and place exactly these numbers.
#include <array>
#include <cstdint>

namespace kal {

struct GrhRange {
  int32_t First;
  int32_t Last;
  constexpr bool Contains(int32_t grh) const { return grh >= First && grh <= Last; }
};

// The gold slot of the trade windows shows this graphic.
inline constexpr int32_t kGoldGrh = 511;
// A ground object with this graphic is a camp fire: it crackles while the player is near.
inline constexpr int32_t kCampFireGrh = 1521;
// Trees on the scenery layer are see-through next to the player.
inline constexpr int32_t kTreeGrh = 735;
inline constexpr GrhRange kTreeGrhs{6994, 7002};
// Water grounds: sailing and the player's steps test them.
inline constexpr std::array kWaterGrhs{GrhRange{1505, 1520}, GrhRange{5665, 5680},
                                       GrhRange{13547, 13562}};

constexpr bool IsTreeGrh(int32_t grh) { return grh == kTreeGrh || kTreeGrhs.Contains(grh); }

constexpr bool IsWaterGrh(int32_t grh) {
  for (const GrhRange& r : kWaterGrhs)
    if (r.Contains(grh)) return true;
  return false;
}

}  // namespace kal
