#include "ui/social/social_views.h"

#include <imgui.h>

#include <algorithm>

#include "core/dialogs.h"
#include "core/tip_choice.h"
#include "core/views/social_layout.h"
#include "core/views/misc_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = tip_layout;
constexpr FormId kForm = FormId::frmtip;

SocialWindow window(kForm, "\\RECURSOS\\Tip.jpg", L::kWidth, L::kHeight);

// The window keeps the focus while it is open: in front of the windows below it, with the
// keyboard, as long as no message box or other modal window needs it.
void KeepFocus() {
  int top = 0;
  for (FormId id : Forms().LoadedForms())
    if (id != kForm && id != FormId::frmMensaje && Forms().IsVisible(id)) top = std::max(top, Forms().Get(id).zOrder);
  FormState& self = Forms().Get(kForm);
  if (self.zOrder <= top) self.zOrder = top + 1;
  const bool anotherModalUp = Forms().ActiveModal().value_or(kForm) != kForm;  // the server's message
  if (Dialogs().Empty() && !anotherModalUp && !ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows))
    ImGui::SetWindowFocus();
}

void DrawTipWindow() {
  if (!window.Begin()) return;
  KeepFocus();
  const bool pictured = window.Pictured();
  PlainLabel(pictured, L::kTip.x, 18, "Kalvoria MO");
  TipView& view = TipWindow();
  WrappedTextAt(L::kTip.x + 6, L::kTip.y + 6, L::kTip.w - 12, view.Text);  // tip
  {
    InsetFrames frames(pictured);
    ImGui::SetCursorPos(ImVec2(L::kShowNextTime.x, L::kShowNextTime.y));
    ImGui::Checkbox("Mostrar proxima vez", &view.ShowNextTime);
  }
  if (window.Button(0, Place(L::kAccept, "Aceptar"), "BotonAceptar") || window.KeyPressedHere(ImGuiKey_Enter))
    window.Later(AcceptTip);
  // Escape closes and leaves the setting as it was.
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later([] { Forms().Unload(kForm); });
  window.End();
}

}  // namespace

void RegisterTipWindow() { window.Register(DrawTipWindow); }

}  // namespace kal
