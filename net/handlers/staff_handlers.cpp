// Game-master panel, creature and help lists, search and the follow panel.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/text_encoding.h"
#include "core/views/staff_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_staff.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

// Appends the NUL-separated items of text to the end of list, keeping what it already held.
void Append(std::vector<std::string>& list, const std::string& text) {
  for (std::string& item : SplitList(text)) list.push_back(std::move(item));
}

void HandleStaffPanelWindow() {
  ReadMessage<MsgStaffPanelWindow>(IncomingQueue());
  Forms().Show(FormId::frmPanelGm, FormId::frmMain);
}

// The combo is sorted, and its text follows the first entry.
void HandlePlayerNameList() {
  const auto m = ReadMessage<MsgPlayerNameList>(IncomingQueue());
  // The name list is dropped while the panel is closed.
  if (!Forms().IsVisible(FormId::frmPanelGm)) return;
  StaffPanelView& v = StaffWindows().PanelGm;
  // SplitList returns one empty item for an empty text, so the combo is never empty here. An empty
  // name list selects entry 0 with empty text.
  v.cboListaUsus = SplitList(m.Names);
  std::sort(v.cboListaUsus.begin(), v.cboListaUsus.end(),
            [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
  v.SelectedUser = v.cboListaUsus.empty() ? -1 : 0;
  if (!v.cboListaUsus.empty()) v.UserText = v.cboListaUsus.front();
}

void HandleSummonList() {
  // Creatures accumulate across messages, because Append never clears the list.
  Append(StaffWindows().SpawnList.lstCriaturas, ReadMessage<MsgSummonList>(IncomingQueue()).Creatures);
  Forms().Show(FormId::frmSpawnList, FormId::frmMain);
}

void HandleHelpRequestsWindow() {
  // Help requests accumulate across messages in the same way.
  Append(StaffWindows().Msg.List1, ReadMessage<MsgHelpRequestsWindow>(IncomingQueue()).Requests);
  Forms().Show(FormId::frmMSG, FormId::frmMain);
}

void HandleSearchWindow() {
  ReadMessage<MsgSearchWindow>(IncomingQueue());
  Forms().Show(FormId::frmBuscar, FormId::frmMain);
}

void HandleSearchResult() {
  const auto m = ReadMessage<MsgSearchResult>(IncomingQueue());
  SearchView& v = StaffWindows().Buscar;
  // A number of 0 adds only the text line. Otherwise the number also goes to the object list or
  // the creature list, chosen by IsObject.
  if (m.Number != 0) (m.IsObject ? v.ListCrearObj : v.ListCrearNpcs).push_back(std::to_string(m.Number));
  v.List1.push_back(m.Text);
}

void HandleFollowPanelToggle() {
  // Open shows the follow panel; a closed flag unloads it.
  if (ReadMessage<MsgFollowPanelToggle>(IncomingQueue()).Open) Forms().Show(FormId::frmPanelSeguimiento, FormId::frmMain);
  else Forms().Unload(FormId::frmPanelSeguimiento);
}

// The bar shows the label's ratio (first over second) across at most 1400 pixels; a zero
// whole leaves the bar as it was.
int FollowBarWidth(int16_t part, int16_t whole) {
  // The int16 values are promoted to int before multiplying, so part * 1400 stays within range.
  // For example, 350 of 700 gives 700 pixels, 800 of 700 gives 1600 clamped to 1400, and a
  // negative part gives 0.
  return std::clamp(part * 1400 / whole, 0, 1400);
}

void HandleFollowPanelStats() {
  const auto m = ReadMessage<MsgFollowPanelStats>(IncomingQueue());
  FollowPanelView& v = StaffWindows().Seguimiento;
  // The labels show the raw pairs even when a bar cannot be computed.
  v.lblVida = std::to_string(m.First) + "/" + std::to_string(m.Second);
  v.lblMana = std::to_string(m.Third) + "/" + std::to_string(m.Fourth);
  v.Values = {m.First, m.Second, m.Third, m.Fourth};
  // A zero whole skips the division, so that bar keeps its previous width.
  if (m.Second != 0) v.ImgVidaWidth = FollowBarWidth(m.First, m.Second);
  if (m.Fourth != 0) v.ImgManaWidth = FollowBarWidth(m.Third, m.Fourth);
}

}  // namespace

void RegisterStaffHandlers() {
  RegisterHandler<MsgStaffPanelWindow>(HandleStaffPanelWindow);
  RegisterHandler<MsgPlayerNameList>(HandlePlayerNameList);
  RegisterHandler<MsgSummonList>(HandleSummonList);
  RegisterHandler<MsgHelpRequestsWindow>(HandleHelpRequestsWindow);
  RegisterHandler<MsgSearchWindow>(HandleSearchWindow);
  RegisterHandler<MsgSearchResult>(HandleSearchResult);
  RegisterHandler<MsgFollowPanelToggle>(HandleFollowPanelToggle);
  RegisterHandler<MsgFollowPanelStats>(HandleFollowPanelStats);
}

}  // namespace kal
