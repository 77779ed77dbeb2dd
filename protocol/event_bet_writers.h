#pragma once
// Writers of server events, tournaments and bets, and the bet windows' checks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages/client_event_bet.h"

namespace kal {

void WriteInfoEvento();
void WriteIngresarEvento(std::string_view eventName);
void WriteSalirEvento();
void WriteEventListRequest();
// event: 1-based position in the running-events list.
void WriteEventSelect(uint8_t event);
void WriteEventClose(uint8_t event);
void WriteEventCreate(const ClientEventCreate& settings);

void WriteBetCreate(std::string_view options, std::string_view description, int16_t minutes,
                    uint8_t maxUsers);
void WriteBetCancel();
void WriteBetRefresh();
// Sends nothing for an empty option.
void WriteBetAward(std::string_view winningOption);
// option: 0-based list position.
void WriteBetPlace(uint8_t option, int32_t gold, int32_t kvp);
void WriteApuestas();

// The staff bet window's "ENVIAR": sends, or returns the refusal text.
std::string SubmitBetCreate(std::string_view options, std::string_view description,
                            std::optional<int16_t> minutes, std::optional<uint8_t> maxUsers);
// The bet window's "¡APOSTAR!": sends, or returns the refusal text.
std::string SubmitBetPlace(std::optional<uint8_t> option, int32_t gold, int32_t kvp);

}  // namespace kal
