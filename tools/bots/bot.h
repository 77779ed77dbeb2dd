#pragma once
// One scripted character: it enters the world (creating its account and its character the
// first time), then walks near where it entered, talks and attacks at a player's pace,
// pings the server once a second and trades with its partner (bots 1 and 2, 3 and 4...),
// adding what it sees to the run's figures. With `reconnect` a lost connection is waited
// out and the character logs in again.
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "net/wire.h"
#include "tools/bots/bot_character.h"
#include "tools/bots/bot_link.h"
#include "tools/bots/bots_options.h"
#include "tools/bots/load_figures.h"

namespace kal::bots {

using Clock = std::chrono::steady_clock;

// The character's name for bot `number`: the prefix, a space and the number in letters
// (character names take letters and single spaces only).
std::string BotCharacterName(const std::string& prefix, int number);

class Bot {
 public:
  Bot(int number, const BotsOptions& options, LoadFigures& figures);

  void Start(Clock::time_point now);
  // Sends and receives what is due, handles the messages that arrived and acts.
  void Step(Clock::time_point now);
  // Leaves at the end of the run: the connection closed, the last state kept.
  void Stop();
  bool Playing() const { return phase_ == Phase::Playing; }
  bool Gone() const { return phase_ == Phase::Gone; }
  const BotLink& Link() const { return link_; }
  // The character's last acknowledged state, for the state file.
  std::string StateLine() const { return self_.StateLine(character_); }
  // What it carried when it first entered (once the server had sent it all), and now.
  const std::optional<BotCharacter>& AtFirstEntry() const { return firstEntry_; }
  const BotCharacter& Self() const { return self_; }

 private:
  enum class Phase { LoggingIn, CreatingAccount, CreatingCharacter, Playing, Reconnecting, Gone };
  // The asker walks up to its partner and asks; both then offer, confirm and accept.
  enum class Trade { Idle, Approaching, Asked, Open };

  void Reconnect(Phase phase);
  void Handle(const std::vector<uint8_t>& message, Clock::time_point now);
  void HandleWorld(const std::vector<uint8_t>& message, Clock::time_point now);
  void Entered(Clock::time_point now);
  void Refused(const std::string& text);
  void Act(Clock::time_point now);
  void Wander();
  void WalkTowards(Tile target);
  void Walk(uint8_t heading);
  void Ping(Clock::time_point now);
  template <class M>
  void Say(M message) {
    link_.Send(EncodeMessage(std::move(message)));
    if (phase_ == Phase::Playing) ++figures_.messagesSent;
  }
  void Lost(const std::string& cause, Clock::time_point now);
  void Leave(const std::string& cause);

  // --- trading with the partner (bot_trade.cpp) ---
  void TradeStep(Clock::time_point now);
  void TradeConsole(const std::string& text, Clock::time_point now);
  void TradeOpened(Clock::time_point now);
  void TradeConfirmed();
  void TradeClosed(Clock::time_point now);
  void ClickPartner();
  std::optional<Tile> PartnerTile() const;

  const BotsOptions& options_;
  LoadFigures& figures_;
  std::mt19937 random_;
  BotLink link_;
  Phase phase_ = Phase::CreatingAccount;
  std::string account_, password_, character_, partner_;
  bool asker_ = false;  // the odd bot of a pair asks for the trades
  Clock::time_point startedAt_{}, nextStep_{}, nextTalk_{}, nextPing_{}, pingSentAt_{}, nextRetry_{};
  bool pingOut_ = false, pingAcksStep_ = false, lastStepRefused_ = false;
  bool everEntered_ = false;
  // The characters in view, by index: name and tile.
  struct Seen {
    std::string name;
    Tile at;
  };
  std::map<int16_t, Seen> seen_;
  int16_t ownIndex_ = 0;
  BotCharacter self_;
  std::optional<BotCharacter> firstEntry_;
  std::optional<Tile> home_;
  Trade trade_ = Trade::Idle;
  Clock::time_point tradeSince_{}, nextTrade_{};
  bool confirmed_ = false;
};

}  // namespace kal::bots
