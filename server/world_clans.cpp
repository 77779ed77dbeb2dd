// Clans on the demo server: founding, the clan windows' lists, applications, members,
// news, rules, web address, elections, war, peace and alliance, leaving and the clan chat.
// Every request is checked against who asks: only a clan's leader may lead it.
#include <algorithm>
#include <map>

#include "core/text_encoding.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_rest_social.h"
#include "server/game_server.h"

namespace kal::server {
namespace {

constexpr size_t kClanNameLimit = 30;
constexpr size_t kWebLimit = 100;
constexpr uint8_t kClanFont = 1;
constexpr const char* kAlignmentNames[] = {"Armada Real", "Legi\xC3\xB3n Oscura", "Neutral"};

// Joins the list with NUL bytes between entries, the form the clan windows split on. An empty list
// gives an empty string, and one item gives just that item.
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += '\0';
    out += items[i];
  }
  return out;
}

// Texts the clan windows send with "º" for their line breaks, kept with the breaks back.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Matches the two-byte UTF-8 form of º and skips its second byte. Example: "uno" º "dos"
    // becomes "uno\r\ndos".
    if (text.compare(i, 2, "\xC2\xBA") == 0) {
      out += "\r\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Takes 1 to 30 code points, with no leading or trailing space. Control bytes are refused, and so
// are angle brackets, which ClanTagOf uses to wrap the name. The bytes of multi-byte UTF-8
// characters are all 128 or more, so they pass the byte test.
bool AcceptableName(const std::string& name) {
  const size_t chars = CharCount(name);
  if (chars == 0 || chars > kClanNameLimit || name.front() == ' ' || name.back() == ' ') return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return uint8_t(c) < 32 || c == '<' || c == '>'; });
}

// Splits the NUL-separated codex into at most eight commandments. Pieces beyond the eighth are
// dropped, and missing ones stay empty. Example: "a\0b" gives "a" and "b", then start becomes 4,
// past the size of 3, and the other six stay empty.
std::array<std::string, 8> CodexOf(const std::string& joined) {
  std::array<std::string, 8> codex;
  size_t start = 0;
  // The <= lets a trailing NUL yield one final empty piece rather than stopping early.
  for (size_t i = 0; i < codex.size() && start <= joined.size(); ++i) {
    size_t end = joined.find('\0', start);
    if (end == std::string::npos) end = joined.size();
    codex[i] = WithLineBreaks(joined.substr(start, end - start));
    start = end + 1;
  }
  return codex;
}

// Counts only non-empty commandments. Founding and rule updates both require at least four.
size_t Commandments(const std::array<std::string, 8>& codex) {
  return size_t(std::count_if(codex.begin(), codex.end(), [](const std::string& c) { return !c.empty(); }));
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return EqualsIgnoreCase(n, name); });
}

}  // namespace

// Linear scan over all actors, matching the name without regard to case. Returns the first player
// that matches, or null when nobody by that name is online.
GameServer::Actor* GameServer::OnlinePlayer(const std::string& name) {
  for (auto& [index, a] : actors_)
    if (a.IsPlayer() && EqualsIgnoreCase(a.Name, name)) return &a;
  return nullptr;
}

// Does nothing when the player is offline or has no connection, so notices to absent players are
// lost.
void GameServer::TellPlayer(const std::string& name, const std::string& text) {
  if (Actor* a = OnlinePlayer(name))
    if (Client* c = ClientOf(a->Conn)) SendConsole(*c, text, kClanFont);
}

std::string GameServer::ClanTagOf(const std::string& character) {
  const std::optional<ClanRow> clan = clans_.ClanOf(character);
  // Gives " <Name>" with a leading space, or an empty string for someone with no clan.
  return clan ? " <" + clan->Name + ">" : "";
}

void GameServer::RetagPlayer(const std::string& character) {
  Actor* a = OnlinePlayer(character);
  if (!a) return;
  std::string tag = ClanTagOf(a->Name);
  // Leaves viewers alone when the tag did not change, for example a rejoin to the same clan.
  if (tag == a->ClanTag) return;
  a->ClanTag = std::move(tag);
  SendToViewers(*a, CreateMessage(*a), true);  // the name over the head changes at once
}

