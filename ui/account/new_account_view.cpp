// FrmNuevaCuenta, "Creando una nueva cuenta...".
#include <imgui.h>

#include <memory>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

// The window's size in pixels: the picture is stretched to it, and registration passes it as whole
// numbers (800 by 600).
constexpr float kWidth = 800, kHeight = 600;

// The insets of NuevaCuenta.jpg, top to bottom.
constexpr Slot kNameSlot{280, 200, 240}, kPasswordSlot{280, 252, 240}, kRepeatSlot{280, 304, 240},
    kEmailSlot{280, 356, 240}, kPinSlot{280, 408, 240};

// The texture lives only while the form is loaded; the unload handler releases it and the next
// Draw reads the file again.
WindowPicture picture("\\RECURSOS\\NuevaCuenta.jpg");
// Set each time the form is shown so the name box gets the keyboard; cleared once used so the user
// can then move the focus.
bool focusName = true;
// Takes the buttons' actions through Set and is cleared on unload; at the top of each frame its
// Run decides whether the window is drawn.
DeferredClick clicked;

struct NewAccountButtons {
  GraphicalButtonOwner owner;
  clsGraphicalButton create, back;
};
// Null while the form is unloaded; Buttons creates it on first use and unload destroys it.
std::unique_ptr<NewAccountButtons> buttons;

// Builds both buttons once, below the PIN box: Crear at x 280 and Volver at x 405. Each is 115
// wide, so there is a 10-pixel gap between them (280 + 115 = 395).
NewAccountButtons& Buttons() {
  if (buttons) return *buttons;
  buttons = std::make_unique<NewAccountButtons>();
  InitializeAccountButton(buttons->create, buttons->owner, {280, 452, 115, 32, "Crear"}, "BotonCrear");
  InitializeAccountButton(buttons->back, buttons->owner, {405, 452, 115, 32, "Volver"}, "BotonVolver");
  return *buttons;
}

void DrawNewAccountWindow() {
  if (!clicked.Run(FormId::FrmNuevaCuenta)) return;
  picture.Draw(kWidth, kHeight);
  // Read after Draw, so it reflects this frame's attempt to load the picture.
  const bool pictured = picture.Available();
  NewAccountView& view = NewAccountWindow();
  NewAccountButtons& b = Buttons();
  PlainLabel(pictured, 280, 150, "Creando una nueva cuenta...");
  {
    InsetFrames frames(pictured);
    // SetKeyboardFocusHere acts on the next item, so it has to come just before the name box is
    // drawn.
    if (focusName) {
      ImGui::SetCursorPos(ImVec2(kNameSlot.left, kNameSlot.top));
      ImGui::SetKeyboardFocusHere();
      focusName = false;
    }
    SlotTextBox(kNameSlot, pictured, "Nombre de la cuenta", "##txtName", view.txtName);
    SlotTextBox(kPasswordSlot, pictured, "Contrase\xC3\xB1" "a", "##txtPasswd0", view.txtPasswd[0], true);
    SlotTextBox(kRepeatSlot, pictured, "Repetir contrase\xC3\xB1" "a", "##txtPasswd1", view.txtPasswd[1], true);
    SlotTextBox(kEmailSlot, pictured, "E-mail", "##txtEmail", view.txtEmail);
    SlotTextBox(kPinSlot, pictured, "PIN", "##txtPin", view.txtPin, true);
  }
  // Buttons only record their action here; nothing changes screens while the widgets are being
  // drawn.
  if (b.create.Draw()) clicked.Set(CreateAccount);
  if (b.back.Draw()) clicked.Set(BackToConnect);
  b.owner.EndFrame();
}

}  // namespace

void RegisterNewAccountView() {
  RegisterFormView(FormId::FrmNuevaCuenta, DrawNewAccountWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow(FormId::FrmNuevaCuenta, [] { focusName = true; });
  // Pending click, buttons and texture are all dropped, and Buttons and Draw rebuild them on the
  // next load.
  Forms().OnUnload(FormId::FrmNuevaCuenta, [] {
    clicked.Clear();
    buttons.reset();
    picture.Release();
  });
}

}  // namespace kal
