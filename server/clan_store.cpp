/*
 * Keeps clans, members, applications, relations and offers in tables of the database it is handed,
 * alongside the account tables. Statements prepares every query once; each method binds, steps and
 * resets the same shared statement object. Names go through a lower-case key column, so lookups
 * and uniqueness ignore case while the stored display name keeps its own. A clan's eight
 * commandments are stored as one newline-joined text column.
 */
#include "server/clan_store.h"

#include <ctime>

#include "core/text_encoding.h"
#include "server/sqlite_statement.h"

namespace kal::server {
namespace {

// IF NOT EXISTS lets the constructor run on every start without touching data already there. The
// UNIQUE name_key rejects a second clan of the same name in any case, and character_key as the
// members' primary key puts a character in at most one clan.
constexpr const char* kClanSchema = R"sql(
CREATE TABLE IF NOT EXISTS clans (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  founder TEXT NOT NULL, leader TEXT NOT NULL, created TEXT NOT NULL,
  web TEXT NOT NULL DEFAULT '', alignment INTEGER NOT NULL DEFAULT 2,
  description TEXT NOT NULL DEFAULT '', codex TEXT NOT NULL DEFAULT '',
  news TEXT NOT NULL DEFAULT '', elections INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS clan_members (
  character_key TEXT PRIMARY KEY,
  character TEXT NOT NULL,
  clan_id INTEGER NOT NULL REFERENCES clans(id));
CREATE TABLE IF NOT EXISTS clan_applications (
  clan_id INTEGER NOT NULL REFERENCES clans(id),
  character_key TEXT NOT NULL, character TEXT NOT NULL, text TEXT NOT NULL,
  PRIMARY KEY (clan_id, character_key));
CREATE TABLE IF NOT EXISTS clan_relations (
  clan_id INTEGER NOT NULL, other_id INTEGER NOT NULL, relation INTEGER NOT NULL,
  PRIMARY KEY (clan_id, other_id));
CREATE TABLE IF NOT EXISTS clan_offers (
  from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, kind INTEGER NOT NULL, text TEXT NOT NULL,
  PRIMARY KEY (from_id, to_id, kind));
)sql";

// ReadClan reads these columns by index, 0 for id through 10 for elections, so the two must change
// together.
constexpr const char* kClanColumns =
    "id, name, founder, leader, created, web, alignment, description, codex, news, elections";

// Every name column and lookup goes through this key, so "Romanos" and "ROMANOS" meet at the same
// row.
std::string Key(const std::string& name) { return LowerCase(name); }

// The commandments one per line; a commandment cannot hold a line break of its own.
std::string JoinLines(const std::array<std::string, 8>& codex) {
  std::string out;
  for (size_t i = 0; i < codex.size(); ++i) {
    if (i > 0) out += '\n';
    // A line break inside a commandment becomes a space, so the joined text always has exactly
    // seven separators: {"a", "b\nc", "", ...} joins as "a\nb c\n\n\n\n\n\n".
    for (char c : codex[i]) out += c == '\n' ? ' ' : c;
  }
  return out;
}

// Line i goes to entry i, entries with no line stay empty, and text after an eighth line break is
// dropped. Thanks to the start <= size test, "a\n" gives "a" then an empty entry, and empty text
// gives eight empty entries.
std::array<std::string, 8> SplitLines(const std::string& text) {
  std::array<std::string, 8> codex;
  size_t start = 0;
  for (size_t i = 0; i < codex.size() && start <= text.size(); ++i) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    codex[i] = text.substr(start, end - start);
    start = end + 1;
  }
  return codex;
}

ClanRow ReadClan(Statement& s) {
  ClanRow c;
  c.Id = s.Int(0);
  c.Name = s.Text(1);
  c.Founder = s.Text(2);
  c.Leader = s.Text(3);
  c.Created = s.Text(4);
  c.Web = s.Text(5);
  c.Alignment = uint8_t(s.Int(6));
  c.Description = s.Text(7);
  c.Codex = SplitLines(s.Text(8));
  c.News = s.Text(9);
  c.ElectionsOpen = s.Int(10) != 0;
  return c;
}

// The server's local date as day/month/year, which fits the 16-byte buffer; localtime_r fills the
// caller's own std::tm.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%d/%m/%Y", &parts);
  return text;
}

std::string Sql(const char* head, const char* tail) { return std::string(head) + kClanColumns + tail; }

}  // namespace

