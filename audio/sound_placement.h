#pragma once
// Where a placed effect sits for the listener: its pitch, volume and balance.
#include <cstdint>

namespace kal {

struct SoundPlacement {
  int32_t frequency;  // Hz
  int32_t volume;     // hundredths of a decibel, -10000 = silent
  int32_t balance;    // -10000 full left .. 10000 full right
};

// The listener at (listenerX, listenerY) is stepping by (dx, dy); (0, 0) when the sound
// starts. Walking towards the source raises the pitch, walking away lowers it.
SoundPlacement PlaceSound(int srcX, int srcY, int listenerX, int listenerY, int dx, int dy,
                          int32_t baseFrequency, int32_t effectVolume);

}  // namespace kal
