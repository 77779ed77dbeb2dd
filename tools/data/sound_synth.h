#pragma once
// Small deterministic synthesis helpers shared by the sound effects and the start-up tune.
#include <cstdint>
#include <string>
#include <vector>

namespace kal::data {

inline constexpr int kSampleRate = 22050;

struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
  size_t Frames() const { return left.size(); }
};

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next();  // uniform in [-1, 1)
 private:
  uint32_t state_;
};

// Adds a sine tone with an attack/decay envelope; pan -1 left .. 1 right.
void AddTone(Stereo& s, float startSec, float seconds, float hz, float gain, float pan = 0,
             float attackSec = 0.005f, float harmonics = 0.3f, float endHz = 0);
// Adds low-passed noise (cutoff 0..1 of the smoothing) with an exponential decay.
void AddNoise(Stereo& s, float startSec, float seconds, float gain, float smoothing, uint32_t seed,
              float pan = 0, float decay = 8);
// Scales the peak to `peak` (0..1) and converts to a 16-bit stereo RIFF WAVE file.
std::string EncodeWav(Stereo s, float peak = 0.8f);
std::vector<int16_t> ToPcm16(const Stereo& s, float peak);

}  // namespace kal::data
