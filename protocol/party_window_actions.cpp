/*
 * Carries out the party window's buttons. These cover editing the ten share captions through an
 * input box, saving them as a percentages message, switching the view's Face, answering the
 * selected join request, leaving and closing. All state lives in SocialWindows().Party, reached
 * through View(). Captions stay text and are parsed as bytes only on save, so a caption that is
 * not a byte blocks the save.
 */
#include "protocol/party_window_actions.h"

#include <array>
#include <optional>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/argument_checks.h"
#include "protocol/party_duel_writers.h"

namespace kal {
namespace {

PartyView& View() { return SocialWindows().Party; }

std::string& Caption(PartyShare share, size_t row) {
  // at() throws for a row outside the caption array instead of touching memory past it.
  return share == PartyShare::Experience ? View().lblExp.at(row) : View().lblOro.at(row);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Five captions as bytes; nothing when one is not a byte.
std::optional<std::array<int, 5>> SharesOf(const std::array<std::string, 5>& captions) {
  std::array<int, 5> shares{};
  for (size_t i = 0; i < captions.size(); ++i) {
    const std::optional<int64_t> value = ParseNumberArg(captions[i], NumberKind::Byte);
    // One bad caption rejects the whole list, so no partial shares are ever sent.
    if (!value) return std::nullopt;
    shares[i] = static_cast<int>(*value);
  }
  return shares;
}

}  // namespace

std::string ShareCaption(std::string_view answer) {
  // Parsed as Long, not Byte, so an answer is stored even when it is too large for a share and
  // only fails at save. "abc" becomes "0".
  const std::optional<int64_t> value = ParseNumberArg(Trimmed(answer), NumberKind::Long);
  return std::to_string(value.value_or(0));
}

void AskPartyShare(PartyShare share, size_t row) {
  const char* prompt = share == PartyShare::Experience ? kExperienceSharePrompt : kGoldSharePrompt;
  // The callback captures share and row by value and looks the caption up again when the box
  // closes. A cancelled box (no answer) leaves the caption unchanged.
  InputBox(prompt, kShareTitle, Caption(share, row), false, [share, row](std::optional<std::string> answer) {
    if (answer) Caption(share, row) = ShareCaption(*answer);
  });
}

bool SavePartyShares() {
  const std::optional<std::array<int, 5>> experience = SharesOf(View().lblExp);
  const std::optional<std::array<int, 5>> gold = SharesOf(View().lblOro);
  if (!experience || !gold) return false;
  return WritePartySetPercentages(*experience, *gold);
}

void ShowPartyRequests() {
  // The Face switches right after the request is queued, without waiting for any reply.
  WritePartyAction(2);
  View().Face = PartyFace::Requests;
}

void ShowPartyTotals() {
  WritePartyAction(3);
  View().Face = PartyFace::Totals;
}

void ShowPartyMembers() { View().Face = PartyFace::Members; }

void AnswerPartyRequest(uint8_t answer) {
  const PartyView& v = View();
  // SelectedRequest is signed; a negative value or a stale index past the list returns before
  // anything is sent or closed.
  if (v.SelectedRequest < 0 || static_cast<size_t>(v.SelectedRequest) >= v.lstRequest.size()) return;
  WritePartyAnswer(answer, v.lstRequest[static_cast<size_t>(v.SelectedRequest)]);
  Forms().Unload(FormId::frmParty);
}

void LeaveParty() {
  WritePartyAction(4);
  Forms().Unload(FormId::frmParty);
}

// Unloading returns the window's state, its rows included, to how it opens.
void ClosePartyWindow() { Forms().Unload(FormId::frmParty); }

}  // namespace kal
