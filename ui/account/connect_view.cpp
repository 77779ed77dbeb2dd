// frmConnect and its recovery box PicRecuperar.
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/shutdown_question.h"
#include "core/views/account_windows.h"
#include "net/status_probe.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;
constexpr float kRecoveryWidth = 270, kRecoveryHeight = 250;

// The insets of Conectar.jpg and Recuperar.jpg.
constexpr Slot kNameSlot{280, 270, 240}, kPasswordSlot{280, 322, 240};
// Recovery slots are in the box's own pixels, 48 apart.
constexpr Slot kRecoveryName{25, 64, 220}, kRecoveryMail{25, 112, 220}, kRecoveryPin{25, 160, 220};

WindowPicture picture("\\RECURSOS\\Conectar.jpg");
WindowPicture recoveryPicture("\\RECURSOS\\Recuperar.jpg");

// Two owners because the recovery box's buttons are drawn inside its own child window.
struct ConnectButtons {
  GraphicalButtonOwner owner, recoveryOwner;
  clsGraphicalButton imgConectar, newAccount, Recuperar, site, donations, imgSalir, imgClose;
  clsGraphicalButton send, close;  // the recovery box's
};
std::unique_ptr<ConnectButtons> buttons;  // loaded with the window's first frame
DeferredClick clicked;

ConnectButtons& Buttons() {
  if (buttons) return *buttons;
  buttons = std::make_unique<ConnectButtons>();
  ConnectButtons& b = *buttons;
  InitializeAccountButton(b.imgConectar, b.owner, {280, 402, 240, 34, "Conectar"}, "BotonConectar");
  InitializeAccountButton(b.newAccount, b.owner, {280, 444, 240, 34, "Crear cuenta"}, "BotonCrearCuenta");
  InitializeAccountButton(b.Recuperar, b.owner, {39, 540, 170, 30, "Recuperar"}, "BotonRecuperar");
  InitializeAccountButton(b.site, b.owner, {223, 540, 170, 30, "P\xC3\xA1gina web"}, "BotonSitioWeb");
  InitializeAccountButton(b.donations, b.owner, {407, 540, 170, 30, "Donaciones"}, "BotonDonaciones");
  InitializeAccountButton(b.imgSalir, b.owner, {591, 540, 170, 30, "Salir"}, "BotonSalir");
  InitializeAccountButton(b.imgClose, b.owner, {768, 8, 24, 24, "X"}, "BotonX");
  InitializeAccountButton(b.send, b.recoveryOwner, {20, 200, 110, 30, "Enviar"}, "BotonEnviar");
  InitializeAccountButton(b.close, b.recoveryOwner, {140, 200, 110, 30, "Cerrar"}, "BotonCerrar");
  return b;
}

// Which box takes the keyboard next frame: the account box when the window shows, the
// other box on Tab.
enum class Focus { None, Account, Password } pendingFocus = Focus::Account;

// Acts only when box is the one waiting; SetKeyboardFocusHere gives the keyboard to the next item,
// so it is called just before that box, and clearing the wait makes it happen once.
void TakeFocus(Focus box) {
  if (pendingFocus != box) return;
  ImGui::SetKeyboardFocusHere();
  pendingFocus = Focus::None;
}

void DrawStatusCaption() {
  ImGui::SetCursorPos(ImVec2(20, 576));
  const ServerStatusView& status = ServerStatus();
  // An empty caption shows "OFFLINE" in the normal text colour; any other caption takes its stored
  // colour, e.g. 65280 is full green.
  if (status.caption.empty()) {
    ImGui::TextUnformatted("OFFLINE");
  } else {
    ImGui::PushStyleColor(ImGuiCol_Text, StoredColor(status.color));
    ImGui::TextUnformatted(status.caption.c_str());
    ImGui::PopStyleColor();
  }
}

// The label `version`, in the bottom right corner.
void DrawVersionCaption() {
  const std::string& caption = ConnectVersionCaption();
  if (caption.empty()) return;
  const float width = ImGui::CalcTextSize(caption.c_str()).x;
  // Right aligned: a caption 60 pixels wide starts at 800 - 20 - 60 = 720.
  ImGui::SetCursorPos(ImVec2(kWidth - 20 - width, 576));
  ImGui::TextUnformatted(caption.c_str());
}

