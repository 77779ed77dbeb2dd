#pragma once
// FrmCanje's work: the catalogue entry behind a grid slot, the grid click that asks for an
// entry's details, the purchase after its question, and the close that frees the player's
// item actions again.
#include <optional>

#include "protocol/exchange_market_writers.h"

namespace kal {

inline constexpr int kExchangeGridWidth = 320, kExchangeGridHeight = 128;  // 10 x 4 tiles of 32

// The three Integers of the catalogue entry shown in `slot`; nothing for a slot beyond the
// entries received. An entry without requirements sends requirement object 0.
std::optional<CanjeEntry> CanjeEntryOfSlot(int slot);

// The window's grid control, made when the window is shown.
void ExchangeWindowLoaded();
// After the control's own selection: asks for the selected entry's details.
void ExchangeGridClicked();
// imgCanje: with an entry selected, "¿Estás seguro que deseas comprar este objeto?" and,
// on Yes, the purchase and the close.
void ExchangeBuyButton();
// Image1 and the end of a purchase; the server is not told.
void CloseExchangeWindow();

}  // namespace kal
