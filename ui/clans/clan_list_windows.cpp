// frmGuildAdm, the clans for a player without one, and frmGuildMember, a member's view of
// the clans and of their own clan's members.
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_list_filters.h"
#include "protocol/clan_window_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace A = guild_adm_layout;
namespace M = guild_member_layout;

SocialWindow adm(FormId::frmGuildAdm, A::kBackground, A::kWidth, A::kHeight);
SocialWindow member(FormId::frmGuildMember, M::kBackground, M::kWidth, M::kHeight);

void DrawGuildAdm() {
  if (!adm.Begin()) return;
  const bool pictured = adm.Pictured();
  GuildAdminView& v = SocialWindows().GuildAdm;
  PlainLabel(pictured, 20, 12, "Lista de Clanes Registrados");
  ClanLabels(pictured, A::kLabels);
  // The search box filters the list on every change; Enter in it also asks for the details.
  const bool entered = ClanLineBox(pictured, "##txtBuscar", A::kSearch, v.txtBuscar, FilterGuildAdmList);
  {
    InsetFrames frames(pictured);
    // The selection goes into v.Selected, which the details request uses.
    SlotList("##GuildsList", A::kList, v.GuildsList, v.Selected);
  }
  // Details by button, by Enter in the search box, or by Enter on the window.
  if (ClanButton(adm, 0, A::kDetails) || entered || ClanEnterPressed(adm)) adm.Later(AskAdmClanDetails);
  if (ClanButton(adm, 1, A::kClose) || adm.KeyPressedHere(ImGuiKey_Escape)) adm.Later(CloseGuildAdm);
  adm.End();
}

void DrawGuildMember() {
  if (!member.Begin()) return;
  const bool pictured = member.Pictured();
  GuildMemberView& v = SocialWindows().GuildMember;
  PlainLabel(pictured, 20, 12, "Clan");
  ClanLabels(pictured, M::kLabels);
  const bool entered = ClanLineBox(pictured, "##txtSearch", M::kSearch, v.txtSearch, FilterGuildMemberClans);
  {
    InsetFrames frames(pictured);
    SlotList("##lstClanes", M::kClans, v.lstClanes, v.SelectedClan);
    SlotList("##lstMiembros", M::kMembers, v.lstMiembros, v.SelectedMember);
  }
  // The member count, inset 6 pixels right and 3 down inside its slot.
  TextAt(float(M::kCount.x + 6), float(M::kCount.y + 3), v.lblCantMiembros);
  // Enter in the clan search box asks for the selected clan's details, like the button.
  if (ClanButton(member, 0, M::kDetails) || entered || ClanEnterPressed(member)) member.Later(AskMemberClanDetails);
  // The news button has no keyboard shortcut.
  if (ClanButton(member, 1, M::kNews)) member.Later(AskMemberClanNews);
  if (ClanButton(member, 2, M::kClose) || member.KeyPressedHere(ImGuiKey_Escape)) member.Later(CloseGuildMember);
  member.End();
}

}  // namespace

void RegisterClanListWindows() {
  adm.Register(DrawGuildAdm);
  member.Register(DrawGuildMember);
}

}  // namespace kal
