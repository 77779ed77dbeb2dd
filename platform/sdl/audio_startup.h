#pragma once
// Puts audio into the start-up and shutdown sequences: the device opens (or the client runs
// silently), clsAudio starts with the sound and music folders of the start-up settings and
// the switches of the client options, and the start-up tune plays.
namespace kal {

void InstallAudioHooks();

}  // namespace kal
