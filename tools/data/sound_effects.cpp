/*
 * Synthesises each game sound into a Stereo buffer by layering AddTone and AddNoise calls with
 * fixed seeds, so every run produces the same samples. WriteSoundEffects encodes each buffer with
 * EncodeWav at its default peak and writes it under "WAV/". Most file names come from the sound
 * numbers in demo_world_table.
 */
#include "tools/data/sound_effects.h"

#include <cmath>
#include <string>

#include "tools/data/demo_world_table.h"
#include "tools/data/sound_synth.h"

namespace kal::data {

namespace {

// Truncates to whole frames: 0.22 s gives 4851 frames at 22050 Hz. Parts placed past the end are
// dropped sample by sample.
Stereo Seconds(float s) { return Stereo(size_t(s * kSampleRate)); }

// A footstep: a soft low thud and a short scuff whose brightness tells the ground.
Stereo Footstep(uint32_t seed, float thudHz, float scuffSmoothing, float pan) {
  Stereo s = Seconds(0.22f);
  // The thud glides down to 0.6 of its starting pitch. A higher scuffSmoothing low-passes the
  // scuff noise more, making it darker.
  AddTone(s, 0, 0.12f, thudHz, 0.6f, pan, 0.002f, 0.1f, thudHz * 0.6f);
  AddNoise(s, 0.005f, 0.15f, 0.9f, scuffSmoothing, seed, pan, 10);
  return s;
}

Stereo Click() {
  Stereo s = Seconds(0.06f);
  AddNoise(s, 0, 0.02f, 0.8f, 0.2f, 7, 0, 6);
  AddTone(s, 0, 0.04f, 1800, 0.4f, 0, 0.001f, 0.2f);
  return s;
}

Stereo CupDice() {
  Stereo s = Seconds(0.9f);
  Noise rnd(11);
  float t = 0.02f;
  for (int i = 0; i < 14; ++i) {
    const float pan = rnd.Next() * 0.4f;
    AddNoise(s, t, 0.03f, 0.7f, 0.1f, uint32_t(20 + i), pan, 6);
    AddTone(s, t, 0.03f, 2200 + rnd.Next() * 600, 0.25f, pan, 0.001f, 0.3f);
    // Next() is in [-1, 1), so each gap falls in [0.03, 0.08) s. Over 14 hits the late ones can
    // start past 0.9 s and are then cut off.
    t += 0.03f + (rnd.Next() + 1) * 0.025f;
  }
  return s;
}

// The fire loops: steady rumble plus crackles, with no fade at either end.
Stereo Fire() {
  Stereo s = Seconds(3.0f);
  Noise rumble(31);
  float low = 0;
  for (size_t i = 0; i < s.Frames(); ++i) {
    // Each frame moves the rumble 2% toward a fresh noise value, a one-pole low-pass. The left
    // channel gets 0.9 of it and the right 0.8.
    low += (rumble.Next() - low) * 0.02f;
    s.left[i] += low * 0.9f;
    s.right[i] += low * 0.8f;
  }
  Noise rnd(32);
  for (int i = 0; i < 45; ++i) {
    // Crackle starts fall in [0, 2.9) s and each lasts under 0.032 s, so every crackle ends inside
    // the 3 s buffer.
    const float at = (rnd.Next() + 1) * 1.45f;
    AddNoise(s, at, 0.012f + (rnd.Next() + 1) * 0.01f, 0.5f + rnd.Next() * 0.3f, 0.05f, uint32_t(40 + i), rnd.Next() * 0.7f, 5);
  }
  return s;
}

Stereo Swing() {
  Stereo s = Seconds(0.3f);
  AddNoise(s, 0, 0.28f, 0.8f, 0.7f, 50, -0.2f, 3);
  return s;
}

Stereo Hit() {
  Stereo s = Seconds(0.35f);
  AddTone(s, 0, 0.25f, 110, 0.9f, 0, 0.002f, 0.4f, 60);
  AddNoise(s, 0, 0.18f, 0.9f, 0.3f, 60, 0, 8);
  return s;
}

Stereo Death() {
  Stereo s = Seconds(1.2f);
  AddTone(s, 0, 1.1f, 220, 0.7f, 0, 0.05f, 0.5f, 90);
  AddNoise(s, 0, 0.8f, 0.3f, 0.85f, 70, 0, 3);
  return s;
}

Stereo Gold() {
  Stereo s = Seconds(0.6f);
  const float notes[] = {2637, 3136, 2794, 3520, 2960};
  // Five notes 60 ms apart, panned to -0.3 for even i and 0.3 for odd i.
  for (int i = 0; i < 5; ++i) AddTone(s, float(i) * 0.06f, 0.3f, notes[i], 0.3f, i % 2 ? 0.3f : -0.3f, 0.001f, 0.1f);
  return s;
}

Stereo Drink() {
  Stereo s = Seconds(0.8f);
  for (int i = 0; i < 3; ++i) AddTone(s, float(i) * 0.22f, 0.16f, 300 + float(i) * 20, 0.6f, 0, 0.02f, 0.1f, 520);
  return s;
}

Stereo LevelUp() {
  Stereo s = Seconds(1.6f);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
  // The arpeggio pans from -0.4 to 0.4 across its five notes. The closing chord below runs from
  // 0.55 s to 1.55 s, inside the 1.6 s buffer.
  for (int i = 0; i < 5; ++i) AddTone(s, float(i) * 0.11f, 0.9f, notes[i], 0.35f, float(i - 2) * 0.2f, 0.01f, 0.25f);
  AddTone(s, 0.55f, 1.0f, 1046.5f, 0.3f, 0, 0.02f, 0.2f);
  AddTone(s, 0.55f, 1.0f, 1568, 0.2f, 0, 0.02f, 0.2f);
  return s;
}

Stereo Spell(int kind) {
  Stereo s = Seconds(1.0f);
  switch (kind) {
    case kSoundMagicDart:
      AddTone(s, 0, 0.4f, 1200, 0.5f, 0, 0.01f, 0.2f, 400);
      AddNoise(s, 0, 0.3f, 0.2f, 0.5f, 80, 0, 4);
      break;
    case kSoundHeal:
      // Each step multiplies the pitch by 1.122, so the sixth note is about 880 × 1.778 ≈ 1565 Hz.
      for (int i = 0; i < 6; ++i) AddTone(s, float(i) * 0.08f, 0.5f, 880.0f * std::pow(1.122f, float(i)), 0.25f, 0, 0.02f, 0.1f);
      break;
    case kSoundFireball:
      AddNoise(s, 0, 0.9f, 1.0f, 0.6f, 81, 0, 2);
      AddTone(s, 0, 0.8f, 90, 0.5f, 0, 0.05f, 0.4f, 50);
      break;
    case kSoundSpark:
      for (int i = 0; i < 8; ++i) AddNoise(s, float(i) * 0.05f, 0.06f, 0.9f, 0.0f, uint32_t(90 + i), 0, 4);
      AddTone(s, 0, 0.5f, 60, 0.4f, 0, 0.001f, 0.8f);
      break;
    case kSoundParalyze:
      AddTone(s, 0, 0.9f, 330, 0.4f, -0.3f, 0.05f, 0.2f, 320);
      AddTone(s, 0, 0.9f, 349, 0.4f, 0.3f, 0.05f, 0.2f, 340);
      break;
    // Any kind not listed above also gets this sound.
    default:  // resurrection
      // Harmonics 1 to 4 of 261.6 Hz sound together, with gains 0.3, 0.15, 0.1 and 0.075 and a
      // slow 0.3 s attack.
      for (int i = 0; i < 4; ++i) AddTone(s, 0, 1.0f, 261.6f * float(i + 1), 0.3f / float(i + 1), 0, 0.3f, 0.1f);
      break;
  }
  return s;
}

Stereo Howl() {
  Stereo s = Seconds(1.4f);
  // The pitch rises from 380 to 620 Hz over 0.5 s, then falls from 620 to 420 Hz.
  AddTone(s, 0, 0.5f, 380, 0.5f, 0, 0.1f, 0.3f, 620);
  AddTone(s, 0.5f, 0.85f, 620, 0.5f, 0, 0.01f, 0.3f, 420);
  return s;
}

Stereo Hiss() {
  Stereo s = Seconds(0.7f);
  // Smoothing 0 passes the noise unfiltered.
  AddNoise(s, 0, 0.65f, 0.7f, 0.0f, 99, 0, 2);
  return s;
}

}  // namespace

void WriteSoundEffects(const OutputFolder& out) {
  auto wav = [&](const std::string& name, const Stereo& s) { out.Write("WAV/" + name, EncodeWav(s)); };
  wav("23.Wav", Footstep(1, 90, 0.55f, -0.1f));
  wav("24.Wav", Footstep(2, 84, 0.55f, 0.1f));
  for (int i = 0; i < 6; ++i)  // 501..506: grass, sand and wood, two feet each
    wav(std::to_string(501 + i) + ".Wav", Footstep(uint32_t(3 + i), 70.0f + float(i / 2) * 25, 0.75f - float(i / 2) * 0.25f, i % 2 ? 0.1f : -0.1f));
  wav("click.Wav", Click());
  wav("cupdice.Wav", CupDice());
  wav("fuego.wav", Fire());
  wav(std::to_string(kSoundSwing) + ".wav", Swing());
  wav(std::to_string(kSoundHit) + ".wav", Hit());
  wav(std::to_string(kSoundDeath) + ".wav", Death());
  wav(std::to_string(kSoundGold) + ".wav", Gold());
  wav(std::to_string(kSoundDrink) + ".wav", Drink());
  wav(std::to_string(kSoundLevelUp) + ".wav", LevelUp());
  for (int kind : {kSoundMagicDart, kSoundHeal, kSoundFireball, kSoundSpark, kSoundParalyze, kSoundResurrect})
    wav(std::to_string(kind) + ".wav", Spell(kind));
  wav(std::to_string(kSoundWolf) + ".wav", Howl());
  wav(std::to_string(kSoundSpider) + ".wav", Hiss());
}

}  // namespace kal::data
