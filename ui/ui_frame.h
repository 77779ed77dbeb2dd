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
// Runs once the whole frame is drawn, just before it is presented (screenshots read the
// window's pixels there).
void SetBeforePresent(std::function<void()> hook);

// Draws and presents one frame of forms and boxes. `frameDrawn`: the engine already
// drew the game view into the back buffer, so it is not cleared.
void DrawUiFrame(bool frameDrawn);
// The main loop's last step: events, then the frame.
void ProcessWindowEvents(bool frameDrawn);

}  // namespace kal
