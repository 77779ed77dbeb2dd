#pragma once
// The sound hardware as clsAudio sees it: 30 effect voices that behave like static sound
// buffers (frequency, volume and balance per voice), one MIDI sequencer and one MP3 player.
// Volumes and balances are in hundredths of a decibel; the device turns them into gain.
// The SDL implementation lives in platform/sdl; tests use a fake.
#include <cstdint>
#include <filesystem>

namespace kal {

enum class VoiceStatus { Stopped = 0, Playing = 1, Lost = 2 };

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // Effect voices, numbered 1..30. Loading replaces what the voice held.
  virtual bool LoadVoice(int voice, const std::filesystem::path& waveFile) = 0;
  virtual void PlayVoice(int voice, bool looping) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual VoiceStatus GetVoiceStatus(int voice) = 0;
  virtual int32_t GetVoiceFrequency(int voice) = 0;  // Hz; the file's own rate until changed
  virtual void SetVoiceFrequency(int voice, int32_t hz) = 0;
  virtual void SetVoiceVolume(int voice, int32_t millibels) = 0;  // -10000..0
  virtual void SetVoiceBalance(int voice, int32_t balance) = 0;   // -10000 left..10000 right

  // The system's short warning tone, whatever the effect voices are doing.
  virtual void Beep() = 0;

  // MIDI: false when the sequencer could not be started (then the other calls do nothing).
  virtual bool StartMusic() = 0;
  virtual bool LoadMidi(const std::filesystem::path& midiFile) = 0;
  virtual bool HasMidi() = 0;
  virtual void ReleaseMidi() = 0;
  virtual bool PlayMidi(int repeats) = 0;  // -1 = endless
  virtual void StopMidi() = 0;
  virtual bool MidiPlaying() = 0;
  virtual int32_t MidiLength() = 0;  // milliseconds
  virtual void SetMusicVolume(int32_t millibels) = 0;
  virtual bool SetMusicTempo(float factor) = 0;  // false when the sequencer cannot

  // MP3 player.
  virtual bool LoadMp3(const std::filesystem::path& mp3File) = 0;
  virtual bool HasMp3() = 0;
  virtual bool ReleaseMp3() = 0;  // false on a failure to release
  virtual bool PlayMp3() = 0;
  virtual void PauseMp3() = 0;
  virtual void StopMp3() = 0;  // stops and rewinds
  virtual bool Mp3Finished() = 0;  // played up to its end
  virtual void SetMp3Volume(int32_t millibels) = 0;
  virtual void SetMp3Balance(int32_t balance) = 0;
};

}  // namespace kal
