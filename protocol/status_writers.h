#pragma once
// Writers of status toggles, character state, quests, rankings and travel.
#include <array>
#include <cstdint>
#include <string_view>

namespace kal {

void WriteCombatModeToggle();
void WriteSafeModeToggle();
void WriteDragSafeToggle();
void WriteStatusToggle();
void WriteClanModeToggle();
void WriteMeditar();
// Points added to skills 1..22, in skill-number order.
void WriteSkillPointsAssign(const std::array<uint8_t, 22>& added);
void WriteSkillsRequest();
void WriteStatsRequestA();
void WriteStatsRequestB();
void WriteStatsRequestC();
void WriteChangeNick(std::string_view newName);
// -1 asks for the head window.
void WriteChangeHead(int16_t head);

void WriteQuestList();
void WriteQuestInfo();
void WriteQuestDetails(uint8_t quest);
void WriteQuestAccept();
void WriteQuestAbandon(uint8_t quest);
// 1 frags, 2 tournaments, 3 level, 4 gold, 5 duels, 6 clans.
void WriteRequestRanking(uint8_t kind);
void WriteTravel(uint8_t destination);

}  // namespace kal
