// Which control of the game window has the keyboard after each kind of event.
#include <gtest/gtest.h>

#include <functional>

#include "core/console.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "core/graphical_inventory.h"
#include "core/views/main_window_view.h"
#include "ui/game/main_window.h"
#include "game/main_window_focus.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "support/window_views.h"
#include "ui_platform/headless_ui.h"

namespace kal {
namespace {

TEST(MainWindowFocus, EventsMoveTheKeyboard) {
  test::AssumeEveryWindowHasAView();
  const auto spells = [] { MainMouse().SpellsFaceShown = true; };
  const auto talk = [] { OpenTalkBox(); };
  const auto from = [](MainFocus f) {
    return [f] {
      MainInput().Focus = f;
      MainInput().FocusBox = false;
    };
  };
  const struct {
    const char* what;
    std::vector<std::function<void()>> arrange;
    std::function<void()> event;
    MainFocus expected;
  } cases[] = {
      {"console key, inventory face", {from(MainFocus::Console)}, ConsoleKeyPressed, MainFocus::Inventory},
      {"console key, spells face", {spells, from(MainFocus::Console)}, ConsoleKeyPressed, MainFocus::SpellList},
      {"a key elsewhere stays put", {from(MainFocus::Window)}, ConsoleKeyPressed, MainFocus::Window},
      {"console text, talk box open", {talk, from(MainFocus::Inventory)}, [] { ConsoleTextChanged(true); }, MainFocus::Box},
      {"console text, staff box open", {[] { MainInput().OpenBox = TalkBox::Staff; }}, [] { ConsoleTextChanged(true); },
       MainFocus::Box},
      {"console text, no box", {}, [] { ConsoleTextChanged(true); }, MainFocus::Inventory},
      {"console text, no box, spells face", {spells}, [] { ConsoleTextChanged(true); }, MainFocus::SpellList},
      {"console text while inactive", {talk, from(MainFocus::Console)}, [] { ConsoleTextChanged(false); },
       MainFocus::Console},
      {"console text while trading", {[] { Session().Trading = true; }}, [] { ConsoleTextChanged(true); },
       MainFocus::Window},
      {"console text while exchanging", {[] { EventWindows().Canje.ExchangeOpen = true; }},
       [] { ConsoleTextChanged(true); }, MainFocus::Window},
      {"console text with the skills window", {[] { MainInput().SkillsWindowOpen = true; }},
       [] { ConsoleTextChanged(true); }, MainFocus::Window},
      {"console text with the amount window", {[] { Forms().Show(FormId::FrmCantidad); }}, [] { ConsoleTextChanged(true); },
       MainFocus::Window},
      {"console text with the message window", {[] { Forms().Show(FormId::frmMSG); }}, [] { ConsoleTextChanged(true); },
       MainFocus::Window},
      {"pointer on the window, talk box open", {talk, from(MainFocus::SpellList)}, WindowPointerEvent, MainFocus::Box},
      {"pointer on the window, no box", {from(MainFocus::SpellList)}, WindowPointerEvent, MainFocus::SpellList},
      {"pointer on the window, global box", {[] { MainInput().OpenBox = TalkBox::Global; }}, WindowPointerEvent,
       MainFocus::Window},
      {"talk line sent", {talk, [] { MainInput().TalkText = ""; }}, SubmitOpenBox, MainFocus::Inventory},
      {"talk line sent, spells face", {spells, talk}, SubmitOpenBox, MainFocus::SpellList},
  };
  for (const auto& c : cases) {
    Forms().UnloadAll();
    Session() = SessionState{};
    EventWindows().Canje.ExchangeOpen = false;
    MainInput() = MainWindowInput{};
    MainMouse() = MainWindowMouse{};
    for (const auto& step : c.arrange) step();
    c.event();
    EXPECT_EQ(MainInput().Focus, c.expected) << c.what;
    EXPECT_EQ(MainInput().FocusBox, c.expected == MainFocus::Box)
        << c.what << ": the view is asked to focus the box exactly when it gets the keyboard";
  }
  Forms().UnloadAll();
  Session() = SessionState{};
  EventWindows().Canje.ExchangeOpen = false;
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
}

class MainWindowFocusFrames : public test::HeadlessUiTest {
 protected:
  void TearDown() override {
    HeadlessUiTest::TearDown();
    MainInput() = MainWindowInput{};
    MainMouse() = MainWindowMouse{};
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
