#pragma once
// frmQuests and frmQuestInfo: choosing a quest, abandoning it after the question, and
// taking or turning down an offer.
namespace kal {

inline constexpr const char* kNoQuests = "\xC2\xA1No tienes ninguna misi\xC3\xB3n!";
inline constexpr const char* kSelectQuestFirst = "\xC2\xA1Primero debes seleccionar una misi\xC3\xB3n!";
inline constexpr const char* kAbandonQuestQuestion = "\xC2\xBF" "Est\xC3\xA1s seguro que deseas abandonar la misi\xC3\xB3n?";

// A click on lstQuests: its details are asked for (1-based).
void SelectQuest(int index);
// CmdOptions(0): refuses an empty list or no selection; otherwise asks, and on Yes sends
// the abandonment of the selected quest.
void AbandonSelectedQuest();
void CloseQuestList();     // CmdOptions(1)
void AcceptQuestOffer();   // CmdAceptar: accepted, window closed
void RejectQuestOffer();   // CmdRechazar

}  // namespace kal
