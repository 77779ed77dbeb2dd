/*
 * Sends inventory and spell-list actions as single messages. Only item use and drop-at-position
 * guard their input: they drop the request silently for the gold pseudo-slot and above.
 */
#include "protocol/item_writers.h"

#include "net/connection_state.h"
#include "net/outgoing.h"
#include "protocol/messages/client_items.h"

namespace kal {

void WriteUseItem(uint8_t slot, uint8_t useKind, bool inventoryPanelVisible) {
  if (slot >= kGoldSlot) return;
  if (useKind == 1 && !inventoryPanelVisible) return;
  const ConnectionState& connection = Connection();
  // ServerEchoLongs[0] and ServerEchoByte are read from the connection at the moment of sending,
  // so the message echoes whatever the connection holds then.
  SendMessage(ClientUseItem{slot, useKind, connection.ServerEchoLongs[0], connection.ServerEchoByte});
}

void WriteEquipItem(uint8_t slot) { SendMessage(ClientEquipItem{slot}); }
// Unlike WriteDropAt, there is no slot check here, so any slot is sent, kGoldSlot included.
void WriteDrop(uint8_t slot, int16_t amount) { SendMessage(ClientDrop{slot, amount}); }

void WriteDropAt(uint8_t x, uint8_t y, uint8_t slot, int16_t amount) {
  if (slot >= kGoldSlot) return;
  SendMessage(ClientDropAt{x, y, slot, amount});
}

void WriteMoveItem(uint8_t fromSlot, uint8_t toSlot) {
  SendMessage(ClientMoveItem{.FromSlot = fromSlot, .ToSlot = toSlot});
}

void WritePanelSwitch(uint8_t panel, uint8_t selectedSlot, int32_t cursorX, int32_t cursorY) {
  SendMessage(ClientPanelSwitch{panel, selectedSlot, cursorX, cursorY});
}

void WriteSpellDescription(uint8_t spellSlot) { SendMessage(ClientSpellDescription{spellSlot}); }

void WriteSpellReorder(bool upperArrow, uint8_t spellSlot) {
  SendMessage(ClientSpellReorder{upperArrow, spellSlot});
}

}  // namespace kal
