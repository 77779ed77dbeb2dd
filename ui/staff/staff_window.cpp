/*
 * StaffWindow ties one form to its draw function, background picture, drag mover and one pending
 * click job. Register hooks the draw function and the unload cleanup. Each frame a view calls
 * Begin, which first runs the job queued by the previous frame's click and then draws the picture;
 * the view draws its widgets and ends with End, which updates the mover. The free helpers place
 * buttons, list boxes and text boxes at fixed slots and share ListRows for the rows.
 */
#include "ui/staff/staff_window.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/dialogs.h"
#include "ui/account/account_widgets.h"

namespace kal {
namespace {

constexpr float kControlsTop = 32;

}  // namespace

void StaffWindow::Register(void (*draw)()) {
  FormLayout layout{static_cast<int>(width_), static_cast<int>(height_)};
  layout.keepsKeys = true;
  RegisterFormView(form_, draw, layout);
  mover_.Initialize(form_);
  // On unload the queued job is dropped and the picture released, so the next Begin after a new
  // show loads it again. The lambda captures this, which holds because every window is a
  // namespace-scope object.
  Forms().OnUnload(form_, [this] {
    clicked_ = nullptr;
    if (picture_) picture_->Release();
    picture_.reset();
  });
}

bool StaffWindow::Begin() {
  if (clicked_) {
    // The job is moved out and clicked_ cleared before it runs, so a job that itself calls Later
    // leaves its new job queued for the next frame.
    std::function<void()> work = std::move(clicked_);
    clicked_ = nullptr;
    work();
    // The job may have hidden or unloaded the form; the caller then draws nothing this frame and
    // does not call End.
    if (!Forms().IsVisible(form_)) return false;
  }
  // The picture loads on the first Begin and again after each unload.
  if (!picture_) picture_ = std::make_unique<WindowPicture>(picturePath_);
  picture_->Draw(width_, height_);
  if (!picture_->Available()) {
    ImGui::TextColored(ImVec4(1.0f, 0.85f, 0.4f, 1.0f), "%s", caption_);
    ImGui::Separator();
  }
  ImGui::SetCursorPosY(kControlsTop);
  return true;
}

bool StaffWindow::KeyPressedHere(int imguiKey) const {
  return KeyPressedInFocusedWindow(imguiKey);
}

namespace {

// The rows of a list box; a right click on a row chooses it too.
bool ListRows(const char* id, ImVec2 size, const std::vector<std::string>& items, int& selected, bool* rightClicked) {
  bool clicked = false;
  if (!ImGui::BeginListBox(id, size)) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    // Rows get IDs by index, so two rows with the same text stay distinct items.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Selectable(items[i].c_str(), selected == static_cast<int>(i))) {
      selected = static_cast<int>(i);
      clicked = true;
    }
    // Only when the caller passes a flag: StaffList passes nullptr. The right click also moves the
    // selection, so the menu acts on that row.
    if (rightClicked && ImGui::IsItemHovered() && ImGui::IsMouseReleased(ImGuiMouseButton_Right)) {
      selected = static_cast<int>(i);
      *rightClicked = true;
    }
    ImGui::PopID();
  }
  ImGui::EndListBox();
  // True only for a left click; a right click alone returns false.
  return clicked;
}

}  // namespace

void StaffWindow::CloseButton(const WindowSlot& slot, const char* caption) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  const FormId form = form_;
  // Closing is queued like any click, so the form unloads at the next Begin and not while its
  // widgets are being drawn.
  if (ImGui::Button(caption, ImVec2(float(slot.w), float(slot.h))) || KeyPressedHere(ImGuiKey_Escape))
    Later([form] { Forms().Unload(form); });
}

bool SlotButton(const WindowSlot& slot, const char* label) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  return ImGui::Button(label, ImVec2(float(slot.w), float(slot.h)));
}

bool SlotListBox(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected,
                 bool* rightClicked) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  return ListRows(id, ImVec2(float(slot.w), float(slot.h)), items, selected, rightClicked);
}

bool StaffList(const char* id, const std::vector<std::string>& items, int& selected, float width, int rows) {
  // Row count times line height, plus 6 for the frame: with 17 pixel lines, 5 rows give 91 pixels.
  const float height = ImGui::GetTextLineHeightWithSpacing() * float(rows) + 6;
  return ListRows(id, ImVec2(width, height), items, selected, nullptr);
}

bool StaffTextBox(const char* id, std::string& text, float width) {
  ImGui::SetNextItemWidth(width);
  // EnterReturnsTrue makes the result mean Enter was pressed, not that the text changed.
  return ImGui::InputText(id, &text, ImGuiInputTextFlags_EnterReturnsTrue);
}

}  // namespace kal
