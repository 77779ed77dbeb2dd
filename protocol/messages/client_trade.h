/*
 * Declares the client messages for merchant and bank windows, gold withdrawal and deposit, smith
 * and carpenter crafting, trainer choice and trade between players. The slot-and-amount window
 * messages share SlotAmountMessage, and each use differs only by its Id. The remaining messages
 * are single-field structs or NoFieldMessage aliases. Each Visit passes the fields in declaration
 * order.
 */
#pragma once
// Client messages of trade with creatures, the bank, crafting and trade between players.
#include <cstdint>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

// A slot and an amount of a creature-trade or bank window.
template <uint8_t Id>
struct SlotAmountMessage {
  static constexpr uint8_t kId = Id;
  uint8_t Slot{};
  // Signed 16-bit, so one buy, sell or bank move carries at most 32767 units.
  int16_t Amount{};
  template <class V>
  void Visit(V& v) { v(Slot); v(Amount); }
};

using ClientMerchantBuy = SlotAmountMessage<48>;
using ClientMerchantSell = SlotAmountMessage<61>;
using ClientMerchantClose = NoFieldMessage<7>;
using ClientBankTakeItem = SlotAmountMessage<49>;
using ClientBankPutItem = SlotAmountMessage<63>;
using ClientBankClose = NoFieldMessage<26>;

struct ClientRetirar {
  static constexpr uint8_t kId = 136;
  // 32-bit, unlike the int16_t item amounts of the window messages.
  int32_t Gold{};
  template <class V>
  void Visit(V& v) { v(Gold); }
};

struct ClientDepositar {
  static constexpr uint8_t kId = 137;
  int32_t Gold{};
  template <class V>
  void Visit(V& v) { v(Gold); }
};

struct ClientSmithCraft {
  static constexpr uint8_t kId = 31;
  int16_t ObjectNumber{};
  template <class V>
  void Visit(V& v) { v(ObjectNumber); }
};

struct ClientCarpenterCraft {
  static constexpr uint8_t kId = 32;
  int16_t ObjectNumber{};
  template <class V>
  void Visit(V& v) { v(ObjectNumber); }
};

struct ClientTrainerPick {
  static constexpr uint8_t kId = 46;
  uint8_t Creature{};
  template <class V>
  void Visit(V& v) { v(Creature); }
};

struct ClientPlayerTradeOffer {
  static constexpr uint8_t kId = 51;
  uint8_t InventorySlot{};
  // 32-bit here, wider than the int16_t Amount of SlotAmountMessage.
  int32_t Amount{};
  uint8_t OfferSlot{};
  // Amount sits between the two slot bytes, so the visitor sees byte, 32-bit, byte in that order.
  template <class V>
  void Visit(V& v) { v(InventorySlot); v(Amount); v(OfferSlot); }
};

using ClientPlayerTradeConfirm = NoFieldMessage<9>;
using ClientPlayerTradeAccept = NoFieldMessage<27>;
using ClientPlayerTradeReject = NoFieldMessage<28>;
using ClientPlayerTradeClose = NoFieldMessage<8>;

}  // namespace kal
