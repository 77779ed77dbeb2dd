#pragma once
// Pictures for the art's authors: a map drawn the way the client layers it, and a sheet
// of the characters, written by `kalvoria-data OUT_DIR --preview DIR`.
#include "engine/map.h"
#include "tools/data/art.h"

namespace kal::data {

// Tiles (x0..x0+w-1, y0..y0+h-1); roofs drawn unless `inside`.
Image RenderMapPreview(const DemoArt& art, const MapTileGrid& map, int x0, int y0, int w, int h, bool inside);
Image CharacterSheetPreview(const DemoArt& art);

}  // namespace kal::data
