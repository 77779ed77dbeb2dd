// FrmNuevaCuenta, "Creando una nueva cuenta...".
#include <imgui.h>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/account/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;

WindowPicture picture("\\Interfaces\\NuevaCuenta.jpg");
bool focusName = true;

void DrawNewAccountWindow() {
  picture.Draw(kWidth, kHeight);
  NewAccountView& view = NewAccountWindow();
  ImGui::SetCursorPos(ImVec2(280, 120));
  ImGui::BeginGroup();
  ImGui::TextUnformatted("Creando una nueva cuenta...");
  if (focusName) {
    ImGui::SetKeyboardFocusHere();
    focusName = false;
  }
  AccountTextBox("Nombre de la cuenta:", "##txtName", view.txtName, 240);
  AccountTextBox("Contrase\xC3\xB1" "a:", "##txtPasswd0", view.txtPasswd[0], 240, true);
  AccountTextBox("Repetir contrase\xC3\xB1" "a:", "##txtPasswd1", view.txtPasswd[1], 240, true);
  AccountTextBox("E-mail:", "##txtEmail", view.txtEmail, 240);
  AccountTextBox("PIN:", "##txtPin", view.txtPin, 240, true);
  if (ImGui::Button("Crear", ImVec2(117, 0))) CreateAccount();
  ImGui::SameLine();
  if (ImGui::Button("Volver", ImVec2(117, 0))) BackToConnect();
  ImGui::EndGroup();
}

}  // namespace

void RegisterNewAccountView() {
  RegisterFormView("FrmNuevaCuenta", DrawNewAccountWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow("FrmNuevaCuenta", [] { focusName = true; });
  Forms().OnUnload("FrmNuevaCuenta", [] {
    picture.Release();
    NewAccountWindow() = NewAccountView{};
  });
}

}  // namespace kal
