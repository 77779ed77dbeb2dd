#pragma once
// What a load run measured, and the report printed at its end.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/bots/bot_character.h"

namespace kal::bots {

struct LoadFigures {
  int bots = 0;
  int entered = 0;             // bots that reached the world
  double playSeconds = 0;      // from the first bot in the world to the end
  uint64_t messagesSent = 0;   // by the bots, in the world
  uint64_t messagesReceived = 0;
  std::vector<double> roundTripsMs;  // ping to its answer
  std::vector<double> entryMs;       // connect to the game's start
  std::map<std::string, int> refusals;     // the server's error windows, by text
  std::map<std::string, int> disconnects;  // connections lost in the world, by cause
  // With reconnection: connections lost in the world (by cause) and entries after one.
  std::map<std::string, int> connectionsLost;
  int reentries = 0;
  bool lostSinceLastState = false;  // a bot lost its connection since the state file was written
  int tradesDone = 0;               // counted once, by the asking side
  int tradesAbandoned = 0;          // gave up: partner out of reach or no answer
  // Gold and items of every bot when it first entered, and at the end.
  GoodsTotals goodsAtEntry, goodsAtEnd;
};

// The value below which `fraction` of the values lie (nearest rank); 0 for none.
double Percentile(std::vector<double> values, double fraction);

std::string FormatLoadReport(const LoadFigures& figures);

}  // namespace kal::bots
