#pragma once
// Writers of movement, combat and targeting messages. Each appends one whole message to
// OutgoingQueue, or nothing.
#include <cstdint>

namespace kal {

void WriteWalk(uint8_t heading);
void WriteTurn(uint8_t heading);
void WriteAttack();
void WriteLeftClick(uint8_t x, uint8_t y);
void WriteDoubleClick(uint8_t x, uint8_t y);
void WriteRightClick(uint8_t x, uint8_t y);
void WriteTargetClick(uint8_t x, uint8_t y, uint8_t pendingAction);
void WriteSkillUse(uint8_t skill);
// Sends nothing while the cast button is hidden. Echoes ServerEchoByte.
void WriteCastSpell(uint8_t spellSlot, bool castButtonVisible);
void WriteCastClickCount();
void WriteKeyActionL();
void WriteKeyActionA();

}  // namespace kal
