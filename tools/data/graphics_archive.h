#pragma once
#include "tools/data/art.h"
#include "tools/data/output_folder.h"

namespace kal::data {

// Packs every bitmap of the art into "RECURSOS/Graficos.MO" with the default archive key.
void WriteGraphicsArchive(const DemoArt& art, const OutputFolder& out);

}  // namespace kal::data
