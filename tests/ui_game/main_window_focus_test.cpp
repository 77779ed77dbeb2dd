// The game window view gives the keyboard to the control its focus rules name.
#include <gtest/gtest.h>

#include "core/console.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "net/handlers/session_lifetime.h"
#include "ui/game/main_window.h"
#include "ui_platform/headless_ui.h"

namespace kal {
namespace {

class MainWindowFocusFrames : public test::HeadlessUiTest {
 protected:
  void TearDown() override {
    HeadlessUiTest::TearDown();
    ResetGameSessionLifetime();  // nothing of this game is left for the next test
  }

  // The toolkit moves its keyboard over a few frames: a request, the item, the flag.
  void PointerFrames(float x, float y, bool leftDown) {
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = leftDown;
    });
    Frames(4);
  }
};

// The window gives the talk box the keyboard while it is the focus, and lets go of it
// when the side panel takes the focus.
TEST_F(MainWindowFocusFrames, TheViewObeysTheFocus) {
  RegisterMainWindow();
  Session() = SessionState{};
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
  clsGrapchicalInventory::Layout layout;
  layout.width = main_layout::kInventory.w;
  layout.height = main_layout::kInventory.h;
  MainInventory().Initialize(kInventorySlots, layout);
  Forms().Show(FormId::frmMain);
  const float mapX = main_layout::kMapView.x + 100, mapY = main_layout::kMapView.y + 100;
  const float invX = main_layout::kInventory.x + 10, invY = main_layout::kInventory.y + 10;
  PointerFrames(mapX, mapY, false);
  OpenTalkBox();
  Frames(4);
  EXPECT_TRUE(ImGui::GetIO().WantTextInput) << "the open talk box has the keyboard";
  PointerFrames(invX, invY, true);
  PointerFrames(invX, invY, false);
  EXPECT_EQ(MainInput().Focus, MainFocus::Inventory);
  EXPECT_FALSE(ImGui::GetIO().WantTextInput) << "the inventory took the keyboard";
  PointerFrames(mapX, mapY, false);
  EXPECT_EQ(MainInput().Focus, MainFocus::Box) << "a pointer event on the map view";
  EXPECT_TRUE(ImGui::GetIO().WantTextInput);
}

// New console lines and pointer moves while typing leave the typed text as it is.
TEST_F(MainWindowFocusFrames, TypingGoesOnThroughConsoleLinesAndPointerMoves) {
  RegisterMainWindow();
  Session() = SessionState{};
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
  MainEnvironment().AppActive = [] { return true; };
  Forms().Show(FormId::frmMain);
  const float mapX = main_layout::kMapView.x + 100, mapY = main_layout::kMapView.y + 100;
  PointerFrames(mapX, mapY, false);
  OpenTalkBox();
  Frames(4);
  Type("hola");
  AddToConsole(MainConsole(), "Bienvenido", 255, 255, 255, false, false, true);
  PointerFrames(mapX + 20, mapY, false);
  PointerFrames(mapX + 40, mapY + 8, false);
  Type(" mundo");
  Frames(2);
  EXPECT_EQ(MainInput().BoxText, "hola mundo");
  EXPECT_EQ(MainInput().Focus, MainFocus::Box);
  MainEnvironment().AppActive = nullptr;
}

}  // namespace
}  // namespace kal
