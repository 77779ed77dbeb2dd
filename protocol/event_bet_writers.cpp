/*
 * Builds each event, tournament and bet message from its arguments and hands it to SendMessage;
 * the two Submit functions check window input first, then either send through their writer and
 * return an empty string, or send nothing and return the first refusal.
 */
#include "protocol/event_bet_writers.h"

#include "net/outgoing.h"

namespace kal {

void WriteInfoEvento() { SendMessage(ClientInfoEvento{}); }
void WriteIngresarEvento(std::string_view eventName) {
  SendMessage(ClientIngresarEvento{std::string(eventName)});
}
void WriteSalirEvento() { SendMessage(ClientSalirEvento{}); }
void WriteEventListRequest() { SendMessage(ClientEventListRequest{}); }
void WriteEventSelect(uint8_t event) { SendMessage(ClientEventSelect{event}); }
void WriteEventClose(uint8_t event) { SendMessage(ClientEventClose{event}); }
void WriteEventCreate(const ClientEventCreate& settings) { SendMessage(settings); }

void WriteBetCreate(std::string_view options, std::string_view description, int16_t minutes,
                    uint8_t maxUsers) {
  SendMessage(ClientBetCreate{std::string(options), std::string(description), minutes, maxUsers});
}
void WriteBetCancel() { SendMessage(ClientBetCancel{}); }
void WriteBetRefresh() { SendMessage(ClientBetRefresh{}); }

void WriteBetAward(std::string_view winningOption) {
  if (winningOption.empty()) return;
  SendMessage(ClientBetAward{std::string(winningOption)});
}

void WriteBetPlace(uint8_t option, int32_t gold, int32_t kvp) {
  SendMessage(ClientBetPlace{option, gold, kvp});
}
void WriteApuestas() { SendMessage(ClientApuestas{}); }

std::string SubmitBetCreate(std::string_view options, std::string_view description,
                            std::optional<int16_t> minutes, std::optional<uint8_t> maxUsers) {
  // Checks run description, minutes, then maximum users; the options text is not checked here.
  if (description.empty()) return "No puedes dejar la descripción vacia";
  if (!minutes) return "Selecciona un tiempo para que terminen las apuestas";
  if (!maxUsers) return "Selecciona la cantidad de usuarios máximos que pueden apostar";
  // The optionals are unwrapped only after both have been checked.
  WriteBetCreate(options, description, *minutes, *maxUsers);
  return {};
}

std::string SubmitBetPlace(std::optional<uint8_t> option, int32_t gold, int32_t kvp) {
  if (!option) return "Selecciona a quien quieres realizarle la apuesta";
  // Only both stakes zero is refused; one non-zero stake is enough, so gold 0 with kvp 5 is sent.
  if (gold == 0 && kvp == 0) return "Debes elegir que apostar";
  WriteBetPlace(*option, gold, kvp);
  return {};
}

}  // namespace kal
