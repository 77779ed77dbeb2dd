/*
 * Draws the top pending message box, or failing that the top input box, as one modal window each
 * frame. The keyboard state lives in a single BoxFocus keyed by the request's address, so a new
 * request starts fresh. Tab, Shift+Tab, Enter and Escape move the focus or pick a button. Once
 * answered, the state resets and the result goes back through Dialogs().Answer or AnswerInput.
 */
#include "ui/ui_dialog_views.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <string>
#include <vector>

#include "core/dialogs.h"

namespace kal {
namespace {

struct Button {
  const char* label;
  MsgBoxResult result;
};

std::vector<Button> ButtonsOf(MsgBoxButtons buttons) {
  switch (buttons) {
    case MsgBoxButtons::OK:
      return {{"Aceptar", MsgBoxResult::OK}};
    case MsgBoxButtons::OKCancel:
      return {{"Aceptar", MsgBoxResult::OK}, {"Cancelar", MsgBoxResult::Cancel}};
    case MsgBoxButtons::YesNo:
      return {{"S\xC3\xAD", MsgBoxResult::Yes}, {"No", MsgBoxResult::No}};
    case MsgBoxButtons::YesNoCancel:
      return {{"S\xC3\xAD", MsgBoxResult::Yes},
              {"No", MsgBoxResult::No},
              {"Cancelar", MsgBoxResult::Cancel}};
    case MsgBoxButtons::RetryCancel:
      return {{"Reintentar", MsgBoxResult::Retry}, {"Cancelar", MsgBoxResult::Cancel}};
  }
  // Reached only for a value outside the listed cases, so the box still gets one button.
  return {{"Aceptar", MsgBoxResult::OK}};
}

// The answer Escape gives: Cancel, else No, else the only button.
MsgBoxResult EscapeAnswer(const std::vector<Button>& buttons) {
  for (const Button& b : buttons)
    if (b.result == MsgBoxResult::Cancel) return b.result;
  for (const Button& b : buttons)
    if (b.result == MsgBoxResult::No) return b.result;
  // front is safe here because ButtonsOf returns at least one button in every case.
  return buttons.front().result;
}

const char* IconText(MsgBoxIcon icon) {
  switch (icon) {
    case MsgBoxIcon::Information: return "(i)";
    case MsgBoxIcon::Question: return "(?)";
    case MsgBoxIcon::Exclamation: return "(!)";
    case MsgBoxIcon::Critical: return "(X)";
    case MsgBoxIcon::None: break;
  }
  // No icon gives nullptr, and the caller then draws no icon text.
  return nullptr;
}

// Keyboard state of the box on screen; reset whenever another box comes up.
struct BoxFocus {
  // The address of the request being shown; a different address means a different box.
  const void* box = nullptr;
  int focus = 0;  // input boxes: 0 is the field, then the buttons
  std::string text;
  bool fieldNeedsFocus = true;
};
BoxFocus current;

// Repeat is off, so a held key acts once.
bool Pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }
bool EnterPressed() { return Pressed(ImGuiKey_Enter) || Pressed(ImGuiKey_KeyPadEnter); }

void MoveFocus(int count) {
  if (!Pressed(ImGuiKey_Tab) || count <= 0) return;
  // Shift+Tab steps by count - 1, one step back modulo count: with count 3 and focus 0, (0 + 2) %
  // 3 = 2.
  const int step = ImGui::GetIO().KeyShift ? count - 1 : 1;
  current.focus = (current.focus + step) % count;
}

bool FocusedButton(const char* label, bool focused) {
  if (focused) {
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(1, 1, 1, 1));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
  }
  const bool clicked = ImGui::Button(label, ImVec2(80, 0));
  if (focused) {
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
  }
  return clicked;
}

