/*
 * Provides small start-up helpers that need no window: the version caption, the colour depth for a
 * mode change, and where the program folder is written for other tools.
 */
#include "core/startup.h"

#include <cstdlib>

#include "core/atomic_file.h"

namespace kal {

std::string GetWindowsVersionName() { return {}; }

uint8_t FullScreenColorDepthFor(const std::string& windowsVersion) {
  return windowsVersion == "W 7" || windowsVersion == "W XP" ? 16 : 32;
}

std::string VersionLabelText() {
  return "v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         " Build: " + std::to_string(kVersionRevision);
}

std::filesystem::path UserSettingsFile() {
  std::filesystem::path base;
  // Only an absolute XDG_CONFIG_HOME is used, and a relative one falls back to HOME. With neither,
  // the path is empty and StoreProgramFolder writes nothing.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "kalvoria" / "client.ini";
}

void StoreProgramFolder(const std::filesystem::path& folder) {
  const std::filesystem::path file = UserSettingsFile();
  if (file.empty()) return;
  // Appending an empty component adds a trailing separator, so "/opt/kal" is stored as
  // "/opt/kal/".
  WriteFileAtomically(file, "[Init]\r\nPath=" + (folder / "").string() + "\r\n");
}

}  // namespace kal
