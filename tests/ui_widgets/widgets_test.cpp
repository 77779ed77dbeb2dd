// Picture buttons and window dragging, headless: SDL's dummy video driver, the software
// renderer, and the pointer placed by hand each frame.
#include <SDL.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"
#include "core/forms.h"
#include "core/paths.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "ui/form_views.h"
#include "ui/ui_frame.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/graphical_button.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using Picture = clsGraphicalButton::Picture;

void WriteBmp(const fs::path& file, uint32_t colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, colour);
  SDL_SaveBMP(s, file.c_str());
  SDL_FreeSurface(s);
}

// One ImGui context and dummy window for the whole test program.
class WidgetEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Per process: ctest runs the tests of this program side by side.
    root = fs::temp_directory_path() / ("kal_ui_widgets_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Interfaces");
    fs::create_directories(root / "Wav");
    std::ofstream(root / "Wav" / "click.wav") << "x";
    SetProgramFolder(root);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(window.Open(true, &error)) << error;
    ASSERT_TRUE(InitImGui(window.Window(), window.Renderer()));
    SetUiWindow(&window);
    for (auto [name, colour] : {std::pair{"a.bmp", 0xFF0000FFu}, {"a_over.bmp", 0xFF00FF00u},
                                {"a_down.bmp", 0xFFFF0000u}, {"a_off.bmp", 0xFF808080u}})
      WriteBmp(root / "Interfaces" / name, colour);
    ASSERT_TRUE(Audio().Initialize(&sound, root / "Wav", root));
  }
  void TearDown() override {
    Audio().Release();
    ShutdownImGui();
    SetUiWindow(nullptr);
    window.Close();
    fs::remove_all(root);
  }
  static inline fs::path root;
  static inline GameWindow window;
  static inline test::FakeAudioDevice sound;
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

// A 300 x 200 form at (100, 100) whose view is `draw`.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Forms().UnloadAll();
    RegisterFormView(kForm, [this] { if (draw_) draw_(); }, {300, 200, false});
    Forms().Show(kForm);
    Forms().Get(kForm).left = 100;
    Forms().Get(kForm).top = 100;
    Frame(0, 0, false);  // the pointer starts outside the form
  }
  void TearDown() override { Forms().UnloadAll(); }

  // One frame with the pointer at (x, y) of the game window.
  void Frame(float x, float y, bool down) {
    PrepareImGuiFrame(UiWindow()->Renderer());
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    DrawForms();
    RenderImGuiFrame();
  }

  static constexpr FormId kForm = FormId::frmMapa;
  std::function<void()> draw_;
};

class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    a_.Initialize({10, 10}, "\\INTERFACES\\A.bmp", "\\Interfaces\\a_over.BMP", "\\Interfaces\\a_down.bmp",
                  owner_, "\\Interfaces\\a_off.bmp");
    b_.Initialize({50, 10, 40, 20, "B"}, "\\Interfaces\\missing.bmp", "", "", owner_);
    off_.Initialize({10, 100}, "\\Interfaces\\a.bmp", "", "", owner_, "\\Interfaces\\a_off.bmp", true);
    draw_ = [this] {
      if (a_.Draw()) ++aClicks_;
      if (b_.Draw()) ++bClicks_;
      off_.Draw();
      owner_.EndFrame();
    };
  }
  int ClickSounds() {
    int playing = 0;
    for (auto& v : WidgetEnvironment::sound.voices)
      if (v.status == VoiceStatus::Playing && v.file.filename() == "click.wav") ++playing;
    WidgetEnvironment::sound.FinishAll();
    return playing;
  }

  GraphicalButtonOwner owner_;
  clsGraphicalButton a_, b_, off_;
  int aClicks_ = 0, bClicks_ = 0;
};

// After the first frame the font atlas lives only in its texture, and text still measures
// and draws: the glyphs outlive the font files they were baked from.
TEST_F(WidgetTest, FontAtlasKeepsNoCopyOnceItIsATexture) {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  EXPECT_NE(atlas.TexID, nullptr);
  EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
  EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
  EXPECT_TRUE(atlas.ConfigData.empty());
  float width = 0;
  draw_ = [&] {
    ImGui::TextUnformatted("Añadir ítem €");
    width = ImGui::CalcTextSize("Añadir ítem €").x;
  };
  Frame(0, 0, false);
  EXPECT_GT(width, 40.0f);
}

