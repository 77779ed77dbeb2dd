// kalvoria-bots: logs N scripted characters into the demo server and has them walk, talk,
// attack and trade for a given time, then reports the load: messages per second,
// round-trip times, trades, the goods of all of them, refusals and disconnects.
#include <poll.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/bots/bot.h"
#include "tools/bots/bots_options.h"
#include "tools/bots/load_figures.h"

namespace {

using namespace kal::bots;

// Waits up to `ms` for any bot's connection to have something to read or room to write.
void WaitForTraffic(const std::vector<std::unique_ptr<Bot>>& bots, int ms) {
  std::vector<pollfd> fds;
  for (const auto& bot : bots) {
    if (!bot->Link().IsOpen()) continue;
    const short events = static_cast<short>(POLLIN | (bot->Link().WantsToWrite() ? POLLOUT : 0));
    fds.push_back({bot->Link().Fd(), events, 0});
  }
  if (fds.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  ::poll(fds.data(), fds.size(), ms);
}

// Every bot's last acknowledged state, one line each, replacing the file whole.
bool WriteStates(const std::vector<std::unique_ptr<Bot>>& bots, const std::string& file) {
  const std::string temporary = file + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& bot : bots) out << bot->StateLine() << "\n";
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), file.c_str()) == 0;
}

void ReportStates(const std::vector<std::unique_ptr<Bot>>& bots, const std::string& file) {
  if (file.empty()) return;
  if (WriteStates(bots, file)) {
    std::cout << "estado escrito: " << bots.size() << " personajes" << std::endl;
  } else {
    std::cerr << "kalvoria-bots: no se pudo escribir " << file << "\n";
  }
}

bool AnyPlaying(const std::vector<std::unique_ptr<Bot>>& bots) {
  for (const auto& bot : bots)
    if (bot->Playing()) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const BotsOptions options = ParseBotsOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.help) {
    std::cout << BotsUsage();
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << options.error << "\nkalvoria-bots --help muestra el uso.\n";
    return 1;
  }
  LoadFigures figures;
  figures.bots = options.bots;
  std::vector<std::unique_ptr<Bot>> bots;
  for (int i = 1; i <= options.bots; ++i) bots.push_back(std::make_unique<Bot>(i, options, figures));

  // The bots arrive one after another, a new one every 50 ms, as players would.
  const auto begin = Clock::now();
  size_t started = 0;
  std::optional<Clock::time_point> firstInWorld;
  const auto playFor = std::chrono::seconds(options.seconds);
  for (;;) {
    const auto now = Clock::now();
    while (started < bots.size() && now - begin >= std::chrono::milliseconds(50) * started) bots[started++]->Start(now);
    for (auto& bot : bots) bot->Step(now);
    if (!firstInWorld && figures.entered > 0) firstInWorld = now;
    // The server went away: once every bot is out, their last states are kept for the
    // comparison with what the server saved.
    if (figures.lostSinceLastState && !AnyPlaying(bots)) {
      figures.lostSinceLastState = false;
      ReportStates(bots, options.stateFile);
    }
    if (firstInWorld && now - *firstInWorld >= playFor) break;
    if (!firstInWorld && now - begin >= playFor + std::chrono::seconds(60)) break;  // nobody got in
    WaitForTraffic(bots, 5);
  }
  if (firstInWorld) figures.playSeconds = std::chrono::duration<double>(Clock::now() - *firstInWorld).count();
  bool allPlaying = true;
  for (auto& bot : bots) {
    allPlaying = allPlaying && bot->Playing();
    bot->Stop();
    if (!bot->AtFirstEntry()) continue;
    figures.goodsAtEntry.Add(*bot->AtFirstEntry());
    figures.goodsAtEnd.Add(bot->Self());
  }
  ReportStates(bots, options.stateFile);
  std::cout << FormatLoadReport(figures);
  const bool kept = figures.goodsAtEntry == figures.goodsAtEnd;
  return figures.entered == options.bots && allPlaying && figures.disconnects.empty() && kept ? 0 : 2;
}
