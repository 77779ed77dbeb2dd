#include "ui/message_window_view.h"

#include <imgui.h>

#include <algorithm>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/misc_views.h"
#include "ui/account/account_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"

namespace kal {
namespace {

constexpr FormId kForm = FormId::frmMensaje;
constexpr float kWidth = 360;
constexpr float kButtonWidth = 100;

clsFormMovementManager mover;

// Whenever another window came in front, this one goes back on top, with the keyboard
// (unless a message box needs it).
void StayInFront() {
  int top = 0;
  for (FormId id : Forms().LoadedForms()) {
    if (id != kForm && Forms().IsVisible(id)) top = std::max(top, Forms().Get(id).zOrder);
  }
  FormState& self = Forms().Get(kForm);
  if (self.zOrder <= top) self.zOrder = top + 1;
  if (Dialogs().Empty() && !ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) ImGui::SetWindowFocus();
}

void DrawMessageWindow() {
  StayInFront();
  ImGui::Dummy(ImVec2(kWidth - 2 * ImGui::GetStyle().WindowPadding.x, 0));  // the window's width
  ImGui::PushTextWrapPos(kWidth - ImGui::GetStyle().WindowPadding.x);
  ImGui::TextUnformatted(MessageWindowView().Text.c_str());  // msg
  ImGui::PopTextWrapPos();
  ImGui::Spacing();
  ImGui::SetCursorPosX((kWidth - kButtonWidth) / 2);
  // Hidden rather than unloaded: the window is still being drawn.
  // Its one button answers Enter and Escape alike.
  if (ImGui::Button("Aceptar", ImVec2(kButtonWidth, 0)) || KeyPressedInFocusedWindow(ImGuiKey_Enter) ||
      KeyPressedInFocusedWindow(ImGuiKey_KeyPadEnter) || KeyPressedInFocusedWindow(ImGuiKey_Escape))
    CloseMessageWindow();
  mover.Update();
}

}  // namespace

void RegisterMessageWindowView() {
  FormLayout layout{static_cast<int>(kWidth), 0};
  layout.keepsKeys = true;
  RegisterFormView(kForm, DrawMessageWindow, layout);
  mover.Initialize(kForm);
}

void CloseMessageWindow() { Forms().Hide(kForm); }

}  // namespace kal
