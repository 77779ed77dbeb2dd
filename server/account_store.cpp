/*
 * Keeps accounts and characters in an SQLite file. The constructor opens or creates the file, sets
 * WAL journaling, creates the tables, adds any missing later columns, and only then prepares every
 * statement once in Statements. Each query binds, steps and resets its prepared statement so that
 * it can be reused. Names are looked up through a lowercased name_key column, so lookups ignore
 * case. Array fields are stored as text: numbers joined by commas, and inventories as
 * "object:amount:equipped" slots joined by semicolons. Passwords and PINs are hashed before they
 * are stored.
 */
#include "server/account_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/text_encoding.h"
#include "server/password_hash.h"
#include "server/sqlite_statement.h"

namespace kal::server {

namespace {

// A 5-second wait for another connection's lock before a statement gives up.
constexpr int kBusyWaitMs = 5000;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  pin_hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS characters (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  slot INTEGER NOT NULL,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  class INTEGER, race INTEGER, gender INTEGER, head INTEGER, level INTEGER, exp INTEGER,
  map INTEGER, x INTEGER, y INTEGER, heading INTEGER,
  health INTEGER, mana INTEGER, stamina INTEGER, gold INTEGER, dead INTEGER,
  attributes TEXT, skills TEXT, inventory TEXT, spells TEXT,
  bank TEXT NOT NULL DEFAULT '', bank_gold INTEGER NOT NULL DEFAULT 0,
  staff_rank INTEGER NOT NULL DEFAULT 0,
  free_skill_points INTEGER NOT NULL DEFAULT 0);
)sql";

// Columns added after the first databases were made: added to an older file as it opens.
struct AddedColumn {
  const char* name;
  const char* definition;
};
// Checked on every open; a column that already exists is skipped, so the migration can run any
// number of times.
constexpr AddedColumn kAddedColumns[] = {
    {"bank", "bank TEXT NOT NULL DEFAULT ''"},
    {"bank_gold", "bank_gold INTEGER NOT NULL DEFAULT 0"},
    {"staff_rank", "staff_rank INTEGER NOT NULL DEFAULT 0"},
    {"free_skill_points", "free_skill_points INTEGER NOT NULL DEFAULT 0"},
};

// ReadCharacter reads these by position, so its indices must follow this exact order.
constexpr const char* kCharacterColumns =
    "id, account_id, slot, name, class, race, gender, head, level, exp, map, x, y, heading, "
    "health, mana, stamina, gold, dead, attributes, skills, inventory, spells, bank, bank_gold, staff_rank, "
    "free_skill_points";

// The lowercased form is what the unique name_key columns hold, so "Ana" and "ana" clash.
std::string Key(const std::string& name) { return LowerCase(name); }

template <class T>
std::string JoinNumbers(const T& values) {
  std::string out;
  for (auto v : values) {
    if (!out.empty()) out += ',';
    // int(v) makes byte values print as numbers rather than characters: {3, 12} becomes "3,12".
    out += std::to_string(int(v));
  }
  return out;
}

// Empty text gives no values. A field that does not parse gives 0, and so does a trailing
// separator: "1,,x,2" gives 1,0,0,2, and "1,2," gives 1,2,0.
std::vector<int> SplitNumbers(const std::string& text, char separator) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

template <size_t N>
std::string EncodeInventory(const std::array<InventorySlot, N>& slots) {
  std::string out;
  for (const InventorySlot& s : slots) {
    if (!out.empty()) out += ';';
    // A slot {8, 1, equipped} is written as "8:1:1".
    out += std::to_string(s.Object) + ':' + std::to_string(s.Amount) + ':' + (s.Equipped ? '1' : '0');
  }
  return out;
}

template <size_t N>
void DecodeInventory(const std::string& text, std::array<InventorySlot, N>& slots) {
  size_t start = 0, i = 0;
  while (start < text.size() && i < slots.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::vector<int> fields = SplitNumbers(text.substr(start, end - start), ':');
    // A piece that is malformed, or has a non-positive object or amount, leaves its slot unchanged
    // but still uses up its index, so later slots keep their positions.
    if (fields.size() == 3 && fields[0] > 0 && fields[1] > 0) {
      slots[i] = {int16_t(fields[0]), int16_t(fields[1]), fields[2] == 1};
    }
    ++i;
    start = end + 1;
  }
}

template <size_t N>
void DecodeBytes(const std::string& text, std::array<uint8_t, N>& out) {
  const std::vector<int> values = SplitNumbers(text, ',');
  // Extra values are ignored, missing ones leave the old bytes, and values are truncated to 8
  // bits.
  for (size_t i = 0; i < N && i < values.size(); ++i) out[i] = uint8_t(values[i]);
}

// A row of kCharacterColumns.
CharacterRecord ReadCharacter(Statement& s) {
  CharacterRecord c;
  c.Id = s.Int(0);
  c.AccountId = s.Int(1);
  c.Slot = int(s.Int(2));
  c.Name = s.Text(3);
  c.Class = uint8_t(s.Int(4));
  c.Race = uint8_t(s.Int(5));
  c.Gender = uint8_t(s.Int(6));
  c.Head = int16_t(s.Int(7));
  c.Level = uint8_t(s.Int(8));
  c.Exp = int32_t(s.Int(9));
  c.Map = int16_t(s.Int(10));
  c.X = uint8_t(s.Int(11));
  c.Y = uint8_t(s.Int(12));
  c.Heading = uint8_t(s.Int(13));
  c.Health = int16_t(s.Int(14));
  c.Mana = int16_t(s.Int(15));
  c.Stamina = int16_t(s.Int(16));
  c.Gold = int32_t(s.Int(17));
  c.Dead = s.Int(18) != 0;
  DecodeBytes(s.Text(19), c.Attributes);
  DecodeBytes(s.Text(20), c.Skills);
  DecodeInventory(s.Text(21), c.Inventory);
  for (int spell : SplitNumbers(s.Text(22), ',')) {
    if (spell > 0) c.Spells.push_back(int16_t(spell));
  }
  DecodeInventory(s.Text(23), c.Bank);
  // Bank slots are never marked as equipped, whatever the text says.
  for (InventorySlot& slot : c.Bank) slot.Equipped = false;
  // Out-of-range stored values are clamped: negative bank gold becomes 0, and the staff rank is
  // kept between 0 and 5.
  c.BankGold = int32_t(std::max<int64_t>(0, s.Int(24)));
  c.StaffRank = uint8_t(std::clamp<int64_t>(s.Int(25), 0, 5));
  c.FreeSkillPoints = int16_t(std::clamp<int64_t>(s.Int(26), 0, kMaxFreeSkillPoints));
  return c;
}

bool HasColumn(sqlite3* db, const char* column) {
  Statement s(db, "SELECT 1 FROM pragma_table_info('characters') WHERE name = ?1");
  s.Bind(1, std::string(column));
  const bool found = s.Step();
  s.Reset();
  return found;
}

void MigrateSchema(sqlite3* db) {
  for (const AddedColumn& column : kAddedColumns) {
    if (!HasColumn(db, column.name))
      Exec(db, (std::string("ALTER TABLE characters ADD COLUMN ") + column.definition + ";").c_str());
  }
}

}  // namespace

