/*
 * Declares one sender per client-integrity message. Each takes the message's fields as parameters,
 * sends at once and returns nothing to check.
 */
#pragma once
// Writers of the client-integrity messages.
#include <cstdint>
#include <string_view>

namespace kal {

void WriteVerProceso(std::string_view userName);
void WriteVerCaptions(std::string_view userName);
void WriteProcessReport(std::string_view report);
void WriteCaptionsReport(std::string_view report, uint8_t count);
void WriteCheatReport(std::string_view characterName, std::string_view reason);
void WritePatternReport(uint8_t value);

}  // namespace kal
