/*
 * Implements IAudioDevice entirely in public fields, so tests both read what clsAudio asked and
 * steer its outcomes. Each voice call indexes voices directly by the voice number it receives.
 * musicWorks, releaseMp3Works, fileFrequency and mp3Finished let a test force a failed music
 * start, a failed release, the pitch a load gives, or a finished tune. PlayMidi and PlayMp3 each
 * clear the other's playing flag, so only one kind of music is ever marked as playing.
 */
#pragma once
// An audio device that only records what clsAudio asks of it.
#include <array>
#include <filesystem>
#include <string>

#include "audio/audio_device.h"

namespace kal::test {

class FakeAudioDevice : public IAudioDevice {
 public:
  // loads counts LoadVoice calls on the slot, which lets tests tell a reload from a replay out of
  // memory.
  struct Voice {
    std::filesystem::path file;
    int loads = 0;
    VoiceStatus status = VoiceStatus::Stopped;
    bool looping = false;
    int32_t frequency = 0;
    int32_t volume = 0;
    int32_t balance = 0;
  };

  std::array<Voice, 31> voices{};
  // This frequency is given to a voice on every load. Tests compare bent pitches against it.
  int32_t fileFrequency = 22050;
  bool musicWorks = true;
  bool releaseMp3Works = true;

  std::filesystem::path midi;
  bool midiPlaying = false;
  int midiRepeats = 0;
  int32_t musicVolume = 0;
  float tempo = 1.0f;
  std::filesystem::path mp3;
  bool mp3Playing = false;
  bool mp3Finished = false;
  int32_t mp3Volume = 0;
  int32_t mp3Balance = 0;

  // Every voice that plays has played to its end.
  void FinishAll() {
    for (Voice& v : voices)
      if (v.status == VoiceStatus::Playing) v.status = VoiceStatus::Stopped;
  }

  bool LoadVoice(int voice, const std::filesystem::path& waveFile) override {
    // The record is rebuilt with only the load count carried over. Status, loop flag, volume and
    // balance all return to their defaults.
    voices[voice] = Voice{waveFile, voices[voice].loads + 1};
    voices[voice].frequency = fileFrequency;
    return true;
  }
  void PlayVoice(int voice, bool looping) override {
    voices[voice].status = VoiceStatus::Playing;
    voices[voice].looping = looping;
  }
  int beeps = 0;
  void Beep() override { ++beeps; }
  void StopVoice(int voice) override { voices[voice].status = VoiceStatus::Stopped; }
  VoiceStatus GetVoiceStatus(int voice) override { return voices[voice].status; }
  int32_t GetVoiceFrequency(int voice) override { return voices[voice].frequency; }
  void SetVoiceFrequency(int voice, int32_t hz) override { voices[voice].frequency = hz; }
  void SetVoiceVolume(int voice, int32_t mb) override { voices[voice].volume = mb; }
  void SetVoiceBalance(int voice, int32_t b) override { voices[voice].balance = b; }

  // A false here leaves clsAudio with effects only, as AudioWithoutMusic checks.
  bool StartMusic() override { return musicWorks; }
  bool LoadMidi(const std::filesystem::path& f) override { midi = f; return true; }
  bool HasMidi() override { return !midi.empty(); }
  void ReleaseMidi() override { midi.clear(); midiPlaying = false; }
  // The repeat count is stored as given; clsAudio passes -1 for endless play.
  bool PlayMidi(int repeats) override {
    midiPlaying = true;
    mp3Playing = false;
    midiRepeats = repeats;
    return true;
  }
  void StopMidi() override { midiPlaying = false; }
  bool MidiPlaying() override { return midiPlaying; }
  int32_t MidiLength() override { return 1000; }
  void SetMusicVolume(int32_t mb) override { musicVolume = mb; }
  bool SetMusicTempo(float f) override { tempo = f; return true; }

  bool LoadMp3(const std::filesystem::path& f) override { mp3 = f; return true; }
  bool HasMp3() override { return !mp3.empty(); }
  bool ReleaseMp3() override {
    // On a failed release the tune stays loaded, so HasMp3 keeps returning true.
    if (!releaseMp3Works) return false;
    mp3.clear();
    return true;
  }
  bool PlayMp3() override {
    mp3Playing = true;
    midiPlaying = false;
    // Playing clears mp3Finished, so MusicMP3GetLoop restarts the tune only after a test sets the
    // flag again.
    mp3Finished = false;
    return true;
  }
  void PauseMp3() override { mp3Playing = false; }
  void StopMp3() override { mp3Playing = false; }
  bool Mp3Finished() override { return mp3Finished; }
  void SetMp3Volume(int32_t mb) override { mp3Volume = mb; }
  void SetMp3Balance(int32_t b) override { mp3Balance = b; }
};

}  // namespace kal::test
