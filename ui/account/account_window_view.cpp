// FrmCuenta, "Lista de Personajes", with the password box PicCambiarPw.
#include <imgui.h>

#include <memory>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;
constexpr float kBoxWidth = 240, kBoxHeight = 350;

// The insets of Cuenta.jpg and CuentaPassword.jpg.
const ImVec2 kListAt{62, 92}, kListSize{256, 196};
constexpr float kCaptionsLeft = 72, kCaptionsTop = 318;
// Slots are in the password box's own pixels and sit 48 apart from a top of 64, so kNewSlot's top
// is 64 + 4 * 48 = 256, leaving room for the change button at 300.
constexpr Slot kAccountSlot{20, 64, 200}, kPinSlot{20, 112, 200}, kMailSlot{20, 160, 200},
    kOldSlot{20, 208, 200}, kNewSlot{20, 256, 200};

// Both pictures are released by the unload handler below; Available() decides whether plain labels
// and frame borders stand in for them.
WindowPicture picture("\\RECURSOS\\Cuenta.jpg");
WindowPicture boxPicture("\\RECURSOS\\CuentaPassword.jpg");

// Two owners because the password box's buttons are drawn inside its own child window; each
// owner's EndFrame is called once its group has been drawn.
struct AccountButtons {
  GraphicalButtonOwner owner, boxOwner;
  clsGraphicalButton play, remove, create, password, options, exit;
  clsGraphicalButton change, close;  // the password box's
};
// Built on the first frame by Buttons() and destroyed on unload, so a window shown again builds
// its buttons afresh.
std::unique_ptr<AccountButtons> buttons;
// Holds one pending work: a second Set in the same frame replaces the first, so a double-click in
// the list and a button click in one frame keep only the later one.
DeferredClick clicked;

AccountButtons& Buttons() {
  if (buttons) return *buttons;
  buttons = std::make_unique<AccountButtons>();
  AccountButtons& b = *buttons;
  InitializeAccountButton(b.play, b.owner, {360, 92, 170, 30, "Jugar"}, "BotonJugar");
  InitializeAccountButton(b.remove, b.owner, {360, 134, 170, 30, "Borrar personaje"}, "BotonBorrar");
  InitializeAccountButton(b.create, b.owner, {360, 176, 170, 30, "Crear personaje"}, "BotonCrearPersonaje");
  InitializeAccountButton(b.password, b.owner, {360, 218, 170, 30, "Cambiar contrase\xC3\xB1" "a"},
                          "BotonCambiarPassword");
  InitializeAccountButton(b.options, b.owner, {360, 260, 170, 30, "Opciones"}, "BotonOpciones");
  InitializeAccountButton(b.exit, b.owner, {360, 356, 170, 30, "Salir"}, "BotonSalir");
  InitializeAccountButton(b.change, b.boxOwner, {20, 300, 200, 30, "CAMBIAR CONTRASE\xC3\x91" "A"},
                          "BotonCambiarContrasena");
  // Left is kBoxWidth - 32 = 208, so the 24-pixel button ends 8 pixels from the box's right edge,
  // matching its 8-pixel top.
  InitializeAccountButton(b.close, b.boxOwner, {kBoxWidth - 32, 8, 24, 24, "X"}, "BotonX");
  return b;
}

