// The game window in the headless window: its pictures from the resource folder (or flat
// panel without them), and the drag pointer of a right-button drag from the inventory.
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "engine/grh.h"
#include "engine/grh_tables_loader.h"
#include "support/cursor_file_builder.h"
#include "support/support_log.h"
#include "ui/game/drag_pointer.h"
#include "ui/game/game_pointer.h"
#include "ui/game/main_window.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "net/handlers/session_lifetime.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

namespace L = main_layout;

constexpr uint32_t kPanelFlat = 0x281C14;  // the window's own panel colour

class MainWindowPicturesTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    RegisterMainWindow();
    ResetGameSessionLifetime();
    clsGrapchicalInventory::Layout layout;
    layout.width = L::kInventory.w;
    layout.height = L::kInventory.h;
    MainInventory().Initialize(kInventorySlots, layout);
  }

  void TearDown() override {
    HeadlessUiTest::TearDown();
    ResetGameSessionLifetime();  // nothing of this game is left for the next test
  }

  // A picture of one colour; the loader reads it by its content, whatever its name says.
  void WritePicture(const char* name, int w, int h, uint32_t rgb) {
    std::filesystem::create_directories(folder_ / "RECURSOS");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF000000 | rgb);
    ASSERT_EQ(SDL_SaveBMP(s, (folder_ / "RECURSOS" / name).c_str()), 0);
    SDL_FreeSurface(s);
  }

  uint32_t Pixel(int x, int y) {
    uint32_t p = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(window_->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p & 0xFFFFFF;
  }

  // Frames with the pointer at (x, y) and the right button as given.
  void PointerFrames(float x, float y, bool rightDown, int count = 2) {
    SetBeforeUiFrame([=] {
      ImGuiIO& io = ImGui::GetIO();
      io.MousePos = ImVec2(x, y);
      io.MouseDown[1] = rightDown;
    });
    Frames(count);
  }
};

TEST_F(MainWindowPicturesTest, BackgroundPictureAroundTheMapViewOrFlatPanel) {
  // Points of the window outside the map view and away from every caption.
  const int left = L::kMapView.x / 2, below = L::kMapView.y + L::kMapView.h + 4;
  Forms().Show(FormId::frmMain);
  Frames(2);
  EXPECT_EQ(Pixel(left, 300), kPanelFlat) << "no picture: flat panel";
  Forms().Unload(FormId::frmMain);

  WritePicture("principal.JPG", 800, 600, 0x30A050);
  Forms().Show(FormId::frmMain);
  Frames(2);
  EXPECT_EQ(Pixel(left, 300), 0x30A050u);
  EXPECT_EQ(Pixel(300, below), 0x30A050u);
  EXPECT_EQ(Pixel(L::kMapView.x + L::kMapView.w + 4, 300), 0x30A050u);
  EXPECT_NE(Pixel(L::kMapView.x + 200, L::kMapView.y + 200), 0x30A050u) << "the map view stays uncovered";
}

TEST_F(MainWindowPicturesTest, PanelFacesAndLitChatButtons) {
  WritePicture("Principal.jpg", 800, 600, 0x30A050);
  WritePicture("CentroInventario.jpg", L::kPanel.w, L::kPanel.h, 0x2040C0);
  WritePicture("Centrohechizos.JPG", L::kPanel.w, L::kPanel.h, 0xC04020);
  WritePicture("CMSG.jpg", L::kClanChat.w, L::kClanChat.h, 0xE0E020);
  const int panelX = L::kPanel.x + 2, panelY = L::kPanel.y + L::kPanel.h - 3;
  const int chatX = L::kClanChat.x + 2, chatY = L::kClanChat.y + 2;
  Forms().Show(FormId::frmMain);
  Frames(2);
  EXPECT_EQ(Pixel(panelX, panelY), 0x2040C0u) << "inventory face";
  EXPECT_EQ(Pixel(chatX, chatY), 0x30A050u) << "clan chat off: the window's own picture";
  ShowSpellsFace(0, 0);
  MainMouse().ClanButtonLit = true;
  Frames(2);
  EXPECT_EQ(Pixel(panelX, panelY), 0xC04020u) << "spells face";
  EXPECT_EQ(Pixel(chatX, chatY), 0xE0E020u) << "clan chat on";
  MainMouse().PartyButtonLit = true;
  Frames(2);
  EXPECT_NE(Pixel(L::kPartyChat.x + 2, L::kPartyChat.y + 2), 0x30A050u) << "lit without a picture of its own";
}

