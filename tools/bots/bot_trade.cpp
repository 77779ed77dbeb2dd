// Trading with the partner as two players do: the asker walks up to the partner, clicks
// him and types /COMERCIAR; the partner, told so, does the same; both then offer a little
// gold and one unit of something they carry, confirm, and accept once the other confirmed.
#include "net/messages/server_player.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_trade.h"
#include "tools/bots/bot.h"

namespace kal::bots {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kTradeEvery{4000};
constexpr seconds kTradeGivesUpAfter{10};
// Close enough to ask: the server allows 4 tiles; one spare for a step on the way.
constexpr int kAskingDistance = 2;
constexpr uint8_t kGoldInventorySlot = 26, kGoldOfferSlot = 21;

}  // namespace

std::optional<Tile> Bot::PartnerTile() const {
  for (const auto& [index, seen] : seen_)
    if (seen.name == partner_) return seen.at;
  return std::nullopt;
}

void Bot::ClickPartner() {
  const std::optional<Tile> at = PartnerTile();
  if (!at) return;
  Say(ClientLeftClick{static_cast<uint8_t>(at->x), static_cast<uint8_t>(at->y)});
  Say(ClientComerciar{});
}

void Bot::TradeStep(Clock::time_point now) {
  if (!asker_ || partner_.empty()) return;
  switch (trade_) {
    case Trade::Idle:
      if (now >= nextTrade_ && PartnerTile()) {
        trade_ = Trade::Approaching;
        tradeSince_ = now;
      }
      return;
    case Trade::Approaching:
      if (now - tradeSince_ > kTradeGivesUpAfter || !PartnerTile()) {
        trade_ = Trade::Idle;
        nextTrade_ = now + kTradeEvery;
        ++figures_.tradesAbandoned;
      } else if (!self_.StepPending() && Distance(self_.Position(), *PartnerTile()) <= kAskingDistance) {
        ClickPartner();
        trade_ = Trade::Asked;
        tradeSince_ = now;
      }
      return;
    case Trade::Asked:
    case Trade::Open:
      if (now - tradeSince_ <= kTradeGivesUpAfter) return;
      if (trade_ == Trade::Open) Say(ClientPlayerTradeClose{});
      trade_ = Trade::Idle;
      nextTrade_ = now + kTradeEvery;
      ++figures_.tradesAbandoned;
      return;
  }
}

void Bot::TradeConsole(const std::string& text, Clock::time_point now) {
  if (!partner_.empty() && !asker_ && text.rfind(partner_ + " desea comerciar contigo.", 0) == 0) {
    ClickPartner();
  } else if (text == "¡El comercio se ha realizado!") {
    if (asker_) ++figures_.tradesDone;
  } else if (text == "Estás demasiado lejos." && asker_ && trade_ == Trade::Asked) {
    trade_ = Trade::Approaching;  // the partner stepped away: after him again
    tradeSince_ = now;
  }
}

void Bot::TradeOpened(Clock::time_point now) {
  trade_ = Trade::Open;
  tradeSince_ = now;
  confirmed_ = false;
  const int32_t gold = std::min<int32_t>(self_.Gold(), static_cast<int32_t>(1 + random_() % 5));
  if (gold > 0) Say(ClientPlayerTradeOffer{.InventorySlot = kGoldInventorySlot, .Amount = gold, .OfferSlot = kGoldOfferSlot});
  if (const int slot = self_.SpareSlot(); slot > 0)
    Say(ClientPlayerTradeOffer{.InventorySlot = static_cast<uint8_t>(slot), .Amount = 1, .OfferSlot = 1});
  Say(ClientPlayerTradeConfirm{});
  confirmed_ = true;
}

void Bot::TradeConfirmed() {
  if (trade_ == Trade::Open && confirmed_) Say(ClientPlayerTradeAccept{});
}

void Bot::TradeClosed(Clock::time_point now) {
  trade_ = Trade::Idle;
  confirmed_ = false;
  nextTrade_ = now + kTradeEvery;
}

}  // namespace kal::bots
