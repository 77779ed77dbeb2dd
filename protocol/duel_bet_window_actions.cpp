/*
 * Turns the duel and bet windows' box texts into checked requests: BoxNumber trims and
 * range-checks each box, the Checked functions return the first refusal text or hand the values to
 * the Submit writers, and the buttons show a non-empty refusal through Refuse, closing the duel
 * window only after a request goes out.
 */
#include "protocol/duel_bet_window_actions.h"

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/event_windows.h"
#include "protocol/argument_checks.h"
#include "protocol/event_bet_writers.h"
#include "protocol/party_duel_writers.h"

namespace kal {
namespace {

constexpr int64_t kMaxKvpStake = 30000;
constexpr int64_t kMaxGoldStake = 50000000;
constexpr int64_t kMaxRedPotions = 32767;
constexpr int64_t kLongMax = 2147483647;

// Only spaces are trimmed, so a tab or other blank stays and reaches ParseNumberArg.
std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// An empty text means success, so nothing is shown.
void Refuse(const std::string& text) {
  if (!text.empty()) MsgBox(text);
}

}  // namespace

std::optional<int64_t> BoxNumber(std::string_view text, int64_t low, int64_t high) {
  text = WithoutBlanks(text);
  // An empty box counts as 0 only when 0 lies in low..high; BoxNumber("", 1, 5) gives nothing.
  if (text.empty()) return low <= 0 && 0 <= high ? std::optional<int64_t>(0) : std::nullopt;
  const std::optional<int64_t> value = ParseNumberArg(text, NumberKind::Long);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::string CheckedDuelRequest() {
  const DuelsView& v = EventWindows().Duelos;
  // Boxes are checked in the order KVP, gold, red potions, and only the first failure's text is
  // returned; each range fits the int32_t or int16_t cast below.
  const std::optional<int64_t> kvp = BoxNumber(v.txtKvp, 0, kMaxKvpStake);
  if (!kvp) return "No puedes elegir m\xC3\xA1s de 30.000 KVP";
  const std::optional<int64_t> gold = BoxNumber(v.txtOro, 0, kMaxGoldStake);
  if (!gold) return "No puedes elegir m\xC3\xA1s de 50.000.000 monedas de oro.";
  const std::optional<int64_t> potions = BoxNumber(v.txtRojas, 0, kMaxRedPotions);
  if (!potions) return "El l\xC3\xADmite de rojas debe ser un n\xC3\xBAmero entre 0 y 32.767.";
  DuelForm form;
  form.Gold = static_cast<int32_t>(*gold);
  form.Kvp = static_cast<int32_t>(*kvp);
  form.RedPotionLimit = static_cast<int16_t>(*potions);
  form.WithCompanions = v.chkCompa;
  form.Companions = v.txtTeam;
  form.Opponents = v.txtEnemy;
  return SubmitDuelRequest(form);
}

void DuelSendButton() {
  const std::string refusal = CheckedDuelRequest();
  if (!refusal.empty()) return Refuse(refusal);
  CloseDuelWindow();
}

void DuelClanButton() { Refuse(SubmitClanDuelRequest(EventWindows().Duelos.txtLider)); }

void CloseDuelWindow() { Forms().Unload(FormId::FrmDuelos); }

std::string CheckedBetPlace() {
  const BetsView& v = EventWindows().Apuestas;
  // Selected is a 0-based list position; -1 or a position past the list is refused.
  const bool chosen = v.Selected >= 0 && v.Selected < static_cast<int>(v.lstApuestas.size());
  if (!chosen) return "Selecciona a quien quieres realizarle la apuesta";
  if (v.Selected > 255) return {};
  const std::optional<int64_t> gold = BoxNumber(v.txtGld, 0, kLongMax);
  const std::optional<int64_t> kvp = BoxNumber(v.txtKvp, 0, kLongMax);
  // An invalid box in either field gets the same text as SubmitBetPlace's both-zero refusal.
  if (!gold || !kvp) return "Debes elegir que apostar";
  return SubmitBetPlace(static_cast<uint8_t>(v.Selected), static_cast<int32_t>(*gold), static_cast<int32_t>(*kvp));
}

void BetPlaceButton() { Refuse(CheckedBetPlace()); }

}  // namespace kal
