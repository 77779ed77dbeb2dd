#pragma once
// The window-event step of the main loop: take the events, draw every shown form and
// the pending box over whatever the engine drew, present. When the pass drew no game
// frame the step waits for events instead of spinning.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kal {

class GameWindow;

inline constexpr uint32_t kIdleWaitMs = 12;

void SetUiWindow(GameWindow* window);
GameWindow* UiWindow();

// Runs between the backend's new-frame work and ImGui::NewFrame (tests place the mouse).
void SetBeforeUiFrame(std::function<void()> hook);

// Takes the pending events, waiting up to `waitMs` for the first when none is pending;
// how many were taken.
size_t TakeWindowEvents(uint32_t waitMs);
// Nothing is drawn while the window is minimised.
bool UiWindowMinimised();
// A test places the pointer before every frame: that is input on every pass.
bool UiInputInjected();
// Draws one frame of forms and boxes, not yet presented (a screenshot reads it between
// the two); false when there is no window to draw into. `frameDrawn`: the engine already
// drew the game view, so the window is not cleared.
bool DrawUiFrame(bool frameDrawn);
void PresentUiFrame();
// Events (waiting briefly for them when no game frame was drawn), then the frame drawn
// and presented.
void ProcessWindowEvents(bool frameDrawn);
// The repaints of start-up: the pending events taken without waiting for more, the
// windows drawn and presented.
void RepaintWindows();

}  // namespace kal