TEST_F(MainWindowPicturesTest, DragPointerWhileARightButtonDragIsUnderWay) {
  LoadableGrhData().Reset(1, 40);
  LoadableGrhData().Find(40)->FileNum = 7;
  SlotItem item;
  item.ObjIndex = 3;
  item.GrhIndex = 40;
  item.Amount = 1;
  Session().Inventory.SetItem(2, item);
  Forms().Show(FormId::frmMain);
  const float slot1X = L::kInventory.x + 10, slot2X = L::kInventory.x + 42, slotY = L::kInventory.y + 10;

  // Without a selection a right press starts no drag pointer.
  PointerFrames(slot2X, slotY, false);
  PointerFrames(slot2X, slotY, true);
  EXPECT_EQ(MainMouse().DragPointerGrh, 0);
  PointerFrames(slot2X, slotY, false);
  ASSERT_EQ(MainInventory().SelectedItem(), 2) << "the right release selects";

  PointerFrames(slot2X, slotY, true);
  EXPECT_EQ(MainMouse().DragPointerGrh, 40);
  EXPECT_TRUE(MainInventory().uMoveItem);
  EXPECT_NE(DragPointerFor(40), nullptr) << "kept under \"40g\"";
  PointerFrames(slot1X, slotY, true);
  EXPECT_EQ(MainMouse().DragPointerGrh, 40) << "still dragging";
  PointerFrames(slot1X, slotY, false);
  EXPECT_EQ(MainMouse().DragPointerGrh, 0) << "normal pointer after the release";
  EXPECT_FALSE(MainInventory().uMoveItem);

  // Trading or exchanging: no drag pointer.
  for (int blocked = 0; blocked < 2; ++blocked) {
    Session().Trading = blocked == 0;
    EventWindows().Canje.ExchangeOpen = blocked == 1;
    MainInventory().MouseUp(PointerButton::Left, 42, 10, true);
    PointerFrames(slot2X, slotY, true);
    EXPECT_EQ(MainMouse().DragPointerGrh, 0) << blocked;
    PointerFrames(slot2X, slotY, false);
  }
  LoadableGrhData().Clear();
}

// The window's own pointer over the map: the animated cursor's frame at the pointer, its
// hot spot on the pointer's place; a damaged file leaves the system arrow and says so once.
TEST_F(MainWindowPicturesTest, TheAnimatedPointerOrTheArrow) {
  std::filesystem::create_directories(folder_ / "Recursos");
  const auto writePointer = [&](const std::string& bytes) {
    std::ofstream(folder_ / "Recursos" / "Cursor.ani", std::ios::binary) << bytes;
    ReleaseGamePointer();
  };
  test::AniLayout bright;
  bright.icons = {test::CursorFileBytes(250, 0, 0), test::CursorFileBytes(250, 1, 1)};
  writePointer(test::AniFile(bright));
  Forms().Show(FormId::frmMain);
  const float x = L::kMapView.x + 100, y = L::kMapView.y + 100;
  PointerFrames(x, y, false);
  EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_None) << "the window draws its own pointer";
  EXPECT_EQ(Pixel(int(x) + 1, int(y) + 1) >> 16, 250u) << "the first frame, its corner on the pointer";
  EXPECT_EQ(test::SupportLogFaults(folder_), "");

  writePointer(test::AniFile(bright).substr(0, 60));  // cut short
  PointerFrames(x + 1, y, false);
  PointerFrames(x + 2, y, false);
  EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Arrow);
  const std::string log = test::SupportLogFaults(folder_);
  EXPECT_NE(log.find("Cursor.ani"), std::string::npos) << log;
  EXPECT_EQ(log.find("Cursor.ani"), log.rfind("Cursor.ani")) << "once: " << log;
  ReleaseGamePointer();
}

// While the server waits for a target the pointer is a cross, over the animated pointer
// too; once the wait ends the window's usual pointer is back.
TEST_F(MainWindowPicturesTest, CrossWhileATargetIsAwaited) {
  std::filesystem::create_directories(folder_ / "Recursos");
  test::AniLayout red;
  red.icons = {test::CursorFileBytes(250, 0, 0), test::CursorFileBytes(250, 1, 1)};
  std::ofstream(folder_ / "Recursos" / "Cursor.ani", std::ios::binary) << test::AniFile(red);
  ReleaseGamePointer();
  Forms().Show(FormId::frmMain);
  const float x = L::kMapView.x + 100, y = L::kMapView.y + 100;

  MainView().CrosshairPointer = true;
  PointerFrames(x, y, false);
  EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_None);
  for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{6, 0}, std::pair{-6, 0}, std::pair{0, 6}, std::pair{0, -6}})
    EXPECT_EQ(Pixel(int(x) + dx, int(y) + dy), 0xFFFFFFu) << dx << "," << dy << " on the cross";
  EXPECT_NE(Pixel(int(x) + 6, int(y) + 6), 0xFFFFFFu) << "between the arms";

  MainView().CrosshairPointer = false;
  PointerFrames(x + 1, y, false);
  EXPECT_EQ(Pixel(int(x) + 2, int(y) + 1) >> 16, 250u) << "the animated pointer again";
  ReleaseGamePointer();
}

}  // namespace
}  // namespace kal::test
