/*
 * Loads and saves the client's settings records through the one SettingsState returned by
 * Settings(). Each loader reads a file through ResolvePath with a 16 MiB cap, decodes it with the
 * record codecs and stores the result; the INI switches come from kConfigIniFile instead. Each
 * saver encodes its record from that same state and lays it over the start of its file, which is
 * then replaced in one atomic write.
 */
#include "core/settings_files.h"

#include <filesystem>
#include <system_error>

#include "core/atomic_file.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/process_state.h"

namespace kal {
namespace {

// Far above anything the records can hold (six texts of at most 64 KiB); larger files
// are read in part and never rewritten.
constexpr size_t kRecordFileMaxBytes = 16 * 1024 * 1024;

std::optional<std::string> ReadRecordFile(const char* gamePath) {
  return ReadFileBytes(ResolvePath(gamePath), kRecordFileMaxBytes);
}

// Writing "at the start" of a file keeps whatever lies beyond the new bytes.
bool OverwriteFileStart(const char* gamePath, const std::string& head) {
  const std::filesystem::path file = ResolvePath(gamePath);
  if (file.empty()) return false;
  bool truncated = false;
  std::string bytes = ReadFileBytes(file, kRecordFileMaxBytes, &truncated).value_or(std::string{});
  // A file over the cap was read only in part, and writing it back would drop the rest, so the
  // save fails instead.
  if (truncated) return false;
  // For example, a 300-byte Config.con gets its first 267 bytes replaced and keeps bytes 267 to
  // 299. A missing file reads as empty, grows to the size of the head and is written with just
  // those bytes.
  if (bytes.size() < head.size()) bytes.resize(head.size());
  bytes.replace(0, head.size(), head);
  return WriteFileAtomically(file, bytes);
}

}  // namespace

SettingsState& Settings() {
  static SettingsState state;
  return state;
}

void LoadWalkClickSettings() {
  const std::filesystem::path ini = ResolvePath(kConfigIniFile);
  Settings().walkClick.NoWalkWhileTalking = ReadIniValue(ini, "CONFIG", "NOTWALK") == "1";
  Settings().walkClick.RightClickShowsProfile = ReadIniValue(ini, "CONFIG", "CLICDERECHO") == "1";
  Settings().alphaBlending = ReadIniValue(ini, "CONFIG", kAlphaBlendingKey) == "1";
}

bool LoadStartupSettings() {
  const auto bytes = ReadRecordFile(kStartupSettingsFile);
  if (!bytes) return false;
  Settings().startup = DecodeStartupFile(*bytes);
  return true;
}

bool LoadDisplayConfig() {
  const auto bytes = ReadRecordFile(kDisplayConfigFile);
  if (!bytes) return false;
  Settings().display = DecodeDisplayFile(*bytes);
  return true;
}

void LoadClientOptions() {
  ClientOptions& options = Settings().options;
  if (const auto bytes = ReadRecordFile(kClientOptionsFile)) {
    options = DecodeClientOptions(*bytes);
  } else {
    options = ClientOptions{};
    options.DynamicSurfaces = true;
  }
  // Copied before HideNews is inverted, from the file's value or the default.
  Process().NoResolutionChange = options.NoResolutionChange;
  // The name is fixed, whatever the options file holds.
  Settings().graphicsIndexFile = "Graficos.ind";
  options.HideNews = !options.HideNews;
}

bool SaveDisplayConfig() { return OverwriteFileStart(kDisplayConfigFile, EncodeDisplayFile(Settings().display)); }

bool SaveStartupSettings() {
  return OverwriteFileStart(kStartupSettingsFile, EncodeStartupFile(Settings().startup));
}

bool SaveClientOptions(const LiveOptionValues& live) {
  ClientOptions& options = Settings().options;
  // The live values are written into the shared options too, so they remain in memory after the
  // save.
  options.MusicOff = !live.musicOn;
  options.SoundOff = !live.soundsOn;
  options.EffectsOff = !live.effectsOn;
  // Turns the in-memory meaning back into the file's meaning just for encoding.
  options.HideNews = !options.HideNews;
  options.GuildConsoleOff = !live.guildDialogActive;
  options.GuildConsoleLines = live.guildDialogLines;
  const std::string bytes = EncodeClientOptions(options);
  // Memory keeps its meaning (news shown) whatever happens to the file.
  options.HideNews = !options.HideNews;
  return OverwriteFileStart(kClientOptionsFile, bytes);
}

}  // namespace kal
