#pragma once
// frmComerciarUsu's work: the offer built from the player's side, the confirm, accept,
// reject and cancel buttons, the selections of the gold controls and the trade chat. The
// server opens and closes the window, shows the other side's offer and swaps the goods.
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

// Own and offer grids: 5 columns of 32-pixel cells.
inline constexpr int kTradeOfferSlots = 20;
inline constexpr int kTradeUserGridWidth = 160, kTradeUserGridHeight = 192;
inline constexpr int kTradeOfferGridWidth = 160, kTradeOfferGridHeight = 128;
inline constexpr int kTradeGoldCell = 32;

// The window's load: the six grid controls set up over the grids the opening message
// filled, both button states off, and the four help lines in the trade console.
void PlayerTradeWindowLoaded();

// PrintCommerceMsg: a line of the trade console in a console font (0..29).
void PrintCommerceMsg(std::string_view text, int font);
// UpdateInvCom: gives `amount` units of an object back to the user side, slot by slot,
// never above what the main inventory holds in that slot.
void UpdateInvCom(int16_t object, int32_t amount);

// Clicks on the grids, after the grid control selected what lies under the pointer.
void PlayerTradeUserClicked();            // picInvComercio
void PlayerTradeOwnGoldClicked();         // picInvOroProp
void PlayerTradeOwnOfferClicked();        // picInvOfertaProp
void PlayerTradeOwnGoldOfferClicked();    // picInvOroOfertaProp
void PlayerTradeOtherGoldOfferClicked();  // picInvOroOfertaOtro

// txtAgregar changed: it keeps only its digits.
void PlayerTradeAmountChanged(std::string_view text);

void PlayerTradeAddButton();      // imgAgregar
void PlayerTradeRemoveButton();   // imgQuitar
void PlayerTradeConfirmButton();  // imgConfirmar
void PlayerTradeAcceptButton();   // imgAceptar
void PlayerTradeRejectButton();   // imgRechazar
void PlayerTradeCancelButton();   // imgCancelar (and Escape): the window goes with the server's answer

// SendTxt changed; Enter released in it sends the pending text.
void PlayerTradeChatChanged(std::string_view text);
void PlayerTradeChatEnter();

}  // namespace kal
