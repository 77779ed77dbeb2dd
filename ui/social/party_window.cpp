// frmParty: the members with their shares and bonuses, the join requests and the totals,
// each on its own background.
#include <imgui.h>

#include <string>

#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "protocol/party_window_actions.h"
#include "ui/social/social_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = party_layout;
// One id for both the window and the unload hook that frees the bonus pictures.
constexpr FormId kForm = FormId::frmParty;
// One background per face of the window; FacePicture picks among them each frame.
constexpr const char* kMembersPicture = "\\Recursos\\Grupos\\GrupoMiembros.jpg";
constexpr const char* kRequestsPicture = "\\Recursos\\Grupos\\GrupoSolicitudes.jpg";
constexpr const char* kTotalsPicture = "\\Recursos\\Grupos\\GrupoObtenido.jpg";

// Built with the members picture; Begin(FacePicture) replaces it whenever the face changes.
SocialWindow window(kForm, kMembersPicture, L::kWidth, L::kHeight);
// imgBons(0..3), each "SI" or "NO" as the server last said.
std::array<std::unique_ptr<WindowPicture>, 4> bonuses;

// Requests and Totals have their own pictures; Members, and any Face value outside the three
// cases, fall through to the members picture.
const char* FacePicture() {
  switch (SocialWindows().Party.Face) {
    case PartyFace::Requests: return kRequestsPicture;
    case PartyFace::Totals: return kTotalsPicture;
    case PartyFace::Members: break;
  }
  return kMembersPicture;
}

// A share caption that asks for a new value when clicked.
void ShareLabel(const char* id, int left, int top, const std::string& caption, PartyShare share, size_t row) {
  ImGui::SetCursorPos(ImVec2(float(left), float(top)));
  ImGui::PushID(id);
  // Both ids are pushed so the "##share" buttons stay distinct: the first tells the experience
  // column from the gold one, the second tells the rows apart.
  ImGui::PushID(static_cast<int>(row));
  if (ImGui::InvisibleButton("##share", ImVec2(float(L::kShareWidth), float(L::kRowHeight)))) AskPartyShare(share, row);
  if (ImGui::IsItemHovered()) ShowHandPointer();
  ImGui::PopID();
  ImGui::PopID();
  // Drawn after the invisible button, 6 and 3 pixels inside it, so the caption sits within the
  // clickable area.
  TextAt(float(left + 6), float(top + 3), caption);
}

void DrawBonus(size_t j, const std::string& gamePath) {
  std::unique_ptr<WindowPicture>& picture = bonuses[j];
  // The picture for slot j is kept between frames and made again only when the server's path for
  // it differs; the old one is released first.
  if (!picture || picture->Path() != gamePath) {  // changed by the server between frames
    if (picture) picture->Release();
    picture = std::make_unique<WindowPicture>(gamePath);
  }
  // Slots are spaced by kBonusStep: j = 2 starts two steps right of kBonusLeft.
  const float left = float(L::kBonusLeft + int(j) * L::kBonusStep), top = float(L::kBonusTop);
  const PictureTexture& t = picture->Texture();
  if (t.texture) {
    const ImVec2 o = ImGui::GetWindowPos();
    // The draw list works in screen coordinates, so the window's position is added to the layout's
    // offsets.
    ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(t.texture), ImVec2(o.x + left, o.y + top),
                                         ImVec2(o.x + left + L::kBonusSize, o.y + top + L::kBonusSize));
  } else if (!gamePath.empty()) {
    // Without a texture, a path containing "SI." shows "SI" and any other non-empty path "NO"; an
    // empty path shows nothing.
    TextAt(left, top, gamePath.find("SI.") != std::string::npos ? "SI" : "NO");
  }
}

void DrawMembers(bool pictured) {
  PartyView& v = SocialWindows().Party;
  // Rows follow lblUser's size, so lblExp and lblOro must hold at least as many entries.
  for (size_t i = 0; i < v.lblUser.size(); ++i) {
    const int top = L::kRowTop + int(i) * L::kRowStep;
    TextAt(float(L::kUserLeft), float(top + 3), v.lblUser[i]);
    ShareLabel("exp", L::kExpLeft, top, v.lblExp[i], PartyShare::Experience, i);
    ShareLabel("oro", L::kOroLeft, top, v.lblOro[i], PartyShare::Gold, i);
  }
  for (size_t j = 0; j < v.imgBons.size(); ++j) DrawBonus(j, v.imgBons[j]);
  // Saving runs at once; the face changes and leaving go through Later and run at the next Begin.
  if (AreaButton(pictured, L::kSave, "Guardar porcentajes")) SavePartyShares();
  if (AreaButton(pictured, L::kRequests, "Solicitudes")) window.Later(ShowPartyRequests);
  if (AreaButton(pictured, L::kReward, "Obtenido")) window.Later(ShowPartyTotals);
  if (AreaButton(pictured, L::kLeave, "Abandonar")) window.Later(LeaveParty);
}

void DrawRequests(bool pictured) {
  PartyView& v = SocialWindows().Party;
  {
    InsetFrames frames(pictured);
    SlotList("##lstRequest", L::kRequestList, v.lstRequest, v.SelectedRequest);
  }
  // The request answer is passed as a code: 1 for accept, 2 for reject.
  if (AreaButton(pictured, L::kAccept, "Aceptar")) window.Later([] { AnswerPartyRequest(1); });
  if (AreaButton(pictured, L::kReject, "Rechazar")) window.Later([] { AnswerPartyRequest(2); });
  if (AreaButton(pictured, L::kBack, "Volver")) window.Later(ShowPartyMembers);
}

void DrawTotals(bool pictured) {
  const PartyView& v = SocialWindows().Party;
  PlainLabel(pictured, 50, float(L::kExpGained.y + 3), "Experiencia");
  PlainLabel(pictured, 50, float(L::kGoldGained.y + 3), "Oro");
  TextAt(float(L::kExpGained.x + 6), float(L::kExpGained.y + 3), v.lblExpObtenida);
  TextAt(float(L::kGoldGained.x + 6), float(L::kGoldGained.y + 3), v.lblOroObtenido);
  if (AreaButton(pictured, L::kBack, "Volver")) window.Later(ShowPartyMembers);
}

void DrawPartyWindow() {
  // Passing FacePicture makes the background follow the current face.
  if (!window.Begin(FacePicture)) return;
  const bool pictured = window.Pictured();
  switch (SocialWindows().Party.Face) {
    case PartyFace::Members: DrawMembers(pictured); break;
    case PartyFace::Requests: DrawRequests(pictured); break;
    case PartyFace::Totals: DrawTotals(pictured); break;
  }
  // The close button and Escape work on every face.
  if (AreaButton(pictured, L::kClose, "X") || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(ClosePartyWindow);
  window.End();
}

// Each picture is released and then reset, so the next opening builds it again from the server's
// path.
void ReleaseBonuses() {
  for (auto& picture : bonuses) {
    if (picture) picture->Release();
    picture.reset();
  }
}

}  // namespace

void RegisterPartyWindow() {
  window.Register(DrawPartyWindow);
  // Separate from the window's own unload hook, which frees the background and buttons.
  Forms().OnUnload(kForm, ReleaseBonuses);
}

}  // namespace kal
