/*
 * Account state lives in one shared AccountData. Sending an account operation takes two steps:
 * WriteAccountOperation picks the writer for the login mode and queues its message from that
 * state, then SendLoginRequest flushes the outgoing queue.
 */
#include "protocol/account_data.h"

#include "net/connection_state.h"
#include "protocol/account_writers.h"
#include "net/connection_send.h"

namespace kal {

AccountData& Account() {
  // Constructed on the first call and shared by every later caller, so the account windows and
  // SendLoginRequest work on the same fields.
  static AccountData account;
  return account;
}

bool WriteAccountOperation(int16_t loginMode, const AccountData& a) {
  switch (loginMode) {
    case kLoginCreateAccount:
      WriteCreateAccount(a.Name, a.Password, a.Pin, a.Email);
      return true;
    case kLoginAccount:
      WriteLoginAccount(a.Name, a.Password);
      return true;
    case kLoginCharacter:
      WriteLoginChar(a.Name, a.Password, a.CharacterName);
      return true;
    case kLoginCreateCharacter:
      WriteCreateChar(a.Name, a.Password, a.CharacterName, a.CharClass, a.CharRace, a.CharGender);
      return true;
    case kLoginRemoveCharacter:
      WriteRemoveChar(a.Name, a.Password, a.SelectedCharSlot);
      return true;
    case kLoginRecoverAccount:
      // Recovery carries the PIN and email but no password.
      WriteRecoverAccount(a.Name, a.Pin, a.Email);
      return true;
    case kLoginChangePassword:
      WriteChangePasswdAccount(a.Name, a.Pin, a.Email, a.Password, a.NewPassword);
      return true;
    default:
      return false;
  }
}

void SendLoginRequest() {
  // The returned bool is not checked: for an unknown mode nothing is queued, yet the queue is
  // still flushed with whatever it already holds.
  WriteAccountOperation(Connection().LoginMode, Account());
  FlushOutgoingQueue();
}

}  // namespace kal
