#pragma once
// The picture the engine draws for a map and a standing position, drawn in this process on
// SDL's software renderer from the same demo world the client reads: what the real
// client's map view must show, but for its characters and their names.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/paths.h"
#include "core/session_state.h"
#include "core/settings_builtin_values.h"
#include "engine/archive_bitmaps.h"
#include "engine/byte_reader.h"
#include "engine/grh_index_file.h"
#include "engine/map.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "resources/archive_key.h"
#include "support/picture_checks.h"
#include "support/software_window.h"

namespace kal::test {

inline Picture EngineViewOf(const std::filesystem::path& world, int mapNumber, int x, int y) {
  SoftwareWindow window;
  if (!window.Open()) return {};
  SetProgramFolder(world);
  SetArchiveKey(kDefaultArchivePassPhrase, ResourceKind::Graphics);
  if (!LoadGrhInfo(world / "INIT/Graficos.ind")) return {};
  if (!StartEngine(*window.device, std::make_unique<clsSurfaceManDyn>(ArchiveBitmapByNumber(world / "RECURSOS"))))
    return {};
  Picture picture;
  std::vector<uint8_t> map;  // the engine's start clears the map, so it is read after
  const auto file = world / "RECURSOS/MAPAS" / ("Mapa" + std::to_string(mapNumber) + ".map");
  if (ReadWholeFile(file, map) && LoadMapFromBytes(map)) {
    Engine().Surfaces->Initialize(window.device.get(), false, "", 64);
    Engine().FrameElapsedMs = 0;
    Session().UserPosition = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    window.device->SetTarget(Engine().BackBuffer);
    DrawWorld(x, y, 0, 0);
    CopyViewToWindow();
    SDL_RenderFlush(window.renderer);
    const auto* px = static_cast<const uint32_t*>(window.surface->pixels);
    picture = {800, 600, std::vector<uint32_t>(px, px + 800 * 600)};
  }
  StopEngine();
  return picture;
}

}  // namespace kal::test
