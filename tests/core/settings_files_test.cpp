/*
 * Tests the binary settings records and their files: the exact byte layouts, reading short or
 * missing files, and saving over an existing file without losing bytes outside the record. It also
 * tests the key-value walk and click switches and the built-in value overrides. Each test runs in
 * a fresh program folder, and the fixture resets the global Settings() around it. The load
 * functions fill Settings(), and the save functions write it back, so tests load, change fields
 * there, save, then inspect the raw file.
 */
#include "core/settings_files.h"

#include <gtest/gtest.h>

#include <set>

#include "core/process_state.h"
#include "core/settings_binary.h"
#include "core/settings_builtin_values.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

// Values above 127 wrap into negative chars, so 0xFF yields the byte 0xFF that the records use in
// pairs for a true boolean.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

class SettingsFilesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so home has already switched the program folder when
  // the settings are reset. The destructor body clears them again before home puts the previous
  // folder back.
  SettingsFilesTest() { Settings() = SettingsState{}; }
  ~SettingsFilesTest() override { Settings() = SettingsState{}; }
  test::TempProgramFolder home;
};

// Booleans take two bytes, FF FF for true, so the 38 expected bytes trace as follows:
// DynamicSurfaces at 0-1 and 0x40 at offset 2. SoundOff is at 7-8, and the 13-character Reserved5
// at 13-25. HideNews is at 26-27, the screenshot level 7 at 32, GuildConsoleOff at 35-36 and the
// line count 5 at 37.
TEST_F(SettingsFilesTest, ClientOptionsLayoutIsByteExact) {
  ClientOptions o;
  o.DynamicSurfaces = true;
  o.MaxSurfaceMemoryMb = 0x40;
  o.SoundOff = true;
  o.Reserved5 = "ABCDEFGHIJKLM";
  o.HideNews = true;
  o.KillScreenshotLevel = 7;
  o.GuildConsoleOff = true;
  o.GuildConsoleLines = 5;
  const std::string expected =
      Bytes({0xFF, 0xFF, 0x40, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}) + "ABCDEFGHIJKLM" +
      Bytes({0xFF, 0xFF, 0, 0, 0, 0, 7, 0, 0, 0xFF, 0xFF, 5});
  const std::string bytes = EncodeClientOptions(o);
  ASSERT_EQ(bytes.size(), ClientOptions::kSize);
  EXPECT_EQ(bytes, expected);
  // Decoding and re-encoding gives the same 38 bytes, so the decoder reads back every byte the
  // encoder placed.
  EXPECT_EQ(EncodeClientOptions(DecodeClientOptions(bytes)), bytes);
  // Any non-zero boolean reads as true.
  EXPECT_TRUE(DecodeClientOptions(Bytes({1, 0})).DynamicSurfaces);
}

TEST_F(SettingsFilesTest, StartupAndDisplayRecordsRoundTrip) {
  StartupFile f;
  f.banner.text = std::string(255, 'b');
  f.banner.value1 = -2;
  f.banner.value2 = 0x01020304;
  f.settings.Reserved1 = 77;
  f.settings.Reserved2 = -5;
  f.settings.ShowTips = 1;
  f.settings.SoundFolder = "Wav";
  f.settings.MusicFolder = "Música";
  f.settings.Reserved4 = 9;
  const std::string bytes = EncodeStartupFile(f);
  // The banner takes 263 bytes: 255 of text, then two four-byte little-endian numbers. The next
  // check shows -2 stored as FE FF FF FF and 0x01020304 as 04 03 02 01. The settings record
  // follows it.
  ASSERT_EQ(bytes.size(), 263u + 4 + 2 + 1 + 6 * 2 + 3 + 6 + 4 + 2);
  EXPECT_EQ(bytes.substr(255, 8), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));
  // Reserved1 77 fills four bytes, Reserved2 -5 two (FB FF), and ShowTips one.
  EXPECT_EQ(bytes.substr(263, 7), Bytes({77, 0, 0, 0, 0xFB, 0xFF, 1}));
  // Texts carry a two-byte length before their bytes. "Música" is seven bytes in UTF-8 but is
  // stored as six single-byte characters, so the length 6 is counted after conversion.
  EXPECT_NE(bytes.find(Bytes({6, 0}) + "M\xFAsica"), std::string::npos);  // Windows-1252
  const StartupFile back = DecodeStartupFile(bytes);
  EXPECT_EQ(EncodeStartupFile(back), bytes);
  // Reading converts the stored bytes back to UTF-8.
  EXPECT_EQ(back.settings.MusicFolder, "Música");

  DisplayFile d;
  d.config.LimitFps = true;
  const std::string display = EncodeDisplayFile(d);
  ASSERT_EQ(display.size(), DisplayConfig::kFileSize);
  // With only LimitFps set, the two-byte field at 263-264 stays 00 00 and LimitFps ends the file
  // at 265-266 as FF FF.
  EXPECT_EQ(display.substr(263), Bytes({0, 0, 0xFF, 0xFF}));
}

