/*
 * Noise gives a repeatable sequence from a seed. AddTone and AddNoise mix enveloped sounds into a
 * Stereo buffer through Add, and EncodeWav normalises the buffer through ToPcm16 and wraps it in a
 * 16-bit stereo RIFF WAVE file.
 */
#include "tools/data/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kal::data {

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits of the state, divided by 2^23, lie in [0, 2), so subtracting 1 gives [-1, 1).
  return float(state_ >> 8) / float(1 << 23) - 1.0f;
}

namespace {

void Add(Stereo& s, size_t i, float v, float pan) {
  // Frames past the buffer are dropped, so a sound may run beyond its end. Pan only cuts the far
  // side: pan 0.3 gives left 0.7 and right 1.
  if (i >= s.Frames()) return;
  s.left[i] += v * std::min(1.0f, 1 - pan);
  s.right[i] += v * std::min(1.0f, 1 + pan);
}

}  // namespace

void AddTone(Stereo& s, float startSec, float seconds, float hz, float gain, float pan, float attackSec,
             float harmonics, float endHz) {
  const size_t start = size_t(startSec * kSampleRate), count = size_t(seconds * kSampleRate);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) / kSampleRate;
    const float f = endHz > 0 ? hz + (endHz - hz) * t / seconds : hz;
    // Accumulating phase per sample lets a glide change pitch without jumps in the waveform.
    phase += 2 * std::numbers::pi * f / kSampleRate;
    // The envelope combines an attack ramp, a decay to e^-3 ≈ 0.05 at the end, and a final 20 ms
    // fade to zero.
    const float env = std::min(1.0f, t / attackSec) * std::exp(-3.0f * t / seconds) * std::min(1.0f, (seconds - t) * 50);
    const float v = float(std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.5f * std::sin(3 * phase));
    Add(s, start + i, v * env * gain, pan);
  }
}

void AddNoise(Stereo& s, float startSec, float seconds, float gain, float smoothing, uint32_t seed, float pan,
              float decay) {
  Noise noise(seed);
  const size_t start = size_t(startSec * kSampleRate), count = size_t(seconds * kSampleRate);
  float low = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) / kSampleRate;
    // This is a one-pole low-pass: smoothing 0 passes raw noise, and values near 1 smooth heavily.
    low += (noise.Next() - low) * (1 - smoothing);
    // The envelope has a 2.5 ms fade-in, an exponential fall to e^-decay and a 10 ms fade-out.
    const float env = std::exp(-decay * t / seconds) * std::min(1.0f, t * 400) * std::min(1.0f, (seconds - t) * 100);
    Add(s, start + i, low * env * gain, pan);
  }
}

std::vector<int16_t> ToPcm16(const Stereo& s, float peak) {
  // Starting at 1e-6 keeps a silent buffer from dividing by zero.
  float max = 1e-6f;
  for (size_t i = 0; i < s.Frames(); ++i) max = std::max({max, std::abs(s.left[i]), std::abs(s.right[i])});
  // For example, peak 0.8 and a loudest sample of 2.0 give scale 13106.8.
  const float scale = peak * 32767 / max;
  std::vector<int16_t> pcm;
  pcm.reserve(s.Frames() * 2);
  for (size_t i = 0; i < s.Frames(); ++i) {
    pcm.push_back(int16_t(std::lround(s.left[i] * scale)));
    pcm.push_back(int16_t(std::lround(s.right[i] * scale)));
  }
  return pcm;
}

std::string EncodeWav(Stereo s, float peak) {
  const std::vector<int16_t> pcm = ToPcm16(s, peak);
  std::string out;
  auto u16 = [&](uint32_t v) { out.push_back(char(v & 0xFF)); out.push_back(char((v >> 8) & 0xFF)); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  const uint32_t dataBytes = uint32_t(pcm.size() * 2);
  out += "RIFF";
  // The RIFF size counts the 36 header bytes after this field plus the samples.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);                 // PCM
  u16(2);                 // stereo
  u32(kSampleRate);
  u32(kSampleRate * 4);   // bytes per second
  u16(4);                 // block alignment
  u16(16);
  out += "data";
  u32(dataBytes);
  // Samples stay interleaved left then right, each written little-endian.
  for (int16_t v : pcm) u16(uint16_t(v));
  return out;
}

}  // namespace kal::data