void DrawRecoveryBox(ConnectView& view, ConnectButtons& b) {
  // The 270-pixel box at x 265 has its middle at 400, the middle of the 800-pixel window.
  ImGui::SetCursorPos(ImVec2(265, 190));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild("PicRecuperar", ImVec2(kRecoveryWidth, kRecoveryHeight), !recoveryPicture.Available(),
                    ImGuiWindowFlags_NoScrollbar);
  recoveryPicture.Draw(kRecoveryWidth, kRecoveryHeight);
  const bool pictured = recoveryPicture.Available();
  {
    InsetFrames frames(pictured);
    SlotTextBox(kRecoveryName, pictured, "Cuenta:", "##txtName", view.txtName);
    SlotTextBox(kRecoveryMail, pictured, "E-mail:", "##txtMail", view.txtMail);
    SlotTextBox(kRecoveryPin, pictured, "PIN:", "##txtPin", view.txtPin, true);
  }
  if (b.send.Draw()) clicked.Set(SendRecovery);
  // Closing only hides the box; the typed text stays in the view.
  if (b.close.Draw()) view.recoveryShown = false;
  b.recoveryOwner.EndFrame();
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

void DrawConnectWindow() {
  if (!clicked.Run(FormId::frmConnect)) return;
  picture.Draw(kWidth, kHeight);
  const bool pictured = picture.Available();
  ConnectView& view = ConnectWindow();
  ConnectButtons& b = Buttons();
  // Every item up to PopItemFlag is left out of ImGui's Tab order, so Tab can't move focus on its
  // own.
  ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);  // Tab is handled here

  bool entered = false;
  {
    InsetFrames frames(pictured);
    TakeFocus(Focus::Account);
    SlotTextBox(kNameSlot, pictured, "Nombre de la cuenta", "##txtNombre", view.txtNombre);
    // Tab in the name box makes the password box take the keyboard next frame; the same in the
    // password box sends it back.
    if (ImGui::IsItemActive() && KeyPressed(ImGuiKey_Tab)) pendingFocus = Focus::Password;
    TakeFocus(Focus::Password);
    // Only Enter in the password box counts; Enter in the name box does nothing.
    entered = SlotTextBox(kPasswordSlot, pictured, "Contrase\xC3\xB1" "a", "##txtPasswd", view.txtPasswd, true);
    if (ImGui::IsItemActive() && KeyPressed(ImGuiKey_Tab)) pendingFocus = Focus::Account;
  }
  ImGui::SetCursorPos(ImVec2(280, 350));
  ImGui::Checkbox("Recordar Password##checkrecu", &view.checkrecu);
  ImGui::SetCursorPos(ImVec2(306, 374));
  ImGui::TextUnformatted("Guardar datos de la cuenta");  // lblSaveData
  // Clicking the text toggles the box as its own label would.
  if (ImGui::IsItemClicked()) view.checkrecu = !view.checkrecu;

  // The Connect button and Enter in the password box both defer the same login.
  if (b.imgConectar.Draw() || entered) clicked.Set(ConnectLogin);
  if (b.newAccount.Draw()) clicked.Set(OpenNewAccountWindow);
  if (b.Recuperar.Draw()) view.recoveryShown = true;
  // The address is read from settings under this key, with the default when unset.
  if (b.site.Draw()) clicked.Set([] { OpenWebAddress("SITIO", kDefaultSiteAddress); });
  if (b.donations.Draw()) clicked.Set([] { OpenWebAddress("DONACIONES", kDefaultDonationsAddress); });
  if (b.imgSalir.Draw()) clicked.Set(AskToLeave);
  if (b.imgClose.Draw()) clicked.Set(RequestClose);
  DrawStatusCaption();  // OnOff
  DrawVersionCaption();
  // Drawn after the main buttons so the box lies over them; its buttons end their frame with their
  // own owner.
  if (view.recoveryShown) DrawRecoveryBox(view, b);
  b.owner.EndFrame();
  ImGui::PopItemFlag();

  // The connect window stays visible under the account windows: Escape is its key only
  // while nothing is over it.
  if (Dialogs().Empty() && Forms().Front() == FormId::frmConnect && KeyPressed(ImGuiKey_Escape))
    Process().RunFlag = false;
}

}  // namespace

void RegisterConnectView() {
  RegisterFormView(FormId::frmConnect, DrawConnectWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  // Each show gives the keyboard to the name box again.
  Forms().OnShow(FormId::frmConnect, [] {
    pendingFocus = Focus::Account;
    ActivateConnectWindow();
  });
  Forms().OnUnload(FormId::frmConnect, [] {
    // Pending work is dropped and the buttons and pictures freed; Buttons() rebuilds them on the
    // next frame drawn.
    clicked.Clear();
    buttons.reset();
    picture.Release();
    recoveryPicture.Release();
  });
}

}  // namespace kal
