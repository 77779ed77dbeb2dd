/*
 * Checks the new-tournament choices, turns list positions into the numbers the lists show and
 * sends one event-create message; it also sends the requests to list, pick and close running
 * events and to open or close an invasion. CreateTournament checks in a fixed order and stops at
 * the first refusal, which it shows and returns; an empty return means the message was sent. The
 * entry lists are built once and serve both the panel and Settings, so a position means the same
 * number in each.
 */
#include "staff/tournament_panel.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "core/delimited_fields.h"
#include "core/dialogs.h"
#include "core/views/event_windows.h"
#include "protocol/event_bet_writers.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

std::vector<std::string> Numbers(int from, int to, int step) {
  std::vector<std::string> out;
  for (int n = from; n <= to; n += step) out.push_back(std::to_string(n));
  return out;
}

// Appends rest to first: {"0","1","2"} followed by 5..50 in steps of 5 gives 13 entries.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

std::optional<long> WholeNumber(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number within low..high; "12 " and "5x" are nothing.
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// The number an entry shows; entries are the panel's own digits.
long EntryNumber(const std::vector<std::string>& entries, int position) {
  // Position 3 of GoldFeeEntries is "100000"; an entry that fails to read gives 0.
  return WholeNumber(entries.at(static_cast<size_t>(position)), 0, 10'000'000).value_or(0);
}

struct ListCheck {
  // A member pointer to the position chosen in one list; a negative position means nothing is
  // chosen.
  int NewTournamentChoices::*list;
  const char* refusal;
};

// In this order, the first list still on "Vacio" stops the creation.
constexpr ListCheck kListChecks[] = {
    {&NewTournamentChoices::cmbModality, "Seleccione la modalidad del evento"},
    {&NewTournamentChoices::cmbQuotas, "Seleccione la cantidad de cupos que tendra"},
    {&NewTournamentChoices::cmbLvlMin, "Seleccione el nivel minimo que requerirá el evento"},
    {&NewTournamentChoices::cmbLvlMax, "Seleccione el nivel máximo que requerirá el evento"},
    {&NewTournamentChoices::cmbOro, "Seleccione la inscripción por ORO"},
    {&NewTournamentChoices::cmbKvp, "Seleccione la inscripción por KVP"},
    {&NewTournamentChoices::cmbInit, "Seleccione el tiempo que tardará en iniciar las incripciones"},
    {&NewTournamentChoices::cmbCancel,
     "Seleccione el tiempo que tendrá para cancelarse el evento si no se completan cupos"},
};

struct Prize {
  int16_t object = 0, amount = 0;
};

// "0", or an object and an amount as "n-m"; a lone number is both, as the field reading
// has always made it.
std::optional<Prize> ReadPrize(const std::string& text) {
  const auto object = WholeNumber(GetDelimitedField(1, text, '-'), 0, INT16_MAX);
  const auto amount = WholeNumber(GetDelimitedField(2, text, '-'), 0, INT16_MAX);
  // "1020-5" gives object 1020 and amount 5; a third field, as in "1-2-3", or a field outside
  // 0..32767 refuses the prize.
  if (!object || !amount || CountDelimitedFields(text, '-') > 2) return std::nullopt;
  return Prize{static_cast<int16_t>(*object), static_cast<int16_t>(*amount)};
}

std::string Refuse(const char* text) {
  MsgBox(text);
  // The same text is shown and returned, so the caller's non-empty result is the message the user
  // saw.
  return text;
}

ClientEventCreate Settings(const NewTournamentChoices& c, int16_t redPotions, Prize prize) {
  ClientEventCreate m;
  // Positions start at 0 and the modality is sent from 1: "Castle Mode" at position 0 goes as 1.
  m.Modality = static_cast<uint8_t>(c.cmbModality + 1);
  m.Places = static_cast<uint8_t>(EntryNumber(QuotaEntries(), c.cmbQuotas));
  m.MinLevel = static_cast<uint8_t>(EntryNumber(LevelEntries(), c.cmbLvlMin));
  m.MaxLevel = static_cast<uint8_t>(EntryNumber(LevelEntries(), c.cmbLvlMax));
  m.GoldFee = static_cast<int32_t>(EntryNumber(GoldFeeEntries(), c.cmbOro));
  m.KvpFee = static_cast<int32_t>(EntryNumber(KvpFeeEntries(), c.cmbKvp));
  // Minutes become seconds: position 4 shows "5" and is sent as 300.
  m.SecondsToStart = static_cast<int32_t>(EntryNumber(MinuteEntries(), c.cmbInit) * 60);
  m.SecondsToCancel = static_cast<int32_t>(EntryNumber(MinuteEntries(), c.cmbCancel) * 60);
  // TeamEntries is the minute list, so the team size ranges over 1..10.
  m.TeamSize = static_cast<uint8_t>(EntryNumber(TeamEntries(), c.cmbTeam));
  m.GiveAccumulatedPot = c.chkAcum;
  m.RedPotionLimit = redPotions;
  m.KvpPrizePosition = static_cast<int16_t>(c.cmbKvpPremio);
  m.GoldPrizePosition = c.cmbOroPremio;
  m.PrizeObject = prize.object;
  m.PrizeObjectAmount = prize.amount;
  m.GoldItemsCount = c.chkItem;
  m.WinnerStays = c.chkGanadorSigue;
  // The four flags come from the first four class boxes; the faction boxes are shown only.
  for (size_t i = 0; i < m.Flags.size(); ++i) m.Flags[i] = c.chkClass[i] ? 1 : 0;
  for (size_t i = 0; i < m.Classes.size(); ++i) m.Classes[i] = c.chkClass[i] ? 1 : 0;
  return m;
}

}  // namespace