void GameServer::TellClan(int64_t clan, const std::string& text) {
  // Goes through TellPlayer, so only members online at that moment see the text.
  for (const std::string& member : clans_.Members(clan)) TellPlayer(member, text);
}

// Gate used by every leader-only action. It returns the clan only when the asker's clan lists them
// as leader, and otherwise explains the refusal. A client with no player gets nullopt with no
// message.
std::optional<ClanRow> GameServer::LedClan(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return std::nullopt;
  std::optional<ClanRow> clan = clans_.ClanOf(a->Name);
  if (!clan || !EqualsIgnoreCase(clan->Leader, a->Name)) {
    SendConsole(c, "Solo el l\xC3\xAD" "der del clan puede hacer eso.", kClanFont);
    return std::nullopt;
  }
  return clan;
}

// --- the clan button and founding ---

void GameServer::ClanWindow(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  const std::vector<std::string> names = clans_.ClanNames();
  const std::optional<ClanRow> clan = clans_.ClanOf(a->Name);
  // Picks one of three windows by role. Non-members get the clan list, members add the member
  // list, and the leader also gets news and applicants.
  if (!clan) return Send(c, MsgClanListWindow{Joined(names)});
  const std::vector<std::string> members = clans_.Members(clan->Id);
  if (!EqualsIgnoreCase(clan->Leader, a->Name)) return Send(c, MsgClanMemberWindow{Joined(names), Joined(members)});
  Send(c, MsgClanLeaderWindow{Joined(names), Joined(members), clan->News, Joined(clans_.Applicants(clan->Id))});
}

void GameServer::StartClanFoundation(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  if (clans_.ClanOf(a->Name)) return SendConsole(c, "Ya perteneces a un clan.", kClanFont);
  // The founding flow takes three requests in order: this one opens the window,
  // ChooseClanAlignment records 0 to 2, and FoundClan completes the clan. The -1 marks an
  // alignment not yet chosen.
  if (a->Record.Level < limits_.ClanFoundingLevel)
    return SendConsole(c, "Necesitas nivel " + std::to_string(limits_.ClanFoundingLevel) + " para fundar un clan.",
                       kClanFont);
  c.FoundingClan = true;
  c.FoundingAlignment = -1;
  Send(c, MsgClanFoundationWindow{});
}

void GameServer::ChooseClanAlignment(Client& c, uint8_t alignment) {
  // Values above 2 are ignored, and so is any call made outside an open founding.
  if (c.FoundingClan && alignment <= 2) c.FoundingAlignment = alignment;
}

void GameServer::FoundClan(Client& c, const std::string& description, const std::string& name, const std::string& web,
                           const std::string& codex) {
  Actor* a = PlayerOf(c);
  if (!a || !c.FoundingClan) return;
  // Checks run in this order: alignment, name, web address, at least four commandments. Each
  // failure leaves FoundingClan set, so the player can correct the form and send it again.
  if (c.FoundingAlignment < 0) return SendConsole(c, "Elige la alineaci\xC3\xB3n del clan.", kClanFont);
  if (!AcceptableName(name)) return SendConsole(c, "El nombre del clan no es v\xC3\xA1lido.", kClanFont);
  if (web.empty() || CharCount(web) > kWebLimit) return SendConsole(c, "La direcci\xC3\xB3n web no es v\xC3\xA1lida.", kClanFont);
  ClanRow clan;
  clan.Codex = CodexOf(codex);
  if (Commandments(clan.Codex) < 4) return SendConsole(c, "El clan necesita al menos cuatro mandamientos.", kClanFont);
  clan.Name = name;
  clan.Founder = clan.Leader = a->Name;
  clan.Web = web;
  clan.Alignment = uint8_t(c.FoundingAlignment);
  clan.Description = WithLineBreaks(description);
  // Checked again here because the player may have been accepted into another clan after
  // StartClanFoundation passed.
  if (clans_.ClanOf(a->Name)) return SendConsole(c, "Ya perteneces a un clan.", kClanFont);
  // A failed Found is reported as the name being taken.
  if (!clans_.Found(clan)) return SendConsole(c, "Ya existe un clan con ese nombre.", kClanFont);
  c.FoundingClan = false;
  // Pending applications to other clans are removed once the player leads this one.
  clans_.RemoveApplications(a->Name);
  RetagPlayer(a->Name);
  SendConsole(c, "\xC2\xA1" "Felicitaciones! Has fundado el clan " + clan.Name + ".", kClanFont);
}

