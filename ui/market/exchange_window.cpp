// FrmCanje ("Canjes Kalvoria"): the catalogue grid, the chosen entry's details and
// requirements, and the exchange and close buttons.
#include <imgui.h>

#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "trade/exchange_window_actions.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = canje_layout;
constexpr FormId kForm = FormId::FrmCanje;

EventWindow window(kForm, "\\RECURSOS\\Canje.jpg", L::kWidth, L::kHeight);
// Written by DrawTradeGrid through its reference while the grid is pressed.
bool gridPressed = false;

void DrawGrid() {
  ExchangeView& w = EventWindows().Canje;
  const GridEvents events =
      DrawTradeGrid("##PicCanje", w.Control, w.PicCanje, ImVec2(float(L::kGrid.x), float(L::kGrid.y)), 0, gridPressed);
  // A grid click is handled at once, unlike the buttons, whose work waits for the next frame.
  if (events.clicked) ExchangeGridClicked();
}

void DrawDetails(bool pictured) {
  const ExchangeView& w = EventWindows().Canje;
  const char* captions[] = {"Defensa:", "Resistencia m\xC3\xA1gica:", "Ataque f\xC3\xADsico:", "Se cae:", "Puntos:"};
  const std::string* values[] = {&w.lblDef, &w.lblRM, &w.lblAtaqueFisico, &w.lblSeCae, &w.lblPuntos};
  // Captions and values pair by index; row i sits at kLabelTop + i * kLabelStep, so "Puntos:" is
  // row 4.
  for (int i = 0; i < 5; ++i) {
    const float top = float(L::kLabelTop + i * L::kLabelStep);
    PlainLabel(pictured, float(L::kLabelLeft), top, captions[i]);
    TextAt(float(L::kValueLeft), top, *values[i]);
  }
  PlainLabel(pictured, float(L::kRequired.x), float(L::kRequired.y - 20), "Requisitos:");
  SlotText("##lblRequired", L::kRequired, w.lblRequired);
}

void DrawExchangeWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  PlainLabel(pictured, 20, 14, "Canjes Kalvoria");
  DrawGrid();
  DrawDetails(pictured);
  window.Button(L::kCanje, "Canjear", ExchangeBuyButton);
  window.Button(L::kClose, "Salir", CloseExchangeWindow);
  if (window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter)) window.Later(ExchangeBuyButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseExchangeWindow);
  // The drag is skipped while the grid is pressed, so pressing inside the grid does not move the
  // window.
  if (!gridPressed) window.End();
}

}  // namespace

void RegisterExchangeWindow() {
  window.Register(DrawExchangeWindow);
  // Clears a press left set at unload, which would otherwise block the drag on the next showing.
  Forms().OnUnload(kForm, [] { gridPressed = false; });
}

}  // namespace kal
