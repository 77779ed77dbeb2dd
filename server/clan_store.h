#pragma once
// Clans in the server's SQLite file: the clans, their members, applications, relations
// (war, alliance) and pending peace and alliance offers. Names of clans and characters are
// matched without regard to case.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace kal::server {

struct ClanRow {
  int64_t Id = 0;
  std::string Name, Founder, Leader, Created, Web, Description, News;
  uint8_t Alignment = 2;  // 0 royal army, 1 dark legion, 2 neutral
  std::array<std::string, 8> Codex;
  bool ElectionsOpen = false;
};

enum class ClanRelation { None, War, Alliance };
enum class ClanOffer { Peace, Alliance };

class ClanStore {
 public:
  // Creates the clan tables in a file that lacks them.
  explicit ClanStore(sqlite3* db);
  ~ClanStore();
  ClanStore(const ClanStore&) = delete;
  ClanStore& operator=(const ClanStore&) = delete;

  // The demo's two clans, "Romanos" (led by Marco) and "Los Ogros" (led by Gorbak), once.
  void SeedDemoClans();

  std::vector<std::string> ClanNames();
  std::optional<ClanRow> Find(const std::string& name);
  std::optional<ClanRow> FindById(int64_t id);
  // The clan the character belongs to.
  std::optional<ClanRow> ClanOf(const std::string& character);
  // Adds the clan with its leader as first member; false when the name is taken.
  bool Found(ClanRow& clan);
  void Update(const ClanRow& clan);  // leader, web, description, codex, news, elections

  std::vector<std::string> Members(int64_t clan);
  void AddMember(int64_t clan, const std::string& character);
  void RemoveMember(const std::string& character);

  // One application per character and clan; a new one replaces the old.
  void SetApplication(int64_t clan, const std::string& character, const std::string& text);
  std::vector<std::string> Applicants(int64_t clan);
  std::optional<std::string> Application(int64_t clan, const std::string& character);
  void RemoveApplication(int64_t clan, const std::string& character);
  void RemoveApplications(const std::string& character);  // once they joined a clan

  // Relations hold both ways.
  void SetRelation(int64_t a, int64_t b, ClanRelation relation);
  ClanRelation Relation(int64_t a, int64_t b);
  std::vector<std::string> Related(int64_t clan, ClanRelation relation);

  void SetOffer(int64_t from, int64_t to, ClanOffer kind, const std::string& text);
  std::vector<std::string> OffersTo(int64_t to, ClanOffer kind);  // the offering clans' names
  std::optional<std::string> OfferText(int64_t from, int64_t to, ClanOffer kind);
  void RemoveOffer(int64_t from, int64_t to, ClanOffer kind);

 private:
  struct Statements;
  sqlite3* db_;
  std::unique_ptr<Statements> st_;
};

}  // namespace kal::server