// --- what the leader edits ---

void GameServer::UpdateClanRules(Client& c, const std::string& description, const std::string& codex) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  // The codex is validated before the clan row is touched, so a rejected update changes nothing.
  const std::array<std::string, 8> commandments = CodexOf(codex);
  if (Commandments(commandments) < 4) return SendConsole(c, "El clan necesita al menos cuatro mandamientos.", kClanFont);
  clan->Codex = commandments;
  clan->Description = WithLineBreaks(description);
  clans_.Update(*clan);
  SendConsole(c, "C\xC3\xB3" "digo del clan actualizado.", kClanFont);
}

void GameServer::UpdateClanNews(Client& c, const std::string& news) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  clan->News = WithLineBreaks(news);
  clans_.Update(*clan);
  // Members are only told that news exists. The text itself is read through SendClanNews.
  TellClan(clan->Id, "El l\xC3\xAD" "der del clan ha publicado noticias.");
}

void GameServer::UpdateClanWeb(Client& c, const std::string& web) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  // Same rule as at founding: not empty and at most kWebLimit code points.
  if (web.empty() || CharCount(web) > kWebLimit) return SendConsole(c, "La direcci\xC3\xB3n web no es v\xC3\xA1lida.", kClanFont);
  clan->Web = web;
  clans_.Update(*clan);
  SendConsole(c, "Direcci\xC3\xB3n web del clan actualizada.", kClanFont);
}

// --- what anyone may see ---

void GameServer::SendClanNews(Client& c) {
  Actor* a = PlayerOf(c);
  // Open to any member, not only the leader. The lists are the clans at war with this clan and
  // those allied to it.
  const std::optional<ClanRow> clan = a ? clans_.ClanOf(a->Name) : std::nullopt;
  if (!clan) return SendConsole(c, "No perteneces a ning\xC3\xBAn clan.", kClanFont);
  Send(c, MsgClanNewsWindow{clan->News, Joined(clans_.Related(clan->Id, ClanRelation::War)),
                            Joined(clans_.Related(clan->Id, ClanRelation::Alliance))});
}

// Open to anyone, member or not, and looked up by clan name.
void GameServer::SendClanDetails(Client& c, const std::string& name) {
  const std::optional<ClanRow> clan = clans_.Find(name);
  if (!clan) return SendConsole(c, "No existe ese clan.", kClanFont);
  MsgClanDetails m;
  m.Name = clan->Name;
  m.Founder = clan->Founder;
  m.Created = clan->Created;
  m.Leader = clan->Leader;
  m.Web = clan->Web;
  m.Members = int16_t(clans_.Members(clan->Id).size());
  m.ElectionsOpen = clan->ElectionsOpen;
  // Alignment values above 2 fall back to the last entry of kAlignmentNames.
  m.Alignment = kAlignmentNames[std::min<size_t>(clan->Alignment, 2)];
  m.Enemies = int16_t(clans_.Related(clan->Id, ClanRelation::War).size());
  m.Allies = int16_t(clans_.Related(clan->Id, ClanRelation::Alliance).size());
  m.AntiFaction = "0";
  // The codex goes back NUL-joined, with its empty slots kept as empty entries.
  m.Codex = Joined({clan->Codex.begin(), clan->Codex.end()});
  m.Description = clan->Description;
  Send(c, m);
}

// --- members and applicants, for the leader ---