const std::vector<std::string>& ModalityEntries() {
  static const std::vector<std::string> e = {"Castle Mode", "DagaRusa", "DeathMatch", "Aracnus", "HombreLobo",
                                             "Minotauro", "Busqueda", "Unstoppable", "Invasion", "Enfrentamientos"};
  return e;
}
const std::vector<std::string>& QuotaEntries() {
  static const std::vector<std::string> e = Numbers(2, 64, 1);
  return e;
}
const std::vector<std::string>& LevelEntries() {
  static const std::vector<std::string> e = Numbers(1, 47, 1);
  return e;
}
const std::vector<std::string>& GoldFeeEntries() {
  static const std::vector<std::string> e = Joined({"0", "25000", "50000"}, Numbers(100000, 1000000, 100000));
  return e;
}
const std::vector<std::string>& KvpFeeEntries() {
  static const std::vector<std::string> e = Joined({"0", "1", "2"}, Numbers(5, 50, 5));
  return e;
}
const std::vector<std::string>& MinuteEntries() {
  static const std::vector<std::string> e = Numbers(1, 10, 1);
  return e;
}
const std::vector<std::string>& TeamEntries() { return MinuteEntries(); }

std::string CreateTournament(const NewTournamentChoices& c) {
  // The list checks come before the typed fields, so an unchosen list is reported even when a box
  // is also wrong.
  for (const ListCheck& check : kListChecks)
    if (c.*check.list < 0) return Refuse(check.refusal);
  const auto redPotions = WholeNumber(c.txtRojas, 0, INT16_MAX);
  if (!redPotions) return Refuse("El límite de rojas debe ser un número de 0 a 32767");
  const auto prize = ReadPrize(c.txtObjPremio);
  if (!prize) return Refuse("El objeto premio debe ser 0 o OBJETO-CANTIDAD");
  // Comparing positions is enough because LevelEntries rises by one from 1.
  if (c.cmbLvlMin > c.cmbLvlMax) return Refuse("El nivel mínimo no puede superar al nivel máximo");
  bool anyClass = false;
  // Any one ticked class box is enough.
  for (const bool allowed : c.chkClass) anyClass = anyClass || allowed;
  if (!anyClass) return Refuse("Seleccione al menos una clase permitida");
  WriteEventCreate(Settings(c, static_cast<int16_t>(*redPotions), *prize));
  return {};
}

void RequestRunningEvents() { WriteEventListRequest(); }

void ChooseRunningEvent(int position) {
  TournamentView& v = EventWindows().PanelTorneo;
  // A position outside the running list is ignored without a message.
  if (position < 0 || static_cast<size_t>(position) >= v.cmbModalityCurso.size()) return;
  v.SelectedCurso = position;
  // A "Vacio" slot hides the close label, and CloseRunningEvent then sends nothing for it.
  v.lblCloseVisible = v.cmbModalityCurso[static_cast<size_t>(position)] != "Vacio";
  if (!v.lblCloseVisible) return MsgBox("No se puede ver la información del evento que seleccionaste.");
  // Event slots go out counted from 1: position 0 is slot 1.
  WriteEventSelect(static_cast<uint8_t>(position + 1));
}

void CloseRunningEvent() {
  const TournamentView& v = EventWindows().PanelTorneo;
  if (!v.lblCloseVisible || v.SelectedCurso < 0) return;
  WriteEventClose(static_cast<uint8_t>(v.SelectedCurso + 1));
}

void OpenInvasion() {
  const InvasionChoices& v = EventWindows().PanelTorneo.Invasion;
  const auto invasion = WholeNumber(v.txtInvasion, 1, 255);
  const auto map = WholeNumber(v.txtMap, 1, INT16_MAX);
  // An empty or out-of-range box sends nothing and shows no message; the invasion number must be
  // 1..255 and the map 1..32767.
  if (v.txtName.empty() || v.txtDesc.empty() || !invasion || !map) return;
  WriteCreateInvasion(v.txtName, v.txtDesc, static_cast<uint8_t>(*invasion), static_cast<int16_t>(*map));
}

void CloseInvasion() { WriteCloseInvasion(); }

}  // namespace kal
