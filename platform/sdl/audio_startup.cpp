/*
 * Opens the SDL device and hands it to the audio system along with the sound and music folders, or
 * hands over null when no output opens, then applies the three on/off switches; ReleaseAudio
 * releases the audio system before closing the device.
 */
#include "platform/sdl/audio_startup.h"

#include <string>

#include "audio/audio.h"
#include "core/paths.h"
#include "core/settings_files.h"
#include "platform/sdl/audio_device_sdl.h"

namespace kal {

void StartAudio() {
  const StartupSettings& folders = Settings().startup.settings;
  IAudioDevice* device = SdlAudio().Open() ? &SdlAudio() : nullptr;
  Audio().Initialize(device, ResolvePath("\\" + folders.SoundFolder + "\\"),
                     ResolvePath("\\" + folders.MusicFolder + "\\"));
  const ClientOptions& options = Settings().options;
  Audio().MusicActivated(!options.MusicOff);
  Audio().SoundActivated(!options.SoundOff);
  Audio().SoundEffectsActivated(!options.EffectsOff);
}

void ReleaseAudio() {
  Audio().Release();
  SdlAudio().Close();
}

}  // namespace kal
