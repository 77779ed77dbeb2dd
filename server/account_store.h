#pragma once
// Accounts and their characters in an SQLite file. Every statement is prepared with bound
// parameters; secrets are stored only as salted slow digests (password_hash.h).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/character_record.h"

struct sqlite3;

namespace kal::server {

struct AccountRow {
  int64_t Id = 0;
  std::string Name;
  std::string Email;
  std::string PasswordHash;
  std::string PinHash;
};

class AccountStore {
 public:
  // Opens (creating when needed) the database; throws std::runtime_error on failure.
  explicit AccountStore(const std::filesystem::path& file, int hashIterations);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  int HashIterations() const { return hashIterations_; }
  // The open database, for the stores that keep their tables in the same file.
  sqlite3* Database() { return db_; }

  // False when the name is taken.
  bool CreateAccount(const std::string& name, const std::string& password, const std::string& pin,
                     const std::string& email);
  std::optional<AccountRow> FindAccount(const std::string& name);
  std::optional<AccountRow> FindAccountById(int64_t id);
  void SetPassword(int64_t accountId, const std::string& password);
  void SetPin(int64_t accountId, const std::string& pin);

  std::vector<CharacterRecord> Characters(int64_t accountId);
  bool CharacterNameTaken(const std::string& name);
  // The stored character of that name (any case), of any account.
  std::optional<CharacterRecord> CharacterNamed(const std::string& name);
  // Stores a new character (its Id is filled in); false when the name is taken.
  bool CreateCharacter(CharacterRecord& record);
  void SaveCharacter(const CharacterRecord& record);
  // Saves them all or, on a failure, none: a crash in the middle leaves every character as
  // it was last saved together with the others, so nothing handed from one to another is
  // lost or doubled.
  void SaveCharacters(const std::vector<const CharacterRecord*>& records);
  void RemoveCharacter(int64_t accountId, int64_t characterId);
  // Gives the named character a staff rank (0..5); false when there is no such character.
  bool SetStaffRank(const std::string& name, uint8_t rank);
  // The first `count` characters by level (then experience), or by gold: name and value.
  std::vector<std::pair<std::string, int64_t>> Leaders(bool byGold, size_t count);

 private:
  struct Statements;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  int hashIterations_;
};

}  // namespace kal::server
