// Character sheet, profile, party, quest, ranking, head-change, travel and trainer
// windows, and the forum post the client does not show.
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/views/account_windows.h"
#include "core/views/social_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_social.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

// Fills the character sheet view field by field from the message, then shows the sheet over the
// game window.
void HandleCharacterSheet() {
  const auto m = ReadMessage<MsgCharacterSheet>(IncomingQueue());
  CharacterSheetView& v = SocialWindows().CharInfo;
  v.Nombre = m.Name;
  v.Raza = RaceName(m.Race);
  v.Clase = ClassName(m.Class);
  // Gender 1 is "Hombre"; any other value shows "Mujer".
  v.Genero = m.Gender == 1 ? "Hombre" : "Mujer";
  v.Nivel = std::to_string(m.Level);
  v.Oro = std::to_string(m.Gold);
  v.Banco = std::to_string(m.BankGold);
  v.reputacion = std::to_string(m.Reputation);
  v.txtPeticiones = m.PastRequests;
  v.guildactual = m.CurrentGuild;
  v.txtMiembro = m.PastGuilds;
  // With neither army flag set, ejercito keeps the value it already held.
  if (m.RoyalArmy) v.ejercito = "Armada Real";
  else if (m.DarkLegion) v.ejercito = "Legión Oscura";
  v.Ciudadanos = std::to_string(m.CitizensKilled);
  v.criminales = std::to_string(m.CriminalsKilled);
  // A reputation of 0 or less shows " Criminal" in red. Anything from 1 up shows " Ciudadano" in
  // blue.
  if (m.Reputation < 1) {
    v.status = " Criminal";
    v.statusColour = {255, 0, 0};
  } else {
    v.status = " Ciudadano";
    v.statusColour = {0, 0, 255};
  }
  // frmType is set elsewhere. When it is nonzero, the accept, reject and request buttons show and
  // expel hides; when it is zero, the reverse.
  const bool deciding = v.frmType != 0;
  v.AcceptVisible = v.RejectVisible = v.RequestVisible = deciding;
  v.ExpelVisible = !deciding;
  Forms().Show(FormId::frmCharInfo, FormId::frmMain);
}

void HandleProfileWindow() {
  const auto m = ReadMessage<MsgProfileWindow>(IncomingQueue());
  // Only kind 1 fills and opens the profile; other kinds are read and dropped.
  if (m.Kind != 1) return;
  ProfileView& v = SocialWindows().Perfil;
  // The name and clan share one field split on '-'. For example, "Bob-Guardia" gives lblName "Bob"
  // and lblClan "<Guardia>", while "Bob" alone leaves item 1 past the end, so lblClan is empty.
  const std::vector<std::string> fields = SplitList(m.NameAndClan, '-');
  v.lblName = ListItem(fields, 0);
  const std::string& clan = ListItem(fields, 1);
  v.lblClan = clan.empty() ? "" : "<" + clan + ">";
  // Class and race names are shown in capitals, with accented letters included.
  v.lblClase = Capitals(ClassName(m.Class));
  v.lblRaza = Capitals(RaceName(m.Race));
  v.lblElv = std::to_string(m.Level);
  // An achievement picture is visible exactly when its entry in the message is 0.
  for (size_t i = 0; i < v.PicLogroVisible.size(); ++i) v.PicLogroVisible[i] = m.Achievements[i] == 0;
  Forms().Show(FormId::frmPerfil, FormId::frmMain);
}

void HandlePartyMembers() {
  const auto m = ReadMessage<MsgPartyMembers>(IncomingQueue());
  PartyView& v = SocialWindows().Party;
  // Only as many rows as the message carries are written. Rows past them keep their earlier text.
  for (size_t i = 0; i < m.Members.size(); ++i) {
    v.lblUser[i] = m.Members[i].Name;
    v.lblExp[i] = std::to_string(m.Members[i].ExperienceShare);
    v.lblOro[i] = std::to_string(m.Members[i].GoldShare);
  }
  for (size_t j = 0; j < m.Bonuses.size(); ++j)
    v.imgBons[j] = m.Bonuses[j] ? "\\Recursos\\Grupos\\SI.JPG" : "\\Recursos\\Grupos\\NO.JPG";
  if (!Forms().IsVisible(FormId::frmParty)) Forms().Show(FormId::frmParty, FormId::frmMain);
}

