/*
 * Moves the keyboard between the open talk box, the console and the side panel by writing
 * MainInput().Focus and FocusBox, which the view obeys. Console events hand the keyboard on: to
 * the open box when one is showing, else to the inventory picture or the spell list, whichever
 * face MainMouse shows.
 */
#include "game/main_window_focus.h"

#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "game/main_window_mouse.h"

namespace kal {
namespace {

// picInv when the inventory face shows, else hlst.
MainFocus SidePanelControl() { return MainMouse().SpellsFaceShown ? MainFocus::SpellList : MainFocus::Inventory; }

}  // namespace

bool TypingWindowShowing() {
  return Session().Trading || EventWindows().Canje.ExchangeOpen || MainInput().SkillsWindowOpen ||
         Forms().IsVisible(FormId::frmMSG) || Forms().IsVisible(FormId::FrmCantidad);
}

void FocusControl(MainFocus control) {
  MainWindowInput& in = MainInput();
  // Box focus needs an open box; without one the request is dropped and the focus stays as it was.
  if (control == MainFocus::Box && in.OpenBox == TalkBox::None) return;
  in.Focus = control;
  in.FocusBox = control == MainFocus::Box;
}

void ConsoleKeyPressed() {
  if (MainInput().Focus == MainFocus::Console) FocusControl(SidePanelControl());
}

void ConsoleTextChanged(bool appActive) {
  if (!appActive) return;
  if (MainInput().OpenBox != TalkBox::None) return FocusControl(MainFocus::Box);
  if (!TypingWindowShowing()) FocusControl(SidePanelControl());
}

void WindowPointerEvent() {
  if (MainInput().OpenBox == TalkBox::Talk) FocusControl(MainFocus::Box);
}

}  // namespace kal
