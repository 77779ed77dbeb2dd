#pragma once
// Writers of inventory and spell-list messages.
#include <cstdint>

namespace kal {

inline constexpr uint8_t kGoldSlot = 26;  // the gold pseudo-slot of the trade windows

// Sends nothing for slot 26 or above, nor for use kind 1 while the inventory panel is
// hidden. Echoes ServerEchoLongs entry 0 and ServerEchoByte.
void WriteUseItem(uint8_t slot, uint8_t useKind, bool inventoryPanelVisible);
void WriteEquipItem(uint8_t slot);
void WriteDrop(uint8_t slot, int16_t amount);
// Sends nothing for slot 26 or above.
void WriteDropAt(uint8_t x, uint8_t y, uint8_t slot, int16_t amount);
void WriteMoveItem(uint8_t fromSlot, uint8_t toSlot);
// panel: 1 spells, 2 inventory; selectedSlot 255 when none.
void WritePanelSwitch(uint8_t panel, uint8_t selectedSlot, int32_t cursorX, int32_t cursorY);
void WriteSpellDescription(uint8_t spellSlot);
void WriteSpellReorder(bool upperArrow, uint8_t spellSlot);

}  // namespace kal
