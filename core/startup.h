#pragma once
// The headless pieces of start-up: the version caption, the colour depth, where the
// program folder is remembered. The sequence itself is the client assembly's
// (client/client_startup.cpp).
#include <cstdint>
#include <filesystem>
#include <string>

namespace kal {

inline constexpr int kVersionMajor = 0;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 6;

// Short name of the running Windows version: there is none here.
std::string GetWindowsVersionName();
// Bits per pixel for a display-mode change: 16 on "W 7" and "W XP", else 32.
uint8_t FullScreenColorDepthFor(const std::string& windowsVersion);
// "v0.5 Build: 6".
std::string VersionLabelText();

// Where the program folder is remembered for other tools: $XDG_CONFIG_HOME/kalvoria/
// client.ini ($HOME/.config when unset). Nothing in the client reads it back.
std::filesystem::path UserSettingsFile();
void StoreProgramFolder(const std::filesystem::path& folder);

}  // namespace kal
