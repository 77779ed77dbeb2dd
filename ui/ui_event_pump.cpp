/*
 * Drains the window system's events into one batch per pass, held-over events first, and gives
 * each to ImGui and the game keys through Handle. A quick tap has its release held to the next
 * pass. After Tab, Enter or Escape, typing is held while settlingPumps_ counts down. Held events
 * keep their order because they lead the next batch.
 */
#include "ui/ui_event_pump.h"

#include <algorithm>

#include "core/forms.h"
#include "core/shutdown_question.h"
#include "platform/sdl/imgui_layer.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/virtual_keys.h"
#include "game/game_keys.h"

namespace kal {
namespace {

bool IsKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
}

// One frame lets the windows act on Tab, Enter or Escape before the next typing reaches them.
constexpr int kSettlingPumps = 1;

bool MovesTheKeyboard(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
}

// Text and presses, and the releases of presses held back with them.
bool IsTyping(const SDL_Event& event, const std::vector<SDL_Scancode>& heldPresses) {
  // Every key press counts, not only printable ones, so a Tab or Enter typed next waits too.
  if (event.type == SDL_TEXTINPUT || event.type == SDL_KEYDOWN) return true;
  return event.type == SDL_KEYUP &&
         std::find(heldPresses.begin(), heldPresses.end(), event.key.keysym.scancode) != heldPresses.end();
}

// The window manager's close: while in game it asks first, as the close control does.
void WindowCloseRequested() {
  if (Forms().IsVisible(FormId::frmMain)) AskToCloseClient();
  else RequestClose();
}

void SetMainWindowMinimised(bool minimised) {
  if (Forms().IsLoaded(FormId::frmMain)) Forms().Get(FormId::frmMain).minimised = minimised;
}

}  // namespace

size_t EventPump::Pump(uint32_t waitMs) {
  std::vector<SDL_Event> batch;
  // The held-over events go first so they stay ahead of anything newer, and the pump may block
  // waiting only when none were held over.
  batch.swap(heldOver_);
  SDL_Event event;
  if (batch.empty() && waitMs > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(waitMs)))
    batch.push_back(event);
  while (SDL_PollEvent(&event)) batch.push_back(event);

  std::vector<SDL_Scancode> pressed;
  std::vector<SDL_Scancode> deferred;
  std::vector<SDL_Scancode> typingHeld;
  // This is decided once per pass, and a pass that starts settling holds typing for its whole
  // batch. Trace: Tab and A arrive in one batch, so Tab is handled and A is held. The next pass
  // counts 1 down to 0 and holds A again, and the pass after hands it on.
  bool settling = settlingPumps_ > 0;
  if (settling) --settlingPumps_;
  for (const SDL_Event& e : batch) {
    if (settling && IsTyping(e, typingHeld)) {
      if (e.type == SDL_KEYDOWN) typingHeld.push_back(e.key.keysym.scancode);
      heldOver_.push_back(e);
      continue;
    }
    if (IsKey(e)) {
      const SDL_Scancode code = e.key.keysym.scancode;
      // Once one release of a scancode is held, its later events in the batch are held too, so a
      // second press never overtakes that release.
      const bool isDeferred = std::find(deferred.begin(), deferred.end(), code) != deferred.end();
      const bool pressedNow = std::find(pressed.begin(), pressed.end(), code) != pressed.end();
      if (isDeferred || (e.type == SDL_KEYUP && pressedNow)) {
        if (!isDeferred) deferred.push_back(code);
        heldOver_.push_back(e);
        continue;
      }
      if (e.type == SDL_KEYDOWN) pressed.push_back(code);
    }
    Handle(e);
    // Typing later in this same batch is held as well, and the counter carries the hold into the
    // next pass.
    if (MovesTheKeyboard(e)) {
      settling = true;
      settlingPumps_ = kSettlingPumps;
    }
  }
  if (QuitSignalled()) RequestClose();
  return batch.size();
}

void EventPump::Handle(const SDL_Event& event) {
  if (ImGuiReady()) ImGuiProcessEvent(event);
  switch (event.type) {
    case SDL_QUIT:
      WindowCloseRequested();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) WindowCloseRequested();
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMainWindowMinimised(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetMainWindowMinimised(false);
      // Keys still down when focus goes would never get their release, so all are let go.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) GameKeys().ReleaseAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int vk = SdlKeyToVirtualKey(event.key.keysym.sym);
      const bool down = event.type == SDL_KEYDOWN;
      GameKeys().SetKeyDown(vk, down);
      DispatchGameKey(vk, down);
      break;
    }
    default:
      break;
  }
}

}  // namespace kal
