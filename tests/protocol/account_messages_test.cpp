/*
 * Checks the bytes the account writers put on the outgoing queue, captured through test::Captured.
 * SendLoginRequest picks one operation by Connection().LoginMode and fills it from the global
 * Account() record, while the other writers take their fields as arguments. The fixture loads
 * Account() before each test and resets both Account() and Connection() afterwards, because the
 * writers read this shared state and later tests expect the defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/connection_state.h"
#include "protocol/account_data.h"
#include "protocol/account_writers.h"
#include "protocol/outgoing_capture.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

// 123, then the version 0.5.6 and the operation's name.
B Operation(std::string_view name) { return B{123, 0, 5, 6}.S(name); }

class AccountMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name, password and character name hold non-ASCII letters, so the cases show each of them
    // sent as one byte. The slot and the class, race and gender values reappear as the single
    // bytes at the end of the RemoveChar and CreateChar cases.
    Account() = AccountData{.Name = "Cuenta",
                            .Email = "a@b.c",
                            .Pin = "1234",
                            .Password = "contraseña",
                            .NewPassword = "nueva",
                            .CharacterName = "Señor",
                            .SelectedCharSlot = 8,
                            .CharClass = 3,
                            .CharRace = 5,
                            .CharGender = 2};
  }
  void TearDown() override {
    Account() = AccountData{};
    Connection() = ConnectionState{};
  }
};

TEST_F(AccountMessages, SendLoginRequestWritesTheOperationOfEachLoginMode) {
  const char* kPassword = "contrase\xF1" "a";
  // Modes 10 to 70 each choose one operation. Recover sends the PIN and email and no password, and
  // ChangePasswd sends them ahead of the old and new passwords. A mode with no operation (0, 15 or
  // a negative one) queues nothing.
  const struct {
    int16_t mode;
    Bytes expected;
  } cases[] = {
      {10, Operation("Create$Account").S("Cuenta").S(kPassword).S("1234").S("a@b.c")},
      {20, Operation("Login$Account").S("Cuenta").S(kPassword)},
      {30, Operation("LoginChar$Account").S("Cuenta").S(kPassword).S("Se\xF1or")},
      {40, Operation("CreateChar$Account").S("Cuenta").S(kPassword).S("Se\xF1or").U({3, 5, 2})},
      {50, Operation("RemoveChar$Account").S("Cuenta").S(kPassword).U({8})},
      {60, Operation("Recover$Account").S("Cuenta").S("1234").S("a@b.c")},
      {70, Operation("ChangePasswd$Account").S("Cuenta").S("1234").S("a@b.c").S(kPassword).S("nueva")},
      {0, Bytes{}},
      {15, Bytes{}},
      {-20, Bytes{}},
  };
  for (const auto& c : cases) {
    Connection().LoginMode = c.mode;
    EXPECT_EQ(Captured(SendLoginRequest), c.expected) << "LoginMode " << c.mode;
  }
}

TEST_F(AccountMessages, SendLoginRequestSendsAtOnce) {
  Connection().LoginMode = kLoginAccount;
  EXPECT_TRUE(test::Flushed(SendLoginRequest));
}

// An empty field is sent as a zero count with no bytes after it, which is what I(0) writes.
TEST_F(AccountMessages, EmptyFieldsTravelAsEmptyStrings) {
  EXPECT_EQ(Captured([] { WriteLoginAccount("", ""); }),
            Bytes(Operation("Login$Account").I(0).I(0)));
}

// These writers send no operation header. The dice roll is a lone byte, and the password and PIN
// changes take their strings from the arguments, not from Account().
TEST_F(AccountMessages, OtherAccountMessages) {
  EXPECT_EQ(Captured(WriteDiceRoll), Bytes{14});
  EXPECT_EQ(Captured([] { WritePasswordChange("vieja", "ñ"); }), Bytes(B{130}.S("vieja").S("\xF1")));
  EXPECT_EQ(Captured([] { WritePinChange("1", "22"); }), Bytes(B{131}.S("1").S("22")));
}

}  // namespace
}  // namespace kal
