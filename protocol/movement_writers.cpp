/*
 * Implements the movement, click, skill and cast writers. Each builds its message struct from the
 * arguments and hands it to SendMessage. WriteCastSpell is the only writer with logic: it returns
 * without sending while the cast button is hidden. It also copies the connection's ServerEchoByte
 * into the message.
 */
#include "protocol/movement_writers.h"

#include "net/connection_state.h"
#include "net/outgoing.h"
#include "protocol/messages/client_movement.h"

namespace kal {

void WriteWalk(uint8_t heading) { SendMessage(ClientWalk{heading}); }
void WriteTurn(uint8_t heading) { SendMessage(ClientTurn{heading}); }
void WriteAttack() { SendMessage(ClientAttack{}); }
void WriteLeftClick(uint8_t x, uint8_t y) { SendMessage(ClientLeftClick{x, y}); }
void WriteDoubleClick(uint8_t x, uint8_t y) { SendMessage(ClientDoubleClick{x, y}); }
void WriteRightClick(uint8_t x, uint8_t y) { SendMessage(ClientRightClick{x, y}); }

void WriteTargetClick(uint8_t x, uint8_t y, uint8_t pendingAction) {
  SendMessage(ClientTargetClick{x, y, pendingAction});
}

void WriteSkillUse(uint8_t skill) { SendMessage(ClientSkillUse{skill}); }

void WriteCastSpell(uint8_t spellSlot, bool castButtonVisible) {
  if (!castButtonVisible) return;
  // ServerEchoByte is read at send time, so each cast carries the byte current at that moment.
  SendMessage(ClientCastSpell{spellSlot, Connection().ServerEchoByte});
}

void WriteCastClickCount() { SendMessage(ClientCastClickCount{}); }
void WriteKeyActionL() { SendMessage(ClientKeyActionL{}); }
void WriteKeyActionA() { SendMessage(ClientKeyActionA{}); }

}  // namespace kal
