#pragma once
// Writers of the points exchange and the character market, and the market windows' checks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The three Integers of an exchange catalogue entry: its object, the object of its first
// requirement, and the entry's last Integer, echoed as received.
struct CanjeEntry {
  int16_t ObjectNumber = 0;
  int16_t RequiredObject = 0;
  int16_t LastValue = 0;
};

void WriteCanjeSelect(const CanjeEntry& entry);
void WriteCanjeBuy(const CanjeEntry& entry);

// characters: names joined with "-".
void WriteMarketPublish(int32_t gold, int32_t kvp, std::string_view characters, std::string_view title);
void WriteMarketInfo(uint8_t publication);
void WriteMarketCharInfo(std::string_view characterName, uint8_t publication);
void WriteMarketOfferConfirm(uint8_t publication, std::string_view characters);
// The PIN travels upper-cased. A secret: never logged.
void WriteMarketAcceptOffer(std::string_view pin, uint8_t offer);
void WriteMarketOffersClose();
void WriteQuitarPj();

// The publication chosen in the market window, reused by the publication window.
uint8_t& SelectedMarketPublication();

// The market window's publish button: sends, or returns the refusal text.
std::string SubmitMarketPublish(const std::vector<std::string>& characters, int64_t gold, int64_t kvp,
                                std::string_view title);
// The information button: `selected` is the 1-based publication, nothing when none is
// selected; `entryEmpty` when the selected entry holds no publication.
std::string SubmitMarketInfo(std::optional<uint8_t> selected, bool entryEmpty);
// The offers window's accept after the PIN prompt.
std::string SubmitMarketAcceptOffer(std::string_view pin, uint8_t offer);

}  // namespace kal
