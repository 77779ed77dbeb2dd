#pragma once
// The command line of kalvoria-server.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kal::server {

struct ServerOptions {
  std::filesystem::path DataFolder = ".";
  std::filesystem::path Database;  // empty: the default under the user's data folder
  std::string Listen = "127.0.0.1";
  uint16_t Port = 7666;
  int HashIterations = 0;  // 0: the default
  uint8_t ClanFoundingLevel = 45;  // the demo may lower it
  bool Help = false;
  // --grant NAME LEVEL: gives a stored character a staff rank (0 takes it away) and exits.
  struct Grant {
    std::string Name;
    uint8_t Level = 0;
  };
  std::optional<Grant> GrantRank;
};

// Nothing, with `error` set, when the arguments are not understood.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();
// $XDG_DATA_HOME/kalvoria/server.db, or ~/.local/share/kalvoria/server.db.
std::filesystem::path DefaultDatabasePath();

}  // namespace kal::server
