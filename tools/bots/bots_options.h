#pragma once
// The command line of kalvoria-bots.
#include <cstdint>
#include <string>
#include <vector>

namespace kal::bots {

struct BotsOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 7666;
  int bots = 10;
  int seconds = 60;
  std::string prefix = "bot";  // accounts <prefix>1..N; characters named from it in letters
  bool reconnect = false;      // the server may be restarted: lost bots log in again
  std::string stateFile;       // where the bots' last acknowledged states are written
  std::string record;          // folder that keeps every bot's messages, when given
  bool stand = false;          // in the world they only ping: a still crowd where they entered
  bool help = false;
  std::string error;  // what is wrong with the command line, if anything
};

// `args` without the program name.
BotsOptions ParseBotsOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string BotsUsage();

}  // namespace kal::bots