// RequestNames keeps every entry, blanks included, so positions match the server's slots. The
// visible list holds only the non-empty names.
void HandlePartyRequests() {
  const auto m = ReadMessage<MsgPartyRequests>(IncomingQueue());
  PartyView& v = SocialWindows().Party;
  v.RequestNames = m.Names;
  v.lstRequest.clear();
  // The selection is reset because the rebuilt list may be shorter than the old one.
  v.SelectedRequest = -1;
  for (const std::string& name : m.Names)
    if (!name.empty()) v.lstRequest.push_back(name);
}

void HandlePartyTotals() {
  const auto m = ReadMessage<MsgPartyTotals>(IncomingQueue());
  PartyView& v = SocialWindows().Party;
  v.lblExpObtenida = std::to_string(m.Experience);
  v.lblOroObtenido = std::to_string(m.Gold);
}

void HandleQuestNames() {
  const auto m = ReadMessage<MsgQuestNames>(IncomingQueue());
  // The quest names arrive as one '-' separated field. For example, "A-B-C" with Count 2 lists A
  // and B.
  const std::vector<std::string> names = SplitList(m.Names, '-');
  // A Count larger than the number of names fails the message. A Count of 0 gives an empty list,
  // skips the range check and requests no details.
  if (m.Count > 0 && m.Count > names.size()) throw BadMessage("Cantidad fuera de rango");
  QuestsView& v = SocialWindows().Quests;
  v.lstQuests.assign(names.begin(), names.begin() + m.Count);
  v.Selected = -1;
  v.txtInfo.clear();
  Forms().Show(FormId::frmQuests, FormId::frmMain);
  // Requests the details of the first quest once the window is open.
  if (m.Count > 0) WriteQuestDetails(1);
}

// Builds the quest text line by line and joins the lines with "\r\n". In-progress quests also show
// how many of each creature were killed.
std::string QuestText(const MsgQuestText& m) {
  const bool inProgress = m.InProgress != 0;
  std::vector<std::string> lines = {"Misión: " + m.Name, "Detalles: " + m.Details,
                                    "Nivel requerido: " + std::to_string(m.RequiredLevel), "",
                                    "OBJETIVOS"};
  for (const QuestCreature& c : m.Creatures) {
    std::string line = "*) Matar " + std::to_string(c.Amount) + " " + c.Name + ".";
    if (inProgress) line += " (Has matado " + std::to_string(c.Killed) + ")";
    lines.push_back(line);
  }
  for (const QuestObject& o : m.Objects)
    lines.push_back("*) Conseguir " + std::to_string(o.Amount) + " " + o.Name + ".");
  lines.push_back("");
  lines.push_back("RECOMPENSAS");
  lines.push_back("*) Oro: " + std::to_string(m.Gold) + " monedas de oro.");
  lines.push_back("*) Experiencia: " + std::to_string(m.Experience) + " puntos de experiencia.");
  for (const QuestObject& o : m.Rewards)
    lines.push_back("*) " + std::to_string(o.Amount) + " " + o.Name);
  std::string text;
  // The separator goes before every line but the first, so the text has no trailing line break.
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  return text;
}

void HandleQuestText() {
  const auto m = ReadMessage<MsgQuestText>(IncomingQueue());
  // An in-progress quest fills the details box of the quest list, which is already open. Any other
  // quest goes to its own info window, which is shown.
  if (m.InProgress != 0) {
    SocialWindows().Quests.txtInfo = QuestText(m);
  } else {
    SocialWindows().QuestInfo.txtInfo = QuestText(m);
    Forms().Show(FormId::frmQuestInfo, FormId::frmMain);
  }
}