struct ClanStore::Statements {
  explicit Statements(sqlite3* db)
      : names(db, "SELECT name FROM clans ORDER BY id"),
        find(db, Sql("SELECT ", " FROM clans WHERE name_key = ?1").c_str()),
        findById(db, Sql("SELECT ", " FROM clans WHERE id = ?1").c_str()),
        clanOf(db, "SELECT clan_id FROM clan_members WHERE character_key = ?1"),
        insert(db, "INSERT INTO clans (name, name_key, founder, leader, created, web, alignment, description, "
                   "codex, news) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, '')"),
        update(db, "UPDATE clans SET leader = ?2, web = ?3, description = ?4, codex = ?5, news = ?6, "
                   "elections = ?7 WHERE id = ?1"),
        members(db, "SELECT character FROM clan_members WHERE clan_id = ?1 ORDER BY rowid"),
        addMember(db, "INSERT OR REPLACE INTO clan_members (character_key, character, clan_id) VALUES (?1, ?2, ?3)"),
        removeMember(db, "DELETE FROM clan_members WHERE character_key = ?1"),
        setApplication(db, "INSERT OR REPLACE INTO clan_applications (clan_id, character_key, character, text) "
                           "VALUES (?1, ?2, ?3, ?4)"),
        applicants(db, "SELECT character FROM clan_applications WHERE clan_id = ?1 ORDER BY rowid"),
        application(db, "SELECT text FROM clan_applications WHERE clan_id = ?1 AND character_key = ?2"),
        removeApplication(db, "DELETE FROM clan_applications WHERE clan_id = ?1 AND character_key = ?2"),
        removeApplications(db, "DELETE FROM clan_applications WHERE character_key = ?1"),
        setRelation(db, "INSERT OR REPLACE INTO clan_relations (clan_id, other_id, relation) VALUES (?1, ?2, ?3)"),
        relation(db, "SELECT relation FROM clan_relations WHERE clan_id = ?1 AND other_id = ?2"),
        related(db, "SELECT c.name FROM clan_relations r JOIN clans c ON c.id = r.other_id "
                    "WHERE r.clan_id = ?1 AND r.relation = ?2 ORDER BY c.id"),
        setOffer(db, "INSERT OR REPLACE INTO clan_offers (from_id, to_id, kind, text) VALUES (?1, ?2, ?3, ?4)"),
        offersTo(db, "SELECT c.name FROM clan_offers o JOIN clans c ON c.id = o.from_id "
                     "WHERE o.to_id = ?1 AND o.kind = ?2 ORDER BY o.rowid"),
        offerText(db, "SELECT text FROM clan_offers WHERE from_id = ?1 AND to_id = ?2 AND kind = ?3"),
        removeOffer(db, "DELETE FROM clan_offers WHERE from_id = ?1 AND to_id = ?2 AND kind = ?3") {}
  Statement names, find, findById, clanOf, insert, update, members, addMember, removeMember, setApplication,
      applicants, application, removeApplication, removeApplications, setRelation, relation, related, setOffer,
      offersTo, offerText, removeOffer;
};

namespace {

// Resetting after the last row lets the same statement be bound and stepped again on the next
// call.
std::vector<std::string> Texts(Statement& s) {
  std::vector<std::string> out;
  while (s.Step()) out.push_back(s.Text(0));
  s.Reset();
  return out;
}

std::optional<ClanRow> OneClan(Statement& s) {
  std::optional<ClanRow> found;
  if (s.Step()) found = ReadClan(s);
  s.Reset();
  return found;
}

}  // namespace

ClanStore::ClanStore(sqlite3* db) : db_(db) {
  // The tables must exist before the statements are prepared, because SQLite refuses to prepare a
  // query against a missing table.
  Exec(db_, kClanSchema);
  st_ = std::make_unique<Statements>(db_);
}

ClanStore::~ClanStore() = default;

void ClanStore::SeedDemoClans() {
  // Any existing clan, demo or not, skips seeding, so restarts never add the two again.
  if (!ClanNames().empty()) return;
  const struct {
    const char* name;
    const char* leader;
    uint8_t alignment;
    const char* description;
  } seeds[] = {
      {"Romanos", "Marco", 0, "Legionarios de la ciudad, fieles a la corona."},
      {"Los Ogros", "Gorbak", 1, "Los del pantano. Pocos y con hambre."},
  };
  for (const auto& seed : seeds) {
    ClanRow clan;
    clan.Name = seed.name;
    clan.Founder = clan.Leader = seed.leader;
    clan.Alignment = seed.alignment;
    clan.Description = seed.description;
    clan.Codex = {"Respetar al l\xC3\xAD" "der", "Ayudar a los miembros", "No robar", "Defender el clan", "", "", "", ""};
    // Found stamps today's date and makes the leader the first member; a name that already exists
    // just skips that seed.
    Found(clan);
  }
}

std::vector<std::string> ClanStore::ClanNames() { return Texts(st_->names); }

std::optional<ClanRow> ClanStore::Find(const std::string& name) {
  st_->find.Bind(1, Key(name));
  return OneClan(st_->find);
}

std::optional<ClanRow> ClanStore::FindById(int64_t id) {
  st_->findById.Bind(1, id);
  return OneClan(st_->findById);
}

std::optional<ClanRow> ClanStore::ClanOf(const std::string& character) {
  Statement& s = st_->clanOf;
  s.Bind(1, Key(character));
  std::optional<int64_t> id;
  if (s.Step()) id = s.Int(0);
  s.Reset();
  // A membership whose clan id has no clan row also gives nullopt.
  return id ? FindById(*id) : std::nullopt;
}

