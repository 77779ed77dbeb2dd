#pragma once
// A second player beside the client under test: his own connection to the demo server,
// logged in to a stored character, saying client messages from the same declarations.
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "net/messages/server_session.h"
#include "protocol/messages/client_account.h"
#include "server/loopback_client.h"

namespace kal::test {

class SecondPlayer {
 public:
  explicit SecondPlayer(uint16_t port) : client_(port) {}
  bool Enter(const std::string& account, const std::string& character, const std::string& password) {
    ClientLoginChar login;
    login.Name = account;
    login.Password = password;
    login.CharacterName = character;
    client_.Say(login);
    return client_.WaitFor<MsgGameStart>().has_value();
  }
  template <class M>
  void Say(M message) {
    client_.Say(std::move(message));
    // The server takes no more than 80 messages a second from one connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  LoopbackClient& Client() { return client_; }

 private:
  LoopbackClient client_;
};

}  // namespace kal::test
