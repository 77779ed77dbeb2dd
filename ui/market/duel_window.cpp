// FrmDuelos: stakes and red-potion limit, companions and opponents, the send button, the
// clan duel by its leader's name, and the three best duellists.
#include <imgui.h>

#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/duel_bet_window_actions.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = duelos_layout;
constexpr FormId kForm = FormId::FrmDuelos;

EventWindow window(kForm, "\\RECURSOS\\Duelos.jpg", L::kWidth, L::kHeight);

// True when Enter was pressed in one of the boxes of the request.
bool DrawRequestBoxes(bool pictured) {
  DuelsView& v = EventWindows().Duelos;
  // The inset style stays on for every box and the checkbox until the function returns.
  InsetFrames frames(pictured);
  bool entered = BoxAt(pictured, L::kKvp, "KvP:", "##txtKvp", v.txtKvp);
  // Each BoxAt call is placed before `||`, so no box is skipped once an earlier one has reported
  // Enter.
  entered = BoxAt(pictured, L::kOro, "Oro:", "##txtOro", v.txtOro) || entered;
  entered = BoxAt(pictured, L::kRojas, "L\xC3\xADmite de rojas:", "##txtRojas", v.txtRojas) || entered;
  ImGui::SetCursorPos(ImVec2(float(L::kCompa.x), float(L::kCompa.y)));
  // The tick is stored in the view; clicking it does not count as Enter.
  ImGui::Checkbox("Con compa\xC3\xB1" "eros##chkCompa", &v.chkCompa);
  entered = BoxAt(pictured, L::kTeam, "Compa\xC3\xB1" "eros:", "##txtTeam", v.txtTeam) || entered;
  entered = BoxAt(pictured, L::kEnemy, "Enemigos:", "##txtEnemy", v.txtEnemy) || entered;
  return entered;
}

void DrawBest(bool pictured) {
  const DuelsView& v = EventWindows().Duelos;
  PlainLabel(pictured, float(L::kBest.x + 6), float(L::kBest.y + 4), "Mejores duelistas");
  // Rank order: row i sits at kBestTop + i * kBestStep, so the third name is drawn at kBestTop + 2
  // * kBestStep as "3. " plus the name.
  const std::string* names[] = {&v.lblPrimer, &v.lblSegundo, &v.lblTercer};
  for (int i = 0; i < 3; ++i)
    TextAt(float(L::kBest.x + 10), float(L::kBestTop + i * L::kBestStep), std::to_string(i + 1) + ". " + *names[i]);
}

void DrawDuelWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  PlainLabel(pictured, 20, 14, "Duelos");
  const bool entered = DrawRequestBoxes(pictured);
  window.Button(L::kSend, "Enviar solicitud", DuelSendButton);
  bool clanEntered = false;
  {
    // A separate inset scope lets the send button be drawn between the request boxes and the
    // leader box.
    InsetFrames frames(pictured);
    clanEntered = BoxAt(pictured, L::kLider, "L\xC3\xAD" "der del clan:", "##txtLider", EventWindows().Duelos.txtLider);
  }
  window.Button(L::kClan, "Duelo de clanes", DuelClanButton);
  window.Button(L::kClose, "X", CloseDuelWindow);
  DrawBest(pictured);
  // Enter in the leader box asks for the clan duel and takes precedence; otherwise Enter in a
  // request box or in the focused window queues the duel request.
  if (clanEntered) window.Later(DuelClanButton);
  else if (entered || window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter))
    window.Later(DuelSendButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseDuelWindow);
  window.End();
}

}  // namespace

void RegisterDuelWindow() { window.Register(DrawDuelWindow); }

}  // namespace kal
