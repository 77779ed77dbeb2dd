/*
 * Draws two plain ImGui forms. In the key-binding window, each box is a button that marks which
 * action listens for the next key. The predefined-messages window edits fixed char buffers copied
 * from CustomMessages each time it is shown. Saving keys goes through SaveCustomKeysWindow and
 * closes the form only on success; saving messages stops at the first rejected line with a message
 * box and keeps the form open.
 */
#include "ui/game/custom_keys_window.h"

#include <SDL.h>
#include <imgui.h>

#include "audio/audio.h"
#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"

namespace kal {
namespace {

// The click sound is played only by the key window's buttons.
void Click() { Audio().PlayWave("click.Wav"); }

// Both windows are dragged by their background, as every other window is.
clsFormMovementManager keysMover, messagesMover;

void DrawCustomKeysWindow() {
  CustomKeysWindowState& w = CustomKeysWindow();
  ImGui::TextUnformatted("Configurar Teclas Kalvoria MO");
  for (int i = 1; i <= clsCustomKeys::kCount; ++i) {
    if (i == kKeyStatus) continue;  // box 15 is hidden: the status key stays as it is
    ImGui::PushID(i);
    // The box that is listening shows its key in brackets.
    const std::string shown = w.Listening == i ? "[" + w.Boxes[i] + "]" : w.Boxes[i];
    // "##box" keeps the ID fixed while the label switches between plain and bracketed, and
    // PushID(i) keeps the boxes apart.
    if (ImGui::Button((shown + "##box").c_str(), ImVec2(180, 0))) w.Listening = i;
    ImGui::PopID();
    // Odd boxes start a row and even boxes follow at x 200. Skipping box 15 leaves box 16 alone on
    // its row, at the left.
    if (i % 2 == 1) ImGui::SameLine(200);
  }
  ImGui::NewLine();
  if (ImGui::Button("Default##imgDefaultKeys")) {
    Click();
    CustomKeys().LoadDefaults();
    FillCustomKeyBoxes();
  }
  ImGui::SameLine();
  if (ImGui::Button("Guardar##imgGuardar")) {
    Click();
    if (SaveCustomKeysWindow()) Forms().Unload(FormId::frmCustomKeys);
  }
  keysMover.Update();
}

// Each buffer has room for kMaxChars characters of up to four UTF-8 bytes each, plus the
// terminator.
char messageBoxes[clsCustomMessages::kCount][clsCustomMessages::kMaxChars * 4 + 1];

void FillMessageBoxes() {
  // SDL_strlcpy cuts a longer message to the buffer's size and always terminates it.
  for (int i = 0; i < clsCustomMessages::kCount; ++i)
    SDL_strlcpy(messageBoxes[i], CustomMessages().Message(i).c_str(), sizeof messageBoxes[i]);
}

void SaveMessages() {
  for (int i = 0; i < clsCustomMessages::kCount; ++i) {
    // Messages before the rejected one have already been stored; the number in the box is counted
    // from 1.
    if (!CustomMessages().SetMessage(i, messageBoxes[i])) {
      MsgBox("El Mensaje " + std::to_string(i + 1) + " es inv\xC3\xA1lido. Modifiquelo por favor.");
      return;
    }
  }
  Forms().Unload(FormId::frmMessageTxt);
}

void DrawMessagesWindow() {
  ImGui::TextUnformatted("Mensajes Predefinidos");
  for (int i = 0; i < clsCustomMessages::kCount; ++i) {
    ImGui::PushID(i);
    ImGui::SetNextItemWidth(360);
    ImGui::InputText("##messageTxt", messageBoxes[i], sizeof messageBoxes[i]);
    ImGui::PopID();
  }
  if (ImGui::Button("Guardar##ImgGuardar")) SaveMessages();
  ImGui::SameLine();
  if (ImGui::Button("Cancelar##ImgCancelar")) Forms().Unload(FormId::frmMessageTxt);
  messagesMover.Update();
}

}  // namespace

void RegisterCustomKeysWindow() {
  RegisterFormView(FormId::frmCustomKeys, DrawCustomKeysWindow);
  keysMover.Initialize(FormId::frmCustomKeys);
  Forms().OnShow(FormId::frmCustomKeys, [] {
    // Each show clears the listening box and any other window state before the boxes are filled.
    CustomKeysWindow() = CustomKeysWindowState{};
    FillCustomKeyBoxes();
  });
}

void RegisterMessagesWindow() {
  RegisterFormView(FormId::frmMessageTxt, DrawMessagesWindow);
  messagesMover.Initialize(FormId::frmMessageTxt);
  // The boxes are refilled on every show, so edits left by Cancel are gone the next time.
  Forms().OnShow(FormId::frmMessageTxt, FillMessageBoxes);
}

}  // namespace kal
