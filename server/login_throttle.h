#pragma once
// Failed logins slow down the next answers, per account and per address: the answer to a
// failure waits longer the more failures came before it, and the waiting is a due time
// for the network loop, never a sleep.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kal::server {

class LoginThrottle {
 public:
  // Records a failure and returns how long its answer should wait, in milliseconds.
  uint32_t Failed(const std::string& account, const std::string& address, uint32_t now);
  void Succeeded(const std::string& account);

 private:
  struct Record {
    int Count = 0;
    uint32_t Last = 0;
  };
  int Bump(std::unordered_map<std::string, Record>& table, const std::string& key, uint32_t now);
  std::unordered_map<std::string, Record> accounts_, addresses_;
};

}  // namespace kal::server
