#pragma once
// The work of FrmDuelos and FrmApuestas over what their boxes hold: the checks before
// sending, the refusals shown in a message box, and which window closes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kal {

// A box's stake or limit as a whole number inside low..high; an empty box is 0; nothing
// for any other text or a number outside the range.
std::optional<int64_t> BoxNumber(std::string_view text, int64_t low, int64_t high);

// imgSendSolicitud: the request, or the refusal text; nothing is sent on a refusal.
std::string CheckedDuelRequest();
void DuelSendButton();      // the refusal in a message box, or the request and the close
void DuelClanButton();      // Image1: the window stays open
void CloseDuelWindow();     // Image2

// "¡APOSTAR!": the bet on the chosen option, or the refusal text. A position beyond a
// Byte sends nothing and refuses nothing.
std::string CheckedBetPlace();
void BetPlaceButton();  // the window stays open

}  // namespace kal
