#pragma once
// Founding a clan: the foundation window's alignment options and "next", then the details
// window's confirmation, which founds the clan or, for a clan that exists, edits its rules.
#include <string>

#include "core/views/social_windows.h"

namespace kal {

inline constexpr const char* kFillEverythingText = "Debe rellenar todos los datos";
inline constexpr const char* kChooseAlignmentText = "Debes elegir alguna alineaci\xC3\xB3n";

// Option1..3: chosen at once and told to the server (0, 2, 1).
void ChooseClanAlignment(ClanOption option);
// imgSiguiente's refusal for the boxes and options as they are, or empty. A name or a web
// address left empty is refused: the server cannot found a clan without either.
std::string FoundationRefusal(const GuildFoundationView& view);
// imgSiguiente: the refusal in a message box, or the name and address kept and the details
// window opened in place of this one.
void FoundationNext();
void CancelFoundation();  // imgCancelar

// frmGuildDetails.imgConfirmar: fewer than four commandments are refused; otherwise the clan
// is founded (while `CreatingGuild`) or its rules updated, and the window closes.
void ConfirmClanDetails();
void CloseClanDetails();  // imgSalir

}  // namespace kal
