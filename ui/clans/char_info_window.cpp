// frmCharInfo, "Información del personaje": a member's or an applicant's sheet, with the
// expel button for a member and the accept, reject and request buttons for an applicant.
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_diplomacy_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace L = char_info_layout;

// This form's frame, with the background and size taken from its layout namespace.
SocialWindow window(FormId::frmCharInfo, L::kBackground, L::kWidth, L::kHeight);

// One row per entry, at kRowTop + 2 + i * kRowStep. The null entry (index 8, the ninth row) shows
// the status in its own colour instead of a plain string, so entry order must match the layout's
// captions.
void DrawValues(const CharacterSheetView& v) {
  const std::string* values[] = {&v.Nombre, &v.Raza,   &v.Clase,       &v.Genero,  &v.Nivel,
                                 &v.Oro,    &v.Banco,  &v.reputacion,  nullptr,    &v.guildactual,
                                 &v.ejercito, &v.Ciudadanos, &v.criminales};
  for (size_t i = 0; i < std::size(values); ++i) {
    const float top = float(L::kRowTop + 2 + int(i) * L::kRowStep);
    if (values[i]) {
      TextAt(float(L::kValueLeft), top, *values[i]);
      continue;
    }
    ImGui::SetCursorPos(ImVec2(float(L::kValueLeft), top));
    ImGui::TextColored(ImColor(v.statusColour.R, v.statusColour.G, v.statusColour.B), "%s", v.status.c_str());
  }
}

void DrawCharInfo() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  // Non-const because the text areas take mutable strings, although both are read-only here.
  CharacterSheetView& v = SocialWindows().CharInfo;
  PlainLabel(pictured, 20, 12, "Informaci\xC3\xB3n del personaje");
  ClanLabels(pictured, L::kLabels);
  DrawValues(v);
  // Limit 0 with read-only set: the text cannot be edited, only scrolled and copied.
  ClanTextArea(pictured, "##txtPeticiones", L::kRequests, v.txtPeticiones, 0, true);
  ClanTextArea(pictured, "##txtMiembro", L::kPast, v.txtMiembro, 0, true);
  // Each button keeps a fixed slot (0 to 4) whichever others are visible, and its action is
  // deferred through Later.
  if (v.AcceptVisible && ClanButton(window, 0, L::kAccept)) window.Later(AcceptApplicant);
  if (v.RejectVisible && ClanButton(window, 1, L::kReject)) window.Later(RejectApplicant);
  if (v.RequestVisible && ClanButton(window, 2, L::kRequest)) window.Later(AskApplicantText);
  if (v.ExpelVisible && ClanButton(window, 3, L::kExpel)) window.Later(ExpelMember);
  // Escape closes like the Close button, but only when pressed in this window.
  if (ClanButton(window, 4, L::kClose) || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseCharInfo);
  window.End();
}

}  // namespace

void RegisterCharInfoWindow() { window.Register(DrawCharInfo); }

}  // namespace kal
