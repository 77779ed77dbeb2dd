#pragma once
// Writers of trade with creatures, the bank, crafting and trade between players.
#include <cstdint>

namespace kal {

void WriteMerchantBuy(uint8_t creatureSlot, int16_t amount);
void WriteMerchantSell(uint8_t inventorySlot, int16_t amount);
void WriteMerchantClose();
void WriteBankTakeItem(uint8_t bankSlot, int16_t amount);
void WriteBankPutItem(uint8_t inventorySlot, int16_t amount);
void WriteBankClose();
void WriteRetirar(int32_t gold);
void WriteDepositar(int32_t gold);
void WriteSmithCraft(int16_t objectNumber);
void WriteCarpenterCraft(int16_t objectNumber);
void WriteTrainerPick(uint8_t creature);

// inventorySlot 26 for gold, 0 when taking back (amount then negative); offerSlot 21 for gold.
void WritePlayerTradeOffer(uint8_t inventorySlot, int32_t amount, uint8_t offerSlot);
void WritePlayerTradeConfirm();
void WritePlayerTradeAccept();
void WritePlayerTradeReject();
void WritePlayerTradeClose();

}  // namespace kal
