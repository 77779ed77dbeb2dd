// frmMapa in the headless window: the world picture at its size (fitted into the game
// window when larger) with its close caption, or a plain window that still closes.
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <fstream>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"
#include "ui/game/world_map_window.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

constexpr uint32_t kWorld = 0x3A7D44;

class WorldMapWindowTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    RegisterWorldMapWindow();
    std::filesystem::create_directories(folder_ / "WAV");
    std::ofstream(folder_ / "WAV" / "click.Wav") << "x";
    ASSERT_TRUE(Audio().Initialize(&sound_, folder_ / "WAV", folder_));
  }
  void TearDown() override {
    HeadlessUiTest::TearDown();
    Audio().Release();
  }

  // A picture of one colour; the loader reads it by its content, whatever its name says.
  void WritePicture(int w, int h) {
    std::filesystem::create_directories(folder_ / "RECURSOS");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF000000u | kWorld);
    ASSERT_EQ(SDL_SaveBMP(s, (folder_ / "RECURSOS" / "MapaMundo.jpg").c_str()), 0);
    SDL_FreeSurface(s);
  }
  uint32_t Pixel(int x, int y) {
    uint32_t p = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(window_->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p & 0xFFFFFF;
  }
  void PointerFrames(float x, float y, bool down) {
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = down;
    });
    Frames(2);
  }
  void ClickAt(float x, float y) {
    PointerFrames(x, y, true);
    PointerFrames(x, y, false);
  }
  bool ClickPlayed() const {
    for (const auto& voice : sound_.voices)
      if (voice.status == VoiceStatus::Playing && voice.file.filename() == "click.Wav") return true;
    return false;
  }

  FakeAudioDevice sound_;
};

TEST_F(WorldMapWindowTest, PictureAtItsSizeClosesOnlyOnItsCaption) {
  struct Case {
    int pictureW, pictureH;
    int left, top, right, bottom;  // where the picture lands, centred in the 800 x 600 window
  };
  // A larger picture shrinks into the room a window has (three pixels from the edges).
  for (const Case& c : {Case{300, 240, 250, 180, 550, 420}, Case{1000, 700, 3, 23, 797, 577}}) {
    SCOPED_TRACE(testing::Message() << c.pictureW << "x" << c.pictureH);
    WritePicture(c.pictureW, c.pictureH);
    Forms().Show(FormId::frmMapa, FormId::frmMain);
    PointerFrames(0, 0, false);
    for (const auto& [x, y] : {std::pair{c.left + 1, c.top + 1}, {c.right - 2, c.top + 1}, {c.left + 1, c.bottom - 2}}) {
      EXPECT_EQ(Pixel(x, y), kWorld) << x << "," << y;
    }
    EXPECT_NE(Pixel(c.left - 2, 300), kWorld) << "no wider than the picture";
    EXPECT_NE(Pixel(400, c.top - 2), kWorld) << "no taller than the picture";
    const int captionY = c.bottom - 30;
    int captionPixels = 0;
    for (int x = 370; x < 430; ++x) captionPixels += Pixel(x, captionY) != kWorld;
    EXPECT_GT(captionPixels, 0) << "\"Cerrar\" drawn on the picture";

    ClickAt(float(c.left + 40), float(c.top + 40));
    EXPECT_TRUE(Forms().IsVisible(FormId::frmMapa)) << "the picture itself does not close the window";
    EXPECT_FALSE(ClickPlayed());
    ClickAt(400, float(captionY));
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmMapa));
    EXPECT_TRUE(ClickPlayed());
    sound_.FinishAll();
  }
}

TEST_F(WorldMapWindowTest, WithoutThePictureAPlainWindowStillCloses) {
  Forms().Show(FormId::frmMapa, FormId::frmMain);
  PointerFrames(0, 0, false);
  const ImGuiWindow* window = ImGui::FindWindowByName("frmMapa");
  ASSERT_NE(window, nullptr);
  EXPECT_LT(window->Size.x, 300) << "a small window, not a picture's room";
  // The caption's button is the window's last line.
  const float buttonHeight = ImGui::GetFontSize() + ImGui::GetStyle().FramePadding.y * 2;
  const float x = window->Pos.x + 12 + ImGui::GetStyle().FramePadding.x + 2;
  const float y = window->Pos.y + window->Size.y - 6 - buttonHeight / 2;
  ClickAt(x, y);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmMapa));
  EXPECT_TRUE(ClickPlayed());
}

}  // namespace
}  // namespace kal::test
