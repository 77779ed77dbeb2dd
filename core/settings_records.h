#pragma once
// The binary settings records and their exact byte layouts:
//   "\init\Inicio.con"  FileBanner + StartupSettings
//   "\Init\Config.con"  FileBanner + DisplayConfig (267 bytes; written back at shutdown)
//   "\init\mo.dat"      ClientOptions (38 bytes)
// Fields keep the names they have in the files. Decoding never fails: missing bytes read
// as zeros (a missing text as empty), so a short or damaged file still gives a record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

// 263 bytes at the start of Inicio.con and Config.con; carried through untouched.
struct FileBanner {
  static constexpr size_t kTextSize = 255;
  static constexpr size_t kSize = 263;
  std::string text = std::string(kTextSize, '\0');  // raw bytes
  int32_t value1 = 0;
  int32_t value2 = 0;
};

struct StartupSettings {
  int32_t Reserved1 = 0;
  int16_t Reserved2 = 0;
  uint8_t ShowTips = 0;  // 1: show the tip window after the first login of a run
  std::string Text1;
  std::string Text2;
  std::string Text3;
  std::string SoundFolder;  // under the program folder
  std::string MusicFolder;
  std::string Text6;
  int32_t Reserved3 = 0;
  int16_t Reserved4 = 0;
};

struct DisplayConfig {
  static constexpr size_t kFileSize = 267;
  bool CombatEffects = false;  // damage numbers over characters
  bool LimitFps = false;       // pace frames at about 15.67 ms instead of 9 ms
};

struct ClientOptions {
  static constexpr size_t kSize = 38;
  static constexpr size_t kReservedSize = 13;
  bool DynamicSurfaces = false;
  uint8_t MaxSurfaceMemoryMb = 0;
  bool UseVideoMemory = false;
  bool MusicOff = false;
  bool SoundOff = false;
  bool NoResolutionChange = false;
  bool EffectsOff = false;
  std::string Reserved5 = std::string(kReservedSize, '\0');  // raw bytes
  // In the file true hides the news; LoadClientOptions inverts it, so in memory true
  // means the news are shown, and SaveClientOptions inverts it back.
  bool HideNews = false;
  bool ScreenshotOnDeath = false;
  bool ScreenshotOnKill = false;
  uint8_t KillScreenshotLevel = 0;
  bool FragShooter = false;
  bool GuildConsoleOff = false;
  uint8_t GuildConsoleLines = 0;
};

class SettingsReader;
class SettingsWriter;

FileBanner ReadFileBanner(SettingsReader& in);
void WriteFileBanner(SettingsWriter& out, const FileBanner& banner);

// Whole-file images: the banner (if any) and the record, from the first byte.
struct StartupFile {
  FileBanner banner;
  StartupSettings settings;
};
StartupFile DecodeStartupFile(std::string_view bytes);
std::string EncodeStartupFile(const StartupFile& file);

struct DisplayFile {
  FileBanner banner;
  DisplayConfig config;
};
DisplayFile DecodeDisplayFile(std::string_view bytes);
std::string EncodeDisplayFile(const DisplayFile& file);

ClientOptions DecodeClientOptions(std::string_view bytes);
std::string EncodeClientOptions(const ClientOptions& options);

}  // namespace kal
