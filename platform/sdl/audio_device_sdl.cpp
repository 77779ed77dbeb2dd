// Output stream and effect voices of the SDL audio device.
#include "platform/sdl/audio_device_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "audio/gain.h"

namespace kal {
namespace {

// The rate asked of SDL_mixer; the device may give another, which Open reads back.
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
// The size cap is checked before SDL_LoadWAV reads the file.
constexpr uintmax_t kMaxWaveBytes = 64u << 20;  // an effect is a short sound

// Decodes a wave file to interleaved float stereo at its own rate.
bool DecodeWave(const std::filesystem::path& file, std::vector<float>& frames, int32_t& rate) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0 || size > kMaxWaveBytes) return false;

  SDL_AudioSpec wave{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // SDL_LoadWAV allocates data; every path after this point reaches SDL_FreeWAV.
  if (!SDL_LoadWAV(file.string().c_str(), &wave, &data, &length)) return false;
  SDL_AudioCVT cvt{};
  bool ok = wave.freq > 0 &&
            SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, 2, wave.freq) >= 0;
  if (ok) {
    // SDL converts in place, so the buffer needs len_mult times the input; e.g. 1000 bytes of
    // 16-bit mono become 4000 bytes of float stereo.
    std::vector<Uint8> buffer(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    std::copy(data, data + length, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = int(length);
    ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
    // When no conversion is needed the data is already float stereo, and its length stands.
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    if (ok) {
      // Rounds down to whole stereo frames: 4004 bytes give 1001 floats, of which 1000 are kept.
      frames.assign(bytes / sizeof(float) / 2 * 2, 0.0f);
      std::memcpy(frames.data(), buffer.data(), frames.size() * sizeof(float));
      rate = wave.freq;
    }
  }
  SDL_FreeWAV(data);
  return ok && !frames.empty();
}

}  // namespace

SdlAudioDevice& SdlAudio() {
  // A single device for the process, built on first use and closed by its destructor at exit.
  static SdlAudioDevice device;
  return device;
}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
    // The subsystem is released again, so a later Open starts from scratch.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = kRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  // outRate_ holds the rate actually granted, the one every voice resamples to.
  Mix_QuerySpec(&frequency, &format, &channels);
  outRate_ = frequency;
  // With no channels, the stream reaching the post-mix hook holds only the music.
  Mix_AllocateChannels(0);
  Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
  open_ = true;
  return true;
}

