#pragma once
// Audio over the SDL device: started with the folders and switches of the settings, and
// released at shutdown.

namespace kal {

void StartAudio();
void ReleaseAudio();

}  // namespace kal
