// frmMSG ("Mensajes de GMs"): the players' help requests; a right click on the list opens
// the go-to, bring and remove entries. "Cerrar", Escape and the window losing the focus
// hide it with its list cleared.
#include <imgui.h>

#include "core/dialogs.h"
#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/help_requests.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = help_requests_layout;

StaffWindow window(FormId::frmMSG, "Mensajes de GMs", "\\RECURSOS\\Staff\\MensajesGM.jpg", L::kWidth, L::kHeight);
bool focusPending = false;
bool hadFocus = false;

void DrawMenu(bool open) {
  if (open) ImGui::OpenPopup("##menu");
  if (!ImGui::BeginPopup("##menu")) return;
  if (ImGui::MenuItem("Ir donde esta el usuario")) window.Later(GoToHelpRequestUser);
  if (ImGui::MenuItem("Traer usuario")) window.Later(BringHelpRequestUser);
  if (ImGui::MenuItem("Borrar mensaje")) window.Later(RemoveHelpRequest);
  ImGui::EndPopup();
}

// Another window took the focus from this one (a box of its own menu does not count).
bool LostFocus() {
  const bool focused = ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows);
  const bool lost = hadFocus && !focused && Dialogs().Empty();
  hadFocus = focused;
  return lost;
}

void DrawMsg() {
  if (!window.Begin()) return;
  if (focusPending) ImGui::SetWindowFocus();
  focusPending = false;
  HelpRequestsView& v = StaffWindows().Msg;
  bool rightClicked = false;
  SlotListBox("##List1", L::kList, v.List1, v.Selected, &rightClicked);
  DrawMenu(rightClicked);
  if (SlotButton(L::kClose, "Cerrar") || window.KeyPressedHere(ImGuiKey_Escape) || LostFocus()) {
    hadFocus = false;
    window.Later(CloseHelpRequests);
  }
  window.End();
}

}  // namespace

void RegisterHelpRequestsView() {
  window.Register(DrawMsg);
  Forms().OnShow(FormId::frmMSG, [] {
    focusPending = true;
    hadFocus = false;
  });
}

}  // namespace kal
