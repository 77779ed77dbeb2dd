#pragma once
#include "tools/data/art.h"
#include "tools/data/output_folder.h"

namespace kal::data {

// "RECURSOS/MapaMundo.jpg": the demo world's maps in small, each under its name and placed
// beside the maps it leads to, with a plate for the window's close caption centred 30 pixels
// above the bottom edge.
void WriteWorldMapPicture(const DemoArt& art, const OutputFolder& out);

}  // namespace kal::data
