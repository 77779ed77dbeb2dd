#pragma once
// The window-event step of the main loop: take the events, draw every shown form and
// the pending box over whatever the engine drew, present. When the pass drew no game
// frame the step waits briefly for events instead of spinning.
#include <cstdint>
#include <functional>

namespace kal {

class GameWindow;

inline constexpr uint32_t kIdleWaitMs = 12;

void SetUiWindow(GameWindow* window);
GameWindow* UiWindow();

// Runs between the backend's new-frame work and ImGui::NewFrame (tests place the mouse).
void SetBeforeUiFrame(std::function<void()> hook);

// Takes the pending events, waiting briefly for them when no game frame was drawn; false
// while the window is minimised (nothing is drawn then).
bool TakeWindowEvents(bool frameDrawn);
// Draws one frame of forms and boxes, not yet presented (a screenshot reads it between
// the two); false when there is no window to draw into. `frameDrawn`: the engine already
// drew the game view, so the window is not cleared.
bool DrawUiFrame(bool frameDrawn);
void PresentUiFrame();
// Events, then the frame drawn and presented: the repaints of start-up.
void ProcessWindowEvents(bool frameDrawn);

}  // namespace kal
