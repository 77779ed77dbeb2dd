#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The sound folder "WAV": footsteps, interface sounds, the camp fire, fights and spells.
void WriteSoundEffects(const OutputFolder& out);

}  // namespace kal::data
