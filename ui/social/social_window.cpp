/*
 * Implements SocialWindow and the layout helpers its windows draw with. Register hooks the draw
 * function and an unload handler; each frame Begin runs the pending click and draws the
 * background, the window's widgets follow, and End finishes the buttons and the drag. Pictures and
 * buttons are made on first use and dropped together by Release when the form unloads.
 */
#include "ui/social/social_window.h"

#include <imgui.h>

#include "core/dialogs.h"

namespace kal {

void SocialWindow::Register(void (*draw)()) {
  FormLayout layout{static_cast<int>(width_), static_cast<int>(height_), false};
  // Keys stay with the window while it has the focus.
  layout.keepsKeys = true;
  RegisterFormView(form_, draw, layout);
  mover_.Initialize(form_);
  // The lambda keeps this pointer, so the window object must outlive the form; each one is a
  // file-scope object.
  Forms().OnUnload(form_, [this] { Release(); });
}

bool SocialWindow::Begin(const char* (*picture)()) {
  // The pending click runs first; false stops the frame before anything is drawn.
  if (!clicked_.Run(form_)) return false;
  const std::string wanted = picture ? picture() : picturePath_;
  // A changed path swaps the picture here, at the frame's start, before any draw list holds it.
  if (picture_ && wanted != picturePath_) {  // only here: no draw list holds the old one now
    picture_->Release();
    picture_.reset();
  }
  picturePath_ = wanted;
  // Made again after Release or on the first frame.
  if (!picture_) picture_ = std::make_unique<WindowPicture>(picturePath_);
  picture_->Draw(width_, height_);
  return true;
}

void SocialWindow::End() {
  // The button owner finishes its frame before the drag is updated.
  owner_.EndFrame();
  mover_.Update();
}

bool SocialWindow::Pictured() { return picture_ && picture_->Available(); }

clsGraphicalButton& SocialWindow::ButtonAt(size_t slot, bool& fresh) {
  // at throws for a slot of 12 or more.
  std::unique_ptr<clsGraphicalButton>& button = buttons_.at(slot);
  fresh = !button;
  // Initialized only when fresh, so later place and picture arguments for that slot are ignored
  // until Release.
  if (fresh) button = std::make_unique<clsGraphicalButton>();
  return *button;
}

bool SocialWindow::Button(size_t slot, const ButtonImage& where, const char* picture) {
  bool fresh = false;
  clsGraphicalButton& button = ButtonAt(slot, fresh);
  if (fresh) InitializeAccountButton(button, owner_, where, picture);
  return button.Draw();
}

bool SocialWindow::PictureButton(size_t slot, const ButtonImage& where, const std::string& normal,
                                 const std::string& rollOver) {
  bool fresh = false;
  clsGraphicalButton& button = ButtonAt(slot, fresh);
  if (fresh) button.Initialize(where, normal, rollOver, normal, owner_);
  return button.Draw();
}

bool SocialWindow::KeyPressedHere(int imguiKey) const {
  return KeyPressedInFocusedWindow(imguiKey);
}

void SocialWindow::Release() {
  clicked_.Clear();
  for (auto& button : buttons_) button.reset();
  // Cleared so the owner keeps no pointer to the freed buttons.
  owner_.LastPressed = nullptr;
  if (picture_) picture_->Release();
  picture_.reset();
}

bool AreaButton(bool pictured, const WindowSlot& slot, const char* caption) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  const ImVec2 size(float(slot.w), float(slot.h));
  if (!pictured) return ImGui::Button(caption, size);
  // The caption is the widget id, so captions must differ among the area buttons drawn in one
  // frame.
  const bool clicked = ImGui::InvisibleButton(caption, size);
  if (ImGui::IsItemHovered()) ShowHandPointer();
  return clicked;
}

bool SlotList(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  bool clicked = false;
  if (ImGui::BeginListBox(id, ImVec2(float(slot.w), float(slot.h)))) {
    for (size_t i = 0; i < items.size(); ++i) {
      // The row index is the id, so rows with the same text stay distinct.
      ImGui::PushID(static_cast<int>(i));
      // A selection of -1 or out of range highlights no row.
      if (ImGui::Selectable(items[i].c_str(), selected == static_cast<int>(i))) {
        selected = static_cast<int>(i);
        clicked = true;
      }
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  return clicked;
}

void SlotText(const char* id, const WindowSlot& slot, const std::string& text) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  // EndChild follows whether or not BeginChild returned true, as ImGui requires.
  if (ImGui::BeginChild(id, ImVec2(float(slot.w), float(slot.h)), false)) {
    // A wrap position of 0 wraps at the child's right edge.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
  }
  ImGui::EndChild();
}

void TextAt(float left, float top, const std::string& text) {
  ImGui::SetCursorPos(ImVec2(left, top));
  ImGui::TextUnformatted(text.c_str());
}

void WrappedTextAt(float left, float top, float width, const std::string& text) {
  ImGui::SetCursorPos(ImVec2(left, top));
  // The wrap position is left + width, in window coordinates.
  ImGui::PushTextWrapPos(left + width);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
}

}  // namespace kal
