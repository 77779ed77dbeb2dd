#include "tools/bots/bot.h"

#include <stdexcept>

#include "net/messages/server_catalogue.h"
#include "net/wire.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "tools/bots/bot_messages.h"

namespace kal::bots {
namespace {

using std::chrono::milliseconds;

// A player's pace: a step every 300 ms (one in five an attack instead), a line every 5 s.
constexpr milliseconds kStepEvery{300};
constexpr milliseconds kTalkEvery{5000};
constexpr milliseconds kPingEvery{1000};
constexpr milliseconds kRetryEvery{500};
// How far a bot strays from where it first entered: the crowd stays in one view.
constexpr int kLeash = 3;

double MsSince(Clock::time_point from, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - from).count();
}

// The heading that brings `from` one tile closer to `to` along the longer axis.
uint8_t HeadingTowards(Tile from, Tile to) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 2 : 4;
  return dy > 0 ? 3 : 1;
}

}  // namespace

std::string BotCharacterName(const std::string& prefix, int number) {
  std::string letters;  // 1 a, 26 z, 27 aa...
  for (int n = number; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
  return prefix + " " + letters;
}

Bot::Bot(int number, const BotsOptions& options, LoadFigures& figures)
    : options_(options), figures_(figures), random_(static_cast<unsigned>(number)),
      account_(options.prefix + std::to_string(number)), password_("clave" + std::to_string(number)),
      character_(BotCharacterName(options.prefix, number)), asker_(number % 2 == 1) {
  const int partner = asker_ ? number + 1 : number - 1;
  if (partner <= options.bots) partner_ = BotCharacterName(options.prefix, partner);
  if (!options.record.empty()) link_.RecordInto(options.record, account_);
}

void Bot::Start(Clock::time_point now) {
  startedAt_ = now;
  // Creating the account first: a refused login would slow every later one from this
  // address (the server's login throttle).
  Reconnect(Phase::CreatingAccount);
}

// Each account operation on a fresh connection, as the client does.
void Bot::Reconnect(Phase phase) {
  std::string error;
  if (!link_.Open(options_.host, options_.port, error)) return Leave("sin conexión: " + error);
  phase_ = phase;
  switch (phase) {
    case Phase::LoggingIn:
      return Say(ClientLoginChar{{.Name = account_, .Password = password_, .CharacterName = character_}});
    case Phase::CreatingAccount:
      return Say(ClientCreateAccount{
          {.Name = account_, .Password = password_, .Pin = "1234", .Email = account_ + "@bots.local"}});
    case Phase::CreatingCharacter:
      return Say(ClientCreateChar{{.Name = account_, .Password = password_, .CharacterName = character_,
                                   .Class = 1, .Race = 1, .Gender = 1}});
    case Phase::Playing:
    case Phase::Reconnecting:
    case Phase::Gone:
      return;
  }
}

void Bot::Step(Clock::time_point now) {
  if (phase_ == Phase::Gone) return;
  if (phase_ == Phase::Reconnecting) {
    if (now < nextRetry_) return;
    nextRetry_ = now + kRetryEvery;
    std::string error;
    if (link_.Open(options_.host, options_.port, error)) Reconnect(Phase::LoggingIn);
    return;
  }
  std::string error;
  const bool open = link_.Pump(error);
  try {
    while (auto message = link_.NextMessage()) Handle(*message, now);
  } catch (const std::exception& e) {
    return Leave(std::string("flujo ilegible: ") + e.what());
  }
  if (!open && phase_ != Phase::Gone) {
    // Outside the world a refused operation closes the connection; the refusal said why.
    if (phase_ == Phase::Playing) return Lost(error, now);
    return;
  }
  if (phase_ == Phase::Playing) Act(now);
}

void Bot::Stop() {
  if (phase_ == Phase::Gone) return;
  phase_ = Phase::Gone;
  link_.Close();
}

void Bot::Handle(const std::vector<uint8_t>& message, Clock::time_point now) {
  if (phase_ == Phase::Playing) ++figures_.messagesReceived;
  if (Is<MsgGameStart>(message) && phase_ != Phase::Playing) {
    Entered(now);
  } else if (Is<MsgAccountCharacters>(message) && phase_ == Phase::CreatingAccount) {
    Reconnect(Phase::CreatingCharacter);
  } else if (Is<MsgErrorWindow>(message)) {
    Refused(Decode<MsgErrorWindow>(message).Text);
  } else if (Is<MsgPingReply>(message) && pingOut_) {
    pingOut_ = false;
    figures_.roundTripsMs.push_back(MsSince(pingSentAt_, now));
    if (pingAcksStep_) self_.StepAcknowledged();
    pingAcksStep_ = false;
    // Everything the server sends on entering came before this answer.
    if (!firstEntry_) firstEntry_ = self_;
  } else if (phase_ == Phase::Playing) {
    HandleWorld(message, now);
  }
}

void Bot::HandleWorld(const std::vector<uint8_t>& message, Clock::time_point now) {
  if (Is<MsgCharacterCreate>(message)) {
    const auto m = Decode<MsgCharacterCreate>(message);
    seen_[m.CharIndex] = {m.Name, {m.X, m.Y}};
    if (m.CharIndex == ownIndex_) self_.Placed({m.X, m.Y});
  } else if (Is<MsgCharacterStep>(message)) {
    const auto m = Decode<MsgCharacterStep>(message);
    if (auto it = seen_.find(m.CharIndex); it != seen_.end()) it->second.at = {m.X, m.Y};
  } else if (Is<MsgCharacterErase>(message)) {
    seen_.erase(Decode<MsgCharacterErase>(message).CharIndex);
  } else if (Is<MsgMapSwitch>(message)) {
    self_.MapChanged(Decode<MsgMapSwitch>(message).Map);
  } else if (Is<MsgOwnCharacterIndex>(message)) {
    ownIndex_ = Decode<MsgOwnCharacterIndex>(message).CharIndex;
    if (auto it = seen_.find(ownIndex_); it != seen_.end()) self_.Placed(it->second.at);
    if (!home_) home_ = self_.Position();
  } else if (Is<MsgPositionSync>(message)) {
    const auto m = Decode<MsgPositionSync>(message);
    self_.Placed({m.X, m.Y});
    lastStepRefused_ = true;
  } else if (Is<MsgSetGold>(message)) {
    self_.GoldIs(Decode<MsgSetGold>(message).Gold);
  } else if (Is<MsgUpdateUserStats>(message)) {
    self_.GoldIs(Decode<MsgUpdateUserStats>(message).GoldCarried);
  } else if (Is<MsgInventorySlotSet>(message)) {
    const auto m = Decode<MsgInventorySlotSet>(message);
    self_.SlotIs(m.Slot, m.ObjIndex, m.Amount, m.Equipped);
  } else if (Is<MsgConsoleLine>(message)) {
    TradeConsole(Decode<MsgConsoleLine>(message).Text, now);
  } else if (Is<MsgPlayerTradeOpen>(message)) {
    TradeOpened(now);
  } else if (Is<MsgPlayerTradeConfirmed>(message)) {
    TradeConfirmed();
  } else if (Is<MsgPlayerTradeClose>(message)) {
    TradeClosed(now);
  }
}

void Bot::Entered(Clock::time_point now) {
  phase_ = Phase::Playing;
  if (everEntered_) {
    ++figures_.reentries;
  } else {
    ++figures_.entered;
    figures_.entryMs.push_back(MsSince(startedAt_, now));
  }
  everEntered_ = true;
  seen_.clear();
  ownIndex_ = 0;
  pingOut_ = pingAcksStep_ = false;
  trade_ = Trade::Idle;
  nextStep_ = nextPing_ = now;
  nextTalk_ = now + milliseconds(random_() % kTalkEvery.count());
  nextTrade_ = now + milliseconds(1000 + random_() % 2000);
}

// An account that exists is a later run: its character logs in (or is created, when an
// earlier run stopped before it). Any other refusal is counted.
void Bot::Refused(const std::string& text) {
  switch (phase_) {
    case Phase::CreatingAccount: return Reconnect(Phase::LoggingIn);
    case Phase::LoggingIn: return Reconnect(Phase::CreatingCharacter);
    case Phase::CreatingCharacter: ++figures_.refusals[text]; return Leave("no pudo entrar: " + text);
    case Phase::Playing: ++figures_.refusals[text]; return;
    case Phase::Reconnecting:
    case Phase::Gone: return;
  }
}

void Bot::Act(Clock::time_point now) {
  if (options_.stand) {
    if (now >= nextPing_ && !pingOut_) Ping(now);
    return;
  }
  TradeStep(now);
  if (now >= nextStep_ && !pingOut_) {
    if (trade_ == Trade::Approaching) {
      if (const auto partner = PartnerTile()) WalkTowards(*partner);
    } else if (trade_ == Trade::Idle) {
      if (random_() % 5 == 0) {
        Say(ClientAttack{});
      } else {
        Wander();
      }
    }
    nextStep_ = now + kStepEvery;
  }
  if (now >= nextPing_ && !pingOut_) Ping(now);
  if (now >= nextTalk_) {
    Say(ClientTalk{"hola desde " + character_});
    nextTalk_ = now + kTalkEvery;
  }
}

// A random step that keeps the bot near where it first entered.
void Bot::Wander() {
  const uint8_t heading = static_cast<uint8_t>(1 + random_() % 4);
  if (home_ && Distance(StepFrom(self_.Position(), heading), *home_) > kLeash) return WalkTowards(*home_);
  Walk(heading);
}

// Straight at the target; after a refused step, a random one to get round what is in the way.
void Bot::WalkTowards(Tile target) {
  if (self_.Position() == target) return;
  Walk(lastStepRefused_ ? static_cast<uint8_t>(1 + random_() % 4) : HeadingTowards(self_.Position(), target));
}

// The step goes with a ping: its answer tells the step was taken (or refused, by the
// position sync that comes before it), so the bot always knows where the server has it.
void Bot::Walk(uint8_t heading) {
  lastStepRefused_ = false;
  Say(ClientWalk{heading});
  self_.StepSent(heading);
  Ping(Clock::now());
  pingAcksStep_ = true;
}

void Bot::Ping(Clock::time_point now) {
  Say(ClientPing{});
  pingOut_ = true;
  pingAcksStep_ = false;
  pingSentAt_ = now;
  nextPing_ = now + kPingEvery;
}

// With `reconnect` the server is expected back: the bot waits and logs in again.
void Bot::Lost(const std::string& cause, Clock::time_point now) {
  if (!options_.reconnect) return Leave(cause);
  ++figures_.connectionsLost[cause];
  figures_.lostSinceLastState = true;
  link_.Close();
  phase_ = Phase::Reconnecting;
  nextRetry_ = now + kRetryEvery;
}

void Bot::Leave(const std::string& cause) {
  if (phase_ == Phase::Playing) ++figures_.disconnects[cause];
  phase_ = Phase::Gone;
  link_.Close();
}

}  // namespace kal::bots
