/*
 * Plays one footstep for a character, chosen from the file number of the graphic in layer 1 of its
 * tile. FootstepSurface maps that number to one row of kSounds. FootToggle alternates between the
 * row's left and right sounds from step to step.
 */
#include <array>

#include "audio/audio.h"
#include "core/session_state.h"
#include "engine/map.h"
#include "engine/movement.h"

namespace kal {
namespace {

struct FootstepSounds {
  const char* left;
  const char* right;
};

constexpr std::array<FootstepSounds, 6> kSounds{{
    {"", ""},
    {"505.Wav", "506.Wav"},
    {"23.Wav", "24.Wav"},
    {"503.Wav", "504.Wav"},
    {"501.Wav", "502.Wav"},
    {"23.Wav", "24.Wav"},
}};

bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

}  // namespace

// The ranges map file numbers to surfaces 1 to 4. Anything else gives 5, including the 0 used for
// a tile outside the map or a missing graphic, so row 0 of kSounds is never chosen.
int FootstepSurface(int32_t n) {
  if (Within(n, 550, 552) || Within(n, 6000, 6004) || Within(n, 6018, 6020)) return 1;
  if (n == 1533 || n == 2508 || Within(n, 7500, 7508)) return 2;
  if (Within(n, 10139, 10143)) return 3;
  if (n == 6021) return 4;
  return 5;
}

void PlayFootstep(int index) {
  const SessionState& s = Session();
  if (s.UserMounted || s.UserSailing || !IsValidCharIndex(index)) return;
  Character& c = CharacterAt(index);
  if (c.Silent || !IsInViewRange(index) || c.Rank == 5) return;
  // The toggle flips before the sound is picked, so a cleared slot's first step plays the left
  // sound.
  c.FootToggle = !c.FootToggle;
  int32_t fileNum = 0;
  if (IsInsideMap(c.TileX, c.TileY)) {
    if (const GrhInfo* g = GrhData().Find(MapTiles()(c.TileX, c.TileY).Layers[1].GrhIndex)) {
      fileNum = g->FileNum;
    }
  }
  const FootstepSounds& sounds = kSounds[static_cast<size_t>(FootstepSurface(fileNum))];
  Audio().PlayWave(c.FootToggle ? sounds.left : sounds.right, 0, 0);
}

}  // namespace kal
