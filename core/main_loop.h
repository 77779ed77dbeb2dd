#pragma once
// The headless rules of the main-loop pass; the pass itself is the client assembly's
// (client/client_frame.cpp).
#include <cstdint>

namespace kal {

inline constexpr uint32_t kFrameRateLabelMs = 1000;

// The game window is drawn only while it is shown and not minimised.
bool MainWindowDrawable();
// Roof opacity one pass later: fades out under a roof, back in outside, by 3 a pass.
float FadeRoof(float alpha, bool underRoof);

// The frame-rate label is written at most once a second: true (and the second restarted)
// when a second has passed since the last time.
void MarkFrameRateUpdate();
bool FrameRateUpdateDue();

// True when a window was shown, hidden or minimised since the last call: the windows
// must be drawn again although no event came.
bool ShownFormsChanged();

}  // namespace kal
