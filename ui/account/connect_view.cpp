// frmConnect and its recovery box PicRecuperar.
#include <imgui.h>
#include <imgui_internal.h>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/shutdown.h"
#include "core/views/account_windows.h"
#include "net/status_probe.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/account/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;

WindowPicture picture("\\Interfaces\\Conectar.jpg");

// Which box takes the keyboard next frame: the account box when the window shows, the
// other box on Tab.
enum class Focus { None, Account, Password } pendingFocus = Focus::Account;

void TakeFocus(Focus box) {
  if (pendingFocus != box) return;
  ImGui::SetKeyboardFocusHere();
  pendingFocus = Focus::None;
}

void DrawStatusCaption() {
  const ServerStatusView& status = ServerStatus();
  if (status.caption.empty()) {
    ImGui::TextUnformatted("OFFLINE");
  } else {
    ImGui::PushStyleColor(ImGuiCol_Text, StoredColor(status.color));
    ImGui::TextUnformatted(status.caption.c_str());
    ImGui::PopStyleColor();
  }
}

void DrawRecoveryBox(ConnectView& view) {
  ImGui::SetCursorPos(ImVec2(300, 360));
  ImGui::BeginChild("PicRecuperar", ImVec2(220, 200), true);
  AccountTextBox("Cuenta:", "##txtName", view.txtName, 200, false);
  AccountTextBox("E-mail:", "##txtMail", view.txtMail, 200, false);
  AccountTextBox("PIN:", "##txtPin", view.txtPin, 200, true);
  if (ImGui::Button("Enviar")) SendRecovery();
  ImGui::SameLine();
  if (ImGui::Button("Cerrar")) view.recoveryShown = false;
  ImGui::EndChild();
}

void DrawConnectWindow() {
  picture.Draw(kWidth, kHeight);
  ConnectView& view = ConnectWindow();
  ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);  // Tab is handled here

  ImGui::SetCursorPos(ImVec2(300, 180));
  ImGui::BeginGroup();
  TakeFocus(Focus::Account);
  AccountTextBox("Cuenta:", "##txtNombre", view.txtNombre, 200);
  if (ImGui::IsItemActive() && KeyPressed(ImGuiKey_Tab)) pendingFocus = Focus::Password;
  TakeFocus(Focus::Password);
  const bool entered = AccountTextBox("Contrase\xC3\xB1" "a:", "##txtPasswd", view.txtPasswd, 200, true);
  if (ImGui::IsItemActive() && KeyPressed(ImGuiKey_Tab)) pendingFocus = Focus::Account;
  ImGui::Checkbox("Recordar Password##checkrecu", &view.checkrecu);
  ImGui::TextUnformatted("Guardar datos de la cuenta");  // lblSaveData
  if (ImGui::IsItemClicked()) view.checkrecu = !view.checkrecu;
  if (ImGui::Button("Conectar##imgConectar", ImVec2(200, 0)) || entered) ConnectLogin();
  if (ImGui::Button("Crear cuenta", ImVec2(200, 0))) OpenNewAccountWindow();
  if (ImGui::Button("Recuperar##Recuperar", ImVec2(200, 0))) view.recoveryShown = true;
  if (ImGui::Button("P\xC3\xA1gina web", ImVec2(98, 0))) OpenWebAddress("SITIO", kDefaultSiteAddress);
  ImGui::SameLine();
  if (ImGui::Button("Donaciones", ImVec2(98, 0))) OpenWebAddress("DONACIONES", kDefaultDonationsAddress);
  ImGui::TextUnformatted("Salir");  // imgSalir
  if (ImGui::IsItemClicked()) AskToLeave();
  ImGui::EndGroup();

  ImGui::SetCursorPos(ImVec2(770, 8));
  if (ImGui::Button("X##imgClose")) ShutdownClient();
  ImGui::SetCursorPos(ImVec2(20, 570));
  DrawStatusCaption();  // OnOff
  if (view.recoveryShown) DrawRecoveryBox(view);
  ImGui::PopItemFlag();

  if (Dialogs().Empty() && Forms().ActiveModal().empty() && KeyPressed(ImGuiKey_Escape))
    Process().RunFlag = false;
}

}  // namespace

void RegisterConnectView() {
  RegisterFormView("frmConnect", DrawConnectWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow("frmConnect", [] {
    pendingFocus = Focus::Account;
    ActivateConnectWindow();
  });
  Forms().OnUnload("frmConnect", [] {
    picture.Release();
    ConnectWindow() = ConnectView{};
  });
}

}  // namespace kal
