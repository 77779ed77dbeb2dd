/*
 * Reads the user's name out of a help-request entry and sends the go-to, bring and remove requests
 * on the selected entry; removing also drops the entry from the local list and clears the
 * selection.
 */
#include "staff/help_requests.h"

#include "core/forms.h"
#include "core/views/staff_windows.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

constexpr size_t kEntryPrefixCharacters = 9;

// Bytes taken by the first `count` characters of UTF-8 text (all of it when shorter).
size_t CharactersBytes(std::string_view utf8, size_t count) {
  size_t at = 0;
  for (; at < utf8.size() && count > 0; --count) {
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  // A text shorter than count returns one past its size, and one of exactly count characters
  // returns its size, so the caller's skip >= size test rejects both.
  return count == 0 ? at : utf8.size() + 1;
}

std::optional<std::string> SelectedUser() {
  const HelpRequestsView& v = StaffWindows().Msg;
  if (v.Selected < 0 || static_cast<size_t>(v.Selected) >= v.List1.size()) return std::nullopt;
  return HelpRequestUser(v.List1[static_cast<size_t>(v.Selected)]);
}

}  // namespace

std::optional<std::string> HelpRequestUser(std::string_view entry) {
  const std::string_view head = entry.substr(0, entry.find('-'));
  // Counting characters, not bytes, keeps a multi-byte prefix from cutting into the name: head
  // "abcdefghiXYZ" skips 9 and leaves "XYZ".
  const size_t skip = CharactersBytes(head, kEntryPrefixCharacters);
  if (skip >= head.size()) return std::nullopt;
  return std::string(head.substr(skip));
}

void GoToHelpRequestUser() {
  if (const auto user = SelectedUser()) WriteIrA(*user);
}

void BringHelpRequestUser() {
  if (const auto user = SelectedUser()) WriteSum(*user);
}

void RemoveHelpRequest() {
  const auto user = SelectedUser();
  if (!user) return;
  WriteSosRemove(*user);
  HelpRequestsView& v = StaffWindows().Msg;
  // Selected is inside the list here, because SelectedUser gives a name only for an in-range
  // selection.
  v.List1.erase(v.List1.begin() + v.Selected);
  v.Selected = -1;
}

void CloseHelpRequests() {
  StaffWindows().Msg = HelpRequestsView{};
  Forms().Hide(FormId::frmMSG);
}

}  // namespace kal
