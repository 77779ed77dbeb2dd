// The options window, the character sheet and the smith's and trainer's windows played
// headless against the demo server and the demo world: F9 opens the options, a volume
// slider changes what the audio device plays, the key-binding button opens its window and
// a key bound there works in the game; the statistics caption opens the sheet with the
// server's values and a point spent there is kept by the server; a dagger is forged at the
// smith's and the trainer summons a creature. Pictures of the windows are kept under the
// build folder.
#include <algorithm>
#include <mutex>
#include <vector>

#include "audio/audio.h"
#include "core/custom_keys.h"
#include "core/ini_file.h"
#include "core/settings_files.h"
#include "core/views/misc_views.h"
#include "dialogs/craft_windows.h"
#include "dialogs/options_window.h"
#include "dialogs/skills_window.h"
#include "engine/characters.h"
#include "game/custom_keys_window_state.h"
#include "platform/sdl/audio_device_sdl.h"
#include "tools/data/demo_world_table.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

// Where the windows stand: centred in the 800 x 600 game window.
constexpr float kOptionsLeft = 400 - 340 / 2, kOptionsTop = 300 - 400 / 2;
constexpr float kSkillsLeft = 400 - 620 / 2, kSkillsTop = 300 - 520 / 2;
constexpr float kListLeft = 400 - 360 / 2, kListTop = 300 - 380 / 2;
// The side panel's captions: "Estadísticas" is the second of the second row.
constexpr float kStatisticsX = 584 + 66 + 31, kStatisticsY = 490 + 18 + 8;

class GameDialogsTest : public GameE2eTest {
 protected:
  void SetUp() override {
    GameE2eTest::SetUp();
    Settings() = SettingsState{};
  }
  void TearDown() override {
    Audio().Release();
    device_.Close();
    GameE2eTest::TearDown();
  }

  // The audio module over SDL's disk driver, its output measured as it is mixed.
  bool OpenAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_ / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (!device_.Open()) return false;
    device_.SetOutputTap([this](const int16_t* f, int n) {
      std::lock_guard lock(mutex_);
      if (frames_.size() < 2 * 44100 * 2) frames_.insert(frames_.end(), f, f + 2 * n);
    });
    const std::filesystem::path world = DemoWorldFolder::Get().Path();
    return Audio().Initialize(&device_, world / "WAV", world / "MIDI");
  }
  // The loudest sample of the next quarter second of output.
  int Peak() {
    {
      std::lock_guard lock(mutex_);
      frames_.clear();
    }
    for (int waited = 0; waited < 10000; ++waited) {
      {
        std::lock_guard lock(mutex_);
        if (frames_.size() >= 2 * 11025) break;
      }
      SDL_Delay(1);
    }
    std::lock_guard lock(mutex_);
    int peak = 0;
    for (int16_t s : frames_) peak = std::max(peak, std::abs(int(s)));
    return peak;
  }

  static int CharactersWithBody(int16_t body) {
    int count = 0;
    for (int i = 1; i <= kMaxCharacters; ++i) count += CharacterAt(i).InUse && CharacterAt(i).BodyNumber == body;
    return count;
  }
  static bool Carries(int16_t object) {
    for (int slot = 1; slot <= kInventorySlots; ++slot)
      if (Session().Inventory.Item(slot).ObjIndex == object) return true;
    return false;
  }
  SdlAudioDevice device_;
  std::mutex mutex_;
  std::vector<int16_t> frames_;
};