// A 240 x 350 child at (552, 70) with no padding, so slot and button places count from the box's
// corner; the border shows only when the box picture is missing.
void DrawPasswordBox(AccountWindowExtras& view, AccountButtons& b) {
  ImGui::SetCursorPos(ImVec2(552, 70));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild("PicCambiarPw", ImVec2(kBoxWidth, kBoxHeight), !boxPicture.Available(),
                    ImGuiWindowFlags_NoScrollbar);
  boxPicture.Draw(kBoxWidth, kBoxHeight);
  const bool pictured = boxPicture.Available();
  PlainLabel(pictured, 20, 14, "Cambiar contrase\xC3\xB1" "a");
  {
    // Scoped so the inset colours are given back before the box's buttons are drawn.
    InsetFrames frames(pictured);
    SlotTextBox(kAccountSlot, pictured, "Cuenta:", "##txtAcc", view.txtAcc);
    SlotTextBox(kPinSlot, pictured, "PIN:", "##txtPinaso", view.txtPinaso, true);
    SlotTextBox(kMailSlot, pictured, "E-mail:", "##txtMail", view.txtMail);
    SlotTextBox(kOldSlot, pictured, "Contrase\xC3\xB1" "a actual:", "##txtPwOld", view.txtPwOld, true);
    SlotTextBox(kNewSlot, pictured, "Contrase\xC3\xB1" "a nueva:", "##txtPwNew", view.txtPwNew, true);
  }
  // The caption "PIN:" opens the character creation as well.
  ImGui::SetCursorPos(ImVec2(kPinSlot.left, kPinSlot.top - 20));
  // A 32 x 18 area at (20, 92), which is 20 pixels above the PIN slot's top of 112, where its
  // caption lies.
  if (ImGui::InvisibleButton("##lblPin", ImVec2(32, 18))) clicked.Set(OpenCharacterCreation);
  if (b.change.Draw()) clicked.Set(ChangeAccountPassword);
  // Closing only hides the box; the typed text stays in the view state.
  if (b.close.Draw()) view.passwordBoxShown = false;
  // The box owner's frame ends inside the child, before EndChild.
  b.boxOwner.EndFrame();
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

void DrawCharacterList(AccountWindowExtras& view, bool pictured) {
  const std::vector<std::string>& list = AccountWindow().Characters;
  PlainLabel(pictured, kListAt.x, kListAt.y - 22, "Lista de Personajes");
  InsetFrames frames(pictured);
  ImGui::SetCursorPos(kListAt);
  if (ImGui::BeginListBox("##lstPjs", kListSize)) {
    for (size_t i = 0; i < list.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      // The highlight is read from view.selected; a click hands the index to
      // SelectAccountCharacter instead of setting it here.
      if (ImGui::Selectable(list[i].c_str(), view.selected == static_cast<int>(i)))
        SelectAccountCharacter(static_cast<int>(i));
      if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(0)) clicked.Set(PlaySelectedCharacter);
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  // Three captions, 24 pixels apart: level at 318, class at 342, race at 366.
  const std::string* captions[] = {&view.lblNivel, &view.lblClase, &view.lblRaza};
  for (size_t i = 0; i < 3; ++i) {
    ImGui::SetCursorPos(ImVec2(kCaptionsLeft, kCaptionsTop + 24 * static_cast<float>(i)));
    ImGui::TextUnformatted(captions[i]->c_str());
  }
}

void DrawAccountWindow() {
  // Runs the work a button left on the previous frame; when that work unloaded FrmCuenta nothing
  // more is drawn now.
  if (!clicked.Run(FormId::FrmCuenta)) return;
  picture.Draw(kWidth, kHeight);
  const bool pictured = picture.Available();
  AccountWindowExtras& view = AccountWindowState();
  AccountButtons& b = Buttons();
  DrawCharacterList(view, pictured);
  if (b.play.Draw()) clicked.Set(PlaySelectedCharacter);
  if (b.remove.Draw()) clicked.Set(RemoveSelectedCharacter);
  if (b.create.Draw()) clicked.Set(OpenCharacterCreation);
  // Showing the box only sets a flag, so it happens at once instead of being deferred.
  if (b.password.Draw()) view.passwordBoxShown = true;
  if (b.options.Draw()) clicked.Set([] { MsgBox("Botones deshabilitados momentaneamente"); });
  if (b.exit.Draw()) clicked.Set(LeaveAccountWindow);
  // Drawn after the main buttons so the box lies over them.
  if (view.passwordBoxShown) DrawPasswordBox(view, b);
  // The main owner's frame ends after the password box's has.
  b.owner.EndFrame();
}

}  // namespace

void RegisterAccountWindowView() {
  RegisterFormView(FormId::FrmCuenta, DrawAccountWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  // Dropping the pending work keeps it from running into a window shown later; the buttons are
  // rebuilt by Buttons() on the next frame drawn.
  Forms().OnUnload(FormId::FrmCuenta, [] {
    clicked.Clear();
    buttons.reset();
    picture.Release();
    boxPicture.Release();
  });
}

}  // namespace kal
