// frmNewPassword and frmNewpin, both "Cambiar Contraseña", dragged by their background.
#include <imgui.h>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"

namespace kal {
namespace {

clsFormMovementManager passwordMover, pinMover;

void DrawSecretChange(const char* form, SecretChangeView& view, const char* currentLabel,
                      const char* newLabel, void (*accept)(), clsFormMovementManager& mover) {
  ImGui::TextUnformatted("Cambiar Contrase\xC3\xB1" "a");
  ImGui::SameLine(240);
  if (ImGui::SmallButton("X")) {
    Forms().Unload(form);
    return;
  }
  AccountTextBox(currentLabel, "##actual", view.boxes[0], 260, true);
  AccountTextBox(newLabel, "##nueva", view.boxes[1], 260, true);
  AccountTextBox("Repetir:", "##repetir", view.boxes[2], 260, true);
  if (ImGui::Button("Aceptar", ImVec2(127, 0))) accept();
  ImGui::SameLine();
  if (ImGui::Button("Cancelar", ImVec2(127, 0))) {
    Forms().Unload(form);
    return;
  }
  mover.Update();
}

void DrawPasswordWindow() {
  DrawSecretChange("frmNewPassword", PasswordChangeWindow(), "Contrase\xC3\xB1" "a actual:",
                   "Contrase\xC3\xB1" "a nueva:", AcceptPasswordChange, passwordMover);
}

void DrawPinWindow() {
  DrawSecretChange("frmNewpin", PinChangeWindow(), "PIN actual:", "PIN nuevo:", AcceptPinChange, pinMover);
}

}  // namespace

void RegisterSecretChangeViews() {
  passwordMover.Initialize("frmNewPassword");
  pinMover.Initialize("frmNewpin");
  RegisterFormView("frmNewPassword", DrawPasswordWindow);
  RegisterFormView("frmNewpin", DrawPinWindow);
  Forms().OnUnload("frmNewPassword", [] { PasswordChangeWindow() = SecretChangeView{}; });
  Forms().OnUnload("frmNewpin", [] { PinChangeWindow() = SecretChangeView{}; });
}

}  // namespace kal
