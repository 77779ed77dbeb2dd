/*
 * Button handlers for the comment, proposals and character-sheet windows. Each reads the shared
 * SocialWindows view, sends a clan message through the guild writers, and closes or refreshes
 * windows through Forms. The comment window's mode number t is set by whoever opens it and decides
 * both the message sent and the cleanup after it.
 */
#include "protocol/clan_diplomacy_actions.h"

#include <algorithm>
#include <string>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/guild_writers.h"

namespace kal {
namespace {

SocialWindowsView& V() { return SocialWindows(); }

// Only 1 and 3 are told apart; every other t, including 2, is a peace offer.
ClanCommentMode ModeOf(int t) {
  switch (t) {
    case 1: return ClanCommentMode::Alliance;
    case 3: return ClanCommentMode::Rejection;
    default: return ClanCommentMode::Peace;
  }
}

// Erases only the first equal entry; a name listed twice keeps its second copy.
void RemoveFirst(std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) list.erase(it);
}

std::string SelectedProposal() {
  const PeaceProposalView& p = V().PeaceProp;
  // A negative or past-the-end selection yields an empty name, which every caller treats as no
  // selection.
  if (p.Selected < 0 || static_cast<size_t>(p.Selected) >= p.lista.size()) return {};
  return p.lista[static_cast<size_t>(p.Selected)];
}

// ProposalType 1 means the list holds peace offers; any other value is handled as alliance offers.
bool PeaceList() { return V().PeaceProp.ProposalType == 1; }

// The member or applicant is settled: the leader window is asked for again, fresh.
void RefreshLeaderWindow() {
  Forms().Unload(FormId::frmGuildLeader);
  WriteClanWindowRequest();
  Forms().Unload(FormId::frmCharInfo);
}

}  // namespace

void SendClanComment() {
  const CommentView c = V().Commet;  // a copy: closing the window clears it
  const std::string refusal = SubmitClanComment(ModeOf(c.t), c.Nombre, c.Text1);
  // On a refusal the comment window stays open with its text, and nothing below runs.
  if (!refusal.empty()) return MsgBox(refusal);
  if (c.t == 3) {
    GuildLeaderView& leader = V().GuildLeader;
    // The rejected applicant leaves the local request list at once. The selection is reset because
    // the rows after it shift up by one.
    RemoveFirst(leader.solicitudes, c.Nombre);
    leader.SelectedRequest = -1;
    Forms().Unload(FormId::frmCharInfo);
  }
  Forms().Unload(FormId::frmCommet);
}

void CloseClanComment() { Forms().Unload(FormId::frmCommet); }

void AskProposalText() {
  const std::string clan = SelectedProposal();
  if (clan.empty()) return;
  if (PeaceList()) WriteClanPeaceText(clan);
  else WriteClanAllianceText(clan);
}

void AcceptProposal() {
  const std::string clan = SelectedProposal();
  if (clan.empty()) return;
  if (PeaceList()) WriteClanPeaceAccept(clan);
  else WriteClanAllianceAccept(clan);
  Forms().Unload(FormId::frmPeaceProp);
}

void RejectProposal() {
  const std::string clan = SelectedProposal();
  if (clan.empty()) return;
  if (PeaceList()) WriteClanPeaceReject(clan);
  else WriteClanAllianceReject(clan);
  Forms().Unload(FormId::frmPeaceProp);
}

void CloseProposals() { Forms().Unload(FormId::frmPeaceProp); }

void AcceptApplicant() {
  WriteClanMemberAccept(V().CharInfo.Nombre);
  RefreshLeaderWindow();
}

void ExpelMember() {
  WriteClanMemberExpel(V().CharInfo.Nombre);
  RefreshLeaderWindow();
}

void RejectApplicant() {
  CommentView& c = V().Commet;
  // Mode 3 makes SendClanComment send a rejection and then prune the leader window's request list.
  c.t = 3;
  c.Nombre = V().CharInfo.Nombre;
  Forms().Show(FormId::frmCommet, FormId::frmCharInfo);
}

void AskApplicantText() { WriteClanApplicantDetails(V().CharInfo.Nombre); }
void CloseCharInfo() { Forms().Unload(FormId::frmCharInfo); }

}  // namespace kal
