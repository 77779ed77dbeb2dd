// kalvoria-bots: logs N scripted characters into the demo server and has them walk, talk
// and attack for a given time, then reports the load: messages per second, round-trip
// times, refusals and disconnects.
#include <poll.h>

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
    if (firstInWorld && now - *firstInWorld >= playFor) break;
    if (!firstInWorld && now - begin >= playFor + std::chrono::seconds(60)) break;  // nobody got in
    WaitForTraffic(bots, 5);
  }
  if (firstInWorld) figures.playSeconds = std::chrono::duration<double>(Clock::now() - *firstInWorld).count();
  std::cout << FormatLoadReport(figures);
  return figures.entered == options.bots && figures.disconnects.empty() ? 0 : 2;
}