TEST_F(SettingsFilesTest, ShortFilesKeepWhatWasRead) {
  // A text whose length runs past the end keeps the bytes that are there.
  std::string startup(263, '\0');
  // After the seven bytes of Reserved1, Reserved2 and ShowTips come three empty texts (two zero
  // length bytes each). Then comes SoundFolder's length 3 with only "Wa" left in the file, and
  // MusicFolder lies wholly past the end.
  startup += Bytes({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0}) + "Wa";
  home.Write("init/Inicio.con", startup);
  // A short file still counts as loaded; only a missing file makes the load return false.
  ASSERT_TRUE(LoadStartupSettings());
  EXPECT_EQ(Settings().startup.settings.Reserved1, 1);
  EXPECT_EQ(Settings().startup.settings.ShowTips, 1);
  EXPECT_EQ(Settings().startup.settings.SoundFolder, "Wa");
  EXPECT_EQ(Settings().startup.settings.MusicFolder, "");

  // The 264 bytes end one byte into the two-byte field at 263, and that lone non-zero byte still
  // reads true. LimitFps at 265-266 is past the end and stays false.
  home.Write("init/Config.con", std::string(264, '\x01'));  // half a boolean
  ASSERT_TRUE(LoadDisplayConfig());
  EXPECT_TRUE(Settings().display.config.CombatEffects);
  EXPECT_FALSE(Settings().display.config.LimitFps);

  // DynamicSurfaces reads false from 00 00 and the memory limit 0x20 from offset 2. Fields past
  // the end stay zero rather than taking the missing-file defaults, and a zero HideNews in the
  // file means news shown.
  home.Write("init/mo.dat", Bytes({0, 0, 0x20}));  // an existing short file: no defaults
  LoadClientOptions();
  EXPECT_FALSE(Settings().options.DynamicSurfaces);
  EXPECT_EQ(Settings().options.MaxSurfaceMemoryMb, 0x20);
  EXPECT_TRUE(Settings().options.HideNews);  // inverted: news shown
}

TEST_F(SettingsFilesTest, MissingFilesGiveDefaultsAndShutdownCreatesThem) {
  EXPECT_FALSE(LoadStartupSettings());
  EXPECT_FALSE(LoadDisplayConfig());
  // Set first so that the check after the load shows that loading with no options file clears it.
  Process().NoResolutionChange = true;
  LoadClientOptions();
  EXPECT_FALSE(Process().NoResolutionChange);
  EXPECT_TRUE(Settings().options.DynamicSurfaces);
  EXPECT_TRUE(Settings().options.HideNews);  // news shown
  EXPECT_EQ(Settings().graphicsIndexFile, "Graficos.ind");

  LiveOptionValues live;
  live.musicOn = false;
  live.guildDialogLines = 4;
  // Saving takes the live values rather than Settings().options. musicOn false becomes MusicOff FF
  // FF at offset 5, and guildDialogLines 4 lands in byte 37.
  ASSERT_TRUE(SaveClientOptions(live));
  const std::string saved = home.Read("init/mo.dat");
  ASSERT_EQ(saved.size(), 38u);
  EXPECT_EQ(saved.substr(0, 2), Bytes({0xFF, 0xFF}));  // DynamicSurfaces -1
  EXPECT_EQ(saved.substr(5, 2), Bytes({0xFF, 0xFF}));  // MusicOff
  EXPECT_EQ(saved.substr(26, 2), Bytes({0, 0}));       // HideNews 0: news shown
  EXPECT_EQ(saved.substr(35, 3), Bytes({0, 0, 4}));    // guild chat active, 4 lines
  EXPECT_TRUE(Settings().options.HideNews);            // memory keeps its meaning

  ASSERT_TRUE(SaveStartupSettings());
  // With no file loaded, the startup file is written from defaults: a zero banner, the seven
  // numeric bytes, six empty texts and six trailing zero bytes, 288 bytes in all.
  EXPECT_EQ(home.Read("init/Inicio.con"), std::string(263 + 7, '\0') + std::string(12, '\0') + std::string(6, '\0'));

  // The options window's display switches are there at the next start.
  Settings().display.config.CombatEffects = true;
  Settings().display.config.LimitFps = true;
  ASSERT_TRUE(SaveDisplayConfig());
  EXPECT_EQ(home.Read("init/Config.con").size(), DisplayConfig::kFileSize);
  // Clearing the in-memory record makes the next load prove it read the saved file.
  Settings().display = DisplayFile{};
  ASSERT_TRUE(LoadDisplayConfig());
  EXPECT_TRUE(Settings().display.config.CombatEffects);
  EXPECT_TRUE(Settings().display.config.LimitFps);
}