void GameServer::SendClanSheet(Client& c, const std::string& name) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  // A leader may only see the sheet of their own members and applicants, and any other name is
  // silently ignored.
  if (!Listed(clans_.Members(clan->Id), name) && !Listed(clans_.Applicants(clan->Id), name)) return;
  const Actor* online = OnlinePlayer(name);
  // The live record of an online player comes first. Otherwise the saved character is loaded. A
  // name that matches neither sends nothing.
  const std::optional<CharacterRecord> stored = online ? std::optional(online->Record) : store_.CharacterNamed(name);
  if (!stored) return;
  // Looked up under the record's own spelling, so an applicant shows the clan they currently
  // belong to, if any.
  const std::optional<ClanRow> current = clans_.ClanOf(stored->Name);
  MsgCharacterSheet m;
  m.Name = stored->Name;
  m.Race = stored->Race;
  m.Class = stored->Class;
  m.Gender = stored->Gender;
  m.Level = stored->Level;
  m.Gold = stored->Gold;
  m.BankGold = stored->BankGold;
  m.Reputation = 1;
  m.CurrentGuild = current ? current->Name : "";
  Send(c, m);
}

void GameServer::SendApplication(Client& c, const std::string& name) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  // Sends nothing when the name has no pending application to this clan.
  if (const std::optional<std::string> text = clans_.Application(clan->Id, name))
    Send(c, MsgRequestWindow{name + ": " + *text});
}

void GameServer::AcceptApplicant(Client& c, const std::string& name) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan || !clans_.Application(clan->Id, name)) return;
  // An applicant who joined another clan in the meantime loses this application instead of being
  // added twice.
  if (clans_.ClanOf(name)) {
    clans_.RemoveApplication(clan->Id, name);
    return SendConsole(c, name + " ya pertenece a otro clan.", kClanFont);
  }
  const std::optional<CharacterRecord> stored = store_.CharacterNamed(name);
  // A deleted character's application is simply discarded.
  if (!stored) return clans_.RemoveApplication(clan->Id, name);
  // Adds the stored spelling of the name, not the one the leader typed, then removes the player's
  // applications to every clan.
  clans_.AddMember(clan->Id, stored->Name);
  clans_.RemoveApplications(stored->Name);
  RetagPlayer(stored->Name);
  TellClan(clan->Id, stored->Name + " ha ingresado al clan.");
}

void GameServer::ExpelMember(Client& c, const std::string& name) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan || !Listed(clans_.Members(clan->Id), name)) return;
  // Compares against the leader's name, so a leader cannot remove themselves this way.
  if (EqualsIgnoreCase(name, clan->Leader)) return SendConsole(c, "No puedes echarte a ti mismo.", kClanFont);
  // Sent before RemoveMember, so the expelled player is still on the member list and receives the
  // notice too.
  TellClan(clan->Id, name + " ha sido echado del clan.");
  clans_.RemoveMember(name);
  RetagPlayer(name);
}

void GameServer::RejectApplicant(Client& c, const std::string& name, const std::string& reason) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan || !clans_.Application(clan->Id, name)) return;
  clans_.RemoveApplication(clan->Id, name);
  // The applicant hears the reason only if online at this moment.
  TellPlayer(name, "El clan " + clan->Name + " ha rechazado tu solicitud: " + reason);
}

void GameServer::ApplyToClan(Client& c, const std::string& name, const std::string& text) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  // Only players without a clan may apply.
  if (clans_.ClanOf(a->Name)) return SendConsole(c, "Ya perteneces a un clan.", kClanFont);
  const std::optional<ClanRow> clan = clans_.Find(name);
  if (!clan) return SendConsole(c, "No existe ese clan.", kClanFont);
  clans_.SetApplication(clan->Id, a->Name, text);
  SendConsole(c, "Tu solicitud fue enviada al clan " + clan->Name + ".", kClanFont);
  TellPlayer(clan->Leader, a->Name + " ha pedido ingresar al clan.");
}

