#pragma once
// State that lives for the whole process, across connections and game sessions.
#include <cstdint>
#include <string>

namespace kal {

struct ProcessState {
  bool RunFlag = false;             // the main loop runs while set
  bool CloseRequested = false;      // closed by the player or a signal: start-up stops too
  bool NoResolutionChange = false;  // windowed: never change the display mode
  bool ReportFrameTimes = false;    // "--frame-times" (core/frame_times.h)
  uint8_t FullScreenColorDepth = 32;
  int16_t CurrentMap = 0;
  std::string TipsEnabled = "0";    // "1" or "0"
  bool FirstLoginPending = false;
  bool ShowFpsLabel = false;
  float RoofAlpha = 255.0f;         // opacity of roofs, faded by the main loop
};

ProcessState& Process();

}  // namespace kal
