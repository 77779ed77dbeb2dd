// FrmCuenta, "Lista de Personajes", with the password box PicCambiarPw.
#include <imgui.h>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/account/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;

WindowPicture picture("\\Interfaces\\Cuenta.jpg");

void DrawPasswordBox(AccountWindowExtras& view) {
  ImGui::SetCursorPos(ImVec2(520, 120));
  ImGui::BeginChild("PicCambiarPw", ImVec2(240, 330), true);
  if (ImGui::SmallButton("X")) view.passwordBoxShown = false;
  AccountTextBox("Cuenta:", "##txtAcc", view.txtAcc, 220);
  ImGui::TextUnformatted("PIN:");
  if (ImGui::IsItemClicked()) OpenCharacterCreation();
  AccountTextBox("", "##txtPinaso", view.txtPinaso, 220, true);
  AccountTextBox("E-mail:", "##txtMail", view.txtMail, 220);
  AccountTextBox("Contrase\xC3\xB1" "a actual:", "##txtPwOld", view.txtPwOld, 220, true);
  AccountTextBox("Contrase\xC3\xB1" "a nueva:", "##txtPwNew", view.txtPwNew, 220, true);
  if (ImGui::Button("CAMBIAR CONTRASE\xC3\x91" "A", ImVec2(220, 0))) ChangeAccountPassword();
  ImGui::EndChild();
}

void DrawAccountWindow() {
  picture.Draw(kWidth, kHeight);
  AccountWindowExtras& view = AccountWindowState();
  const std::vector<std::string>& list = AccountWindow().Characters;
  ImGui::SetCursorPos(ImVec2(60, 60));
  ImGui::BeginGroup();
  ImGui::TextUnformatted("Lista de Personajes");
  if (ImGui::BeginListBox("##lstPjs", ImVec2(220, 170))) {
    for (size_t i = 0; i < list.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(list[i].c_str(), view.selected == static_cast<int>(i)))
        SelectAccountCharacter(static_cast<int>(i));
      if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(0)) PlaySelectedCharacter();
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  ImGui::TextUnformatted(view.lblNivel.c_str());
  ImGui::TextUnformatted(view.lblClase.c_str());
  ImGui::TextUnformatted(view.lblRaza.c_str());
  if (ImGui::Button("Jugar", ImVec2(220, 0))) PlaySelectedCharacter();
  if (ImGui::Button("Borrar personaje", ImVec2(220, 0))) RemoveSelectedCharacter();
  if (ImGui::Button("Crear personaje", ImVec2(220, 0))) OpenCharacterCreation();
  if (ImGui::Button("Cambiar contrase\xC3\xB1" "a", ImVec2(220, 0))) view.passwordBoxShown = true;
  if (ImGui::Button("Opciones", ImVec2(220, 0))) MsgBox("Botones deshabilitados momentaneamente");
  if (ImGui::Button("Salir", ImVec2(220, 0))) LeaveAccountWindow();
  ImGui::EndGroup();
  if (view.passwordBoxShown) DrawPasswordBox(view);
}

}  // namespace

void RegisterAccountWindowView() {
  RegisterFormView("FrmCuenta", DrawAccountWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnUnload("FrmCuenta", [] {
    picture.Release();
    AccountWindowState() = AccountWindowExtras{};
  });
}

}  // namespace kal
