// Real output through SDL's disk driver (no sound card needed): what the mixer hands to
// the device is captured and measured.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

#include "audio/audio.h"
#include "core/paths.h"
#include "platform/sdl/audio_device_sdl.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// Writes the value in exactly `bytes` little-endian bytes, as the WAV header fields need.
void PutLE(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

// Mono 16-bit sine: 441 Hz at 22050 Hz, half scale, a quarter second.
void WriteToneWav(const fs::path& file) {
  // 22050 / 4 gives 5512 samples. The RIFF size is the 36 header bytes after it plus 2 bytes per
  // sample.
  const int rate = 22050, count = rate / 4;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  PutLE(out, 36 + count * 2, 4);
  out << "WAVEfmt ";
  PutLE(out, 16, 4);
  // These are WAV fields: PCM, one channel, the rate, bytes per second, bytes per sample and bits
  // per sample.
  PutLE(out, 1, 2);
  PutLE(out, 1, 2);
  PutLE(out, rate, 4);
  PutLE(out, rate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out << "data";
  PutLE(out, count * 2, 4);
  for (int i = 0; i < count; ++i)
    PutLE(out, uint16_t(int16_t(16384 * std::sin(2 * M_PI * 441 * i / rate))), 2);
}

// One piano note of two seconds.
void WriteMidi(const fs::path& file) {
  const unsigned char bytes[] = {
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,  //
      'M', 'T', 'r', 'k', 0, 0, 0, 13,                    //
      0x00, 0x90, 60, 110,                                // note on
      0x83, 0x00, 0x80, 60, 0,                            // 384 ticks later, note off
      0x00, 0xFF, 0x2F, 0x00};                            // end of track
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The tap fills frames on SDL's audio thread while the test thread reads them, so every access
// takes the mutex.
struct Capture {
  std::mutex mutex;
  std::vector<int16_t> frames;  // interleaved stereo
};

struct Levels {
  int peakLeft = 0;
  int peakRight = 0;
  int crossings = 0;  // upward zero crossings of the left channel
};

class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("kal_audio_sdl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Wav");
    fs::create_directories(root_ / "Midi");
    WriteToneWav(root_ / "Wav" / "Tone.wav");
    WriteMidi(root_ / "Midi" / "2.mid");
    SetProgramFolder(root_);

    // The disk driver writes its mix to out.raw instead of a sound card. A delay of 0 lets it run
    // faster than real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (root_ / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as the mixer can go
    if (!device_.Open()) GTEST_SKIP() << "no SDL audio driver: " << SDL_GetError();
    device_.SetOutputTap([this](const int16_t* f, int n) {
      std::lock_guard lock(capture_.mutex);
      // Appending stops at kKeep samples, so the buffer stays bounded while nobody is measuring.
      // Measure clears it before each reading.
      if (capture_.frames.size() < kKeep) capture_.frames.insert(capture_.frames.end(), f, f + 2 * n);
    });
    ASSERT_TRUE(audio_.Initialize(&device_, root_ / "Wav", root_ / "Midi"));
  }

  void TearDown() override {
    audio_.Release();
    device_.Close();
    fs::remove_all(root_);
  }

  // Forgets what was captured, then waits for `frames` new frames of output.
  Levels Measure(size_t frames = 22050) {
    {
      std::lock_guard lock(capture_.mutex);
      capture_.frames.clear();
    }
    // It waits up to 20000 one-millisecond delays. If fewer frames arrive, the levels are taken
    // from whatever came.
    for (int waited = 0; waited < 20000; ++waited) {
      {
        std::lock_guard lock(capture_.mutex);
        if (capture_.frames.size() >= 2 * frames) break;
      }
      SDL_Delay(1);
    }
    std::lock_guard lock(capture_.mutex);
    Levels levels;
    const std::vector<int16_t>& f = capture_.frames;
    // Even indices are left samples and odd ones right. A crossing counts when the previous left
    // sample was negative and the current one is not.
    for (size_t i = 0; i + 1 < f.size() && i < 2 * frames; i += 2) {
      levels.peakLeft = std::max(levels.peakLeft, std::abs(int(f[i])));
      levels.peakRight = std::max(levels.peakRight, std::abs(int(f[i + 1])));
      if (i >= 2 && f[i - 2] < 0 && f[i] >= 0) ++levels.crossings;
    }
    return levels;
  }

  // Two channels times 44100 times 3 gives 264600 samples, or three seconds of stereo at 44100
  // frames per second.
  static constexpr size_t kKeep = 2 * 44100 * 3;
  fs::path root_;
  Capture capture_;
  SdlAudioDevice device_;
  clsAudio audio_;
};

TEST_F(AudioOutputTest, WaveSoundsAndHalfVolumeHalvesIt) {
  ASSERT_NE(audio_.PlayWave("TONE.WAV", 0, 0, kLoopForever), 0);
  const Levels full = Measure();
  EXPECT_NEAR(full.peakLeft, 16384, 400);
  EXPECT_NEAR(full.peakRight, 16384, 400);
  // The default 22050 frames last half a second at 44100, so 441 Hz gives about 220 crossings.
  EXPECT_NEAR(full.crossings, 441 / 2, 3);  // half a second at the file's own pitch

  audio_.SoundVolume(94);  // -600 hundredths of a decibel: half the amplitude
  const Levels half = Measure();
  EXPECT_NEAR(double(half.peakLeft) / full.peakLeft, 0.5, 0.02);
  EXPECT_NEAR(double(half.peakRight) / full.peakRight, 0.5, 0.02);

  audio_.StopWave(0);
  // After StopWave(0), 4096 fresh frames must be fully silent.
  EXPECT_EQ(Measure(4096).peakLeft, 0);
}

TEST_F(AudioOutputTest, FullLeftSilencesTheRightChannelAndStepsBendThePitch) {
  audio_.SoundEffectsActivated(true);
  audio_.MoveListener(50, 50);
  // The source is 10 tiles left of the listener, so the balance is full left and the volume -667,
  // about 0.46 of 16384.
  ASSERT_NE(audio_.PlayWave("tone.wav", 40, 50, kLoopForever), 0);
  const Levels placed = Measure();
  EXPECT_EQ(placed.peakRight, 0);
  EXPECT_NEAR(placed.peakLeft, 16384 * std::pow(10.0, -667 / 2000.0), 400);

  audio_.MoveListener(49, 50);  // a step towards the source raises the pitch while it plays
  const Levels closer = Measure();
  // A one-step approach at 10 tiles raises the pitch by 1/75, the same 294 Hz on 22050 as the
  // PlaceSound rows.
  EXPECT_NEAR(closer.crossings, placed.crossings * (1 + 1.0 / 75), 3);
  EXPECT_GT(closer.crossings, placed.crossings);
}

TEST_F(AudioOutputTest, MidiSounds) {
  // A MusicVolume of 0 means music did not start, as AudioWithoutMusic shows.
  if (!audio_.MusicVolume()) GTEST_SKIP() << "no MIDI backend";
  ASSERT_TRUE(audio_.PlayMIDI("2.MID", -1));
  EXPECT_TRUE(audio_.PlayingMusic());
  EXPECT_GT(Measure(44100).peakLeft, 500);
  audio_.StopMidi();
  EXPECT_FALSE(audio_.PlayingMusic());
}

TEST_F(AudioOutputTest, Mp3SoundsWithItsVolumeAndBalance) {
  // KAL_SOURCE_DIR is a build-time macro, so the MP3 is read from the source tree rather than
  // generated.
  const fs::path tune = fs::path(KAL_SOURCE_DIR) / "tests" / "audio_sdl" / "tone440.mp3";
  ASSERT_TRUE(audio_.MusicMP3Play(tune));
  const Levels full = Measure(11025);
  EXPECT_NEAR(full.peakLeft, 16384, 1200);
  EXPECT_NEAR(full.peakRight, 16384, 1200);

  // -602 halves both channels. The -5000 balance toward the left further scales the right channel
  // by 10^(-5000/2000).
  ASSERT_TRUE(audio_.MusicMP3Load(tune, -602, -5000));
  ASSERT_TRUE(audio_.MusicMP3Play());
  const Levels quieter = Measure(11025);
  EXPECT_NEAR(double(quieter.peakLeft) / full.peakLeft, 0.5, 0.03);
  EXPECT_NEAR(double(quieter.peakRight) / full.peakRight, 0.5 * std::pow(10.0, -5000 / 2000.0), 0.01);
  // Loading the tune with its own volume leaves the effect volume at 100.
  EXPECT_EQ(audio_.SoundVolume(), 100);
}

}  // namespace
}  // namespace kal