void GameServer::LeaveClan(Client& c) {
  Actor* a = PlayerOf(c);
  const std::optional<ClanRow> clan = a ? clans_.ClanOf(a->Name) : std::nullopt;
  if (!clan) return SendConsole(c, "No perteneces a ning\xC3\xBAn clan.", kClanFont);
  if (EqualsIgnoreCase(clan->Leader, a->Name))
    return SendConsole(c, "El l\xC3\xAD" "der no puede abandonar el clan; abre elecciones primero.", kClanFont);
  // Removed before TellClan, so the departure notice reaches the remaining members only. The
  // leaver gets their own message just before it.
  clans_.RemoveMember(a->Name);
  RetagPlayer(a->Name);
  SendConsole(c, "Has abandonado el clan " + clan->Name + ".", kClanFont);
  TellClan(clan->Id, a->Name + " ha abandonado el clan.");
}

// --- elections: every member votes once; when all have, the most voted leads ---

void GameServer::OpenClanElections(Client& c) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  clan->ElectionsOpen = true;
  clans_.Update(*clan);
  // Any votes left from an earlier election are cleared, so every election starts empty.
  votes_[clan->Id].clear();
  TellClan(clan->Id, "Se han abierto elecciones en el clan. Vota con /VOTO NOMBRE.");
}

void GameServer::VoteInClan(Client& c, const std::string& candidate) {
  Actor* a = PlayerOf(c);
  std::optional<ClanRow> clan = a ? clans_.ClanOf(a->Name) : std::nullopt;
  if (!clan || !clan->ElectionsOpen) return SendConsole(c, "No hay elecciones abiertas en tu clan.", kClanFont);
  const std::vector<std::string> members = clans_.Members(clan->Id);
  const auto chosen = std::find_if(members.begin(), members.end(),
                                   [&](const std::string& m) { return EqualsIgnoreCase(m, candidate); });
  if (chosen == members.end()) return SendConsole(c, candidate + " no es miembro del clan.", kClanFont);
  // Keyed by the lower-cased voter name, so voting again replaces the earlier vote. The value is
  // the candidate as spelled in the member list.
  std::map<std::string, std::string>& votes = votes_[clan->Id];
  votes[LowerCase(a->Name)] = *chosen;
  SendConsole(c, "Tu voto fue registrado.", kClanFont);
  // The election closes once there are at least as many recorded votes as current members.
  if (votes.size() < members.size()) return;
  std::map<std::string, int> count;
  for (const auto& [voter, who] : votes) ++count[who];
  // Takes the first maximum in the map's order, so a tie goes to the candidate whose name sorts
  // first. Example: two votes for Beto and one for Ana elect Beto. One vote each elects Ana.
  const auto winner = std::max_element(count.begin(), count.end(),
                                       [](const auto& x, const auto& y) { return x.second < y.second; });
  clan->Leader = winner->first;
  clan->ElectionsOpen = false;
  clans_.Update(*clan);
  votes_.erase(clan->Id);
  TellClan(clan->Id, "Las elecciones terminaron: " + clan->Leader + " es el nuevo l\xC3\xAD" "der del clan.");
}

// --- war, peace and alliance ---

void GameServer::DeclareWar(Client& c, const std::string& name) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  const std::optional<ClanRow> other = clans_.Find(name);
  // A leader cannot name their own clan, and doing so gets the same reply as a clan that does not
  // exist.
  if (!other || other->Id == clan->Id) return SendConsole(c, "No existe ese clan.", kClanFont);
  // Declared by one leader alone. The other clan is only informed.
  clans_.SetRelation(clan->Id, other->Id, ClanRelation::War);
  TellClan(clan->Id, "Tu clan ha declarado la guerra a " + other->Name + ".");
  TellClan(other->Id, "El clan " + clan->Name + " le ha declarado la guerra a tu clan.");
}

