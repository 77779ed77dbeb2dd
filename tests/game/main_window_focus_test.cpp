// Which control of the game window has the keyboard after each kind of event.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "game/main_window_focus.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "support/window_views.h"

namespace kal {
namespace {

// Every window is assumed to have a view before any case runs.
TEST(MainWindowFocus, EventsMoveTheKeyboard) {
  test::AssumeEveryWindowHasAView();
  // With the spell face shown, cases that would move the keyboard to the inventory move it to the
  // spell list instead.
  const auto spells = [] { MainMouse().SpellsFaceShown = true; };
  const auto talk = [] { OpenTalkBox(); };
  // from(f) sets the starting focus and clears FocusBox, so the check after the event sees only
  // what the event itself set.
  const auto from = [](MainFocus f) {
    return [f] {
      MainInput().Focus = f;
      MainInput().FocusBox = false;
    };
  };
  // The arrange steps run in order and then the single event runs. The console key moves the
  // keyboard only when the console has it. Console text goes to an open talk or staff box, or else
  // to the panel's face, but leaves it on the window while trading, exchanging or with the skills,
  // amount or message window up, and does nothing while inactive. A pointer event focuses an open
  // talk box but not the global one. Sending a talk line returns the keyboard to the panel's face.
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
  // All of this state is global, so each case first returns forms, session, exchange window, input
  // and mouse to their defaults; otherwise a box or window from one case would steer the next.
  for (const auto& c : cases) {
    Forms().UnloadAll();
    Session() = SessionState{};
    EventWindows().Canje.ExchangeOpen = false;
    MainInput() = MainWindowInput{};
    MainMouse() = MainWindowMouse{};
    for (const auto& step : c.arrange) step();
    c.event();
    EXPECT_EQ(MainInput().Focus, c.expected) << c.what;
    // FocusBox must be set exactly when the box gets the keyboard, and be left false otherwise.
    EXPECT_EQ(MainInput().FocusBox, c.expected == MainFocus::Box)
        << c.what << ": the view is asked to focus the box exactly when it gets the keyboard";
  }
  // The same reset runs after the loop so that later tests see default state.
  Forms().UnloadAll();
  Session() = SessionState{};
  EventWindows().Canje.ExchangeOpen = false;
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
}

}  // namespace
}  // namespace kal
