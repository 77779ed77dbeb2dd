// clsAudio: MIDI music and the MP3 tune.
#include <algorithm>
#include <system_error>

#include "audio/audio.h"
#include "core/error_log.h"
#include "core/paths.h"

namespace kal {
namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// The name is stored before the checks, so it is kept even while music is switched off. An empty
// name replays whatever MIDI the device already holds.
bool clsAudio::PlayMIDI(std::string_view file, int Loops) {
  if (!file.empty()) currentMidi_ = file;
  if (!musicActivated_ || !MusicUsable()) return false;
  StopMidi();

  if (file.empty()) {
    if (!device_->HasMidi()) return false;
  } else {
    const std::filesystem::path path = ResolvePathUnder(musicPath_, file);
    if (!IsFile(path)) return false;
    device_->ReleaseMidi();
    if (!device_->LoadMidi(path)) return false;
  }

  // Stops the MP3 so that only one tune plays at a time.
  device_->StopMp3();
  // Any negative count, such as -5, becomes -1, which the device treats as endless.
  return device_->PlayMidi(Loops < 0 ? -1 : Loops);
}

void clsAudio::StopMidi() {
  if (MusicUsable() && device_->MidiPlaying()) device_->StopMidi();
}

bool clsAudio::PlayingMusic() { return MusicUsable() && device_->HasMidi() && device_->MidiPlaying(); }

int32_t clsAudio::MusicLenght() { return MusicUsable() ? device_->MidiLength() : 0; }

// mp3Loaded_ is cleared before the release, so a failed release still leaves the other MP3 calls
// doing nothing; the failure is logged and returns false.
bool clsAudio::MusicMP3Empty() {
  if (!MusicUsable()) return false;
  mp3Loaded_ = false;
  device_->StopMp3();
  if (!device_->ReleaseMp3()) {
    WriteErrorLog("Error en clsAudio.MusicMP3Empty. No se pudo liberar el MP3");
    return false;
  }
  return true;
}

bool clsAudio::MusicMP3Load(const std::filesystem::path& FilePath, int32_t Volume, int32_t Balance) {
  if (!MusicUsable() || !IsFile(FilePath) || !MusicMP3Empty()) return false;
  if (!device_->LoadMp3(FilePath)) return false;
  mp3Loaded_ = true;
  device_->SetMp3Volume(std::clamp(Volume, -4000, 0));
  device_->SetMp3Balance(std::clamp(Balance, -5000, 5000));
  return true;
}

// An empty path replays the MP3 already loaded; a new file is loaded at full volume and centred.
// MIDI is stopped first.
bool clsAudio::MusicMP3Play(const std::filesystem::path& FilePath) {
  if (!musicActivated_ || !MusicUsable()) return false;
  if (FilePath.empty()) {
    if (!mp3Loaded_) return false;
  } else if (!MusicMP3Load(FilePath, 0, 0)) {
    return false;
  }
  StopMidi();
  return device_->PlayMp3();
}

// Looping works by polling: this must be called repeatedly, and once the tune has finished it is
// rewound with StopMp3 and started again.
void clsAudio::MusicMP3GetLoop() {
  if (!MusicUsable() || !mp3Loaded_ || !device_->Mp3Finished()) return;
  device_->StopMp3();
  device_->PlayMp3();
}

void clsAudio::MusicMP3Stop() {
  if (MusicUsable() && mp3Loaded_) device_->StopMp3();
}

void clsAudio::MusicMP3Pause() {
  if (MusicUsable() && mp3Loaded_) device_->PauseMp3();
}

void clsAudio::MusicMP3VolumeSet(int32_t SoundVolume) {
  if (MusicUsable() && mp3Loaded_) device_->SetMp3Volume(std::clamp(SoundVolume, -4000, 0));
}

}  // namespace kal
