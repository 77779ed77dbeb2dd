/*
 * Thin writers for merchant, bank, crafting, trainer and player-to-player trade messages. Each one
 * wraps its arguments in a single message struct and passes it to SendMessage. Slots and amounts
 * are not checked here.
 */
#include "protocol/trade_writers.h"

#include "net/outgoing.h"
#include "protocol/messages/client_trade.h"

namespace kal {

// Item amounts are int16, so at most 32767 per message.
void WriteMerchantBuy(uint8_t creatureSlot, int16_t amount) {
  SendMessage(ClientMerchantBuy{creatureSlot, amount});
}
void WriteMerchantSell(uint8_t inventorySlot, int16_t amount) {
  SendMessage(ClientMerchantSell{inventorySlot, amount});
}
void WriteMerchantClose() { SendMessage(ClientMerchantClose{}); }

void WriteBankTakeItem(uint8_t bankSlot, int16_t amount) {
  SendMessage(ClientBankTakeItem{bankSlot, amount});
}
void WriteBankPutItem(uint8_t inventorySlot, int16_t amount) {
  SendMessage(ClientBankPutItem{inventorySlot, amount});
}
void WriteBankClose() { SendMessage(ClientBankClose{}); }
// Gold amounts are 32-bit, wider than the item amounts above.
void WriteRetirar(int32_t gold) { SendMessage(ClientRetirar{gold}); }
void WriteDepositar(int32_t gold) { SendMessage(ClientDepositar{gold}); }

void WriteSmithCraft(int16_t objectNumber) { SendMessage(ClientSmithCraft{objectNumber}); }
void WriteCarpenterCraft(int16_t objectNumber) { SendMessage(ClientCarpenterCraft{objectNumber}); }
void WriteTrainerPick(uint8_t creature) { SendMessage(ClientTrainerPick{creature}); }

// Example: WritePlayerTradeOffer(26, 500, 21) offers 500 gold, using the gold slots named in the
// header.
void WritePlayerTradeOffer(uint8_t inventorySlot, int32_t amount, uint8_t offerSlot) {
  SendMessage(ClientPlayerTradeOffer{inventorySlot, amount, offerSlot});
}
// These four messages carry no fields.
void WritePlayerTradeConfirm() { SendMessage(ClientPlayerTradeConfirm{}); }
void WritePlayerTradeAccept() { SendMessage(ClientPlayerTradeAccept{}); }
void WritePlayerTradeReject() { SendMessage(ClientPlayerTradeReject{}); }
void WritePlayerTradeClose() { SendMessage(ClientPlayerTradeClose{}); }

}  // namespace kal
