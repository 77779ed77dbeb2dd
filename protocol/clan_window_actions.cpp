/*
 * Most clan window buttons read a selected row or a text box from SocialWindows, queue one guild
 * message, and close or open windows through Forms. Where the server's answer needs context, a
 * view field (EsLeader, frmType, Commet, GuildSol.Clan) is set first and left in the shared view
 * for whatever handles that answer.
 */
#include "protocol/clan_window_actions.h"

#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/guild_writers.h"

namespace kal {
namespace {

SocialWindowsView& V() { return SocialWindows(); }

// The selected row's text, empty without a selection.
std::string SelectedEntry(const std::vector<std::string>& list, int selected) {
  // A negative or past-the-end selection yields an empty string, which the callers treat as no
  // selection.
  if (selected < 0 || static_cast<size_t>(selected) >= list.size()) return {};
  return list[static_cast<size_t>(selected)];
}

void AskDetails(const std::string& clan, bool asLeader) {
  // Set before the request is queued, so it is already in place by the time an answer can come
  // back.
  V().GuildBrief.EsLeader = asLeader;
  WriteClanDetailsRequest(clan);
}

// The comment window over the details, for this clan: 1 alliance, 2 peace.
void ShowComment(int mode) {
  CommentView& c = V().Commet;
  c.Nombre = V().GuildBrief.nombre;
  c.t = mode;
  Forms().ShowModal(FormId::frmCommet, FormId::frmGuildBrief);
}

void AskSheet(const std::string& name, int frmType) {
  // No request for an empty name, which is also what SelectedEntry returns without a selection.
  if (name.empty()) return;
  // 0 for a member's sheet, 1 for an applicant's, as passed by the two leader buttons.
  V().CharInfo.frmType = frmType;
  WriteClanMemberDetails(name);
}

}  // namespace

void AskAdmClanDetails() {
  const std::string clan = SelectedEntry(V().GuildAdm.GuildsList, V().GuildAdm.Selected);
  if (clan.empty()) {
    MsgBox(kSelectClanText);
    return;
  }
  AskDetails(clan, false);
}

void CloseGuildAdm() { Forms().Unload(FormId::frmGuildAdm); }

void AskMemberClanDetails() {
  const std::string clan = SelectedEntry(V().GuildMember.lstClanes, V().GuildMember.SelectedClan);
  if (!clan.empty()) AskDetails(clan, false);
}

void AskMemberClanNews() { WriteClanNewsRequest(); }
void CloseGuildMember() { Forms().Unload(FormId::frmGuildMember); }

void AskLeaderClanDetails() {
  const std::string clan = SelectedEntry(V().GuildLeader.guildslist, V().GuildLeader.SelectedClan);
  if (!clan.empty()) AskDetails(clan, true);
}

void AskLeaderMemberDetails() {
  AskSheet(SelectedEntry(V().GuildLeader.members, V().GuildLeader.SelectedMember), 0);
}

void AskLeaderRequestDetails() {
  AskSheet(SelectedEntry(V().GuildLeader.solicitudes, V().GuildLeader.SelectedRequest), 1);
}

void SendLeaderNews() { WriteClanNewsUpdate(V().GuildLeader.txtguildnews); }

void AskClanElections(void (*closeWindow)()) {
  // The lambda captures the function pointer by value and runs when answered; the window is closed
  // for Yes and No alike.
  MsgBox(kElectionsQuestion, MsgBoxButtons::YesNo, MsgBoxIcon::Question, kClanOptionsTitle,
         [closeWindow](MsgBoxResult answer) {
           if (answer == MsgBoxResult::Yes) WriteClanElections();
           closeWindow();
         });
}

void AskPeaceProposals() { WriteClanPeaceOffersRequest(); }
void ShowClanWebWindow() { Forms().Show(FormId::frmGuildURL, FormId::frmGuildLeader); }
void ShowClanCodexEditor() { Forms().ShowModal(FormId::frmGuildDetails, FormId::frmGuildLeader); }
void CloseGuildLeader() { Forms().Unload(FormId::frmGuildLeader); }

void DeclareClanWar() {
  WriteClanWar(V().GuildBrief.nombre);
  Forms().Unload(FormId::frmGuildBrief);
}

void OfferClanPeace() { ShowComment(2); }
void OfferClanAlliance() { ShowComment(1); }

void ApplyToClan() {
  // The clan is stored before frmGuildSol is shown, so SendClanApplication later sends to it.
  RecieveSolicitud(V().GuildBrief.nombre);
  Forms().ShowModal(FormId::frmGuildSol, FormId::frmGuildBrief);
}

void CloseGuildBrief() { Forms().Unload(FormId::frmGuildBrief); }

void SendClanWebAddress() {
  WriteClanWebAddress(V().GuildURL.txtUrl);
  Forms().Unload(FormId::frmGuildURL);
}

void RecieveSolicitud(std::string_view clanName) { V().GuildSol.Clan = std::string(clanName); }

void SendClanApplication() {
  WriteClanApply(V().GuildSol.Clan, V().GuildSol.Text1);
  Forms().Unload(FormId::frmGuildSol);
}

void CloseGuildSol() { Forms().Unload(FormId::frmGuildSol); }
void CloseGuildNews() { Forms().Unload(FormId::frmGuildNews); }

std::string RequestTextWithLineBreaks(std::string_view text) {
  // The mark is two bytes in UTF-8, the same length as "\r\n", so the output is exactly as long as
  // the input and the reserve suffices. For example, "a", the mark, "b" becomes "a\r\nb".
  static constexpr std::string_view kMark = "\xC2\xBA";  // "º"
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, kMark.size()) == kMark) {
      out += "\r\n";
      i += kMark.size();
    } else {
      // Any other byte is copied singly, so a first mark byte without its second passes through
      // unchanged.
      out += text[i++];
    }
  }
  return out;
}

void CloseUserRequest() { Forms().Unload(FormId::frmUserRequest); }

}  // namespace kal
