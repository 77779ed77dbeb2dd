/*
 * Counts failed logins per lower-cased account and per address, each count restarting after
 * fifteen quiet minutes and capped at 30. The larger of the two counts sets the delay, and a
 * success clears only the account's count.
 */
#include "server/login_throttle.h"

#include <algorithm>

#include "core/text_encoding.h"

namespace kal::server {

namespace {
constexpr uint32_t kForgetAfterMs = 15 * 60 * 1000;
constexpr uint32_t kFirstDelayMs = 500;
constexpr uint32_t kMaxDelayMs = 16000;
constexpr size_t kMaxTracked = 10000;
}  // namespace

int LoginThrottle::Bump(std::unordered_map<std::string, Record>& table, const std::string& key,
                        uint32_t now) {
  if (table.size() > kMaxTracked) {
    std::erase_if(table, [now](const auto& e) { return now - e.second.Last > kForgetAfterMs; });
  }
  Record& r = table[key];
  if (r.Count > 0 && now - r.Last > kForgetAfterMs) r.Count = 0;
  r.Count = std::min(r.Count + 1, 30);
  r.Last = now;
  return r.Count;
}

uint32_t LoginThrottle::Failed(const std::string& account, const std::string& address, uint32_t now) {
  const int count = std::max(Bump(accounts_, LowerCase(account), now), Bump(addresses_, address, now));
  const int doublings = std::min(count - 1, 5);
  // The delay is 500 ms doubled for each earlier failure: the third failure waits 500 << 2 = 2000
  // ms, and from the sixth on it waits 500 << 5 = 16000 ms.
  return std::min(kFirstDelayMs << doublings, kMaxDelayMs);
}

void LoginThrottle::Succeeded(const std::string& account) { accounts_.erase(LowerCase(account)); }

}  // namespace kal::server