TEST_F(GameDialogsTest, OptionsFromF9ChangeTheVolumeAndTheKeys) {
  ASSERT_TRUE(OpenAudio()) << SDL_GetError();
  Audio().SoundActivated(true);
  Audio().MusicActivated(false);  // only the effect is measured
  StoreCharacter("opciones", NewCharacter("Olga", data::kStartX, data::kStartY));
  EnterTheWorld("opciones", "Olga");
  ASSERT_NE(Audio().PlayWave("fuego.wav", 0, 0, kLoopForever), 0);
  const int loud = Peak();
  ASSERT_GT(loud, 1000) << "the fire is heard";

  Tap(SDLK_F9, SDL_SCANCODE_F9);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmOpciones); }));
  EXPECT_EQ(OptionsWindow().SoundSlider, 100);
  KeepPicture("options_window_sound", FormId::frmOpciones);
  // A click near the bottom of the sound slider ("Efectos", the left one).
  Click(kOptionsLeft + 90 + 14, kOptionsTop + 96 + 116 + 106);
  EXPECT_LT(OptionsWindow().SoundSlider, 10);
  EXPECT_EQ(Audio().SoundVolume(), OptionsWindow().SoundSlider);
  const int quiet = Peak();
  EXPECT_LT(quiet * 10, loud) << "the volume is heard at once";

  Click(kOptionsLeft + 122 + 48, kOptionsTop + 46 + 15);  // "General"
  ASSERT_EQ(OptionsWindow().Visible, OptionsSection::General);
  KeepPicture("options_window_general", FormId::frmOpciones);
  Click(kOptionsLeft + 30 + 10, kOptionsTop + 96 + 5 * 30 + 10);  // "No moverse al hablar"
  EXPECT_TRUE(Settings().walkClick.NoWalkWhileTalking);
  EXPECT_EQ(ReadIniValue(ResolvePath(kConfigIniFile), "CONFIG", "NOTWALK"), "1");

  Click(kOptionsLeft + 224 + 48, kOptionsTop + 46 + 15);  // "Otros"
  KeepPicture("options_window_other", FormId::frmOpciones);
  Click(kOptionsLeft + 30 + 10 + 120, kOptionsTop + 96 + 60 + 15);  // imgConfigTeclas
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmCustomKeys); }));
  EXPECT_TRUE(Forms().Get(FormId::frmCustomKeys).modal);
  KeepPicture("custom_keys_from_options", FormId::frmCustomKeys);
  // The names' box (fifth row, left) listens; J is pressed there and "Guardar" keeps it.
  ClickIn(FormId::frmCustomKeys, 96, 127);
  ASSERT_EQ(CustomKeysWindow().Listening, kKeyNames);
  Tap(SDLK_j, SDL_SCANCODE_J);
  EXPECT_EQ(CustomKeys().BindedKey(kKeyNames), 'J');
  ClickIn(FormId::frmCustomKeys, 80, 379);
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmCustomKeys); }));
  ExpectNothingLeftOverTheWorld("frmCustomKeys closed");
  Click(kOptionsLeft + 120 + 50, kOptionsTop + 400 - 50 + 15);  // imgSalir
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmOpciones); }));
  ExpectNothingLeftOverTheWorld("frmOpciones closed");

  const bool names = Session().NamesVisible;
  Tap(SDLK_j, SDL_SCANCODE_J);
  Frames(2);
  EXPECT_NE(Session().NamesVisible, names) << "the new key works in the game";
  CustomKeys().LoadDefaults();
  CustomKeys().SaveCustomKeys();  // the demo world's folder serves the other tests too
}

TEST_F(GameDialogsTest, TheSheetShowsTheServersValuesAndKeepsASpentPoint) {
  server::CharacterRecord r = NewCharacter("Sara", data::kStartX, data::kStartY);
  r.Class = 3;  // a warrior: no magic
  r.Level = 4;
  r.Exp = 120;
  r.Skills[1] = 40;
  r.FreeSkillPoints = 3;
  StoreCharacter("hojas", r);
  EnterTheWorld("hojas", "Sara");
  ASSERT_TRUE(PassUntil([] { return Session().UnassignedSkillPoints == 3; }));
  Session().CharSkills[2] = 0;  // the sheet must show the server's value, not this one

  Click(kStatisticsX, kStatisticsY);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmSkills3); }));
  EXPECT_EQ(SkillsWindow().Skill[2], 40);
  EXPECT_EQ(SkillsWindow().PointsLeft, 3);
  EXPECT_EQ(SkillsWindow().Datos.rfind("Nivel: 4 Experiencia: 120/", 0), 0u) << SkillsWindow().Datos;
  EXPECT_TRUE(SkillsWindow().Locked[1]) << "Magia is locked for a warrior";
  KeepPicture("skills_window", FormId::frmSkills3);

  // Plus on skill 2 twice, minus once, plus on "Magia" (locked): one point spent.
  const float row2 = kSkillsTop + 50 + 19 + 8;
  Click(kSkillsLeft + 568 + 11, row2);
  Click(kSkillsLeft + 568 + 11, row2);
  Click(kSkillsLeft + 540 + 11, row2);
  Click(kSkillsLeft + 568 + 11, kSkillsTop + 50 + 8);
  EXPECT_EQ(SkillsWindow().Skill[2], 41);
  EXPECT_EQ(SkillsWindow().Skill[1], 5);
  EXPECT_EQ(SkillsWindow().PointsLeft, 2);
  Click(kSkillsLeft + 620 - 150 + 60, kSkillsTop + 520 - 46 + 15);  // Aceptar
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmSkills3); }));
  ExpectNothingLeftOverTheWorld("frmSkills3 closed");
  EXPECT_EQ(Session().UnassignedSkillPoints, 2);
  EXPECT_EQ(Session().CharSkills[2], 41);

  server::AccountStore store(folder_ / "cuentas.db", 1000);
  ASSERT_TRUE(PassUntil([&] { return store.Characters(store.FindAccount("hojas")->Id).at(0).Skills[1] == 41; }));
  EXPECT_EQ(store.Characters(store.FindAccount("hojas")->Id).at(0).FreeSkillPoints, 2);
}