TEST_F(ButtonTest, PicturesFollowThePointer) {
  EXPECT_TRUE(a_.HasPictures());
  EXPECT_FALSE(b_.HasPictures());  // drawn as a plain button, behaves the same
  EXPECT_EQ(off_.Shown(), Picture::Disabled);

  struct Step {
    float x, y;
    bool down;
    Picture a, b;
    int aClicks, bClicks, sounds;
  };
  // Window at (100, 100): A covers (110..150, 110..130), B (150..190, 110..130).
  const Step steps[] = {
      {120, 115, false, Picture::RollOver, Picture::Normal, 0, 0, 0},  // onto A
      {121, 116, true, Picture::Click, Picture::Normal, 0, 0, 0},      // press
      {121, 116, false, Picture::RollOver, Picture::Normal, 1, 0, 1},  // release: a click
      {149, 116, false, Picture::RollOver, Picture::Normal, 1, 0, 0},
      {151, 116, false, Picture::Normal, Picture::RollOver, 1, 0, 0},  // straight onto B
      {160, 118, true, Picture::Normal, Picture::Click, 1, 0, 0},
      {160, 118, false, Picture::Normal, Picture::RollOver, 1, 1, 1},
      {200, 180, false, Picture::Normal, Picture::Normal, 1, 1, 0},    // the background
      {125, 120, true, Picture::Click, Picture::Normal, 1, 1, 0},      // press on A...
      {250, 180, true, Picture::Click, Picture::Normal, 1, 1, 0},      // ...leave holding
      {160, 118, true, Picture::Click, Picture::Normal, 1, 1, 0},      // B ignores it meanwhile
      {250, 181, false, Picture::RollOver, Picture::Normal, 1, 1, 0},  // no click outside
  };
  int i = 0;
  for (const Step& s : steps) {
    Frame(s.x, s.y, s.down);
    EXPECT_EQ(a_.Shown(), s.a) << "step " << i;
    EXPECT_EQ(b_.Shown(), s.b) << "step " << i;
    EXPECT_EQ(aClicks_, s.aClicks) << "step " << i;
    EXPECT_EQ(bClicks_, s.bClicks) << "step " << i;
    EXPECT_EQ(ClickSounds(), s.sounds) << "step " << i;
    ++i;
  }
}

TEST_F(ButtonTest, DisabledButtonsIgnoreThePointer) {
  a_.EnableButton(false);
  EXPECT_FALSE(a_.IsEnabled());
  for (bool down : {false, true, false}) Frame(120 + down, 115, down);
  EXPECT_EQ(a_.Shown(), Picture::Normal);  // disabling keeps the picture shown
  EXPECT_EQ(ClickSounds(), 0);
  EXPECT_EQ(owner_.LastPressed, nullptr);

  for (bool down : {false, true, false}) Frame(20 + 100 + down, 200 + 15, down);  // off_
  EXPECT_EQ(off_.Shown(), Picture::Disabled);

  off_.EnableButton(true);
  Frame(121, 216, false);
  EXPECT_EQ(off_.Shown(), Picture::RollOver);
}

class DragTest : public WidgetTest {
 protected:
  void Use(int verticalLimit) {
    mover_.Initialize(kForm, verticalLimit);
    draw_ = [this] {
      ImGui::SetCursorPos(ImVec2(250, 150));
      ImGui::Button("x", ImVec2(30, 30));
      mover_.Update();
    };
  }
  std::pair<int, int> Position() { return {Forms().Get(kForm).left, Forms().Get(kForm).top}; }
  clsFormMovementManager mover_;
};

TEST_F(DragTest, TheWindowFollowsThePointerExactly) {
  Use(0);
  Frame(150, 120, false);
  Frame(150, 120, true);
  for (auto [x, y] : {std::pair{157.0f, 131.0f}, {190.0f, 95.0f}, {20.0f, 300.0f}}) {
    Frame(x, y, true);
    EXPECT_EQ(Position(), std::pair(int(x) - 50, int(y) - 20));
  }
  Frame(20, 300, false);
  Frame(400, 400, false);  // released: no more drag
  EXPECT_EQ(Position(), std::pair(-30, 280));
}

TEST_F(DragTest, OnlyPressesOnTheBackgroundAboveTheLimitDrag) {
  Use(30);
  struct Case {
    float pressX, pressY;
    bool drags;
  };
  const Case cases[] = {
      {150, 160, false},  // 60 pixels down: below the limit
      {360, 260, false},  // on the button
      {150, 125, true},   // in the top 25 pixels
  };
  for (const Case& c : cases) {
    Forms().Get(kForm).left = 100;
    Forms().Get(kForm).top = 100;
    Frame(c.pressX, c.pressY, false);
    Frame(c.pressX, c.pressY, true);
    Frame(c.pressX + 10, c.pressY - 20, true);  // a move that is itself above the limit
    Frame(c.pressX + 10, c.pressY - 20, false);
    EXPECT_EQ(Position(), c.drags ? std::pair(110, 80) : std::pair(100, 100)) << c.pressY;
  }
}

}  // namespace
}  // namespace kal
