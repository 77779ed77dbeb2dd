/*
 * Implements the lifetime, volume and switch members of clsAudio and the Audio() instance.
 * Initialize binds an IAudioDevice and sets defaults; Release stops playback and clears the device
 * so Initialize can run again. Volumes are kept in hundredths of a decibel: effects map 0..100 to
 * -10000..0, and music maps 0..100 to -10000..10000. Music members check MusicUsable, so they do
 * nothing or return 0 unless StartMusic succeeded.
 */
#include "audio/audio.h"

#include <cmath>

namespace kal {

clsAudio& Audio() {
  static clsAudio audio;
  return audio;
}

// The device may already be gone when a static instance dies: the shutdown releases first.
clsAudio::~clsAudio() = default;

bool clsAudio::Initialize(IAudioDevice* device, const std::filesystem::path& sound_path,
                          const std::filesystem::path& music_path) {
  // A second call or a null device returns false and leaves every field as it was.
  if (initialized_ || device == nullptr) return false;
  device_ = device;
  soundPath_ = sound_path;
  // An effect level of 0 is full volume: SoundVolume() reports 100 for it.
  effectVolume_ = 0;
  musicReady_ = device_->StartMusic();
  musicPath_ = music_path;
  musicActivated_ = true;
  soundActivated_ = true;
  currentMidi_.clear();
  // Music starts at 200, which MusicVolume() reads back as (200 + 10000) / 200 = 51.
  masterVolume_ = 200;
  if (musicReady_) device_->SetMusicVolume(masterVolume_);
  masterTempo_ = 1.0f;
  initialized_ = true;
  return true;
}

void clsAudio::Release() {
  // Waves and MIDI are stopped while device_ is still set; the device is cleared last.
  if (!initialized_) return;
  StopWave(0);
  StopMidi();
  if (musicReady_) {
    device_->StopMp3();
    device_->ReleaseMp3();
    device_->ReleaseMidi();
  }
  slots_ = {};
  mp3Loaded_ = false;
  initialized_ = false;
  musicReady_ = false;
  device_ = nullptr;
}

// ---- volumes -------------------------------------------------------------------------

int clsAudio::SoundVolume() const { return (effectVolume_ + 10000) / 100; }

// Out-of-range values are ignored. 50 stores -5000. The value is stored even before
// initialisation, but it is only pushed to slots that are playing once initialised.
void clsAudio::SoundVolume(int Volume) {
  if (Volume < 0 || Volume > 100) return;
  effectVolume_ = Volume * 100 - 10000;
  if (!initialized_) return;
  for (int i = 1; i <= kSoundSlots; ++i)
    if (SlotPlaying(i)) device_->SetVoiceVolume(i, effectVolume_);
}

float clsAudio::MusicTempo() const { return MusicUsable() ? masterTempo_ : 0.0f; }

void clsAudio::MusicTempo(float tempo) {
  // Written as a negated range test, so NaN is rejected as well.
  if (!MusicUsable() || !(tempo >= 0.25f && tempo <= 2.0f)) return;
  masterTempo_ = tempo;
  device_->SetMusicTempo(tempo);  // kept even when the sequencer cannot follow
}

int clsAudio::MusicVolume() const {
  if (!MusicUsable()) return 0;
  // For example, -10000 gives 0, 0 gives 50, and 10000 gives 100.
  return static_cast<int>(std::nearbyint((masterVolume_ + 10000) / 200.0));
}

void clsAudio::MusicVolume(int Volume) {
  if (!MusicUsable() || Volume < 0 || Volume > 100) return;
  // For example, 75 stores 5000.
  masterVolume_ = Volume * 200 - 10000;
  device_->SetMusicVolume(masterVolume_);
}

// ---- switches ------------------------------------------------------------------------

void clsAudio::MusicActivated(bool nValue) {
  // Setting the same value does nothing. Switching on replays currentMidi_ with Loops -1;
  // switching off stops MIDI.
  if (nValue == musicActivated_) return;
  musicActivated_ = nValue;
  if (nValue)
    PlayMIDI(currentMidi_, -1);
  else
    StopMidi();
}

void clsAudio::SoundActivated(bool nValue) {
  if (nValue == soundActivated_) return;
  soundActivated_ = nValue;
  // Switching sound off stops every slot, as StopWave(0) covers all 30.
  if (!nValue) StopWave(0);
}

void clsAudio::SoundEffectsActivated(bool nValue) {
  if (nValue == soundEffectsActivated_) return;
  soundEffectsActivated_ = nValue;
  // Switching effects off resets each occupied slot to its base frequency, the current effect
  // volume and centre balance; free slots (empty name) are skipped.
  if (nValue || !initialized_) return;
  for (int i = 1; i <= kSoundSlots; ++i) {
    if (slots_[i].name.empty()) continue;
    device_->SetVoiceFrequency(i, slots_[i].baseFrequency);
    device_->SetVoiceVolume(i, effectVolume_);
    device_->SetVoiceBalance(i, 0);
  }
}

}  // namespace kal
