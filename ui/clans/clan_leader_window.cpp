// frmGuildLeader, "Administración del Clan": members, clans and applications with their
// filters, the news box and the leader's buttons.
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_list_filters.h"
#include "protocol/clan_window_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace L = guild_leader_layout;

SocialWindow window(FormId::frmGuildLeader, L::kBackground, L::kWidth, L::kHeight);

// Passed to AskClanElections, so a close it requests also goes through the deferred path.
void CloseLater() { window.Later(CloseGuildLeader); }

void DrawLists(bool pictured, GuildLeaderView& v) {
  // Each filter box calls its filter function on every change to its text.
  ClanLineBox(pictured, "##txtFiltrarMiembros", L::kMemberFilter, v.txtFiltrarMiembros, FilterLeaderMembers);
  ClanLineBox(pictured, "##txtFiltrarClanes", L::kClanFilter, v.txtFiltrarClanes, FilterLeaderClans);
  // Only the three lists use this frame scope; the line boxes above open their own.
  InsetFrames frames(pictured);
  SlotList("##members", L::kMembers, v.members, v.SelectedMember);
  SlotList("##guildslist", L::kClans, v.guildslist, v.SelectedClan);
  SlotList("##solicitudes", L::kRequests, v.solicitudes, v.SelectedRequest);
}

void DrawGuildLeader() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  GuildLeaderView& v = SocialWindows().GuildLeader;
  PlainLabel(pictured, 20, 12, "Administraci\xC3\xB3n del Clan");
  ClanLabels(pictured, L::kLabels);
  // The member count sits 100 pixels right of the member list's edge, 18 pixels above its filter
  // box.
  TextAt(float(L::kMembers.x + 100), float(L::kMemberFilter.y - 18), v.Miembros);
  DrawLists(pictured, v);
  ClanTextArea(pictured, "##txtguildnews", L::kNews, v.txtguildnews, kClanNewsLimit);
  if (ClanButton(window, 0, L::kMemberDetails)) window.Later(AskLeaderMemberDetails);
  if (ClanButton(window, 1, L::kClanDetails)) window.Later(AskLeaderClanDetails);
  if (ClanButton(window, 2, L::kRequestDetails)) window.Later(AskLeaderRequestDetails);
  if (ClanButton(window, 3, L::kUpdate)) window.Later(SendLeaderNews);
  // The elections request receives CloseLater, a way to close this window later.
  if (ClanButton(window, 4, L::kElections)) window.Later([] { AskClanElections(CloseLater); });
  if (ClanButton(window, 5, L::kPeace)) window.Later(AskPeaceProposals);
  if (ClanButton(window, 6, L::kUrl)) window.Later(ShowClanWebWindow);
  if (ClanButton(window, 7, L::kCodex)) window.Later(ShowClanCodexEditor);
  // Slots 0 to 8 each belong to one button; Escape in the window closes it like the Close button.
  if (ClanButton(window, 8, L::kClose) || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseGuildLeader);
  window.End();
}

}  // namespace

void RegisterClanLeaderWindow() { window.Register(DrawGuildLeader); }

}  // namespace kal
