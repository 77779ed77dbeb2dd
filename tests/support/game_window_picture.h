#pragma once
// The game window of a real X display as the player sees it: kept as a PNG under the
// build's artifacts for a person to look at, and read back for the test to check (ImageMagick
// takes the window, SDL reads the picture; empty without ImageMagick).
#include <SDL.h>

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/picture_checks.h"
#include "support/virtual_display.h"

namespace kal::test {

// A BMP file as a picture (empty when it cannot be read).
inline Picture ReadBmpPicture(const std::filesystem::path& file) {
  SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
  if (!loaded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return {};
  Picture picture{argb->w, argb->h, {}};
  picture.px.reserve(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    picture.px.insert(picture.px.end(), row, row + argb->w);
  }
  SDL_FreeSurface(argb);
  return picture;
}

// `crop` ("WxH+X+Y", or empty for the whole window) is what the test checks and keeps.
inline Picture KeepGameWindowPicture(const std::string& display, const std::string& name,
                                     const std::string& crop = "") {
  if (!OnPath("import") || !OnPath("convert")) return {};
  const std::filesystem::path shot = std::filesystem::path(KAL_BINARY_DIR) / "artifacts" / name;
  std::filesystem::create_directories(shot.parent_path());
  std::vector<std::string> take{"import", "-window", "Kalvoria MO"};
  if (!crop.empty()) take.insert(take.end(), {"-crop", crop, "+repage"});
  take.push_back(shot.string());
  ChildProcess import(take, {{"DISPLAY", display}});
  if (import.Wait() != 0) return {};
  const std::filesystem::path bmp = shot.parent_path() / (shot.stem().string() + ".check.bmp");
  ChildProcess convert({"convert", shot.string(), "BMP3:" + bmp.string()}, {});
  const Picture picture = convert.Wait() == 0 ? ReadBmpPicture(bmp) : Picture{};
  std::filesystem::remove(bmp);
  return picture;
}

}  // namespace kal::test