struct AccountStore::Statements {
  explicit Statements(sqlite3* db)
      : insertAccount(db, "INSERT INTO accounts (name, name_key, email, password_hash, pin_hash) "
                          "VALUES (?1, ?2, ?3, ?4, ?5)"),
        findAccount(db, "SELECT id, name, email, password_hash, pin_hash FROM accounts "
                        "WHERE name_key = ?1"),
        findAccountById(db, "SELECT id, name, email, password_hash, pin_hash FROM accounts "
                            "WHERE id = ?1"),
        setPassword(db, "UPDATE accounts SET password_hash = ?2 WHERE id = ?1"),
        setPin(db, "UPDATE accounts SET pin_hash = ?2 WHERE id = ?1"),
        characters(db, (std::string("SELECT ") + kCharacterColumns +
                        " FROM characters WHERE account_id = ?1 ORDER BY slot").c_str()),
        characterNamed(db, (std::string("SELECT ") + kCharacterColumns +
                            " FROM characters WHERE name_key = ?1").c_str()),
        nameTaken(db, "SELECT 1 FROM characters WHERE name_key = ?1"),
        insertCharacter(db, "INSERT INTO characters (account_id, slot, name, name_key) "
                            "VALUES (?1, ?2, ?3, ?4)"),
        saveCharacter(db, "UPDATE characters SET class = ?2, race = ?3, gender = ?4, head = ?5, "
                          "level = ?6, exp = ?7, map = ?8, x = ?9, y = ?10, heading = ?11, "
                          "health = ?12, mana = ?13, stamina = ?14, gold = ?15, dead = ?16, "
                          "attributes = ?17, skills = ?18, inventory = ?19, spells = ?20, "
                          "bank = ?21, bank_gold = ?22, free_skill_points = ?23 "
                          "WHERE id = ?1"),
        removeCharacter(db, "DELETE FROM characters WHERE id = ?1 AND account_id = ?2"),
        setStaffRank(db, "UPDATE characters SET staff_rank = ?2 WHERE name_key = ?1"),
        leadersByLevel(db, "SELECT name, level FROM characters ORDER BY level DESC, exp DESC, id LIMIT ?1"),
        leadersByGold(db, "SELECT name, gold FROM characters ORDER BY gold DESC, id LIMIT ?1") {}
  Statement insertAccount, findAccount, findAccountById, setPassword, setPin, characters, characterNamed, nameTaken,
      insertCharacter, saveCharacter, removeCharacter, setStaffRank, leadersByLevel, leadersByGold;
};

