// FrmApuestas ("¡Apuesta por tus favoritos!"): the options, the two stakes and "¡APOSTAR!".
#include <imgui.h>

#include "core/forms.h"
#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/duel_bet_window_actions.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = apuestas_layout;
constexpr FormId kForm = FormId::FrmApuestas;

// Holds the form's picture, drag and deferred click; the picture is read only once the window is
// first drawn.
EventWindow window(kForm, "\\RECURSOS\\Apuestas.jpg", L::kWidth, L::kHeight);

void CloseBetWindow() { Forms().Unload(kForm); }

void DrawBetWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  PlainLabel(pictured, 20, 14, "\xC2\xA1" "Apuesta por tus favoritos!");
  BetsView& v = EventWindows().Apuestas;
  bool entered = false;
  {
    // The inset style lasts to the end of this block, so it covers the list and both boxes but not
    // the buttons.
    InsetFrames frames(pictured);
    SlotList("##lstApuestas", L::kList, v.lstApuestas, v.Selected);
    entered = BoxAt(pictured, L::kKvp, "KvP:", "##txtKvp", v.txtKvp);
    // BoxAt comes first so the gold box is still drawn after the KvP box has reported Enter.
    entered = BoxAt(pictured, L::kGld, "Oro:", "##txtGld", v.txtGld) || entered;
  }
  window.Button(L::kBet, "\xC2\xA1" "APOSTAR!", BetPlaceButton);
  window.Button(L::kClose, "X", CloseBetWindow);
  // Enter in a box, or anywhere in the focused window, queues the bet for the start of the next
  // frame.
  if (entered || window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter))
    window.Later(BetPlaceButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseBetWindow);
  window.End();
}

}  // namespace

void RegisterBetWindow() { window.Register(DrawBetWindow); }

}  // namespace kal
