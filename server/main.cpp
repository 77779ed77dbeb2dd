// kalvoria-server: the local demo game server.
#include <csignal>
#include <filesystem>
#include <iostream>

#include <atomic>
#include "server/account_store.h"
#include "server/game_server.h"
#include "server/password_hash.h"
#include "server/server_loop.h"
#include "server/server_options.h"

namespace {

// The only state the signal handler touches; the loop reads it between rounds.
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

}  // namespace

int main(int argc, char** argv) {
  using namespace kal::server;
  std::string error;
  const std::optional<ServerOptions> options =
      ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "kalvoria-server: " << error << "\n" << ServerUsage();
    // The exit status is 2 for a command line that cannot be parsed, 1 for a failure while
    // running, and 0 otherwise.
    return 2;
  }
  if (options->Help) {
    std::cout << ServerUsage();
    return 0;
  }
  try {
    std::error_code ec;
    // Passing an error code keeps a failure to create the folder from throwing here; the store is
    // opened regardless.
    if (options->Database.has_parent_path()) std::filesystem::create_directories(options->Database.parent_path(), ec);
    // An iteration count of 0 means the option was not given.
    AccountStore store(options->Database, options->HashIterations > 0 ? options->HashIterations : kDefaultHashIterations);
    // --grant only edits the stored character and exits before any map is loaded or socket opened.
    if (options->GrantRank) {
      const auto& grant = *options->GrantRank;
      if (!store.SetStaffRank(grant.Name, grant.Level)) {
        std::cerr << "kalvoria-server: no existe el personaje " << grant.Name << "\n";
        return 1;
      }
      std::cout << "kalvoria-server: " << grant.Name << " tiene rango " << int(grant.Level) << "\n";
      return 0;
    }
    std::vector<std::string> problems;
    WorldMaps maps = LoadWorldMaps(options->DataFolder, problems);
    for (const std::string& p : problems) std::cerr << "kalvoria-server: aviso: " << p << "\n";
    GameServer game(store, std::move(maps), ServerLimits{.ClanFoundingLevel = options->ClanFoundingLevel});
    ServerLoop loop(game, options->Listen, options->Port);
    // Handlers are installed only after the socket is bound, so a signal during start-up still
    // ends the process the default way.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Without this, a write to a closed socket could end the process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::cerr << "kalvoria-server: escuchando en " << options->Listen << ":" << loop.Port()
              << ", base de datos " << options->Database << "\n";
    loop.Run(g_stop);
    std::cerr << "kalvoria-server: deteniendo, guardando personajes\n";
    // Characters are saved before the connections close; CloseAll then still sends what is queued
    // and tells the game about each close.
    game.SaveAll();
    loop.CloseAll();
  } catch (const std::exception& e) {
    std::cerr << "kalvoria-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