TEST_F(GameDialogsTest, ADaggerIsForgedAtTheSmiths) {
  server::CharacterRecord r = NewCharacter("Hugo", 59, 47);
  r.Heading = 1;
  r.Inventory[0] = {29, 3, false};  // iron ore
  StoreCharacter("herreria", r);
  EnterTheWorld("herreria", "Hugo");
  ASSERT_TRUE(PassUntil([] { return MapTiles()(59, 45).CharIndex != 0; }));
  const ImVec2 smith = TileOnScreen(59, 45);
  Click(smith.x, smith.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmHerrero); }));
  ASSERT_FALSE(CraftingWindows().SmithWeapons.empty());
  Click(kListLeft + 24 + 60, kListTop + 86 + 10);  // "Daga", the first weapon
  EXPECT_EQ(SmithWindow().Weapon, 0);
  KeepPicture("smith_window", FormId::frmHerrero);
  Click(kListLeft + 24 + 75, kListTop + 322 + 15);  // Construir
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmHerrero));
  ExpectNothingLeftOverTheWorld("frmHerrero closed");
  ASSERT_TRUE(PassUntil([] { return Carries(8); })) << "the dagger is in the inventory";
}

TEST_F(GameDialogsTest, ABowIsMadeAtTheCarpentersWithEnter) {
  server::CharacterRecord r = NewCharacter("Carlos", 41, 47);
  r.Heading = 1;
  r.Inventory[0] = {28, 6, false};  // wood
  StoreCharacter("carpinteria", r);
  EnterTheWorld("carpinteria", "Carlos");
  ASSERT_TRUE(PassUntil([] { return MapTiles()(41, 45).CharIndex != 0; }));
  const ImVec2 carpenter = TileOnScreen(41, 45);
  Click(carpenter.x, carpenter.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmCarp); }));
  Click(kListLeft + 24 + 60, kListTop + 86 + 10);  // "Arco simple"
  EXPECT_EQ(CarpenterWindow().Selected, 0);
  KeepPicture("carpenter_window", FormId::frmCarp);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);  // Enter orders
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmCarp); }));
  ExpectNothingLeftOverTheWorld("frmCarp closed");
  ASSERT_TRUE(PassUntil([] { return Carries(13); })) << "the bow is in the inventory";
}

TEST_F(GameDialogsTest, TheTrainerSummonsTheChosenCreature) {
  server::CharacterRecord r = NewCharacter("Tina", 59, 53);
  r.Heading = 3;
  StoreCharacter("entrenador", r);
  EnterTheWorld("entrenador", "Tina");
  ASSERT_TRUE(PassUntil([] { return MapTiles()(59, 55).CharIndex != 0; }));
  const int wolves = CharactersWithBody(data::kBodyWolf);
  const ImVec2 trainer = TileOnScreen(59, 55);
  Click(trainer.x, trainer.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmEntrenador); }));
  Click(kListLeft + 24 + 60, kListTop + 86 + 10 + 17);  // the second line, "Lobo"
  EXPECT_EQ(TrainerWindow().Selected, 1);
  KeepPicture("trainer_window", FormId::frmEntrenador);
  Click(kListLeft + 24 + 75, kListTop + 322 + 15);  // Elegir
  ASSERT_TRUE(PassUntil([&] { return CharactersWithBody(data::kBodyWolf) > wolves; }));
}

}  // namespace
}  // namespace kal::test
