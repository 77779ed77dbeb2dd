/*
 * Keeps one optional view per FormId (a draw function and a layout), and each frame draws every
 * loaded, visible form that has one as an ImGui window, lowest z-order first. DrawForm places the
 * window at the form's stored position or centres it, runs the view as disabled while a message
 * box or another form's modal is up, and raises the form's z-order when it is clicked. The ImGui
 * window ID recorded while drawing lets FocusedFormKeepsKeys match the focused window back to its
 * form. Pictures released in an earlier frame are destroyed when DrawForms starts.
 */
#include "ui/form_views.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/dialogs.h"
#include "core/forms.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

struct RegisteredView {
  FormView draw;
  FormLayout layout;
  ImGuiID window = 0;  // the ImGui window it was last drawn in
};

// The table is created on first use, with one slot per FormId; an empty slot means the form has no
// view.
std::array<std::optional<RegisteredView>, kFormCount>& Views() {
  static std::array<std::optional<RegisteredView>, kFormCount> views;
  return views;
}

std::optional<RegisteredView>& ViewOf(FormId id) { return Views()[static_cast<std::size_t>(id)]; }

// ImGui's own raise-on-focus is off because stacking comes from the draw order and
// BringWindowToDisplayFront.
constexpr ImGuiWindowFlags kFormFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus;

void PlaceWindow(const FormState& form, const FormLayout& layout) {
  // A negative left or top means no stored place. The window is then centred on (400, 300), so a
  // 620 by 520 window's corner lands at (90, 40).
  if (form.left >= 0 && form.top >= 0) {
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(form.left), static_cast<float>(form.top)));
  } else {
    ImGui::SetNextWindowPos(ImVec2(400, 300), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  }
  // A zero size leaves the size to ImGui, and DrawForm then adds AlwaysAutoResize.
  if (layout.width > 0 && layout.height > 0)
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(layout.width), static_cast<float>(layout.height)));
}

// Clicking a form raises it above the others, as on a desktop.
void RaiseWhenClicked(FormState& form, int topZ) {
  // Jumping to topZ + 1 puts the form above the current top, and the next frame's sort draws it
  // last. A form already on top is left alone.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && ImGui::IsMouseClicked(0) &&
      form.zOrder < topZ)
    form.zOrder = topZ + 1;
}

void DrawForm(FormId id, RegisteredView& view, bool blocked, int topZ) {
  PlaceWindow(Forms().Get(id), view.layout);
  ImGuiWindowFlags flags = kFormFlags;
  if (view.layout.width <= 0 || view.layout.height <= 0) flags |= ImGuiWindowFlags_AlwaysAutoResize;
  if (!view.layout.background) flags |= ImGuiWindowFlags_NoBackground;
  // The padding is pushed before Begin so the window takes it, and popped right after so it does
  // not reach the view's content.
  if (!view.layout.padding) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  const bool open = ImGui::Begin(std::string(FormName(id)).c_str(), nullptr, flags);
  if (!view.layout.padding) ImGui::PopStyleVar();
  // Every form is raised as it is drawn, so the last one drawn, with the highest z, ends up in
  // front.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  view.window = ImGui::GetCurrentWindow()->ID;
  if (open) {
    ImGui::BeginDisabled(blocked);
    view.draw();
    ImGui::EndDisabled();
    // The view may have unloaded its own form (or loaded others): look it up again.
    if (!blocked && Forms().IsVisible(id)) RaiseWhenClicked(Forms().Get(id), topZ);
  }
  ImGui::End();
}

// Each form raises itself as it is drawn; a menu or list it opened must stay above it.
void KeepOpenMenusOnTop() {
  for (const ImGuiPopupData& popup : ImGui::GetCurrentContext()->OpenPopupStack)
    if (popup.Window) ImGui::BringWindowToDisplayFront(popup.Window);
}

}  // namespace

void RegisterFormView(FormId id, FormView draw, FormLayout layout) {
  // Registering again replaces the view and resets its recorded window to 0.
  ViewOf(id) = RegisteredView{std::move(draw), layout};
  Forms().SetHasView(id);
}

bool HasFormView(FormId id) { return ViewOf(id).has_value(); }

FormLayout RegisteredFormLayout(FormId id) { return ViewOf(id) ? ViewOf(id)->layout : FormLayout{}; }

std::vector<FormId> DrawForms() {
  DestroyPicturesReleasedInFrame();  // the frame that still showed them has been presented
  struct Entry {
    FormId id;
    int z;
  };
  std::vector<Entry> shown;
  for (FormId id : Forms().LoadedForms()) {
    const FormState* form = Forms().Find(id);
    if (form && form->visible && HasFormView(id)) shown.push_back({id, form->zOrder});
  }
  // A stable sort keeps forms with equal z in LoadedForms order.
  std::stable_sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
  const int topZ = shown.empty() ? 0 : shown.back().z;
  const std::optional<FormId> modal = Forms().ActiveModal();
  const bool boxUp = !Dialogs().Empty();

  // A disabled alpha of 1 keeps blocked forms drawn at full opacity; they only stop taking input.
  ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1.0f);
  std::vector<FormId> drawn;
  for (const Entry& entry : shown) {
    // A view may unload forms while drawing; re-check before each one.
    if (!Forms().IsVisible(entry.id)) continue;
    // A form is blocked while any message box is up, or while another form is the active modal;
    // the modal form itself stays live.
    const bool blocked = boxUp || (modal && *modal != entry.id);
    DrawForm(entry.id, *ViewOf(entry.id), blocked, topZ);
    drawn.push_back(entry.id);
  }
  ImGui::PopStyleVar();
  // This runs after all forms, so popups opened by any form end up above every form.
  KeepOpenMenusOnTop();
  return drawn;
}

// The focused window's root is compared with the window IDs recorded during drawing. A view never
// drawn has ID 0.
bool FocusedFormKeepsKeys() {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context || !context->NavWindow) return false;
  const ImGuiID focused = context->NavWindow->RootWindow->ID;
  for (const FormInfo& info : AllForms()) {
    const std::optional<RegisteredView>& view = ViewOf(info.id);
    if (view && view->layout.keepsKeys && view->window == focused && Forms().IsVisible(info.id)) return true;
  }
  return false;
}

}  // namespace kal
