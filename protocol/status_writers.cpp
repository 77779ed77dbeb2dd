/*
 * Each function builds exactly one client message for status toggles, character changes, quests,
 * rankings or travel, and hands it to SendMessage. The arguments pass into the message unchanged,
 * and nothing here checks ranges or flushes the outgoing queue; the statistics sequence flushes
 * for itself after calling these writers.
 */
#include "protocol/status_writers.h"

#include <string>

#include "net/outgoing.h"
#include "protocol/messages/client_status.h"

namespace kal {

void WriteCombatModeToggle() { SendMessage(ClientCombatModeToggle{}); }
void WriteSafeModeToggle() { SendMessage(ClientSafeModeToggle{}); }
void WriteDragSafeToggle() { SendMessage(ClientDragSafeToggle{}); }
void WriteStatusToggle() { SendMessage(ClientStatusToggle{}); }
void WriteClanModeToggle() { SendMessage(ClientClanModeToggle{}); }
void WriteMeditar() { SendMessage(ClientMeditar{}); }

// Index 0 of `added` carries skill 1 and index 21 carries skill 22.
void WriteSkillPointsAssign(const std::array<uint8_t, 22>& added) {
  SendMessage(ClientSkillPointsAssign{added});
}

// Sent in both stages of the statistics sequence.
void WriteSkillsRequest() { SendMessage(ClientSkillsRequest{}); }
void WriteStatsRequestA() { SendMessage(ClientStatsRequestA{}); }
void WriteStatsRequestB() { SendMessage(ClientStatsRequestB{}); }
void WriteStatsRequestC() { SendMessage(ClientStatsRequestC{}); }
// The view is copied into an owned std::string, so the message does not point at the caller's
// buffer.
void WriteChangeNick(std::string_view newName) { SendMessage(ClientChangeNick{std::string(newName)}); }
void WriteChangeHead(int16_t head) { SendMessage(ClientChangeHead{head}); }

void WriteQuestList() { SendMessage(ClientQuestList{}); }
void WriteQuestInfo() { SendMessage(ClientQuestInfo{}); }
void WriteQuestDetails(uint8_t quest) { SendMessage(ClientQuestDetails{quest}); }
void WriteQuestAccept() { SendMessage(ClientQuestAccept{}); }
void WriteQuestAbandon(uint8_t quest) { SendMessage(ClientQuestAbandon{quest}); }
// `kind` is not checked here, so values outside the header's list are sent as given.
void WriteRequestRanking(uint8_t kind) { SendMessage(ClientRequestRanking{kind}); }
void WriteTravel(uint8_t destination) { SendMessage(ClientTravel{destination}); }

}  // namespace kal
