#pragma once
// The settings the client keeps in its "\init\" folder, loaded at start-up and saved at
// shutdown. Every write replaces its file atomically. Missing files leave the records at
// their defaults (all zero, except the options' dynamic surfaces when "mo.dat" is
// missing); short files give the bytes that are there and zeros for the rest.
#include <cstdint>
#include <string>

#include "core/settings_records.h"

namespace kal {

inline constexpr const char* kStartupSettingsFile = "\\init\\Inicio.con";
inline constexpr const char* kDisplayConfigFile = "\\Init\\Config.con";
inline constexpr const char* kClientOptionsFile = "\\init\\mo.dat";
inline constexpr const char* kConfigIniFile = "\\INIT\\ConfigKV.DAT";
// The options window's translucency switch, kept beside the walk and click switches.
inline constexpr const char* kAlphaBlendingKey = "ALPHABLENDING";

struct WalkClickSettings {
  bool NoWalkWhileTalking = false;      // "NOTWALK" of section "CONFIG"
  bool RightClickShowsProfile = false;  // "CLICDERECHO" of section "CONFIG"
};

struct SettingsState {
  StartupFile startup;  // with the banner as read, written back unchanged
  DisplayFile display;
  // In memory after LoadClientOptions: HideNews true means the news are shown. The guild
  // chat renderer starts active when GuildConsoleOff is false, with GuildConsoleLines lines.
  ClientOptions options;
  WalkClickSettings walkClick;
  bool alphaBlending = false;  // kAlphaBlendingKey of section "CONFIG"
  std::string graphicsIndexFile;  // named by LoadClientOptions
};

SettingsState& Settings();

// Reads the walk and click switches and the translucency switch from kConfigIniFile; a
// missing file or key means off, and only exactly "1" means on.
void LoadWalkClickSettings();

// Each loads only when its file exists as a regular file; otherwise the record stays as
// it was and the result is false.
bool LoadStartupSettings();
bool LoadDisplayConfig();

// Reads kClientOptionsFile (defaults when missing), copies NoResolutionChange to the
// process state, names the graphics index file and inverts HideNews.
void LoadClientOptions();

// What other modules hold in memory at shutdown and the options file stores.
struct LiveOptionValues {
  bool musicOn = true;
  bool soundsOn = true;
  bool effectsOn = true;
  bool guildDialogActive = true;
  uint8_t guildDialogLines = 0;
};

// Write the banner and record (or the 38 option bytes) over the start of the file; a
// longer existing file keeps its further bytes. False when nothing could be written.
bool SaveStartupSettings();
bool SaveClientOptions(const LiveOptionValues& live);
// The display switches the options window changes (damage numbers, frame pacing).
bool SaveDisplayConfig();

}  // namespace kal
