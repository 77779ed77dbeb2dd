// Guild windows: lists, details, news, diplomacy offers, foundation and requests.
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/social_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_social.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/clan_window_actions.h"

namespace kal {
namespace {

// Every item, the last one included, is followed by CRLF. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += item + "\r\n";
  return text;
}

void HandleClanListWindow() {
  const auto m = ReadMessage<MsgClanListWindow>(IncomingQueue());
  SocialWindowsView& v = SocialWindows();
  // Guild names are kept in Guilds.GuildNames for every guild window. The admin list takes a copy
  // of them.
  v.Guilds.GuildNames = SplitList(m.Guilds);
  v.GuildAdm.GuildsList = v.Guilds.GuildNames;
  Forms().Show(FormId::frmGuildAdm, FormId::frmMain);
}

void HandleClanLeaderWindow() {
  const auto m = ReadMessage<MsgClanLeaderWindow>(IncomingQueue());
  SocialWindowsView& v = SocialWindows();
  v.Guilds.GuildNames = SplitList(m.Guilds);
  v.GuildLeader.guildslist = v.Guilds.GuildNames;
  v.Guilds.GuildMembers = SplitList(m.Members);
  // The member count shown is the size of the split list, so three names show "3".
  v.GuildLeader.Miembros = std::to_string(v.Guilds.GuildMembers.size());
  v.GuildLeader.members = v.Guilds.GuildMembers;
  v.GuildLeader.txtguildnews = m.News;
  v.GuildLeader.solicitudes = SplitList(m.Requests);
  Forms().Show(FormId::frmGuildLeader, FormId::frmMain);
}

void HandleClanMemberWindow() {
  const auto m = ReadMessage<MsgClanMemberWindow>(IncomingQueue());
  SocialWindowsView& v = SocialWindows();
  v.Guilds.GuildNames = SplitList(m.Guilds);
  v.GuildMember.lstClanes = v.Guilds.GuildNames;
  v.Guilds.GuildMembers = SplitList(m.Members);
  v.GuildMember.lblCantMiembros = std::to_string(v.Guilds.GuildMembers.size());
  v.GuildMember.lstMiembros = v.Guilds.GuildMembers;
  Forms().Show(FormId::frmGuildMember, FormId::frmMain);
}

void HandleClanDetails() {
  const auto m = ReadMessage<MsgClanDetails>(IncomingQueue());
  const std::vector<std::string> codex = SplitList(m.Codex);
  GuildBriefView& v = SocialWindows().GuildBrief;
  // If there are more codex rows than fixed slots, BadMessage is thrown before any field is
  // touched, and the window keeps its previous contents.
  if (codex.size() > v.Codex.size()) throw BadMessage("Índice fuera de rango");
  v.nombre = m.Name;
  v.fundador = m.Founder;
  v.creacion = m.Created;
  v.lider = m.Leader;
  v.web = m.Web;
  v.Miembros = std::to_string(m.Members);
  v.eleccion = m.ElectionsOpen ? "ABIERTA" : "CERRADA";
  v.lblAlineacion = m.Alignment;
  v.Enemigos = std::to_string(m.Enemies);
  v.Aliados = std::to_string(m.Allies);
  v.antifaccion = m.AntiFaction;
  // Every codex slot is reassigned through ListItem, including the slots past the rows received.
  for (size_t i = 0; i < v.Codex.size(); ++i) v.Codex[i] = ListItem(codex, i);
  v.Desc = m.Description;
  // The diplomacy buttons follow EsLeader, which this handler reads but never sets.
  v.DiplomacyButtonsVisible = v.EsLeader;
  Forms().Show(FormId::frmGuildBrief, FormId::frmMain);
}

void HandleClanNewsWindow() {
  const auto m = ReadMessage<MsgClanNewsWindow>(IncomingQueue());
  GuildNewsView& v = SocialWindows().GuildNews;
  v.news = m.News;
  v.txtClanesGuerra = Lines(SplitList(m.AtWar));
  v.txtClanesAliados = Lines(SplitList(m.Allied));
  Forms().Show(FormId::frmGuildNews, FormId::frmMain);
}

template <class M>
void OfferList(int proposalType) {
  const auto m = ReadMessage<M>(IncomingQueue());
  PeaceProposalView& v = SocialWindows().PeaceProp;
  v.lista = SplitList(m.Guilds);
  v.ProposalType = proposalType;
  Forms().Show(FormId::frmPeaceProp, FormId::frmMain);
}

void HandlePeaceOfferList() { OfferList<MsgPeaceOfferList>(1); }
void HandleAllianceOfferList() { OfferList<MsgAllianceOfferList>(2); }

void HandleClanFoundationWindow() {
  ReadMessage<MsgClanFoundationWindow>(IncomingQueue());
  // Unlike the plain foundation message below, this one marks a guild as being created before
  // showing the window.
  SocialWindows().Guilds.CreatingGuild = true;
  Forms().Show(FormId::frmGuildFoundation, FormId::frmMain);
}

void HandleClanFoundationWindowPlain() {
  ReadMessage<MsgClanFoundationWindowPlain>(IncomingQueue());
  Forms().Show(FormId::frmGuildFoundation, FormId::frmMain);
}

void HandleRequestTextSet() {
  const auto m = ReadMessage<MsgRequestTextSet>(IncomingQueue());
  // Only the request text is replaced. The window is shown just by HandleRequestWindow.
  SocialWindows().UserRequest.Peticion = RequestTextWithLineBreaks(m.Text);
}

void HandleRequestWindow() {
  const auto m = ReadMessage<MsgRequestWindow>(IncomingQueue());
  SocialWindows().UserRequest.Peticion = RequestTextWithLineBreaks(m.Text);
  Forms().Show(FormId::frmUserRequest, FormId::frmMain);
}

}  // namespace

void RegisterClanHandlers() {
  RegisterHandler<MsgClanListWindow>(HandleClanListWindow);
  RegisterHandler<MsgClanLeaderWindow>(HandleClanLeaderWindow);
  RegisterHandler<MsgClanMemberWindow>(HandleClanMemberWindow);
  RegisterHandler<MsgClanDetails>(HandleClanDetails);
  RegisterHandler<MsgClanNewsWindow>(HandleClanNewsWindow);
  RegisterHandler<MsgPeaceOfferList>(HandlePeaceOfferList);
  RegisterHandler<MsgAllianceOfferList>(HandleAllianceOfferList);
  RegisterHandler<MsgClanFoundationWindow>(HandleClanFoundationWindow);
  RegisterHandler<MsgClanFoundationWindowPlain>(HandleClanFoundationWindowPlain);
  RegisterHandler<MsgRequestTextSet>(HandleRequestTextSet);
  RegisterHandler<MsgRequestWindow>(HandleRequestWindow);
}

}  // namespace kal