AccountStore::AccountStore(const std::filesystem::path& file, int hashIterations)
    : hashIterations_(hashIterations) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed; a null
    // handle means the memory allocation failed.
    const std::string error = db_ ? sqlite3_errmsg(db_) : "sin memoria";
    sqlite3_close(db_);
    throw std::runtime_error("No se pudo abrir la base de datos: " + error);
  }
  // Another writer on the file (kalvoria-server --grant beside a running server) holds the
  // lock only briefly; without a wait its write would fail and end the server.
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  try {
    Exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    Exec(db_, kSchema);
    MigrateSchema(db_);
    // The statements are prepared last, because they name columns that the migration may just have
    // added.
    st_ = std::make_unique<Statements>(db_);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

AccountStore::~AccountStore() {
  // The prepared statements are finalized before the connection is closed; SQLite will not fully
  // close a connection that still has unfinalized statements.
  st_.reset();
  sqlite3_close(db_);
}

bool AccountStore::CreateAccount(const std::string& name, const std::string& password,
                                 const std::string& pin, const std::string& email) {
  return st_->insertAccount.Bind(1, name).Bind(2, Key(name)).Bind(3, email)
      .Bind(4, HashSecret(password, hashIterations_)).Bind(5, HashSecret(pin, hashIterations_))
      .Run();
}

std::optional<AccountRow> AccountStore::FindAccount(const std::string& name) {
  Statement& s = st_->findAccount;
  s.Bind(1, Key(name));
  std::optional<AccountRow> row;
  // The column order of the query gives id, name, email, password hash and PIN hash.
  if (s.Step()) row = AccountRow{s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)};
  s.Reset();
  return row;
}

std::optional<AccountRow> AccountStore::FindAccountById(int64_t id) {
  Statement& s = st_->findAccountById;
  s.Bind(1, id);
  std::optional<AccountRow> row;
  if (s.Step()) row = AccountRow{s.Int(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)};
  s.Reset();
  return row;
}

void AccountStore::SetPassword(int64_t accountId, const std::string& password) {
  st_->setPassword.Bind(1, accountId).Bind(2, HashSecret(password, hashIterations_)).Run();
}

void AccountStore::SetPin(int64_t accountId, const std::string& pin) {
  st_->setPin.Bind(1, accountId).Bind(2, HashSecret(pin, hashIterations_)).Run();
}

