// MIDI and MP3 of the SDL audio device. SDL_mixer plays one piece of music at a time,
// which is all the client asks for: MIDI and the MP3 stop each other.
#include <SDL.h>

#include <system_error>

#include "audio/gain.h"
#include "platform/sdl/audio_device_sdl.h"

namespace kal {
namespace {

// The General-MIDI soundfont installed with the FluidSynth backend.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// The error_code overload returns false for a missing path instead of throwing.
bool Exists(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool SdlAudioDevice::StartMusic() {
  if (!open_) return false;
  if (musicStarted_) return true;
  const char* font = nullptr;
  for (const char* candidate : kSoundFonts)
    if (!font && Exists(candidate)) font = candidate;
  if (!font || !Mix_SetSoundFonts(font)) return false;
  const int wanted = MIX_INIT_MID | MIX_INIT_MP3;
  // Both decoders are required; a partial init leaves musicStarted_ false, and Close calls
  // Mix_Quit only when it is true.
  if ((Mix_Init(wanted) & wanted) != wanted) return false;
  musicStarted_ = true;
  UpdateMusicGain();
  return true;
}

void SdlAudioDevice::UpdateMusicGain() {
  // MIDI gets its volume on both sides, MP3 gets volume and balance, and with nothing playing the
  // gain is 1; the lock covers only the store the audio thread reads.
  StereoGain gain{1.0f, 1.0f};
  if (playing_ == Playing::Midi) {
    const float g = GainFromMillibels(musicVolume_);
    gain = {g, g};
  } else if (playing_ == Playing::Mp3) {
    gain = GainWithBalance(mp3Volume_, mp3Balance_);
  }
  std::lock_guard lock(mutex_);
  musicGainLeft_ = gain.left;
  musicGainRight_ = gain.right;
}

// ---- MIDI ----------------------------------------------------------------------------

bool SdlAudioDevice::LoadMidi(const std::filesystem::path& midiFile) {
  if (!musicStarted_) return false;
  // Any previous MIDI is freed first and halted if it is the one playing.
  ReleaseMidi();
  midi_ = Mix_LoadMUS(midiFile.string().c_str());
  return midi_ != nullptr;
}

void SdlAudioDevice::ReleaseMidi() {
  if (!midi_) return;
  if (playing_ == Playing::Midi) {
    Mix_HaltMusic();
    playing_ = Playing::None;
  }
  Mix_FreeMusic(midi_);
  midi_ = nullptr;
}

// E.g. repeats 0 plays once, 2 plays three times, and any negative value loops until stopped.
bool SdlAudioDevice::PlayMidi(int repeats) {
  if (!midi_) return false;
  // SDL_mixer counts plays, not repeats.
  if (Mix_PlayMusic(midi_, repeats < 0 ? -1 : repeats + 1) != 0) return false;
  playing_ = Playing::Midi;
  // SDL_mixer plays one piece at a time, so a MIDI start ends any MP3, paused or not.
  mp3State_ = Mp3State::Stopped;
  UpdateMusicGain();
  return true;
}

void SdlAudioDevice::StopMidi() {
  if (playing_ != Playing::Midi) return;
  Mix_HaltMusic();
  playing_ = Playing::None;
}

// SDL_mixer is asked as well, because the piece may have ended on its own.
bool SdlAudioDevice::MidiPlaying() { return playing_ == Playing::Midi && Mix_PlayingMusic(); }

int32_t SdlAudioDevice::MidiLength() {
  if (!midi_) return 0;
  const double seconds = Mix_MusicDuration(midi_);
  // Milliseconds; a duration SDL_mixer cannot tell (0 or less) gives 0.
  return seconds > 0 ? int32_t(seconds * 1000.0) : 0;
}

void SdlAudioDevice::SetMusicVolume(int32_t millibels) {
  musicVolume_ = millibels;
  UpdateMusicGain();
}

bool SdlAudioDevice::SetMusicTempo(float) { return false; }  // SDL_mixer has no tempo control

// ---- MP3 -----------------------------------------------------------------------------

bool SdlAudioDevice::LoadMp3(const std::filesystem::path& mp3File) {
  if (!musicStarted_ || !ReleaseMp3()) return false;
  mp3_ = Mix_LoadMUS(mp3File.string().c_str());
  return mp3_ != nullptr;
}

bool SdlAudioDevice::ReleaseMp3() {
  if (!mp3_) return true;
  // StopMp3 halts only when the MP3 is the current piece, so a playing MIDI goes on.
  StopMp3();
  Mix_FreeMusic(mp3_);
  mp3_ = nullptr;
  return true;
}

bool SdlAudioDevice::PlayMp3() {
  if (!mp3_) return false;
  // The MP3 resumes only while it is paused and still the current piece; otherwise it starts again
  // from the beginning and plays once.
  if (mp3State_ == Mp3State::Paused && playing_ == Playing::Mp3) {
    Mix_ResumeMusic();
  } else if (Mix_PlayMusic(mp3_, 0) != 0) {
    return false;
  }
  playing_ = Playing::Mp3;
  mp3State_ = Mp3State::Playing;
  UpdateMusicGain();
  return true;
}

void SdlAudioDevice::PauseMp3() {
  if (playing_ != Playing::Mp3 || mp3State_ != Mp3State::Playing) return;
  Mix_PauseMusic();
  mp3State_ = Mp3State::Paused;
}

void SdlAudioDevice::StopMp3() {
  if (playing_ != Playing::Mp3) return;
  Mix_HaltMusic();
  Mix_ResumeMusic();  // a paused stream must not stay paused for the next piece
  playing_ = Playing::None;
  mp3State_ = Mp3State::Stopped;
}

bool SdlAudioDevice::Mp3Finished() {
  // True only when a playing MP3 has run out; a stopped or paused one never counts as finished.
  return playing_ == Playing::Mp3 && mp3State_ == Mp3State::Playing && !Mix_PlayingMusic();
}

void SdlAudioDevice::SetMp3Volume(int32_t millibels) {
  mp3Volume_ = millibels;
  UpdateMusicGain();
}

void SdlAudioDevice::SetMp3Balance(int32_t balance) {
  mp3Balance_ = balance;
  UpdateMusicGain();
}

}  // namespace kal
