/*
 * Owns the single event pump and the window the forms draw into, and runs each pass as take
 * events, draw, present. Nothing is drawn while the window is minimised.
 */
#include "ui/ui_frame.h"

#include <imgui.h>

#include <utility>

#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "ui/form_views.h"
#include "ui/ui_dialog_views.h"
#include "ui/ui_event_pump.h"
#include "game/game_keys.h"

namespace kal {
namespace {

GameWindow* uiWindow = nullptr;
std::function<void()> beforeUiFrame;

EventPump& Pump() {
  static EventPump pump;
  return pump;
}

void TakeEventsDrawAndPresent(uint32_t waitMs, bool frameDrawn) {
  TakeWindowEvents(waitMs);
  if (!UiWindowMinimised() && DrawUiFrame(frameDrawn)) PresentUiFrame();
}

}  // namespace

void SetUiWindow(GameWindow* window) { uiWindow = window; }
GameWindow* UiWindow() { return uiWindow; }
void SetBeforeUiFrame(std::function<void()> hook) { beforeUiFrame = std::move(hook); }

size_t TakeWindowEvents(uint32_t waitMs) { return Pump().Pump(waitMs); }
bool UiWindowMinimised() { return uiWindow && uiWindow->Minimised(); }
bool UiInputInjected() { return static_cast<bool>(beforeUiFrame); }

bool DrawUiFrame(bool frameDrawn) {
  if (!uiWindow || !uiWindow->Renderer() || !ImGuiReady()) return false;
  SDL_Renderer* renderer = uiWindow->Renderer();
  // The engine's frame stays underneath the forms; without one the window is cleared to black.
  if (!frameDrawn) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  PrepareImGuiFrame(renderer);
  // The hook runs after the backend's new-frame work, so a pointer it places is the one this frame
  // sees.
  if (beforeUiFrame) beforeUiFrame();
  ImGui::NewFrame();
  DrawForms();
  DrawDialogBoxes();
  // This is read after this frame's widgets, so the game keys know whether a focused field is
  // taking typing.
  GameKeys().SetTextInputActive(ImGui::GetIO().WantTextInput);
  RenderImGuiFrame();
  return true;
}

void PresentUiFrame() {
  if (uiWindow && uiWindow->Renderer()) SDL_RenderPresent(uiWindow->Renderer());
}

// With no game frame drawn, the pass waits up to kIdleWaitMs (12 ms) for an event instead of
// spinning.
void ProcessWindowEvents(bool frameDrawn) { TakeEventsDrawAndPresent(frameDrawn ? 0 : kIdleWaitMs, frameDrawn); }
void RepaintWindows() { TakeEventsDrawAndPresent(0, false); }

}  // namespace kal
