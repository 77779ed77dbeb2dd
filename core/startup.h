#pragma once
// The start-up sequence behind the loading window, in its fixed order. Each step runs
// with errors ignored; the calls into other subsystems go through StartupHooks().
#include <filesystem>
#include <string>

namespace kal {

inline constexpr int kVersionMajor = 0;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 6;

// Runs steps 1 to 29 and leaves RunFlag set; the caller then runs the main loop.
void RunStartupSequence();
// The whole run: start-up, the main loop while RunFlag holds, then ShutdownClient.
void RunClient();

// Short name of the running Windows version: there is none here.
std::string GetWindowsVersionName();
// "v0.5 Build: 6".
std::string VersionLabelText();

// Where the program folder is remembered for other tools: $XDG_CONFIG_HOME/kalvoria/
// client.ini ($HOME/.config when unset). Nothing in the client reads it back.
std::filesystem::path UserSettingsFile();
void StoreProgramFolder(const std::filesystem::path& folder);

}  // namespace kal
