/*
 * Fills the two bet choice lists with fixed numbers and turns the event window's bet panel into
 * server requests: a new round from the two boxes and the chosen time and stake, an award to the
 * named winner, a refresh and a cancel. A chosen position is turned back into its number with the
 * same start and step that built its list.
 */
#include "staff/bets_panel.h"

#include <cstdint>
#include <optional>

#include "core/dialogs.h"
#include "core/views/event_windows.h"
#include "protocol/event_bet_writers.h"

namespace kal {
namespace {

std::vector<std::string> Numbers(int from, int to, int step) {
  std::vector<std::string> out;
  for (int n = from; n <= to; n += step) out.push_back(std::to_string(n));
  return out;
}

// The number of the chosen entry: entries step from `first` by `step`.
template <class T>
std::optional<T> Chosen(int position, size_t count, int first, int step) {
  // Position 2 of cmbTime gives 5 + 2 * 5 = 15, and position 3 of cmbAmount gives 40; a negative
  // position or one past the list gives nothing.
  if (position < 0 || static_cast<size_t>(position) >= count) return std::nullopt;
  return static_cast<T>(first + position * step);
}

}  // namespace

const std::vector<std::string>& BetAmountEntries() {
  static const std::vector<std::string> e = Numbers(10, 100, 10);
  return e;
}

const std::vector<std::string>& BetTimeEntries() {
  static const std::vector<std::string> e = Numbers(5, 30, 5);
  return e;
}

void SendNewBet() {
  const BetsStaffView& v = EventWindows().ApuestasGM;
  const std::string refusal =
      SubmitBetCreate(v.txtApuestas, v.txtDesc, Chosen<int16_t>(v.cmbTime, BetTimeEntries().size(), 5, 5),
                      Chosen<uint8_t>(v.cmbAmount, BetAmountEntries().size(), 10, 10));
  if (!refusal.empty()) MsgBox(refusal);
}

void AwardBet() {
  const std::string& winner = EventWindows().ApuestasGM.txtApuesta;
  if (winner.empty()) return MsgBox("Elije el nombre de la apuesta ganadora");
  WriteBetAward(winner);
}

void RefreshBets() { WriteBetRefresh(); }
void CancelBets() { WriteBetCancel(); }

}  // namespace kal
