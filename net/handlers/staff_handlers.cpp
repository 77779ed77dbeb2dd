// Game-master panel, creature and help lists, search and the follow panel.
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/staff_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_staff.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

void Append(std::vector<std::string>& list, const std::string& text) {
  for (std::string& item : SplitList(text)) list.push_back(std::move(item));
}

void HandleStaffPanelWindow() {
  ReadMessage<MsgStaffPanelWindow>(IncomingQueue());
  Forms().Show(FormId::frmPanelGm, FormId::frmMain);
}

void HandlePlayerNameList() {
  const auto m = ReadMessage<MsgPlayerNameList>(IncomingQueue());
  if (!Forms().IsVisible(FormId::frmPanelGm)) return;
  StaffPanelView& v = StaffWindows().PanelGm;
  v.cboListaUsus = SplitList(m.Names);
  v.SelectedUser = v.cboListaUsus.empty() ? -1 : 0;
}

void HandleSummonList() {
  Append(StaffWindows().SpawnList.lstCriaturas, ReadMessage<MsgSummonList>(IncomingQueue()).Creatures);
  Forms().Show(FormId::frmSpawnList, FormId::frmMain);
}

void HandleHelpRequestsWindow() {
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
  if (m.Number != 0) (m.IsObject ? v.ListCrearObj : v.ListCrearNpcs).push_back(std::to_string(m.Number));
  v.List1.push_back(m.Text);
}

void HandleFollowPanelToggle() {
  if (ReadMessage<MsgFollowPanelToggle>(IncomingQueue()).Open) Forms().Show(FormId::frmPanelSeguimiento, FormId::frmMain);
  else Forms().Unload(FormId::frmPanelSeguimiento);
}

// A zero divisor leaves its bar as it was.
void HandleFollowPanelStats() {
  const auto m = ReadMessage<MsgFollowPanelStats>(IncomingQueue());
  FollowPanelView& v = StaffWindows().Seguimiento;
  v.lblVida = std::to_string(m.First) + "/" + std::to_string(m.Second);
  v.lblMana = std::to_string(m.Third) + "/" + std::to_string(m.Fourth);
  v.Values = {m.First, m.Second, m.Third, m.Fourth};
  if (m.Second != 0 && m.First != 0) v.ImgVidaWidth = m.Second * 1400 / m.First;
  if (m.Fourth != 0 && m.Third != 0) v.ImgManaWidth = m.Fourth * 1400 / m.Third;
}

}  // namespace

void RegisterStaffHandlers() {
  RegisterHandler(MsgStaffPanelWindow::kId, HandleStaffPanelWindow);
  RegisterHandler(MsgPlayerNameList::kId, HandlePlayerNameList);
  RegisterHandler(MsgSummonList::kId, HandleSummonList);
  RegisterHandler(MsgHelpRequestsWindow::kId, HandleHelpRequestsWindow);
  RegisterHandler(MsgSearchWindow::kId, HandleSearchWindow);
  RegisterHandler(MsgSearchResult::kId, HandleSearchResult);
  RegisterHandler(MsgFollowPanelToggle::kId, HandleFollowPanelToggle);
  RegisterHandler(MsgFollowPanelStats::kId, HandleFollowPanelStats);
}

}  // namespace kal
