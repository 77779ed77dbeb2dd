// frmGuildBrief: one clan's details as the server sent them, the leader's peace, alliance
// and war buttons, and the application button.
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_window_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace L = guild_brief_layout;

SocialWindow window(FormId::frmGuildBrief, L::kBackground, L::kWidth, L::kHeight);

// Eleven values, one per row, using the same step as the captions drawn by ClanLabels.
void DrawValues(const GuildBriefView& v) {
  const std::string* values[] = {&v.nombre,  &v.fundador, &v.creacion,      &v.lider,    &v.web,        &v.Miembros,
                                 &v.eleccion, &v.lblAlineacion, &v.Enemigos, &v.Aliados, &v.antifaccion};
  for (size_t i = 0; i < std::size(values); ++i)
    TextAt(float(L::kValueLeft), float(L::kRowTop + 2 + int(i) * L::kRowStep), *values[i]);
}

// Commandments keep their position numbers even when earlier ones are empty: entries "a", "", "b"
// give "1. a\n3. b\n".
void DrawCodex(const GuildBriefView& v) {
  std::string codex;
  for (size_t i = 0; i < v.Codex.size(); ++i)
    if (!v.Codex[i].empty()) codex += std::to_string(i + 1) + ". " + v.Codex[i] + "\n";
  // The text sits inside its box, 6 pixels from each side and 4 from top and bottom, so the box
  // shrinks by 12 in width and 8 in height.
  SlotText("##Codex", {L::kCodex.x + 6, L::kCodex.y + 4, L::kCodex.w - 12, L::kCodex.h - 8}, codex);
}

void DrawGuildBrief() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  // Const: nothing in this window edits what the server sent.
  const GuildBriefView& v = SocialWindows().GuildBrief;
  PlainLabel(pictured, 20, 12, "Detalles del clan");
  ClanLabels(pictured, L::kLabels);
  DrawValues(v);
  SlotText("##Desc", {L::kDesc.x + 6, L::kDesc.y + 4, L::kDesc.w - 12, L::kDesc.h - 8}, v.Desc);
  DrawCodex(v);
  // Peace, alliance and war appear only when the view allows them; Apply and Close are always
  // drawn.
  if (v.DiplomacyButtonsVisible) {
    if (ClanButton(window, 0, L::kPeace)) window.Later(OfferClanPeace);
    if (ClanButton(window, 1, L::kAlliance)) window.Later(OfferClanAlliance);
    if (ClanButton(window, 2, L::kWar)) window.Later(DeclareClanWar);
  }
  if (ClanButton(window, 3, L::kApply)) window.Later(ApplyToClan);
  if (ClanButton(window, 4, L::kClose) || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseGuildBrief);
  window.End();
}

}  // namespace

void RegisterClanBriefWindow() { window.Register(DrawGuildBrief); }

}  // namespace kal
