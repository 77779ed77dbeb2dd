/*
 * Each writer fills one client message struct from its arguments and hands it to SendMessage from
 * net/outgoing.h. The writers keep no state and check nothing, so an empty name or password is
 * passed on as given.
 */
#include "protocol/account_writers.h"

#include <string>

#include "net/outgoing.h"
#include "protocol/messages/client_account.h"

namespace kal {

void WriteCreateAccount(std::string_view name, std::string_view password, std::string_view pin,
                        std::string_view email) {
  ClientCreateAccount m;
  m.Name = name;
  m.Password = password;
  m.Pin = pin;
  m.Email = email;
  SendMessage(m);
}

void WriteLoginAccount(std::string_view name, std::string_view password) {
  ClientLoginAccount m;
  m.Name = name;
  m.Password = password;
  SendMessage(m);
}

void WriteLoginChar(std::string_view name, std::string_view password, std::string_view characterName) {
  ClientLoginChar m;
  m.Name = name;
  m.Password = password;
  m.CharacterName = characterName;
  SendMessage(m);
}

void WriteCreateChar(std::string_view name, std::string_view password, std::string_view characterName,
                     uint8_t charClass, uint8_t race, uint8_t gender) {
  ClientCreateChar m;
  m.Name = name;
  m.Password = password;
  m.CharacterName = characterName;
  m.Class = charClass;
  m.Race = race;
  m.Gender = gender;
  SendMessage(m);
}

// The slot is passed unchanged; the 1..8 range named in the header is not checked here.
void WriteRemoveChar(std::string_view name, std::string_view password, uint8_t slot) {
  ClientRemoveChar m;
  m.Name = name;
  m.Password = password;
  m.Slot = slot;
  SendMessage(m);
}

void WriteRecoverAccount(std::string_view name, std::string_view pin, std::string_view email) {
  ClientRecoverAccount m;
  m.Name = name;
  m.Pin = pin;
  m.Email = email;
  SendMessage(m);
}

// Arguments arrive as name, PIN, email, current password, new password, and each goes into the
// field of the same name, so callers must keep that order.
void WriteChangePasswdAccount(std::string_view name, std::string_view pin, std::string_view email,
                              std::string_view password, std::string_view newPassword) {
  ClientChangePasswdAccount m;
  m.Name = name;
  m.Pin = pin;
  m.Email = email;
  m.Password = password;
  m.NewPassword = newPassword;
  SendMessage(m);
}

// The empty braces value-initialise the message; nothing from the caller goes into it.
void WriteDiceRoll() { SendMessage(ClientDiceRoll{}); }

void WritePasswordChange(std::string_view current, std::string_view newPassword) {
  // Aggregate initialisation fills members in declaration order, so the current password lands in
  // the struct's first member and the new one in the second; reordering those members would swap
  // them.
  SendMessage(ClientPasswordChange{std::string(current), std::string(newPassword)});
}

// Same order rule as WritePasswordChange: the current PIN first, the new PIN second.
void WritePinChange(std::string_view current, std::string_view newPin) {
  SendMessage(ClientPinChange{std::string(current), std::string(newPin)});
}

}  // namespace kal
