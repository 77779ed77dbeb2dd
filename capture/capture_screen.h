#pragma once
// Screenshots: the game window's picture saved as "\Screenshots\DD-MM-YYYY hh-mm-ss.jpg"
// (" (2)", " (3)"... before the extension for more within the same second).
#include <ctime>
#include <functional>
#include <string>

#include "capture/screen_picture.h"

namespace kal {

inline constexpr int kScreenshotQuality = 90;

// The platform's picture source; without one a capture reports an invalid picture.
void SetScreenGrabber(ScreenGrabber grabber);

// Local date and time of a capture; nullptr restores the system's.
using LocalTimeSource = std::function<std::tm()>;
void SetCaptureTimeSource(LocalTimeSource source);

std::string ScreenshotFileName(const std::tm& when);

// Grabs, saves and reports on the main console. Never throws: a failure becomes one
// console line "<number>-<description>".
void CaptureScreen();

}  // namespace kal