void HandleRankingWindow() {
  const auto m = ReadMessage<MsgRankingWindow>(IncomingQueue());
  // Names and values are two parallel '-' separated lists.
  const std::vector<std::string> names = SplitList(m.Names, '-');
  const std::vector<std::string> values = SplitList(m.Values, '-');
  RankingView& v = SocialWindows().Ranking;
  for (size_t i = 0; i < v.Label1.size(); ++i) {
    v.Names[i] = ListItem(names, i);
    v.Values[i] = ListItem(values, i);
    // The label count bounds the loop, and ListItem gives empty text past a list's end. So
    // "Bob-Ann" with values "10-7" gives "10 : Bob", "7 : Ann", then "<Vacante>" for the rest.
    v.Label1[i] = v.Names[i].empty() ? "<Vacante>" : v.Values[i] + " : " + v.Names[i];
  }
  Forms().Show(FormId::FrmRanking2, FormId::frmMain);
}

void HandleHeadChangeWindow() {
  const auto m = ReadMessage<MsgHeadChangeWindow>(IncomingQueue());
  HeadChangeView& v = SocialWindows().NewCara;
  v.CharGender = m.Gender;
  v.CharRace = m.Race;
  // The head picture is only set for a race in 1 to kRaceCount, and it shows the first head of
  // that race and gender. An empty head list clears the picture.
  if (m.Race >= 1 && m.Race <= kRaceCount) {
    const std::vector<int16_t>& heads = HeadTables(m.Race, m.Gender);
    v.PicHead = heads.empty() ? "" : "\\RECURSOS\\HEAD\\" + std::to_string(heads.front()) + ".jpg";
  }
  // The window only opens for a race and gender that have heads to choose from.
  if (OpenHeadChoice(m.Race, m.Gender)) Forms().Show(FormId::FrmNewCara, FormId::frmMain);
}

void HandleTravelWindow() {
  ReadMessage<MsgTravelWindow>(IncomingQueue());
  // A repeated message leaves an already open travel window alone.
  if (!Forms().IsVisible(FormId::FrmViajes)) Forms().Show(FormId::FrmViajes, FormId::frmMain);
}

void HandleTrainerCreatures() {
  const auto m = ReadMessage<MsgTrainerCreatures>(IncomingQueue());
  std::vector<std::string>& list = SocialWindows().Entrenador.lstCriaturas;
  // New creatures are appended to the existing list, which is not cleared first. The separator is
  // the default NUL character.
  for (std::string& item : SplitList(m.Creatures)) list.push_back(std::move(item));
  Forms().Show(FormId::frmEntrenador, FormId::frmMain);
}

// Reads the forum post and uses none of its fields.
void HandleForumPostAdd() { ReadMessage<MsgForumPostAdd>(IncomingQueue()); }

}  // namespace

void RegisterSocialHandlers() {
  RegisterHandler<MsgCharacterSheet>(HandleCharacterSheet);
  RegisterHandler<MsgProfileWindow>(HandleProfileWindow);
  RegisterHandler<MsgPartyMembers>(HandlePartyMembers);
  RegisterHandler<MsgPartyRequests>(HandlePartyRequests);
  RegisterHandler<MsgPartyTotals>(HandlePartyTotals);
  RegisterHandler<MsgQuestNames>(HandleQuestNames);
  RegisterHandler<MsgQuestText>(HandleQuestText);
  RegisterHandler<MsgRankingWindow>(HandleRankingWindow);
  RegisterHandler<MsgHeadChangeWindow>(HandleHeadChangeWindow);
  RegisterHandler<MsgTravelWindow>(HandleTravelWindow);
  RegisterHandler<MsgTrainerCreatures>(HandleTrainerCreatures);
  RegisterHandler<MsgForumPostAdd>(HandleForumPostAdd);
}

}  // namespace kal
