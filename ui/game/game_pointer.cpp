/*
 * Draws the game window's own animated pointer. On the first draw, Load reads the cursor file,
 * turns each decoded frame into a blended SDL texture and records the start tick. On later frames,
 * DrawGamePointer picks the frame for the elapsed time and draws it with its hot spot on the
 * mouse, hiding the toolkit's arrow. All state lives in one file-scope GamePointer; its tried flag
 * limits loading to once, until ReleaseGamePointer resets the whole struct.
 */
#include "ui/game/game_pointer.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "core/clock.h"
#include "core/views/main_window_view.h"
#include "core/error_log.h"
#include "core/paths.h"
#include "resources/animated_cursor.h"
#include "ui/ui_frame.h"
#include "platform/sdl/game_window.h"

namespace kal {
namespace {

constexpr const char* kPointerFile = "\\Recursos\\Cursor.ani";
// The largest file accepted: 4 << 20 bytes, which is 4 MiB.
constexpr size_t kMostBytes = 4 << 20;

struct GamePointer {
  // Set before any attempt, so a missing or broken file is not tried again on every frame.
  bool tried = false;
  AnimatedCursor cursor;
  // Kept in the same order as cursor.frames, so a frame's index in frames is also its texture's
  // index.
  std::vector<SDL_Texture*> textures;  // one per frame
  uint32_t startTick = 0;
};
GamePointer pointer;

SDL_Texture* FrameTexture(SDL_Renderer* renderer, const IconImage& frame) {
  // The surface only borrows the frame's pixels, in rows of width * 4 bytes. It is freed as soon
  // as the texture has been made from it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba.data()), frame.width,
                                                            frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void Load() {
  pointer.tried = true;
  SDL_Renderer* renderer = UiWindow() ? UiWindow()->Renderer() : nullptr;
  const std::filesystem::path file = ResolvePath(kPointerFile);
  std::error_code ec;
  if (!renderer || !std::filesystem::is_regular_file(file, ec)) return;
  const std::optional<std::string> bytes = ReadFileBytes(file, kMostBytes);
  // A failed read leaves the cursor empty, which then fails the completeness check below.
  pointer.cursor = bytes ? DecodeAnimatedCursor(*bytes) : AnimatedCursor{};
  for (const IconImage& frame : pointer.cursor.frames) pointer.textures.push_back(FrameTexture(renderer, frame));
  bool complete = !pointer.cursor.Empty();
  // A single frame whose texture could not be made makes the whole cursor unusable.
  for (SDL_Texture* texture : pointer.textures) complete = complete && texture;
  if (!complete) {
    // Releasing resets tried as well. Setting it again keeps a damaged file from being read and
    // logged on every frame.
    ReleaseGamePointer();
    pointer.tried = true;
    WriteErrorLog("El puntero \"Recursos\\Cursor.ani\" est\xC3\xA1 da\xC3\xB1" "ado; se usa la flecha del sistema.");
    return;
  }
  pointer.startTick = GetTickCount();
}

// A thin white cross with a dark rim, so it shows on light and dark ground alike.
void DrawCrosshair(ImVec2 at) {
  constexpr float kArm = 10.0f;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  // Flooring and adding 0.5 puts the lines on pixel centres, so the 1-pixel white line stays
  // sharp.
  const ImVec2 c(std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f);
  // The black 3-pixel pass is drawn first, so the white 1-pixel pass lies on top of it with a dark
  // rim on each side.
  for (const auto& [colour, width] : {std::pair{IM_COL32(0, 0, 0, 255), 3.0f}, std::pair{IM_COL32(255, 255, 255, 255), 1.0f}}) {
    draw->AddLine(ImVec2(c.x - kArm, c.y), ImVec2(c.x + kArm + 1, c.y), colour, width);
    draw->AddLine(ImVec2(c.x, c.y - kArm), ImVec2(c.x, c.y + kArm + 1), colour, width);
  }
}

}  // namespace

void DrawGamePointer() {
  if (!pointer.tried) Load();
  // The pointer is drawn only where the toolkit would show its arrow. A hand or text pointer asked
  // for by another control wins.
  if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows) || ImGui::GetMouseCursor() != ImGuiMouseCursor_Arrow)
    return;
  if (MainView().CrosshairPointer) {  // the server waits for a click on a target
    ImGui::SetMouseCursor(ImGuiMouseCursor_None);
    DrawCrosshair(ImGui::GetIO().MousePos);
    return;
  }
  if (pointer.cursor.Empty()) return;
  const IconImage& frame = pointer.cursor.FrameAt(GetTickCount() - pointer.startTick);
  // FrameAt returns a reference into frames, so its distance from the start of the array is the
  // index of the matching texture.
  const size_t index = static_cast<size_t>(&frame - pointer.cursor.frames.data());
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // The hot spot lands on the mouse. With hot spot (3, 5) and the mouse at (100, 200), the
  // picture's top-left corner is (97, 195).
  const ImVec2 min(mouse.x - float(frame.hotX), mouse.y - float(frame.hotY));
  ImGui::GetForegroundDrawList()->AddImage(pointer.textures[index], min,
                                           ImVec2(min.x + float(frame.width), min.y + float(frame.height)));
}

void ReleaseGamePointer() {
  for (SDL_Texture* texture : pointer.textures)
    if (texture) SDL_DestroyTexture(texture);
  // Resetting the whole struct clears tried too, so the next DrawGamePointer loads the file again.
  pointer = GamePointer{};
}

}  // namespace kal
