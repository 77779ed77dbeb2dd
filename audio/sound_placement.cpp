/*
 * Derives the pitch, volume and balance of a placed effect from the source's distance to the
 * listener before and after a step. Pitch scales with the change in distance. Volume fades
 * linearly from the effect volume to silence at 150 tiles, and balance is the horizontal offset
 * divided by the distance.
 */
#include "audio/sound_placement.h"

#include <algorithm>
#include <cmath>

namespace kal {
namespace {

constexpr double kPitchDistance = 75.0;    // tiles of approach that double the pitch
constexpr double kAudibleDistance = 150.0; // tiles
constexpr int32_t kMinFrequency = 100;
constexpr int32_t kMaxFrequency = 200000;  // keeps a wild listener jump from racing the mixer

int32_t Round(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

double Distance(int ax, int ay, int bx, int by) {
  return std::hypot(static_cast<double>(ax - bx), static_cast<double>(ay - by));
}

}  // namespace

SoundPlacement PlaceSound(int srcX, int srcY, int listenerX, int listenerY, int dx, int dy,
                          int32_t baseFrequency, int32_t effectVolume) {
  const int newX = listenerX + dx;
  const int newY = listenerY + dy;
  const double before = Distance(srcX, srcY, listenerX, listenerY);
  const double after = Distance(srcX, srcY, newX, newY);

  SoundPlacement p{};
  // For example, 22050 Hz stepping 15 tiles closer (after - before = -15) gives 22050 × 1.2 =
  // 26460 Hz.
  const double frequency = baseFrequency * (1.0 - (after - before) / kPitchDistance);
  p.frequency = std::clamp(Round(std::clamp(frequency, 0.0, double(kMaxFrequency))),
                           kMinFrequency, kMaxFrequency);
  p.volume = after > kAudibleDistance
                 ? -10000
                 : Round(effectVolume + after / kAudibleDistance * (-10000.0 - effectVolume));
  // A listener standing on the source divides by 1 instead of 0, which gives a balance of 0.
  p.balance = Round((srcX - newX) / (after == 0.0 ? 1.0 : after) * 10000.0);
  return p;
}

}  // namespace kal
