// frmPerfil: a character's name, clan, class, race and level, and 24 achievements; the
// ones not yet earned are covered. Pointing at one shows its text in a box by the pointer.
#include <imgui.h>

#include <optional>
#include <string>

#include "core/achievement_texts.h"
#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "ui/social/social_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = profile_layout;
constexpr FormId kForm = FormId::frmPerfil;

SocialWindow window(kForm, "\\RECURSOS\\Perfil.jpg", L::kWidth, L::kHeight);

struct InfoBox {  // picInfo with lblInfo
  bool visible = false;
  ImVec2 at;  // in the window
  std::string text;
};
InfoBox info;

void CloseProfile() { Forms().Unload(kForm); }

// PicLogro(i) over its frame ImgInfo(i): the cover while not earned.
void DrawAchievement(size_t i, bool covered, bool pictured) {
  const WindowSlot s = L::Achievement(i);
  const ImVec2 o = ImGui::GetWindowPos();
  const ImVec2 a(o.x + float(s.x), o.y + float(s.y)), b(a.x + float(s.w), a.y + float(s.h));
  ImDrawList* draw = ImGui::GetWindowDrawList();
  if (!pictured) draw->AddRect(a, b, IM_COL32(214, 172, 88, 255));  // the frame the picture paints
  if (covered) {
    draw->AddRectFilled(ImVec2(a.x + 2, a.y + 2), ImVec2(b.x - 2, b.y - 2), IM_COL32(24, 18, 14, 235));
    const ImVec2 mark = ImGui::CalcTextSize("?");
    draw->AddText(ImVec2((a.x + b.x - mark.x) / 2, (a.y + b.y - mark.y) / 2), IM_COL32(120, 88, 40, 255), "?");
  }
  ImGui::SetCursorPos(ImVec2(float(s.x), float(s.y)));
  ImGui::PushID(static_cast<int>(i));
  ImGui::InvisibleButton("##logro", ImVec2(float(s.w), float(s.h)));
  ImGui::PopID();
  if (ImGui::IsItemHovered()) {
    const ImVec2 p = ImGui::GetIO().MousePos;
    info = {true, ImVec2(p.x - o.x + 20, p.y - o.y + 40), AchievementText(i)};
  }
}

void DrawInfoBox() {
  if (!info.visible) return;
  const ImVec2 o = ImGui::GetWindowPos();
  const ImVec2 a(o.x + info.at.x, o.y + info.at.y);
  const ImVec2 size = ImGui::CalcTextSize(info.text.c_str(), nullptr, false, L::kInfoWidth - 12);
  ImDrawList* draw = ImGui::GetForegroundDrawList();  // over the window's edges too
  const ImVec2 b(a.x + size.x + 12, a.y + size.y + 10);
  draw->AddRectFilled(a, b, IM_COL32(30, 22, 18, 240));
  draw->AddRect(a, b, IM_COL32(214, 172, 88, 255));
  draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(a.x + 6, a.y + 5), IM_COL32(240, 226, 190, 255),
                info.text.c_str(), nullptr, L::kInfoWidth - 12);
}

void DrawProfile() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  const ProfileView& v = SocialWindows().Perfil;
  const std::string* labels[] = {&v.lblName, &v.lblClan, &v.lblClase, &v.lblRaza, &v.lblElv};
  for (size_t i = 0; i < std::size(labels); ++i)
    TextAt(float(L::kLabelLeft), float(L::kLabelTop + int(i) * L::kLabelStep), *labels[i]);
  // Over the window itself the box hides; over an achievement it shows that one.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) info.visible = false;
  for (size_t i = 0; i < v.PicLogroVisible.size(); ++i) DrawAchievement(i, v.PicLogroVisible[i], pictured);
  if (AreaButton(pictured, L::kClose, "X") || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseProfile);
  DrawInfoBox();
  window.End();
}

}  // namespace

void RegisterProfileWindow() {
  window.Register(DrawProfile);
  Forms().OnUnload(kForm, [] { info = InfoBox{}; });
}

}  // namespace kal
