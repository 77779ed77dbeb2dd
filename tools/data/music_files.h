#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The music folder "MIDI" (one theme per map and "2.mid" for the connect window) and the
// start-up tune "MP3/101.mp3".
void WriteMusic(const OutputFolder& out);

}  // namespace kal::data
