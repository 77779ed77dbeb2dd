/*
 * Turns the three settings records into byte strings and back by walking their fields in file
 * order through SettingsReader and SettingsWriter. Each Decode and its Encode must name the same
 * fields in the same order with the same widths, because nothing in the bytes marks where a field
 * starts. Moving or resizing one field shifts every field after it. The banner codec is shared by
 * the start-up and display files.
 */
#include "core/settings_records.h"

#include "core/settings_binary.h"

namespace kal {

FileBanner ReadFileBanner(SettingsReader& in) {
  FileBanner banner;
  // 255 raw bytes plus two 32-bit values give the banner's 263 bytes (FileBanner::kSize).
  banner.text = in.Raw(FileBanner::kTextSize);
  banner.value1 = in.I32();
  banner.value2 = in.I32();
  return banner;
}

void WriteFileBanner(SettingsWriter& out, const FileBanner& banner) {
  out.Raw(banner.text, FileBanner::kTextSize);
  out.I32(banner.value1);
  out.I32(banner.value2);
}

StartupFile DecodeStartupFile(std::string_view bytes) {
  SettingsReader in(bytes);
  StartupFile file;
  file.banner = ReadFileBanner(in);
  StartupSettings& s = file.settings;
  s.Reserved1 = in.I32();
  s.Reserved2 = in.I16();
  s.ShowTips = in.U8();
  s.Text1 = in.Text();
  s.Text2 = in.Text();
  s.Text3 = in.Text();
  s.SoundFolder = in.Text();
  s.MusicFolder = in.Text();
  s.Text6 = in.Text();
  s.Reserved3 = in.I32();
  s.Reserved4 = in.I16();
  return file;
}

std::string EncodeStartupFile(const StartupFile& file) {
  SettingsWriter out;
  WriteFileBanner(out, file.banner);
  const StartupSettings& s = file.settings;
  out.I32(s.Reserved1);
  out.I16(s.Reserved2);
  out.U8(s.ShowTips);
  out.Text(s.Text1);
  out.Text(s.Text2);
  out.Text(s.Text3);
  out.Text(s.SoundFolder);
  out.Text(s.MusicFolder);
  out.Text(s.Text6);
  out.I32(s.Reserved3);
  out.I16(s.Reserved4);
  return out.Bytes();
}

DisplayFile DecodeDisplayFile(std::string_view bytes) {
  SettingsReader in(bytes);
  DisplayFile file;
  file.banner = ReadFileBanner(in);
  // The 263-byte banner and two 16-bit booleans give 263 + 2 + 2 = 267 bytes,
  // DisplayConfig::kFileSize.
  file.config.CombatEffects = in.Bool16();
  file.config.LimitFps = in.Bool16();
  return file;
}

std::string EncodeDisplayFile(const DisplayFile& file) {
  SettingsWriter out;
  WriteFileBanner(out, file.banner);
  out.Bool16(file.config.CombatEffects);
  out.Bool16(file.config.LimitFps);
  return out.Bytes();
}

ClientOptions DecodeClientOptions(std::string_view bytes) {
  SettingsReader in(bytes);
  ClientOptions o;
  // Eleven 16-bit booleans, three single bytes and the 13 reserved bytes make 22 + 3 + 13 = 38
  // bytes, which is ClientOptions::kSize.
  o.DynamicSurfaces = in.Bool16();
  o.MaxSurfaceMemoryMb = in.U8();
  o.UseVideoMemory = in.Bool16();
  o.MusicOff = in.Bool16();
  o.SoundOff = in.Bool16();
  o.NoResolutionChange = in.Bool16();
  o.EffectsOff = in.Bool16();
  o.Reserved5 = in.Raw(ClientOptions::kReservedSize);
  o.HideNews = in.Bool16();
  o.ScreenshotOnDeath = in.Bool16();
  o.ScreenshotOnKill = in.Bool16();
  o.KillScreenshotLevel = in.U8();
  o.FragShooter = in.Bool16();
  o.GuildConsoleOff = in.Bool16();
  o.GuildConsoleLines = in.U8();
  return o;
}

std::string EncodeClientOptions(const ClientOptions& o) {
  SettingsWriter out;
  out.Bool16(o.DynamicSurfaces);
  out.U8(o.MaxSurfaceMemoryMb);
  out.Bool16(o.UseVideoMemory);
  out.Bool16(o.MusicOff);
  out.Bool16(o.SoundOff);
  out.Bool16(o.NoResolutionChange);
  out.Bool16(o.EffectsOff);
  // The reserved bytes go back exactly as they were decoded, so whatever they held survives a
  // save.
  out.Raw(o.Reserved5, ClientOptions::kReservedSize);
  out.Bool16(o.HideNews);
  out.Bool16(o.ScreenshotOnDeath);
  out.Bool16(o.ScreenshotOnKill);
  out.U8(o.KillScreenshotLevel);
  out.Bool16(o.FragShooter);
  out.Bool16(o.GuildConsoleOff);
  out.U8(o.GuildConsoleLines);
  return out.Bytes();
}

}  // namespace kal
