#pragma once
// frmParty's work: its two views, the share prompts, saving the shares, answering a join
// request, leaving, and "X".
#include <cstddef>
#include <string>
#include <string_view>

namespace kal {

inline constexpr const char* kShareTitle = "Grupos Kalvoria: Edici\xC3\xB3n de porcentaje";
inline constexpr const char* kExperienceSharePrompt = "Elige el porcentaje de experiencia que deseas para este personaje";
inline constexpr const char* kGoldSharePrompt = "Elige el porcentaje  de oro que deseas para este personaje";

enum class PartyShare { Experience, Gold };

// The caption a typed answer becomes: its whole-number value, "0" for text that is not one.
std::string ShareCaption(std::string_view answer);
// lblExp(row) or lblOro(row): an input box with the caption as default; OK sets the caption.
void AskPartyShare(PartyShare share, size_t row);
// "Guardar porcentajes": the ten captions read as bytes; sent only when the experience
// shares add up to exactly 100 and the gold shares too. True when sent.
bool SavePartyShares();

void ShowPartyRequests();  // imgSolicitudes
void ShowPartyTotals();    // imgReward
void ShowPartyMembers();   // imgVolver, imgVolverObtenido
// imgAceptar (1) and imgRechazar (2): the selected name, then the window closes; nothing
// without a selection.
void AnswerPartyRequest(uint8_t answer);
void LeaveParty();          // imgAbandonate
void ClosePartyWindow();    // "X": closed, its rows back to "<Vacio>", "0", "0"

}  // namespace kal
