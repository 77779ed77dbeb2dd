#pragma once
// One scripted character: it enters the world (creating its account and its character the
// first time), then walks, talks and attacks at a player's pace and pings the server once
// a second, adding what it sees to the run's figures.
#include <chrono>
#include <random>
#include <string>
#include <vector>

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
  bool Playing() const { return phase_ == Phase::Playing; }
  bool Gone() const { return phase_ == Phase::Gone; }
  const BotLink& Link() const { return link_; }

 private:
  enum class Phase { LoggingIn, CreatingAccount, CreatingCharacter, Playing, Gone };

  void Reconnect(Phase phase);
  void Handle(const std::vector<uint8_t>& message, Clock::time_point now);
  void Refused(const std::string& text);
  void Act(Clock::time_point now);
  template <class M>
  void Say(M message);
  void Leave(const std::string& cause);

  const BotsOptions& options_;
  LoadFigures& figures_;
  std::mt19937 random_;
  BotLink link_;
  Phase phase_ = Phase::CreatingAccount;
  std::string account_, password_, character_;
  Clock::time_point startedAt_{}, nextStep_{}, nextTalk_{}, nextPing_{}, pingSentAt_{};
  bool pingOut_ = false;
};

}  // namespace kal::bots
