#pragma once
// Account messages: the operations of message 123 (the client's version, then the
// operation's name as text, then its fields), the dice roll and the in-game password and
// PIN changes. These carry secrets: never log or trace their contents.
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

inline constexpr uint8_t kAccountMessageId = 123;
inline constexpr uint8_t kClientVersionMajor = 0;
inline constexpr uint8_t kClientVersionMinor = 5;
inline constexpr uint8_t kClientVersionRevision = 6;

// What precedes every operation's fields; a reader peeks it to learn which operation follows.
struct AccountOperationHeader {
  static constexpr uint8_t kId = kAccountMessageId;
  uint8_t Major = kClientVersionMajor;
  uint8_t Minor = kClientVersionMinor;
  uint8_t Revision = kClientVersionRevision;
  std::string Operation;
  template <class V>
  void Visit(V& v) { v(Major); v(Minor); v(Revision); v(Operation); }
};

// An operation: its header carries its own name, then `Fields` visits the rest.
template <class Fields>
struct AccountOperation : Fields {
  static constexpr uint8_t kId = kAccountMessageId;
  AccountOperationHeader Header{.Operation = std::string(Fields::kOperation)};
  template <class V>
  void Visit(V& v) {
    Header.Visit(v);
    Fields::VisitFields(v);
  }
};

struct CreateAccountFields {
  static constexpr std::string_view kOperation = "Create$Account";
  std::string Name, Password, Pin, Email;
  template <class V>
  void VisitFields(V& v) { v(Name); v(Password); v(Pin); v(Email); }
};

struct LoginAccountFields {
  static constexpr std::string_view kOperation = "Login$Account";
  std::string Name, Password;
  template <class V>
  void VisitFields(V& v) { v(Name); v(Password); }
};

struct LoginCharFields {
  static constexpr std::string_view kOperation = "LoginChar$Account";
  std::string Name, Password, CharacterName;
  template <class V>
  void VisitFields(V& v) { v(Name); v(Password); v(CharacterName); }
};

struct CreateCharFields {
  static constexpr std::string_view kOperation = "CreateChar$Account";
  std::string Name, Password, CharacterName;
  uint8_t Class{}, Race{}, Gender{};
  template <class V>
  void VisitFields(V& v) { v(Name); v(Password); v(CharacterName); v(Class); v(Race); v(Gender); }
};

struct RemoveCharFields {
  static constexpr std::string_view kOperation = "RemoveChar$Account";
  std::string Name, Password;
  uint8_t Slot{};  // position 1..8 in the account's list
  template <class V>
  void VisitFields(V& v) { v(Name); v(Password); v(Slot); }
};

struct RecoverAccountFields {
  static constexpr std::string_view kOperation = "Recover$Account";
  std::string Name, Pin, Email;
  template <class V>
  void VisitFields(V& v) { v(Name); v(Pin); v(Email); }
};

struct ChangePasswdAccountFields {
  static constexpr std::string_view kOperation = "ChangePasswd$Account";
  std::string Name, Pin, Email, Password, NewPassword;
  template <class V>
  void VisitFields(V& v) { v(Name); v(Pin); v(Email); v(Password); v(NewPassword); }
};

using ClientCreateAccount = AccountOperation<CreateAccountFields>;
using ClientLoginAccount = AccountOperation<LoginAccountFields>;
using ClientLoginChar = AccountOperation<LoginCharFields>;
using ClientCreateChar = AccountOperation<CreateCharFields>;
using ClientRemoveChar = AccountOperation<RemoveCharFields>;
using ClientRecoverAccount = AccountOperation<RecoverAccountFields>;
using ClientChangePasswdAccount = AccountOperation<ChangePasswdAccountFields>;

using ClientDiceRoll = NoFieldMessage<14>;

struct ClientPasswordChange {
  static constexpr uint8_t kId = 130;
  std::string Current, New;
  template <class V>
  void Visit(V& v) { v(Current); v(New); }
};

struct ClientPinChange {
  static constexpr uint8_t kId = 131;
  std::string Current, New;
  template <class V>
  void Visit(V& v) { v(Current); v(New); }
};

}  // namespace kal
