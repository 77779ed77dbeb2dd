#pragma once
// clsAudio: everything the client sounds. Wave effects in 30 cached slots, optionally
// placed on the map so that volume, balance and pitch follow the listener; MIDI music;
// the MP3 tune. Without a device every member quietly returns its failure value.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "audio/audio_device.h"

namespace kal {

// `LoopSound` of PlayWave.
inline constexpr int kLoopKeep = 0;  // once for a new slot, the previous flag for a reused one
inline constexpr int kLoopOnce = 1;
inline constexpr int kLoopForever = 2;

inline constexpr int kSoundSlots = 30;
inline constexpr int32_t kSilence = -10000;  // hundredths of a decibel

class clsAudio {
 public:
  clsAudio() = default;
  clsAudio(const clsAudio&) = delete;
  clsAudio& operator=(const clsAudio&) = delete;
  ~clsAudio();

  // False when already initialised or without a device.
  bool Initialize(IAudioDevice* device, const std::filesystem::path& sound_path,
                  const std::filesystem::path& music_path);
  // Stops everything and forgets the device (the object can be initialised again).
  void Release();

  // Slot number that plays, 0 when nothing was played.
  int PlayWave(std::string_view FileName, int srcX = 0, int srcY = 0, int LoopSound = kLoopKeep);
  void MoveListener(int x, int y);
  // The system beep: heard even with the sound switches off, as the system's own would be.
  void Beep();
  void StopWave(int bufferIndex = 0);  // 1..30 one slot, 0 every slot
  bool PlayingSound();

  int SoundVolume() const;  // 0..100
  void SoundVolume(int Volume);

  bool PlayMIDI(std::string_view file = {}, int Loops = -1);
  void StopMidi();
  float MusicTempo() const;
  void MusicTempo(float tempo);  // 0.25..2
  int MusicVolume() const;       // 0..100
  void MusicVolume(int Volume);
  bool PlayingMusic();
  int32_t MusicLenght();  // milliseconds

  bool MusicMP3Empty();
  bool MusicMP3Load(const std::filesystem::path& FilePath, int32_t Volume = 0, int32_t Balance = 0);
  bool MusicMP3Play(const std::filesystem::path& FilePath = {});
  void MusicMP3GetLoop();
  void MusicMP3Stop();
  void MusicMP3Pause();
  void MusicMP3VolumeSet(int32_t SoundVolume);

  bool MusicActivated() const { return musicActivated_; }
  void MusicActivated(bool nValue);
  bool SoundActivated() const { return soundActivated_; }
  void SoundActivated(bool nValue);
  bool SoundEffectsActivated() const { return soundEffectsActivated_; }
  void SoundEffectsActivated(bool nValue);

  bool Initialized() const { return initialized_; }

 private:
  struct Slot {
    std::string name;  // upper case, empty = free
    bool looping = false;
    int srcX = 0;
    int srcY = 0;
    int32_t baseFrequency = 0;
  };

  int SlotForFile(std::string_view fileName, int loopSound);
  void PlaceSound(int slot, int dx, int dy);
  bool SlotPlaying(int slot);
  bool MusicUsable() const { return initialized_ && musicReady_; }

  IAudioDevice* device_ = nullptr;
  bool initialized_ = false;
  bool musicReady_ = false;
  std::filesystem::path soundPath_;
  std::filesystem::path musicPath_;
  std::array<Slot, kSoundSlots + 1> slots_{};  // [0] unused
  int32_t effectVolume_ = 0;
  int listenerX_ = 0;
  int listenerY_ = 0;
  std::string currentMidi_;
  int32_t masterVolume_ = 0;
  float masterTempo_ = 1.0f;
  bool mp3Loaded_ = false;
  bool musicActivated_ = false;
  bool soundActivated_ = false;
  bool soundEffectsActivated_ = false;
};

clsAudio& Audio();

}  // namespace kal