bool ClanStore::Found(ClanRow& clan) {
  // Only an unset date is replaced, so a caller may supply its own; news always starts empty.
  if (clan.Created.empty()) clan.Created = Today();
  const bool added = st_->insert.Bind(1, clan.Name).Bind(2, Key(clan.Name)).Bind(3, clan.Founder).Bind(4, clan.Leader)
                         .Bind(5, clan.Created).Bind(6, clan.Web).Bind(7, int64_t(clan.Alignment))
                         .Bind(8, clan.Description).Bind(9, JoinLines(clan.Codex)).Run();
  if (!added) return false;
  // This is read right after the insert, before AddMember's own insert changes the last rowid. On
  // a name clash the code returned earlier, leaving clan.Id untouched and writing no member.
  clan.Id = sqlite3_last_insert_rowid(db_);
  AddMember(clan.Id, clan.Leader);
  return true;
}

void ClanStore::Update(const ClanRow& clan) {
  // Name, founder, creation date and alignment are fixed at founding; only the fields bound here
  // change.
  st_->update.Bind(1, clan.Id).Bind(2, clan.Leader).Bind(3, clan.Web).Bind(4, clan.Description)
      .Bind(5, JoinLines(clan.Codex)).Bind(6, clan.News).Bind(7, int64_t(clan.ElectionsOpen ? 1 : 0)).Run();
}

std::vector<std::string> ClanStore::Members(int64_t clan) {
  st_->members.Bind(1, clan);
  return Texts(st_->members);
}

void ClanStore::AddMember(int64_t clan, const std::string& character) {
  // Because character_key is the primary key, INSERT OR REPLACE moves a character out of any other
  // clan instead of failing. Only the key is lowered; the display name keeps its case.
  st_->addMember.Bind(1, Key(character)).Bind(2, character).Bind(3, clan).Run();
}

void ClanStore::RemoveMember(const std::string& character) { st_->removeMember.Bind(1, Key(character)).Run(); }

void ClanStore::SetApplication(int64_t clan, const std::string& character, const std::string& text) {
  // The (clan_id, character_key) key lets one character have open applications to several clans,
  // one to each.
  st_->setApplication.Bind(1, clan).Bind(2, Key(character)).Bind(3, character).Bind(4, text).Run();
}

std::vector<std::string> ClanStore::Applicants(int64_t clan) {
  st_->applicants.Bind(1, clan);
  return Texts(st_->applicants);
}

std::optional<std::string> ClanStore::Application(int64_t clan, const std::string& character) {
  Statement& s = st_->application;
  s.Bind(1, clan).Bind(2, Key(character));
  std::optional<std::string> text;
  if (s.Step()) text = s.Text(0);
  s.Reset();
  return text;
}

void ClanStore::RemoveApplication(int64_t clan, const std::string& character) {
  st_->removeApplication.Bind(1, clan).Bind(2, Key(character)).Run();
}

void ClanStore::RemoveApplications(const std::string& character) {
  st_->removeApplications.Bind(1, Key(character)).Run();
}

void ClanStore::SetRelation(int64_t a, int64_t b, ClanRelation relation) {
  // The relation is written as two rows so that Relation(a, b) and Relation(b, a) agree. Setting
  // None stores rows holding 0, which reads the same as no row.
  st_->setRelation.Bind(1, a).Bind(2, b).Bind(3, int64_t(relation)).Run();
  st_->setRelation.Bind(1, b).Bind(2, a).Bind(3, int64_t(relation)).Run();
}

ClanRelation ClanStore::Relation(int64_t a, int64_t b) {
  Statement& s = st_->relation;
  s.Bind(1, a).Bind(2, b);
  // A pair that was never related has no row.
  ClanRelation found = ClanRelation::None;
  if (s.Step()) found = static_cast<ClanRelation>(s.Int(0));
  s.Reset();
  return found;
}

std::vector<std::string> ClanStore::Related(int64_t clan, ClanRelation relation) {
  // The join with clans supplies the other clan's name, so a relation row whose other clan has no
  // row is left out.
  st_->related.Bind(1, clan).Bind(2, int64_t(relation));
  return Texts(st_->related);
}

void ClanStore::SetOffer(int64_t from, int64_t to, ClanOffer kind, const std::string& text) {
  // There is one pending offer per (from, to, kind): new text replaces the old, while a peace
  // offer and an alliance offer between the same pair are kept apart.
  st_->setOffer.Bind(1, from).Bind(2, to).Bind(3, int64_t(kind)).Bind(4, text).Run();
}

std::vector<std::string> ClanStore::OffersTo(int64_t to, ClanOffer kind) {
  st_->offersTo.Bind(1, to).Bind(2, int64_t(kind));
  return Texts(st_->offersTo);
}

std::optional<std::string> ClanStore::OfferText(int64_t from, int64_t to, ClanOffer kind) {
  Statement& s = st_->offerText;
  s.Bind(1, from).Bind(2, to).Bind(3, int64_t(kind));
  std::optional<std::string> text;
  if (s.Step()) text = s.Text(0);
  s.Reset();
  return text;
}

void ClanStore::RemoveOffer(int64_t from, int64_t to, ClanOffer kind) {
  st_->removeOffer.Bind(1, from).Bind(2, to).Bind(3, int64_t(kind)).Run();
}

}  // namespace kal::server
