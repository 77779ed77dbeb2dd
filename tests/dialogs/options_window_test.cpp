// frmOpciones: the controls show their settings when the window opens, each switch and
// slider changes its setting at once, and the two INI switches outlive a restart.
#include <functional>

#include "core/ini_file.h"
#include "core/settings_files.h"
#include "dialogs/options_window.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"
#include "dialogs/dialogs_fixture.h"

namespace kal::test {
namespace {

// Settings, guild dialogs and the engine flag are globals that the toggle tests flip, so each test
// starts from their defaults.
class OptionsWindowTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Settings() = SettingsState{};
    GuildDialogs() = clsGuildDlg{};
    Engine().AlphaBlending = false;
  }
  // Reads a CONFIG key from the config INI in this test's program folder, to see what a toggle
  // wrote to disk.
  std::string ConfigValue(const char* key) {
    return ReadIniValue(ResolvePath(kConfigIniFile), "CONFIG", key);
  }
};

TEST_F(OptionsWindowTest, OpeningShowsTheSoundSettings) {
  struct Case {
    const char* what;
    bool musicOn, soundsOn;
    int musicVolume, soundVolume;
    bool musicSliderEnabled, soundSliderEnabled;
    // A disabled slider shows 0 whatever the volume: the first case has volumes 70 and 40 and both
    // sliders at 0.
    int musicSlider, soundSlider;
  } cases[] = {
      {"both off: both sliders disabled", false, false, 70, 40, false, false, 0, 0},
      {"both on: the sliders take the volumes", true, true, 70, 40, true, true, 70, 40},
      // A sound volume of 0 (after the start-up tune) stays 0: opening changes no volume.
      {"sounds on at volume 0", false, true, 70, 0, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Volumes are set while music is off, and the music switch is set last, so the opening sees
    // the requested switches with these volumes.
    Audio().MusicActivated(false);
    Audio().SoundActivated(c.soundsOn);
    Audio().MusicVolume(c.musicVolume);
    Audio().SoundVolume(c.soundVolume);
    Audio().MusicActivated(c.musicOn);
    OptionsWindowLoaded();
    const OptionsWindowState& w = OptionsWindow();
    EXPECT_EQ(w.MusicOn, c.musicOn);
    EXPECT_EQ(w.SoundsOn, c.soundsOn);
    EXPECT_EQ(w.MusicSliderEnabled, c.musicSliderEnabled);
    EXPECT_EQ(w.SoundSliderEnabled, c.soundSliderEnabled);
    EXPECT_EQ(w.MusicSlider, c.musicSlider);
    EXPECT_EQ(w.SoundSlider, c.soundSlider);
    // Checked after opening to prove that loading the window only reads the volumes.
    EXPECT_EQ(Audio().SoundVolume(), c.soundVolume);
    EXPECT_EQ(Audio().MusicVolume(), c.musicVolume);
    // Every opening starts on the Sound section.
    EXPECT_EQ(w.Visible, OptionsSection::Sound);
  }
}

TEST_F(OptionsWindowTest, ASliderPositionIsTheVolume) {
  OptionsWindowLoaded();
  // The positions include both ends (0 and 100) and the neighbours 10 and 11, so any rounding or
  // stepping between slider and volume would show.
  for (int position : {50, 5, 0, 100, 10, 11}) {
    SCOPED_TRACE(position);
    OptionsSoundSliderMoved(position);
    EXPECT_EQ(Audio().SoundVolume(), position);
    OptionsMusicSliderMoved(position);
    EXPECT_EQ(Audio().MusicVolume(), position);
  }
}

TEST_F(OptionsWindowTest, SwitchingMusicOnEnablesItsSliderAndStartsTheMusic) {
  // The tune is started while music is on, and music is switched off after the volume is set to
  // 35. The opening then sees music off, nothing playing and a volume of 35 kept.
  Audio().MusicActivated(true);
  Audio().PlayMIDI("1.mid");
  Audio().MusicVolume(35);
  Audio().MusicActivated(false);
  OptionsWindowLoaded();
  EXPECT_FALSE(OptionsWindow().MusicSliderEnabled);
  EXPECT_FALSE(device_.midiPlaying);
  // Switching on restarts the tune and the slider takes the kept 35.
  OptionsToggleMusic();
  EXPECT_TRUE(Audio().MusicActivated());
  EXPECT_TRUE(device_.midiPlaying);
  EXPECT_TRUE(OptionsWindow().MusicSliderEnabled);
  EXPECT_EQ(OptionsWindow().MusicSlider, 35);
  OptionsToggleMusic();
  EXPECT_FALSE(Audio().MusicActivated());
  EXPECT_FALSE(OptionsWindow().MusicSliderEnabled);
}

TEST_F(OptionsWindowTest, SoundSwitchesChangeTheAudioModule) {
  Audio().SoundActivated(true);
  Audio().SoundEffectsActivated(true);
  OptionsWindowLoaded();
  OptionsToggleSounds();
  EXPECT_FALSE(Audio().SoundActivated());
  EXPECT_FALSE(OptionsWindow().SoundSliderEnabled);
  // The effects switch is separate from the sounds switch: each is turned off and back on by its
  // own toggle.
  OptionsToggleEffects();
  EXPECT_FALSE(Audio().SoundEffectsActivated());
  OptionsToggleSounds();
  OptionsToggleEffects();
  EXPECT_TRUE(Audio().SoundActivated());
  EXPECT_TRUE(Audio().SoundEffectsActivated());
  EXPECT_TRUE(OptionsWindow().SoundSliderEnabled);
}

// Every general switch shows its setting at opening and switches it both ways; the engine
// reads the same value the box shows.
TEST_F(OptionsWindowTest, GeneralSwitchesGoBothWays) {
  // `setting` reads what the game uses. For Limitar Fps and Efecto de Combate the stored option
  // and the engine flag must both change, so the && is true only when both agree.
  struct Case {
    const char* what;
    void (*toggle)();
    std::function<bool()> setting;
    std::function<bool()> box;
  } cases[] = {
      {"Mostrar Noticias", OptionsToggleNews, [] { return Settings().options.HideNews; },
       [] { return OptionsWindow().NewsShown; }},
      {"Consola Flotante", OptionsToggleGuildConsole, [] { return GuildDialogs().Activo; },
       [] { return OptionsWindow().GuildConsole; }},
      {"Alphableding", OptionsToggleAlphaBlending, [] { return Engine().AlphaBlending; },
       [] { return OptionsWindow().AlphaBlending; }},
      {"Limitar Fps", OptionsToggleLimitFps,
       [] { return Settings().display.config.LimitFps && Engine().FramePacing; },
       [] { return OptionsWindow().LimitFps; }},
      {"Efecto de Combate", OptionsToggleCombatEffects,
       [] { return Settings().display.config.CombatEffects && Engine().CombatEffects; },
       [] { return OptionsWindow().CombatEffects; }},
      {"No moverse al hablar", OptionsToggleNoWalk, [] { return Settings().walkClick.NoWalkWhileTalking; },
       [] { return OptionsWindow().NoWalk; }},
      {"Ver perfiles", OptionsToggleRightClickProfile, [] { return Settings().walkClick.RightClickShowsProfile; },
       [] { return OptionsWindow().RightClickProfile; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OptionsWindowLoaded();
    // `before` is whatever the fixture's reset left, so the test works for either default.
    const bool before = c.setting();
    EXPECT_EQ(c.box(), before);
    c.toggle();
    EXPECT_EQ(c.setting(), !before);
    EXPECT_EQ(c.box(), !before);
    c.toggle();
    EXPECT_EQ(c.setting(), before);
    // A third toggle leaves the setting flipped, so the next opening must show `!before`.
    c.toggle();
    OptionsWindowLoaded();  // a new opening shows the changed setting
    EXPECT_EQ(c.box(), !before);
  }
}

TEST_F(OptionsWindowTest, TheConfigSwitchesAreWrittenAtOnceAndSurviveARestart) {
  OptionsWindowLoaded();
  OptionsToggleNoWalk();
  OptionsToggleRightClickProfile();
  OptionsToggleAlphaBlending();
  // From the defaults, each toggle writes "1" for its key at once, without closing the window.
  EXPECT_EQ(ConfigValue("NOTWALK"), "1");
  EXPECT_EQ(ConfigValue("CLICDERECHO"), "1");
  EXPECT_EQ(ConfigValue("ALPHABLENDING"), "1");
  // Cleared in memory so that only reading the file at load can bring it back.
  Settings().alphaBlending = false;
  LoadWalkClickSettings();  // as the next start does
  EXPECT_TRUE(Settings().alphaBlending);
  OptionsToggleNoWalk();
  EXPECT_EQ(ConfigValue("NOTWALK"), "0");
  // Memory is set against the file (true where the file says "0", and the profile switch back to
  // false) so the load proves it read the file.
  Settings().walkClick = WalkClickSettings{};
  Settings().walkClick.NoWalkWhileTalking = true;
  LoadWalkClickSettings();  // as the next start does
  EXPECT_FALSE(Settings().walkClick.NoWalkWhileTalking);
  EXPECT_TRUE(Settings().walkClick.RightClickShowsProfile);
}

TEST_F(OptionsWindowTest, AGuildDisplayOfNoLinesHasFiveAfterOpening) {
  // A count of 3 survives the opening, while a fresh clsGuildDlg ends with 5 after it.
  GuildDialogs().CantidadDialogos(3);
  OptionsWindowLoaded();
  EXPECT_EQ(GuildDialogs().CantidadDialogos(), 3);
  GuildDialogs() = clsGuildDlg{};
  OptionsWindowLoaded();
  EXPECT_EQ(GuildDialogs().CantidadDialogos(), 5);
}

// F9 over the open window shows it again without filling it afresh; after closing, it is.
TEST_F(OptionsWindowTest, TheWindowFillsOncePerOpening) {
  ASSERT_TRUE(Forms().Show(FormId::frmOpciones, FormId::frmMain));
  OptionsShowSection(OptionsSection::Other);
  // The second Show finds the window loaded and does not refill it, so the Other section stays.
  // OptionsClose unloads it, and the next Show refills it on Sound.
  Forms().Show(FormId::frmOpciones, FormId::frmMain);
  EXPECT_EQ(OptionsWindow().Visible, OptionsSection::Other);
  OptionsClose();
  Forms().Show(FormId::frmOpciones, FormId::frmMain);
  EXPECT_EQ(OptionsWindow().Visible, OptionsSection::Sound);
}

TEST_F(OptionsWindowTest, TheOtherSectionOpensItsWindowsOverTheOptions) {
  ASSERT_TRUE(Forms().Show(FormId::frmOpciones, FormId::frmMain));
  OptionsOpenKeyBindings();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmCustomKeys));
  // The key-binding window opens modal and owned by the options window. The messages window below
  // is not modal.
  EXPECT_TRUE(Forms().Get(FormId::frmCustomKeys).modal);
  EXPECT_EQ(Forms().Get(FormId::frmCustomKeys).owner, FormId::frmOpciones);
  Forms().Unload(FormId::frmCustomKeys);
  OptionsOpenMessages();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmMessageTxt));
  EXPECT_FALSE(Forms().Get(FormId::frmMessageTxt).modal);
  OptionsClose();
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmOpciones));
}

}  // namespace
}  // namespace kal::test
