/*
 * Declares server messages for duels, bets, tournaments, the item exchange and the character
 * market. Several bodies branch on a leading kind or flag byte, so one id covers more than one
 * layout. The exchange window nests a counted list of requirements inside each counted offer. The
 * market character sheet is a long fixed layout whose length comes from the slot constants above
 * it. Lists of names travel as one separated string instead of counted entries.
 */
#pragma once
// Server messages of duels, bets, tournaments, the item exchange and the character market.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

struct MsgSendRetos {
  static constexpr uint8_t kId = 2;
  std::string Names;  // three names, "-"-separated
  template <class V> void Visit(V& v) { v(Names); }
};

// Kind 0: user names; kind 1: the two stakes; kind 2: the bets; other kinds: nothing.
struct MsgPacketGambleSv {
  static constexpr uint8_t kId = 1;
  uint8_t Kind{};
  std::string Users;  // kind 0, "-"-separated
  int32_t PremiumStake{}, GoldStake{};  // kind 1
  std::string Bets;  // kind 2, ","-separated
  // Only kinds 0 to 2 have a body. For example, kind 1 reads two int32 stakes, and kind 3 ends the
  // message after Kind.
  template <class V> void Visit(V& v) {
    v(Kind);
    if (Kind == 0) v(Users);
    else if (Kind == 1) { v(PremiumStake); v(GoldStake); }
    else if (Kind == 2) v(Bets);
  }
};

// Kind 1: the five modalities; kind 2: the tournament in progress; other kinds: nothing.
struct MsgTournamentPanel {
  static constexpr uint8_t kId = 130;
  uint8_t Kind{};
  std::array<uint8_t, 5> Modalities{};
  uint8_t Inscribed{}, Places{}, MinLevel{}, MaxLevel{};
  int32_t Gold{}, Premium{};
  std::string Users;  // "-"-separated
  template <class V> void Visit(V& v) {
    v(Kind);
    if (Kind == 1) {
      for (uint8_t& m : Modalities) v(m);
    } else if (Kind == 2) {
      // Kind 2 reads four bytes, then Gold and Premium, and ends with the Users string.
      v(Inscribed); v(Places); v(MinLevel); v(MaxLevel); v(Gold); v(Premium); v(Users);
    }
  }
};

inline constexpr int kExchangeSlots = 40;

struct ExchangeRequirement {
  int16_t ObjIndex{}, Amount{};
};

struct ExchangeOffer {
  uint8_t RequirementCount{};
  std::vector<ExchangeRequirement> Requirements;
  int16_t ObjIndex{}, Amount{}, GrhIndex{};
  int16_t Echo{};  // not shown; sent back in the exchange messages
};

struct MsgExchangeWindowOpen {
  static constexpr uint8_t kId = 18;
  uint8_t Count{};
  std::vector<ExchangeOffer> Offers;
  template <class V> void Visit(V& v) {
    v(Count);
    // Both counts are uint8, so neither can be negative, and the inner limit of 255 equals the
    // largest count the byte can hold. For example, Count 2 with a first RequirementCount of 1
    // reads one ObjIndex and Amount pair, then that offer's four int16 fields, then the second
    // offer.
    v.List(Offers, Count, kExchangeSlots, [&](ExchangeOffer& o) {
      v(o.RequirementCount);
      v.List(o.Requirements, o.RequirementCount, 255, [&](ExchangeRequirement& r) { v(r.ObjIndex); v(r.Amount); });
      v(o.ObjIndex); v(o.Amount); v(o.GrhIndex); v(o.Echo);
    });
  }
};

struct MsgExchangeInfo {
  static constexpr uint8_t kId = 19;
  std::array<int16_t, 6> Pairs{};  // defence, magic resistance, physical attack: low, high
  int32_t Points{};
  uint8_t Drops{};
  template <class V> void Visit(V& v) {
    for (int16_t& p : Pairs) v(p);
    // Six int16 values in Pairs order, then the int32 Points and the Drops byte.
    v(Points); v(Drops);
  }
};

struct MsgMarketLists {
  static constexpr uint8_t kId = 131;
  std::string Entries, OffersSent, OffersReceived;
  template <class V> void Visit(V& v) { v(Entries); v(OffersSent); v(OffersReceived); }
};

struct MsgMarketAccountInfo {
  static constexpr uint8_t kId = 132;
  std::string Title, Characters;  // characters "-"-separated
  int32_t Gold{}, Premium{};
  uint8_t Unused{};
  template <class V> void Visit(V& v) { v(Title); v(Characters); v(Gold); v(Premium); v(Unused); }
};

struct MarketSlot {
  int16_t ObjIndex{}, Amount{}, GrhIndex{};
};

inline constexpr int kMarketInventorySlots = 25;
inline constexpr int kMarketBankSlots = 40;
inline constexpr int kMarketSpellCount = 35;

struct MsgMarketCharacterInfo {
  static constexpr uint8_t kId = 133;
  uint8_t Level{}, Class{}, Race{}, Fame{};
  int16_t Health{}, Mana{};
  int32_t Gold{}, AssassinPoints{}, BanditPoints{};
  bool Criminal{}, ColourFlag{};
  uint8_t HasGold{}, HasPremium{};
  std::array<MarketSlot, kMarketInventorySlots> Inventory{};
  std::array<MarketSlot, kMarketBankSlots> Bank{};
  std::array<uint8_t, 22> Skills{};
  std::array<uint8_t, kMarketSpellCount> Spells{};
  std::array<uint8_t, 5> Attributes{};
  // The length is fixed: 25 inventory and 40 bank slots of three int16 each, then 22 skill, 35
  // spell and 5 attribute bytes, all in array order.
  template <class V> void Visit(V& v) {
    v(Level); v(Class); v(Race); v(Fame); v(Health); v(Mana); v(Gold); v(AssassinPoints);
    v(BanditPoints); v(Criminal); v(ColourFlag); v(HasGold); v(HasPremium);
    for (MarketSlot& s : Inventory) { v(s.ObjIndex); v(s.Amount); v(s.GrhIndex); }
    for (MarketSlot& s : Bank) { v(s.ObjIndex); v(s.Amount); v(s.GrhIndex); }
    for (uint8_t& b : Skills) v(b);
    for (uint8_t& b : Spells) v(b);
    for (uint8_t& b : Attributes) v(b);
  }
};

// An exchange carries no price.
struct MsgMarketPrice {
  static constexpr uint8_t kId = 134;
  bool Exchange{};
  int32_t Gold{}, Premium{};
  template <class V> void Visit(V& v) {
    v(Exchange);
    // When Exchange is true, the message ends after the flag, and Gold and Premium stay 0.
    if (!Exchange) { v(Gold); v(Premium); }
  }
};

}  // namespace kal
