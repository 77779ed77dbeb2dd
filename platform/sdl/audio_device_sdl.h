#pragma once
// The audio device on SDL_mixer: one output stream. SDL_mixer plays the music (MIDI through
// FluidSynth, MP3); the 30 effect voices are mixed here, in the post-mix hook, each with its
// own resampling cursor so that its pitch can change while it plays. No SDL_mixer channel
// is used, so at post-mix time the stream holds only the music, whose volume and balance
// are applied there too.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "audio/audio_device.h"

namespace kal {

class SdlAudioDevice : public IAudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  // Opens the default output; false without one (no sound card, no driver).
  bool Open();
  void Close();
  bool IsOpen() const { return open_; }
  int OutputRate() const { return outRate_; }

  // Sees every mixed block (interleaved stereo, 16-bit) as it goes to the device.
  using OutputTap = std::function<void(const int16_t* frames, int frameCount)>;
  void SetOutputTap(OutputTap tap);

  bool LoadVoice(int voice, const std::filesystem::path& waveFile) override;
  void PlayVoice(int voice, bool looping) override;
  void StopVoice(int voice) override;
  VoiceStatus GetVoiceStatus(int voice) override;
  int32_t GetVoiceFrequency(int voice) override;
  void SetVoiceFrequency(int voice, int32_t hz) override;
  void SetVoiceVolume(int voice, int32_t millibels) override;
  void SetVoiceBalance(int voice, int32_t balance) override;
  void Beep() override;

  bool StartMusic() override;
  bool LoadMidi(const std::filesystem::path& midiFile) override;
  bool HasMidi() override { return midi_ != nullptr; }
  void ReleaseMidi() override;
  bool PlayMidi(int repeats) override;
  void StopMidi() override;
  bool MidiPlaying() override;
  int32_t MidiLength() override;
  void SetMusicVolume(int32_t millibels) override;
  bool SetMusicTempo(float factor) override;

  bool LoadMp3(const std::filesystem::path& mp3File) override;
  bool HasMp3() override { return mp3_ != nullptr; }
  bool ReleaseMp3() override;
  bool PlayMp3() override;
  void PauseMp3() override;
  void StopMp3() override;
  bool Mp3Finished() override;
  void SetMp3Volume(int32_t millibels) override;
  void SetMp3Balance(int32_t balance) override;

 private:
  struct Voice {
    std::vector<float> frames;  // interleaved stereo at the file's own rate
    int32_t fileRate = 0;
    int32_t frequency = 0;
    int32_t volume = 0;
    int32_t balance = 0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    double cursor = 0.0;
    bool playing = false;
    bool looping = false;
  };
  enum class Playing { None, Midi, Mp3 };
  enum class Mp3State { Stopped, Playing, Paused };

  static void SDLCALL PostMix(void* self, Uint8* stream, int len);
  void Mix(int16_t* stream, int frameCount);
  bool MixVoice(Voice& voice, float* mix, int frameCount);
  Voice* At(int voice);
  void UpdateMusicGain();

  bool open_ = false;
  bool musicStarted_ = false;
  int outRate_ = 44100;
  std::mutex mutex_;  // voices_, the music gains and the tap; never held around a Mix_ call
  std::array<Voice, 31> voices_{};  // 1..30 the effect voices, 0 the warning tone
  std::vector<float> mixBuffer_;
  OutputTap tap_;
  Mix_Music* midi_ = nullptr;
  Mix_Music* mp3_ = nullptr;
  Playing playing_ = Playing::None;
  Mp3State mp3State_ = Mp3State::Stopped;
  int32_t musicVolume_ = 0;
  int32_t mp3Volume_ = 0;
  int32_t mp3Balance_ = 0;
  float musicGainLeft_ = 1.0f;
  float musicGainRight_ = 1.0f;
};

SdlAudioDevice& SdlAudio();

}  // namespace kal
