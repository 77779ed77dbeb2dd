#include "tools/bots/bot.h"

#include <stdexcept>

#include "net/messages/server_catalogue.h"
#include "net/wire.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"

namespace kal::bots {
namespace {

using std::chrono::milliseconds;

// A player's pace: a step every 300 ms (one in five an attack instead), a line every 5 s.
constexpr milliseconds kStepEvery{300};
constexpr milliseconds kTalkEvery{5000};
constexpr milliseconds kPingEvery{1000};

double MsSince(Clock::time_point from, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - from).count();
}

template <class M>
bool Is(const std::vector<uint8_t>& message) {
  return !message.empty() && message[0] == M::kId;
}

template <class M>
M Decode(const std::vector<uint8_t>& message) {
  WireReader r(message.data(), message.size());
  return DecodeMessage<M>(r);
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
      character_(BotCharacterName(options.prefix, number)) {}

template <class M>
void Bot::Say(M message) {
  link_.Send(EncodeMessage(std::move(message)));
  if (phase_ == Phase::Playing) ++figures_.messagesSent;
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
    case Phase::Gone:
      return;
  }
}

void Bot::Step(Clock::time_point now) {
  if (phase_ == Phase::Gone) return;
  std::string error;
  const bool open = link_.Pump(error);
  try {
    while (auto message = link_.NextMessage()) Handle(*message, now);
  } catch (const std::exception& e) {
    return Leave(std::string("flujo ilegible: ") + e.what());
  }
  if (!open && phase_ != Phase::Gone) {
    // Outside the world a refused operation closes the connection; the refusal said why.
    if (phase_ == Phase::Playing) return Leave(error);
    return;
  }
  if (phase_ == Phase::Playing) Act(now);
}

void Bot::Handle(const std::vector<uint8_t>& message, Clock::time_point now) {
  if (phase_ == Phase::Playing) ++figures_.messagesReceived;
  if (Is<MsgGameStart>(message) && phase_ != Phase::Playing) {
    phase_ = Phase::Playing;
    ++figures_.entered;
    figures_.entryMs.push_back(MsSince(startedAt_, now));
    nextStep_ = nextPing_ = now;
    nextTalk_ = now + milliseconds(random_() % kTalkEvery.count());
  } else if (Is<MsgAccountCharacters>(message) && phase_ == Phase::CreatingAccount) {
    Reconnect(Phase::CreatingCharacter);
  } else if (Is<MsgErrorWindow>(message)) {
    Refused(Decode<MsgErrorWindow>(message).Text);
  } else if (Is<MsgPingReply>(message) && pingOut_) {
    pingOut_ = false;
    figures_.roundTripsMs.push_back(MsSince(pingSentAt_, now));
  }
}

// An account that exists is a later run: its character logs in (or is created, when an
// earlier run stopped before it). Any other refusal is counted.
void Bot::Refused(const std::string& text) {
  switch (phase_) {
    case Phase::CreatingAccount: return Reconnect(Phase::LoggingIn);
    case Phase::LoggingIn: return Reconnect(Phase::CreatingCharacter);
    case Phase::CreatingCharacter: ++figures_.refusals[text]; return Leave("no pudo entrar: " + text);
    case Phase::Playing: ++figures_.refusals[text]; return;
    case Phase::Gone: return;
  }
}

void Bot::Act(Clock::time_point now) {
  if (now >= nextPing_ && !pingOut_) {
    Say(ClientPing{});
    pingOut_ = true;
    pingSentAt_ = now;
    nextPing_ = now + kPingEvery;
  }
  if (now >= nextStep_) {
    if (random_() % 5 == 0) {
      Say(ClientAttack{});
    } else {
      Say(ClientWalk{static_cast<uint8_t>(1 + random_() % 4)});
    }
    nextStep_ = now + kStepEvery;
  }
  if (now >= nextTalk_) {
    Say(ClientTalk{"hola desde " + character_});
    nextTalk_ = now + kTalkEvery;
  }
}

void Bot::Leave(const std::string& cause) {
  if (phase_ == Phase::Playing) ++figures_.disconnects[cause];
  phase_ = Phase::Gone;
  link_.Close();
}

}  // namespace kal::bots
