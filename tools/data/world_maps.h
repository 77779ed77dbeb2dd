#pragma once
#include "engine/map.h"
#include "tools/data/art.h"
#include "tools/data/output_folder.h"

namespace kal::data {

// The town, the forest and the cave, in the map-file format.
MapTileGrid BuildTownMap(const DemoArt& art);
MapTileGrid BuildForestMap(const DemoArt& art);
MapTileGrid BuildCaveMap(const DemoArt& art);
void WriteMaps(const DemoArt& art, const OutputFolder& out);

}  // namespace kal::data