void GameServer::OfferToClan(Client& c, const std::string& name, const std::string& text, ClanOffer kind) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  const std::optional<ClanRow> other = clans_.Find(name);
  if (!other || other->Id == clan->Id) return SendConsole(c, "No existe ese clan.", kClanFont);
  // Peace may only be offered while at war, and an alliance only while the two clans are not
  // already allied.
  if (kind == ClanOffer::Peace && clans_.Relation(clan->Id, other->Id) != ClanRelation::War)
    return SendConsole(c, "No est\xC3\xA1s en guerra con " + other->Name + ".", kClanFont);
  if (kind == ClanOffer::Alliance && clans_.Relation(clan->Id, other->Id) == ClanRelation::Alliance)
    return SendConsole(c, "Ya eres aliado de " + other->Name + ".", kClanFont);
  // Stored with this clan as the sender and the other as the receiver. SendOfferText and
  // AnswerOffer read it back in that order.
  clans_.SetOffer(clan->Id, other->Id, kind, text);
  SendConsole(c, "Propuesta enviada a " + other->Name + ".", kClanFont);
  TellPlayer(other->Leader, "El clan " + clan->Name +
                                (kind == ClanOffer::Peace ? " te ofrece la paz." : " te ofrece una alianza."));
}

// The proposals button asks for the peace offers; with none but alliance offers pending,
// those come instead, so that the one window shows whatever waits.
void GameServer::SendOffers(Client& c) {
  std::optional<ClanRow> clan = LedClan(c);
  if (!clan) return;
  const std::vector<std::string> peace = clans_.OffersTo(clan->Id, ClanOffer::Peace);
  const std::vector<std::string> alliance = clans_.OffersTo(clan->Id, ClanOffer::Alliance);
  if (peace.empty() && !alliance.empty()) return Send(c, MsgAllianceOfferList{Joined(alliance)});
  Send(c, MsgPeaceOfferList{Joined(peace)});
}

void GameServer::SendOfferText(Client& c, const std::string& name, ClanOffer kind) {
  std::optional<ClanRow> clan = LedClan(c);
  const std::optional<ClanRow> other = clan ? clans_.Find(name) : std::nullopt;
  if (!other) return;
  // Reads the offer the named clan sent to this one. The argument order is sender first, receiver
  // second.
  if (const std::optional<std::string> text = clans_.OfferText(other->Id, clan->Id, kind))
    Send(c, MsgRequestWindow{*text});
}

void GameServer::AnswerOffer(Client& c, const std::string& name, ClanOffer kind, bool accept) {
  std::optional<ClanRow> clan = LedClan(c);
  const std::optional<ClanRow> other = clan ? clans_.Find(name) : std::nullopt;
  // Needs a pending offer of this kind from the named clan. It is removed whether it is accepted
  // or rejected, so each offer is answered once.
  if (!other || !clans_.OfferText(other->Id, clan->Id, kind)) return;
  clans_.RemoveOffer(other->Id, clan->Id, kind);
  const char* what = kind == ClanOffer::Peace ? "paz" : "alianza";
  if (!accept) {
    TellPlayer(other->Leader, "El clan " + clan->Name + " ha rechazado tu propuesta de " + what + ".");
    return;
  }
  // Accepted peace returns the clans to no relation at all. Accepted alliance makes them allies.
  clans_.SetRelation(clan->Id, other->Id, kind == ClanOffer::Peace ? ClanRelation::None : ClanRelation::Alliance);
  TellClan(clan->Id, "Tu clan ha firmado la " + std::string(what) + " con " + other->Name + ".");
  TellClan(other->Id, "Tu clan ha firmado la " + std::string(what) + " con " + clan->Name + ".");
}

// --- the clan chat ---

void GameServer::ClanChat(Client& c, const std::string& text) {
  Actor* a = PlayerOf(c);
  const std::optional<ClanRow> clan = a ? clans_.ClanOf(a->Name) : std::nullopt;
  if (!clan) return SendConsole(c, "No perteneces a ning\xC3\xBAn clan.", kClanFont);
  // Membership is checked first, so a non-member gets the refusal even for empty text.
  if (text.empty()) return;
  // Built once and sent to every online member, the speaker included.
  const MsgClanChatLine line{a->Name + "> " + text};
  for (const std::string& member : clans_.Members(clan->Id))
    if (Actor* m = OnlinePlayer(member))
      if (Client* mc = ClientOf(m->Conn)) Send(*mc, line);
}

}  // namespace kal::server