TEST_F(SettingsFilesTest, SavingKeepsBannerAndTrailingBytes) {
  // Four bytes past the 38-byte record must survive a save.
  std::string options = EncodeClientOptions(ClientOptions{}) + "COLA";
  // The lookup matches this upper-case name, so the save writes here instead of creating a second,
  // lower-case file.
  home.Write("INIT/MO.DAT", options);
  LoadClientOptions();
  ASSERT_TRUE(SaveClientOptions({}));
  const std::string saved = home.Read("INIT/MO.DAT");  // the existing name is reused
  EXPECT_EQ(saved.size(), 42u);
  EXPECT_EQ(saved.substr(38), "COLA");

  StartupFile f;
  f.banner.text = std::string(255, 'z');
  f.settings.Text6 = "largo largo largo";
  home.Write("init/inicio.con", EncodeStartupFile(f));
  ASSERT_TRUE(LoadStartupSettings());
  // A shorter Text6 than the one on disk leaves the old bytes past the new end in place, so the
  // file keeps its size.
  Settings().startup.settings.Text6 = "corto";
  Settings().startup.settings.ShowTips = 1;
  ASSERT_TRUE(SaveStartupSettings());
  const std::string written = home.Read("init/inicio.con");
  EXPECT_EQ(written.substr(0, 255), std::string(255, 'z'));
  EXPECT_EQ(DecodeStartupFile(written).settings.Text6, "corto");
  EXPECT_EQ(DecodeStartupFile(written).settings.ShowTips, 1);
  EXPECT_EQ(written.size(), EncodeStartupFile(f).size());  // the old tail stays
}

TEST_F(SettingsFilesTest, WalkClickSwitchesNeedExactlyOne) {
  struct Case {
    const char* notwalk;
    bool on;
  };
  // notwalk is on only when its value, with spaces trimmed, is exactly 1. A leading zero, quotes,
  // 0, an empty value or a word all count as off.
  const Case cases[] = {{"1", true}, {" 1 ", true}, {"01", false}, {"\" 1\"", false},
                        {"0", false}, {"", false}, {"si", false}};
  for (const Case& c : cases) {
    home.Write("Init/configkv.dat", std::string("[config]\r\nnotwalk=") + c.notwalk + "\r\nClicDerecho=1\r\n");
    LoadWalkClickSettings();
    EXPECT_EQ(Settings().walkClick.NoWalkWhileTalking, c.on) << c.notwalk;
    EXPECT_TRUE(Settings().walkClick.RightClickShowsProfile);
  }
  // Without the file, every switch falls back to off, even one the previous load turned on.
  std::filesystem::remove_all(home.Root() / "Init");
  LoadWalkClickSettings();
  EXPECT_FALSE(Settings().walkClick.RightClickShowsProfile);
}

TEST_F(SettingsFilesTest, BuiltinValuesDefaultAndOverride) {
  // With no ConfigKV file, the defaults apply: a 58-character archive phrase, the default class
  // digest, and a table holding more than 100 distinct byte values.
  LoadBuiltinValueSettings();
  const TextScramblerTableBytes defaultTable = TextScramblerTable();
  EXPECT_EQ(ArchivePassPhrase().size(), 58u);
  EXPECT_EQ(ExpectedClassIndexDigest(), kDefaultClassIndexDigest);
  EXPECT_GT(std::set<uint8_t>(defaultTable.begin(), defaultTable.end()).size(), 100u);

  std::string table;
  // 500 repetitions of "A5" make 1000 hex digits, which decode to 0xA5 at indexes 0 through 499.
  for (int i = 0; i < 500; ++i) table += "A5";
  home.Write("INIT/ConfigKV.DAT", "[CLIENTE]\r\nCLAVEGRAFICOS=otra clave\r\n"
                                  "HASHCLASES=0123456789ABCDEF0123456789abcdef\r\n"
                                  "TABLATEXTO=" + table + "\r\n");
  LoadBuiltinValueSettings();
  EXPECT_EQ(ArchivePassPhrase(), "otra clave");
  // A digest given in mixed case is kept lower-cased.
  EXPECT_EQ(ExpectedClassIndexDigest(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(TextScramblerTable()[499], 0xA5);

  // Here the passphrase key is absent, the digest is not hex and the table is one byte short. Each
  // value falls back to its default rather than keeping the earlier override.
  home.Write("INIT/ConfigKV.DAT", "[CLIENTE]\r\nHASHCLASES=xyz\r\nTABLATEXTO=" + table.substr(2) + "\r\n");
  LoadBuiltinValueSettings();
  EXPECT_EQ(ArchivePassPhrase().size(), 58u);
  EXPECT_EQ(ExpectedClassIndexDigest(), kDefaultClassIndexDigest);
  EXPECT_EQ(TextScramblerTable(), defaultTable);
}

}  // namespace
}  // namespace kal
