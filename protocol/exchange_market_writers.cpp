/*
 * Builds exchange and market messages and passes them to SendMessage; the Submit functions check a
 * window's input and return the first refusal text, or send through the matching writer and return
 * an empty string, and SubmitMarketInfo also records the chosen publication in the shared
 * SelectedMarketPublication.
 */
#include "protocol/exchange_market_writers.h"

#include "core/text_encoding.h"
#include "net/outgoing.h"
#include "protocol/messages/client_exchange_market.h"

namespace kal {

// Select and buy carry the same three entry fields in the same order; only the message type
// differs.
void WriteCanjeSelect(const CanjeEntry& e) {
  SendMessage(ClientCanjeSelect{e.ObjectNumber, e.RequiredObject, e.LastValue});
}
void WriteCanjeBuy(const CanjeEntry& e) {
  SendMessage(ClientCanjeBuy{e.ObjectNumber, e.RequiredObject, e.LastValue});
}

void WriteMarketPublish(int32_t gold, int32_t kvp, std::string_view characters, std::string_view title) {
  // The last field is always sent as 0.
  SendMessage(ClientMarketPublish{gold, kvp, std::string(characters), std::string(title), 0});
}
void WriteMarketInfo(uint8_t publication) { SendMessage(ClientMarketInfo{publication}); }
void WriteMarketCharInfo(std::string_view characterName, uint8_t publication) {
  SendMessage(ClientMarketCharInfo{std::string(characterName), publication});
}
void WriteMarketOfferConfirm(uint8_t publication, std::string_view characters) {
  SendMessage(ClientMarketOfferConfirm{publication, std::string(characters)});
}
void WriteMarketAcceptOffer(std::string_view pin, uint8_t offer) {
  SendMessage(ClientMarketAcceptOffer{UpperCase(pin), offer});
}
void WriteMarketOffersClose() { SendMessage(ClientMarketOffersClose{}); }
void WriteQuitarPj() { SendMessage(ClientQuitarPj{}); }

uint8_t& SelectedMarketPublication() {
  // One value for the whole program, 0 until SubmitMarketInfo accepts a selection.
  static uint8_t publication = 0;
  return publication;
}

std::string SubmitMarketPublish(const std::vector<std::string>& characters, int64_t gold, int64_t kvp,
                                std::string_view title) {
  if (characters.empty()) return "Tienes que seleccionar al menos 1 personaje";
  // Checking the range before the casts below keeps both amounts inside int32_t.
  if (gold < 0 || gold > INT32_MAX) return "El valor de las Monedas de Oro debe ser positivo o cero.";
  if (kvp < 0 || kvp > INT32_MAX) return "El valor de las monedas Kvp debe ser positivo o cero.";
  if (CharCount(title) < 8) {
    return "El título debe contener 8 carácteres como mínimo. Ten en cuenta que es una linea por "
           "publicación.";
  }
  std::string joined;
  // Names are joined with "-" and no leading separator: {"uno", "dos"} becomes "uno-dos".
  for (const std::string& name : characters) joined += (joined.empty() ? "" : "-") + name;
  WriteMarketPublish(static_cast<int32_t>(gold), static_cast<int32_t>(kvp), joined, title);
  return {};
}

std::string SubmitMarketInfo(std::optional<uint8_t> selected, bool entryEmpty) {
  // A 0 selection is refused like none, since publications are 1-based.
  if (!selected || *selected == 0) {
    return "Selecciona una publicación previamente. También podes utilizar Doble Click.";
  }
  if (entryEmpty) return "Selecciona una publicación que no esté vacía";
  // The shared selection changes only on success, before the request is written.
  SelectedMarketPublication() = *selected;
  WriteMarketInfo(*selected);
  return {};
}

std::string SubmitMarketAcceptOffer(std::string_view pin, uint8_t offer) {
  // Upper-casing happens in the writer, so this check sees the PIN as entered.
  if (pin.empty()) return "No puede estar vacío";
  WriteMarketAcceptOffer(pin, offer);
  return {};
}

}  // namespace kal