std::vector<CharacterRecord> AccountStore::Characters(int64_t accountId) {
  Statement& s = st_->characters;
  s.Bind(1, accountId);
  std::vector<CharacterRecord> out;
  while (s.Step()) out.push_back(ReadCharacter(s));
  s.Reset();
  return out;
}

bool AccountStore::SetStaffRank(const std::string& name, uint8_t rank) {
  st_->setStaffRank.Bind(1, Key(name)).Bind(2, int(rank)).Run();
  // The number of rows the update changed tells whether the name matched a character.
  return sqlite3_changes(db_) > 0;
}

std::optional<CharacterRecord> AccountStore::CharacterNamed(const std::string& name) {
  Statement& s = st_->characterNamed;
  s.Bind(1, Key(name));
  std::optional<CharacterRecord> found;
  if (s.Step()) found = ReadCharacter(s);
  s.Reset();
  return found;
}

bool AccountStore::CharacterNameTaken(const std::string& name) {
  Statement& s = st_->nameTaken;
  s.Bind(1, Key(name));
  const bool taken = s.Step();
  s.Reset();
  return taken;
}

bool AccountStore::CreateCharacter(CharacterRecord& record) {
  // Creates the row in two steps: the insert sets only the key columns, then SaveCharacter fills
  // in the rest using the new row id written back into record.
  if (!st_->insertCharacter.Bind(1, record.AccountId).Bind(2, record.Slot).Bind(3, record.Name)
           .Bind(4, Key(record.Name)).Run()) {
    return false;
  }
  record.Id = sqlite3_last_insert_rowid(db_);
  SaveCharacter(record);
  return true;
}

void AccountStore::SaveCharacter(const CharacterRecord& c) {
  // staff_rank is not among the updated columns, so saving a character never overwrites a rank set
  // by SetStaffRank.
  st_->saveCharacter.Bind(1, c.Id).Bind(2, c.Class).Bind(3, c.Race).Bind(4, c.Gender)
      .Bind(5, c.Head).Bind(6, c.Level).Bind(7, c.Exp).Bind(8, c.Map).Bind(9, c.X).Bind(10, c.Y)
      .Bind(11, c.Heading).Bind(12, c.Health).Bind(13, c.Mana).Bind(14, c.Stamina)
      .Bind(15, c.Gold).Bind(16, c.Dead ? 1 : 0).Bind(17, JoinNumbers(c.Attributes))
      .Bind(18, JoinNumbers(c.Skills)).Bind(19, EncodeInventory(c.Inventory))
      .Bind(20, JoinNumbers(c.Spells)).Bind(21, EncodeInventory(c.Bank)).Bind(22, c.BankGold)
      .Bind(23, c.FreeSkillPoints).Run();
}

void AccountStore::SaveCharacters(const std::vector<const CharacterRecord*>& records) {
  // BEGIN IMMEDIATE takes the write lock up front, so the batch is saved all together or rolled
  // back whole when any save throws.
  Exec(db_, "BEGIN IMMEDIATE;");
  try {
    for (const CharacterRecord* record : records) SaveCharacter(*record);
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    throw;
  }
  Exec(db_, "COMMIT;");
}

void AccountStore::RemoveCharacter(int64_t accountId, int64_t characterId) {
  // The account id in the condition makes a character id from another account delete nothing.
  st_->removeCharacter.Bind(1, characterId).Bind(2, accountId).Run();
}

std::vector<std::pair<std::string, int64_t>> AccountStore::Leaders(bool byGold, size_t count) {
  // Ties are broken by experience and then by id for levels, and by id for gold, so the order is
  // stable.
  Statement& s = byGold ? st_->leadersByGold : st_->leadersByLevel;
  s.Bind(1, static_cast<int64_t>(count));
  std::vector<std::pair<std::string, int64_t>> out;
  while (s.Step()) out.emplace_back(s.Text(0), s.Int(1));
  s.Reset();
  return out;
}

}  // namespace kal::server