bool BeginBox(const std::string& title, const void* box) {
  if (current.box != box) {
    current = BoxFocus{};
    current.box = box;
  }
  // Centred on the point 400, 300 by the half-and-half pivot, every frame.
  ImGui::SetNextWindowPos(ImVec2(400, 300), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowFocus();
  // The "###" part fixes the window's ID, so every box reuses one window whatever its title; an
  // empty title shows kAppTitle.
  const std::string id = (title.empty() ? std::string(kAppTitle) : title) + "###dialog_box";
  const bool open = ImGui::Begin(id.c_str(), nullptr,
                                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
  // Raised over the form windows every frame so the box stays on top.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  return open;
}

// Draws the buttons; returns the index pressed by mouse or keyboard, or -1.
int ButtonRow(const std::vector<Button>& buttons, int firstFocus) {
  int pressed = -1;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    // firstFocus shifts the indices: the input box's field has focus 0, so its buttons are 1 and
    // 2.
    if (FocusedButton(buttons[i].label, current.focus == firstFocus + static_cast<int>(i)))
      pressed = static_cast<int>(i);
  }
  return pressed;
}

void DrawMessageBox(const MessageBoxRequest& box) {
  const std::vector<Button> buttons = ButtonsOf(box.buttons);
  int pressed = -1;
  std::optional<MsgBoxResult> answer;
  if (BeginBox(box.title, &box)) {
    MoveFocus(static_cast<int>(buttons.size()));
    if (const char* icon = IconText(box.icon)) {
      ImGui::TextUnformatted(icon);
      ImGui::SameLine();
    }
    ImGui::PushTextWrapPos(560);
    ImGui::TextUnformatted(box.text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    pressed = ButtonRow(buttons, 0);
    // Enter picks the focused button; MoveFocus keeps focus below the button count.
    if (pressed < 0 && EnterPressed()) pressed = current.focus;
    if (pressed >= 0) answer = buttons[static_cast<size_t>(pressed)].result;
    else if (Pressed(ImGuiKey_Escape)) answer = EscapeAnswer(buttons);
  }
  // End is called even when Begin returned false, as ImGui requires.
  ImGui::End();
  if (answer) {
    // Reset before answering, so the next box starts with focus 0.
    current = BoxFocus{};
    Dialogs().Answer(*answer);
  }
}

void DrawInputBox(const InputBoxRequest& box) {
  // The default text is copied once per request; BeginBox then sees the same box and keeps the
  // edited text.
  if (current.box != &box) {
    current = BoxFocus{};
    current.box = &box;
    current.text = box.defaultText;
  }
  enum class Outcome { None, Accept, Cancel } outcome = Outcome::None;
  if (BeginBox(box.title, &box)) {
    MoveFocus(3);
    ImGui::PushTextWrapPos(560);
    ImGui::TextUnformatted(box.prompt.c_str());
    ImGui::PopTextWrapPos();
    // Focus is set on the field once, not every frame, so a click elsewhere can take it.
    if (current.focus == 0 && current.fieldNeedsFocus) {
      ImGui::SetKeyboardFocusHere();
      current.fieldNeedsFocus = false;
    }
    ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue;
    if (box.masked) flags |= ImGuiInputTextFlags_Password;
    ImGui::SetNextItemWidth(300);
    // Tab is ours: it moves between the field and the buttons.
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
    const bool entered = ImGui::InputText("##input_box_text", &current.text, flags);
    ImGui::PopItemFlag();
    // A click in the field brings focus back to it.
    if (ImGui::IsItemActivated()) current.focus = 0;
    // When Tab moved away, the field gives up the keyboard so Enter and typing do not reach it.
    if (current.focus != 0 && ImGui::IsItemActive()) ImGui::ClearActiveID();
    // The field asks for the keyboard again when Tab returns to it.
    if (current.focus != 0) current.fieldNeedsFocus = true;
    const int pressed = ButtonRow({{"Aceptar", MsgBoxResult::OK}, {"Cancelar", MsgBoxResult::Cancel}}, 1);
    // Enter accepts while the field or Aceptar has focus.
    if (pressed == 0 || entered || (EnterPressed() && current.focus != 2)) outcome = Outcome::Accept;
    // Tested after Accept, so when Escape and Enter come in the same frame, Cancel wins.
    if (pressed == 1 || (EnterPressed() && current.focus == 2) || Pressed(ImGuiKey_Escape))
      outcome = Outcome::Cancel;
  }
  ImGui::End();
  if (outcome == Outcome::None) return;
  std::optional<std::string> text;
  // Cancel sends no text at all, not an empty string.
  if (outcome == Outcome::Accept) text = current.text;
  current = BoxFocus{};
  Dialogs().AnswerInput(std::move(text));
}

}  // namespace

// True when a box was drawn this frame.
bool DrawDialogBoxes() {
  if (const MessageBoxRequest* box = Dialogs().TopMessage()) {
    DrawMessageBox(*box);
    return true;
  }
  if (const InputBoxRequest* box = Dialogs().TopInput()) {
    DrawInputBox(*box);
    return true;
  }
  // With no box up the state resets, so a later request at a reused address still starts fresh.
  current = BoxFocus{};
  return false;
}

}  // namespace kal
