#pragma once
// frmComerciar's work: what its clicks, buttons, amount box and drags do to the labels and
// which requests they send. The server answers every request; nothing here changes a grid.
#include <cstdint>
#include <string>

namespace kal {

// The window's load: both grid controls set up over the grids the opening message filled.
void MerchantWindowLoaded();

// A change of the amount box (the text is already clamped): the total price line.
void MerchantAmountChanged();
// Clicks on the grids, after the grid control selected the slot under the pointer.
void MerchantNpcClicked();
void MerchantUserClicked();

void MerchantBuyButton();   // imgComprar
void MerchantSellButton();  // imgVender
void MerchantCloseButton();  // imgCross: asks; the window goes with the server's answer

// The release of a drag that began on a grid, in that grid's own pixels.
void MerchantNpcReleased(int x, int y);
void MerchantUserReleased(int x, int y);

// The details line of an item: "Hit: min/max" for weapons, "Def: min/max" for armour,
// shields and helmets; empty (hidden) for anything else or an empty slot.
std::string MerchantRangeText(int32_t amount, int objType, int minHit, int maxHit, int minDef, int maxDef);

}  // namespace kal
