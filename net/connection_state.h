#pragma once
// State of the connection to the game server: reset when a connection opens and when it ends.
#include <array>
#include <cstdint>

namespace kal {

// The account operation for which the next connection is opened.
enum LoginModes : int16_t {
  kLoginCreateAccount = 10,
  kLoginAccount = 20,
  kLoginCharacter = 30,
  kLoginCreateCharacter = 40,
  kLoginRemoveCharacter = 50,
  kLoginRecoverAccount = 60,
  kLoginChangePassword = 70,
};

struct ConnectionState {
  int16_t LoginMode = 0;  // kept across connections until the next account operation
  bool Connected = false;  // from SetConnected until the connection ends
  uint8_t ServerEchoByte = 0;
  std::array<int32_t, 3> ServerEchoLongs{};
  // The game window's `Second` timer runs while this is set: from the socket's connect
  // event until the connection ends or fails.
  bool SecondTimerEnabled = false;
};

ConnectionState& Connection();

// Everything but LoginMode back to its initial value.
void ResetConnectionState();

}  // namespace kal
