// FrmNewCara, "Cambio de cara": the heads allowed for the character's race and gender.
#include <imgui.h>

#include <memory>
#include <string>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kHeadSize = 96;

// PicHead: "\HEAD\" + head number + ".jpg" under the resource folder, reloaded on each move.
int shownHead = 0;
std::unique_ptr<WindowPicture> headPicture;

void ShowHeadPicture(int head) {
  if (head == shownHead && headPicture) return;
  if (headPicture) headPicture->Release();
  headPicture = std::make_unique<WindowPicture>("\\RECURSOS\\HEAD\\" + std::to_string(head) + ".jpg");
  shownHead = head;
}

void DrawHeadChoice() {
  HeadChoiceView& view = HeadChoiceWindow();
  ImGui::TextUnformatted("Cambio de cara");
  const int head = ChosenHead(view);
  ShowHeadPicture(head);
  const ImVec2 corner = ImGui::GetCursorPos();
  ImGui::BeginChild("PicHead", ImVec2(kHeadSize, kHeadSize), true);
  headPicture->Draw(kHeadSize, kHeadSize);
  ImGui::EndChild();
  ImGui::SetCursorPos(ImVec2(corner.x, corner.y + kHeadSize + 4));
  if (ImGui::ArrowButton("##DirPJ0", ImGuiDir_Left)) MoveHeadChoice(view, -1);
  ImGui::SameLine();
  ImGui::Text("%d", head);
  ImGui::SameLine();
  if (ImGui::ArrowButton("##DirPJ1", ImGuiDir_Right)) MoveHeadChoice(view, +1);
  if (ImGui::Button("Aceptar")) AcceptHeadChoice();
  ImGui::SameLine();
  if (ImGui::Button("Cerrar")) Forms().Unload("FrmNewCara");
}

void ReleaseHeadPicture() {
  if (headPicture) headPicture->Release();
  headPicture.reset();
  shownHead = 0;
}

}  // namespace

void RegisterHeadChoiceView() {
  RegisterFormView("FrmNewCara", DrawHeadChoice);
  Forms().OnUnload("FrmNewCara", [] {
    ReleaseHeadPicture();
    HeadChoiceWindow() = HeadChoiceView{};
  });
}

}  // namespace kal