void SdlAudioDevice::Close() {
  if (!open_) return;
  // Unhooked first, so the audio thread stops calling Mix on this object during teardown.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltMusic();
  ReleaseMidi();
  ReleaseMp3();
  Mix_CloseAudio();
  if (musicStarted_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(mutex_);
  // Cleared under the lock because the audio thread reads the voices; Beep rebuilds its tone from
  // empty frames.
  voices_ = {};
  open_ = false;
  musicStarted_ = false;
}

void SdlAudioDevice::SetOutputTap(OutputTap tap) {
  std::lock_guard lock(mutex_);
  tap_ = std::move(tap);
}

// ---- mixing (audio thread) -----------------------------------------------------------

void SDLCALL SdlAudioDevice::PostMix(void* self, Uint8* stream, int len) {
  // len counts bytes, four per 16-bit stereo frame: 4096 bytes give 1024 frames.
  static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

void SdlAudioDevice::Mix(int16_t* stream, int frameCount) {
  std::lock_guard lock(mutex_);
  mixBuffer_.resize(size_t(frameCount) * 2);
  for (int i = 0; i < frameCount; ++i) {
    // The music is scaled to floats in [-1, 1) and given its gains here, because SDL_mixer applies
    // none of them.
    mixBuffer_[2 * i] = stream[2 * i] / 32768.0f * musicGainLeft_;
    mixBuffer_[2 * i + 1] = stream[2 * i + 1] / 32768.0f * musicGainRight_;
  }
  for (size_t v = 0; v < voices_.size(); ++v)
    if (voices_[v].playing) voices_[v].playing = MixVoice(voices_[v], mixBuffer_.data(), frameCount);
  for (size_t i = 0; i < mixBuffer_.size(); ++i)
    stream[i] = int16_t(std::lrint(std::clamp(mixBuffer_[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
  // The tap runs on the audio thread with mutex_ held, so it must not call SetOutputTap or any
  // other method that locks it.
  if (tap_) tap_(stream, frameCount);
}

// Adds one voice with linear interpolation between its frames; false once it has ended.
bool SdlAudioDevice::MixVoice(Voice& voice, float* mix, int frameCount) {
  const size_t count = voice.frames.size() / 2;
  // Source frames per output frame: a 22050 Hz voice on a 44100 Hz output steps 0.5, so each frame
  // is used twice; a new frequency changes the pitch at once.
  const double step = double(voice.frequency) / outRate_;
  for (int i = 0; i < frameCount; ++i) {
    if (voice.cursor >= double(count)) {
      if (!voice.looping) return false;
      // fmod keeps the fraction of the cursor, so a loop stays in phase.
      voice.cursor = std::fmod(voice.cursor, double(count));
    }
    const size_t a = size_t(voice.cursor);
    size_t b = a + 1;
    // At the last frame a loop interpolates toward the first frame, and a one-shot toward the same
    // frame.
    if (b >= count) b = voice.looping ? 0 : a;
    // E.g. cursor 10.25 gives a = 10, b = 11, t = 0.25.
    const float t = float(voice.cursor - double(a));
    const float left = voice.frames[2 * a] + (voice.frames[2 * b] - voice.frames[2 * a]) * t;
    const float right = voice.frames[2 * a + 1] + (voice.frames[2 * b + 1] - voice.frames[2 * a + 1]) * t;
    mix[2 * i] += left * voice.gainLeft;
    mix[2 * i + 1] += right * voice.gainRight;
    voice.cursor += step;
  }
  return true;
}

// ---- effect voices -------------------------------------------------------------------

SdlAudioDevice::Voice* SdlAudioDevice::At(int voice) {
  // Voice 0, the warning tone, is left out, so only Beep reaches it; an index outside 1..30 gives
  // null, and callers then do nothing.
  return voice >= 1 && voice < int(voices_.size()) ? &voices_[size_t(voice)] : nullptr;
}

// A 120 ms tone at 880 Hz that fades out at its end, so that it does not click.
void SdlAudioDevice::Beep() {
  std::lock_guard lock(mutex_);
  if (!open_) return;
  Voice& tone = voices_[0];
  if (tone.frames.empty()) {
    constexpr double kHz = 880.0, kSeconds = 0.12, kLevel = 0.25;
    // 0.12 s at 44100 Hz is 5292 frames.
    const int count = int(outRate_ * kSeconds);
    tone.frames.resize(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
      // Stays 1 until the last 20 ms (882 frames at 44100 Hz), then falls linearly; 441 frames
      // before the end it is 0.5.
      const double fade = std::min(1.0, double(count - i) / (outRate_ * 0.02));
      const float sample = float(kLevel * fade * std::sin(2.0 * 3.14159265358979 * kHz * i / outRate_));
      tone.frames[2 * size_t(i)] = tone.frames[2 * size_t(i) + 1] = sample;
    }
    // A frequency equal to the output rate gives a step of 1.
    tone.fileRate = tone.frequency = outRate_;
  }
  tone.cursor = 0.0;
  tone.looping = false;
  tone.playing = true;
}

bool SdlAudioDevice::LoadVoice(int voice, const std::filesystem::path& waveFile) {
  std::vector<float> frames;
  int32_t rate = 0;
  // The file is decoded before the lock is taken, so the audio thread is never kept waiting on
  // disk.
  const bool decoded = open_ && DecodeWave(waveFile, frames, rate);
  std::lock_guard lock(mutex_);
  Voice* v = At(voice);
  if (!v) return false;
  *v = Voice{};
  if (!decoded) return false;
  v->frames = std::move(frames);
  v->fileRate = rate;
  v->frequency = rate;
  return true;
}

void SdlAudioDevice::PlayVoice(int voice, bool looping) {
  std::lock_guard lock(mutex_);
  // A voice with no frames cannot be started.
  if (Voice* v = At(voice); v && !v->frames.empty()) {
    v->cursor = 0.0;
    v->looping = looping;
    v->playing = true;
  }
}

void SdlAudioDevice::StopVoice(int voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = At(voice)) v->playing = false;
}

VoiceStatus SdlAudioDevice::GetVoiceStatus(int voice) {
  std::lock_guard lock(mutex_);
  const Voice* v = At(voice);
  return v && v->playing ? VoiceStatus::Playing : VoiceStatus::Stopped;
}

int32_t SdlAudioDevice::GetVoiceFrequency(int voice) {
  std::lock_guard lock(mutex_);
  const Voice* v = At(voice);
  return v ? v->frequency : 0;
}

void SdlAudioDevice::SetVoiceFrequency(int voice, int32_t hz) {
  std::lock_guard lock(mutex_);
  if (Voice* v = At(voice)) v->frequency = std::clamp(hz, 100, 200000);
}

void SdlAudioDevice::SetVoiceVolume(int voice, int32_t millibels) {
  std::lock_guard lock(mutex_);
  if (Voice* v = At(voice)) {
    v->volume = millibels;
    // Both setters recompute the gains from the volume and the balance together, so each keeps
    // what the other set.
    const StereoGain g = GainWithBalance(v->volume, v->balance);
    v->gainLeft = g.left;
    v->gainRight = g.right;
  }
}

void SdlAudioDevice::SetVoiceBalance(int voice, int32_t balance) {
  std::lock_guard lock(mutex_);
  if (Voice* v = At(voice)) {
    v->balance = balance;
    const StereoGain g = GainWithBalance(v->volume, v->balance);
    v->gainLeft = g.left;
    v->gainRight = g.right;
  }
}

}  // namespace kal
