/*
 * Keeps the fixed race, class and skill names and the per-race head lists in one function-local
 * static, indexed by the numbers the server sends with element 0 left empty. InitConstantTables
 * copies the name arrays in and InitHeadTables builds the head lists; until they run, every lookup
 * returns empty text or an empty list.
 */
#include "core/game_tables_fixed.h"

#include <array>
#include <string_view>

namespace kal {
namespace {

constexpr std::array<std::string_view, kRaceCount> kRaces = {
    "Humano", "Elfo", "Elfo Oscuro", "Gnomo", "Enano"};

constexpr std::array<std::string_view, kClassCount> kClasses = {
    "Mago", "Clerigo", "Guerrero", "Asesino", "Ladron", "Bardo",
    "Druida", "Paladin", "Cazador", "Trabajador", "Pirata"};

constexpr std::array<std::string_view, kSkillCount> kSkills = {
    "Magia", "Robar", "Tácticas de combate", "Combate cuerpo a cuerpo", "Meditar",
    "Apuñalar", "Ocultarse", "Supervivencia", "Talar árboles", "Comercio",
    "Defensa con escudos", "Pesca", "Mineria", "Carpinteria", "Herreria", "Liderazgo",
    "Domar animales", "Combate a distancia", "Combate sin armas", "Navegacion",
    "Equitacion", "Resistencia Mágica"};

// Inclusive on both ends: Range(71, 75) gives the five heads 71 to 75.
std::vector<int16_t> Range(int16_t first, int16_t last) {
  std::vector<int16_t> heads;
  for (int16_t h = first; h <= last; ++h) heads.push_back(h);
  return heads;
}

struct FixedTables {
  std::array<std::string, kRaceCount + 1> races;  // index 0 unused: numbers start at 1
  std::array<std::string, kClassCount + 1> classes;
  std::array<std::string, kSkillCount + 1> skills;
  std::array<std::array<std::vector<int16_t>, 2>, kRaceCount + 1> heads;
};

FixedTables& Tables() {
  static FixedTables tables;
  return tables;
}

template <size_t N, size_t M>
void Fill(std::array<std::string, N>& table, const std::array<std::string_view, M>& names) {
  // Guarantees each table has exactly one more element than its name list, for the unused element
  // 0.
  static_assert(N == M + 1);
  for (size_t i = 0; i < M; ++i) table[i + 1] = names[i];
}

template <size_t N>
const std::string& Lookup(const std::array<std::string, N>& table, int number) {
  static const std::string kEmpty;
  // N counts element 0, so the highest valid number is N - 1: for races N is 6, RaceName(5) is the
  // last name and RaceName(6) is empty.
  if (number < 1 || static_cast<size_t>(number) >= N) return kEmpty;
  return table[static_cast<size_t>(number)];
}

}  // namespace

void InitConstantTables() {
  Fill(Tables().races, kRaces);
  Fill(Tables().classes, kClasses);
  Fill(Tables().skills, kSkills);
}

void InitHeadTables() {
  using Heads = std::vector<int16_t>;
  auto& heads = Tables().heads;
  heads[1] = {Range(1, 25), Range(71, 75)};
  heads[2] = {Heads{102, 103, 104, 106, 107, 108, 109, 110, 111}, Range(170, 176)};
  heads[3] = {Range(201, 205), Heads{270, 271, 272, 274, 275, 275}};
  heads[4] = {Range(401, 404), Range(471, 475)};
  heads[5] = {Range(301, 304), Heads{370, 371}};
}

const std::string& RaceName(int race) { return Lookup(Tables().races, race); }
const std::string& ClassName(int characterClass) { return Lookup(Tables().classes, characterClass); }
const std::string& SkillName(int skill) { return Lookup(Tables().skills, skill); }

const std::vector<int16_t>& HeadTables(int race, int gender) {
  static const std::vector<int16_t> kNone;
  if (race < 1 || race > kRaceCount || (gender != kGenderMale && gender != kGenderFemale)) return kNone;
  // Gender 1 picks the race's first list, gender 2 its second: HeadTables(4, 2) gives heads 471 to
  // 475.
  return Tables().heads[static_cast<size_t>(race)][static_cast<size_t>(gender - 1)];
}

}  // namespace kal
