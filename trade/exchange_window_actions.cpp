/*
 * Maps FrmCanje's grid slots onto the catalogue received from the server, sends the select and buy
 * requests, and tears the window down. Slots are 1-based: this lookup never reads index 0, and
 * both ExchangeItemCount and the vector's size bound a slot.
 */
#include "trade/exchange_window_actions.h"

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/event_windows.h"
#include "net/messages/server_rest_events.h"
#include "trade/trade_grids.h"

namespace kal {
namespace {

ExchangeView& W() { return EventWindows().Canje; }

}  // namespace

std::optional<CanjeEntry> CanjeEntryOfSlot(int slot) {
  const ExchangeView& w = W();
  if (slot < 1 || slot > w.ExchangeItemCount || slot >= static_cast<int>(w.ExchangeItems.size())) return std::nullopt;
  const ExchangeItem& item = w.ExchangeItems[static_cast<size_t>(slot)];
  const int16_t required = item.Requirements.empty() ? 0 : item.Requirements.front().ObjIndex;
  return CanjeEntry{item.ObjIndex, required, item.Echo};
}

void ExchangeWindowLoaded() {
  ExchangeView& w = W();
  InitTradeControl(w.Control, kExchangeSlots, kExchangeGridWidth, kExchangeGridHeight);
  w.SelectedSlot = 0;
}

void ExchangeGridClicked() {
  const int slot = W().Control.SelectedItem();
  W().SelectedSlot = slot;
  // SelectedSlot is kept even when no entry backs it; only a real entry sends a request.
  if (const std::optional<CanjeEntry> entry = CanjeEntryOfSlot(slot)) WriteCanjeSelect(*entry);
}

void ExchangeBuyButton() {
  const std::optional<CanjeEntry> entry = CanjeEntryOfSlot(W().Control.SelectedItem());
  if (!entry) return;
  // The entry is captured by value, so the purchase uses what was selected at the click, whatever
  // is selected when the player answers.
  MsgBox("\xC2\xBF" "Est\xC3\xA1s seguro que deseas comprar este objeto?", MsgBoxButtons::YesNo, MsgBoxIcon::Question,
         kAppTitle, [e = *entry](MsgBoxResult answer) {
           if (answer != MsgBoxResult::Yes) return;
           WriteCanjeBuy(e);
           CloseExchangeWindow();
         });
}

void CloseExchangeWindow() {
  Forms().Unload(FormId::FrmCanje);  // releases the grid with the rest of the window's state
  // Resetting the view after the unload leaves the next opening with an empty catalogue and no
  // selection.
  W() = ExchangeView{};
}

}  // namespace kal
