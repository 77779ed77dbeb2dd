// kalvoria-data OUT_DIR [--preview DIR]: writes the demo program folder (graphics archive,
// index files, maps, name tables, sounds, music and window pictures). Every run writes the
// same bytes.
#include <exception>
#include <iostream>
#include <string>

#include "tools/data/art.h"
#include "tools/data/dialog_window_pictures.h"
#include "tools/data/event_pictures.h"
#include "tools/data/clan_pictures.h"
#include "tools/data/graphics_archive.h"
#include "tools/data/init_files.h"
#include "tools/data/map_preview.h"
#include "tools/data/music_files.h"
#include "tools/data/output_folder.h"
#include "tools/data/social_pictures.h"
#include "tools/data/staff_pictures.h"
#include "tools/data/sound_effects.h"
#include "tools/data/trade_window_pictures.h"
#include "tools/data/user_trade_pictures.h"
#include "tools/data/window_pictures.h"
#include "tools/data/world_map_picture.h"
#include "tools/data/world_maps.h"

namespace {

// The town map is built once and drawn three times. The second view passes `inside` as true, so
// layer 4 is left out. Each view is 32 pixels per tile, so the 40 by 30 tile town view becomes a
// 1280 by 960 bitmap.
void WritePreviews(const kal::data::DemoArt& art, const kal::data::OutputFolder& dir) {
  using namespace kal::data;
  const kal::MapTileGrid town = BuildTownMap(art);
  dir.Write("town.bmp", EncodeBmp(RenderMapPreview(art, town, 30, 30, 40, 30, false)));
  dir.Write("town_inside.bmp", EncodeBmp(RenderMapPreview(art, town, 24, 30, 20, 14, true)));
  dir.Write("harbour.bmp", EncodeBmp(RenderMapPreview(art, town, 35, 70, 30, 25, false)));
  dir.Write("forest.bmp", EncodeBmp(RenderMapPreview(art, BuildForestMap(art), 10, 15, 75, 65, false)));
  dir.Write("cave.bmp", EncodeBmp(RenderMapPreview(art, BuildCaveMap(art), 20, 20, 60, 75, false)));
  dir.Write("characters.bmp", EncodeBmp(CharacterSheetPreview(art)));
}

}  // namespace

int main(int argc, char** argv) {
  // An option in the folder's place would otherwise become a folder named after it.
  const std::string usage = "uso: kalvoria-data CARPETA_DE_SALIDA [--preview CARPETA]\n";
  // Help is shown only when it is the sole argument. "--help" anywhere else falls through to the
  // shape check and fails.
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << usage;
    return 0;
  }
  // Two shapes are accepted: one folder, or a folder followed by "--preview" and a second folder.
  // The first argument may not start with '-', so "kalvoria-data -x" prints the usage and returns
  // 2.
  const bool wellFormed = (argc == 2 || (argc == 4 && std::string(argv[2]) == "--preview")) &&
                          argv[1][0] != '-';
  if (!wellFormed) {
    std::cerr << usage;
    return 2;
  }
  try {
    using namespace kal::data;
    const OutputFolder out{std::filesystem::path(argv[1])};
    // The art is drawn once and shared by every writer, so all files refer to the same graphic
    // numbers.
    const DemoArt art = DrawDemoArt();
    // Previews are written before the program folder, so they are on disk even if a later writer
    // throws.
    if (argc == 4) WritePreviews(art, OutputFolder{std::filesystem::path(argv[3])});
    WriteGraphicsArchive(art, out);
    WriteInitFiles(art, out);
    WriteMaps(art, out);
    WriteSoundEffects(out);
    WriteMusic(out);
    WriteWindowPictures(art, out);
    WriteSocialPictures(out);
    WriteStaffPictures(out);
    WriteEventPictures(out);
    WriteWorldMapPicture(art, out);
    WriteTradeWindowPictures(out);
    WriteUserTradePictures(out);
    WriteDialogWindowPictures(out);
    WriteClanPictures(out);
  } catch (const std::exception& e) {
    std::cerr << "kalvoria-data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
