// frmNewPassword and frmNewpin, both "Cambiar Contraseña", dragged by their background.
#include <imgui.h>

#include <memory>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"

namespace kal {
namespace {

// Both windows share this size and the three slot positions; only the picture and the labels
// differ.
constexpr float kWidth = 300, kHeight = 256;
// The insets of CambiarPassword.jpg and CambiarPin.jpg.
constexpr Slot kCurrentSlot{30, 70, 240}, kNewSlot{30, 122, 240}, kRepeatSlot{30, 174, 240};

// Cancel and X both lead here; unloading fires the OnUnload handler registered below, which runs
// ReleasePictures.
void ClosePasswordWindow() { Forms().Unload(FormId::frmNewPassword); }
void ClosePinWindow() { Forms().Unload(FormId::frmNewpin); }

// One of the two windows: its form, labels and work, and what it holds while loaded.
struct SecretWindow {
  SecretWindow(FormId form, const char* picturePath, const char* currentLabel, const char* newLabel,
               SecretChangeView& (*view)(), void (*accept)(), void (*close)())
      : form(form), picturePath(picturePath), currentLabel(currentLabel), newLabel(newLabel), view(view),
        accept(accept), close(close) {}
  FormId form;
  const char* picturePath;
  const char* currentLabel;
  const char* newLabel;
  // Called each frame for the state the three boxes edit; ReleasePictures assigns a default value
  // through it.
  SecretChangeView& (*view)();
  void (*accept)();
  void (*close)();
  // Bound to the form at registration and updated after the widgets in every drawn frame.
  clsFormMovementManager mover;
  // The picture and the three buttons are null while the form is unloaded; LoadPictures creates
  // them and ReleasePictures drops them.
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  std::unique_ptr<clsGraphicalButton> acceptButton, cancelButton, closeButton;
  DeferredClick clicked;
};

// Both windows are namespace-scope objects, so the pointers captured at registration remain valid
// for the whole program.
SecretWindow passwordWindow(FormId::frmNewPassword, "\\RECURSOS\\CambiarPassword.jpg", "Contrase\xC3\xB1" "a actual:",
                            "Contrase\xC3\xB1" "a nueva:", PasswordChangeWindow, AcceptPasswordChange,
                            ClosePasswordWindow);
SecretWindow pinWindow(FormId::frmNewpin, "\\RECURSOS\\CambiarPin.jpg", "PIN actual:", "PIN nuevo:", PinChangeWindow,
                       AcceptPinChange, ClosePinWindow);

// The picture pointer serves as the loaded flag, so repeated calls do nothing. The X button is
// placed at kWidth - 32 = 268, leaving 8 pixels to the right edge (268 + 24 = 292).
void LoadPictures(SecretWindow& w) {
  if (w.picture) return;
  w.picture = std::make_unique<WindowPicture>(w.picturePath);
  w.acceptButton = std::make_unique<clsGraphicalButton>();
  w.cancelButton = std::make_unique<clsGraphicalButton>();
  w.closeButton = std::make_unique<clsGraphicalButton>();
  InitializeAccountButton(*w.acceptButton, w.owner, {30, 212, 110, 30, "Aceptar"}, "BotonAceptar");
  InitializeAccountButton(*w.cancelButton, w.owner, {160, 212, 110, 30, "Cancelar"}, "BotonCancelar");
  InitializeAccountButton(*w.closeButton, w.owner, {kWidth - 32, 8, 24, 24, "X"}, "BotonX");
}

// Besides freeing the texture and buttons, it resets the view, so typed secrets are gone the next
// time either window opens.
void ReleasePictures(SecretWindow& w) {
  w.clicked.Clear();
  w.acceptButton.reset();
  w.cancelButton.reset();
  w.closeButton.reset();
  // The texture is destroyed before the holder goes away; resetting the pointer alone would not
  // call Release.
  if (w.picture) w.picture->Release();
  w.picture.reset();
  w.view() = SecretChangeView{};
}

void DrawSecretChange(SecretWindow& w) {
  if (!w.clicked.Run(w.form)) return;
  // Must come before the lines below, which dereference the picture and button pointers without
  // checking.
  LoadPictures(w);
  w.picture->Draw(kWidth, kHeight);
  const bool pictured = w.picture->Available();
  SecretChangeView& view = w.view();
  PlainLabel(pictured, 30, 14, "Cambiar Contrase\xC3\xB1" "a");
  {
    InsetFrames frames(pictured);
    SlotTextBox(kCurrentSlot, pictured, w.currentLabel, "##actual", view.boxes[0], true);
    SlotTextBox(kNewSlot, pictured, w.newLabel, "##nueva", view.boxes[1], true);
    SlotTextBox(kRepeatSlot, pictured, "Repetir:", "##repetir", view.boxes[2], true);
  }
  // Every button defers its action; Cancel and X share the close function, so they behave the
  // same.
  if (w.acceptButton->Draw()) w.clicked.Set(w.accept);
  if (w.cancelButton->Draw()) w.clicked.Set(w.close);
  if (w.closeButton->Draw()) w.clicked.Set(w.close);
  w.owner.EndFrame();
  w.mover.Update();
}

}  // namespace

void RegisterSecretChangeViews() {
  // Each window gets its own draw and unload lambdas, which capture a pointer to that window's
  // static instance.
  for (SecretWindow* w : {&passwordWindow, &pinWindow}) {
    w->mover.Initialize(w->form);
    RegisterFormView(w->form, [w] { DrawSecretChange(*w); }, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
    Forms().OnUnload(w->form, [w] { ReleasePictures(*w); });
  }
}

}  // namespace kal
