#pragma once
// The account being worked on, filled by the account windows just before each operation,
// and SendLoginRequest, which queues the operation LoginMode names and sends it.
// Holds secrets: never log, print or trace a password or a PIN.
#include <cstdint>
#include <string>

namespace kal {

struct AccountData {
  std::string Name;
  std::string Email;
  std::string Pin;
  std::string Password;     // for a password change: the current one
  std::string NewPassword;  // only for a password change

  std::string CharacterName;     // the character to enter or to create
  uint8_t SelectedCharSlot = 0;  // 1..8 in the account's list, 0 when none
  uint8_t CharClass = 0, CharRace = 0, CharGender = 0;  // creation choices
};

AccountData& Account();

// Queues the account operation selected by Connection().LoginMode (nothing for an unknown
// mode), then flushes OutgoingQueue.
void SendLoginRequest();

// Queues the operation for `loginMode`; false when the mode names none.
bool WriteAccountOperation(int16_t loginMode, const AccountData& account);

}  // namespace kal
