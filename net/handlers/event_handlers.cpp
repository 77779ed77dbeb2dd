// Duel results, bet panels and the tournament panel.
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/event_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_events.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

// Upper-cases each name with Capitals, keeping the order and the count.
std::vector<std::string> InCapitals(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const std::string& item : items) out.push_back(Capitals(item));
  return out;
}

// Fewer than three names leave the remaining places empty.
void HandleSendRetos() {
  const auto m = ReadMessage<MsgSendRetos>(IncomingQueue());
  // Names beyond the third are split off but never shown.
  const std::vector<std::string> names = SplitList(m.Names, '-');
  DuelsView& v = EventWindows().Duelos;
  v.lblPrimer = Capitals(ListItem(names, 0));
  v.lblSegundo = Capitals(ListItem(names, 1));
  v.lblTercer = Capitals(ListItem(names, 2));
  Forms().Show(FormId::FrmDuelos, FormId::frmMain);
}

void HandlePacketGambleSv() {
  const auto m = ReadMessage<MsgPacketGambleSv>(IncomingQueue());
  EventWindowsView& v = EventWindows();
  // Kind 0 replaces the user list. Kind 1 rewrites both stake labels. Kind 2 appends bets and
  // opens the window. Any other kind reads the message and changes nothing.
  switch (m.Kind) {
    case 0:
      v.ApuestasGM.lstUsers = SplitList(m.Users, '-');
      break;
    case 1:
      v.ApuestasGM.lblKvp = "Kvp: " + std::to_string(m.PremiumStake);
      v.ApuestasGM.lblGld = "Oro: " + std::to_string(m.GoldStake);
      break;
    case 2:
      // Bets are appended to whatever the list already holds, because this case does not clear it
      // first.
      for (std::string& bet : SplitList(m.Bets, ',')) v.Apuestas.lstApuestas.push_back(std::move(bet));
      Forms().Show(FormId::FrmApuestas, FormId::frmMain);
      break;
    default:
      break;
  }
}

void HandleTournamentPanel() {
  const auto m = ReadMessage<MsgTournamentPanel>(IncomingQueue());
  TournamentView& v = EventWindows().PanelTorneo;
  // Kind 1 rebuilds the modality list from scratch and kind 2 fills the detail labels, while other
  // kinds leave the panel as it was.
  if (m.Kind == 1) {
    v.cmbModalityCurso.clear();
    v.SelectedCurso = -1;  // a cleared list has nothing chosen
    v.lblCloseVisible = false;
    // A modality of 0 shows "Vacio", because ModalityName would give an empty string for it.
    for (const uint8_t modality : m.Modalities)
      v.cmbModalityCurso.push_back(modality == 0 ? "Vacio" : ModalityName(modality));
  } else if (m.Kind == 2) {
    v.lblQuotasCurso = "Inscriptos/Cupos: " + std::to_string(m.Inscribed) + "/" + std::to_string(m.Places);
    v.lblNivelCurso =
        "Nivel mínimo/máximo: " + std::to_string(m.MinLevel) + "/" + std::to_string(m.MaxLevel);
    v.lblOroCurso = "Oro acumulado: " + std::to_string(m.Gold);
    v.lblKvpCurso = "Kvp acumulado: " + std::to_string(m.Premium);
    // User names are split on '-' and upper-cased, and they replace the previous list as a whole.
    v.lstUsers = InCapitals(SplitList(m.Users, '-'));
  }
}

}  // namespace

// Maps each of the three message types to its handler in the dispatch table.
void RegisterEventHandlers() {
  RegisterHandler<MsgSendRetos>(HandleSendRetos);
  RegisterHandler<MsgPacketGambleSv>(HandlePacketGambleSv);
  RegisterHandler<MsgTournamentPanel>(HandleTournamentPanel);
}

}  // namespace kal
