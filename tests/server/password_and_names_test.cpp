/*
 * Tests three server guards apart from any connection: hashing and checking secrets, the
 * validators for account names, character names, emails and secrets, and the login throttle that
 * delays repeated failures.
 */
#include <gtest/gtest.h>

#include "server/login_throttle.h"
#include "server/name_rules.h"
#include "server/password_hash.h"

namespace kal::server {
namespace {

TEST(PasswordHash, VerifiesOnlyTheRightSecretAndRefusesMalformedDigests) {
  const std::string stored = HashSecret("clave secreta", 1000);
  // The stored digest must not contain the secret in plain text.
  EXPECT_EQ(stored.find("clave"), std::string::npos);
  EXPECT_TRUE(VerifySecret("clave secreta", stored));
  EXPECT_FALSE(VerifySecret("clave secreta ", stored));
  EXPECT_FALSE(VerifySecret("", stored));
  // Hashing the same secret twice gives two different strings, and both still verify.
  EXPECT_NE(HashSecret("clave secreta", 1000), stored) << "each digest has its own salt";
  for (const char* bad : {"", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$x$00$00", "md5$1000$00$00",
                          "pbkdf2-sha256$1000$0g$00", "pbkdf2-sha256$1000$00$", "pbkdf2-sha256$99999999$00$00"}) {
    // Each malformed stored string must simply fail to verify.
    EXPECT_FALSE(VerifySecret("clave", bad)) << bad;
  }
}

TEST(NameRules, AcceptAndRefuse) {
  struct Case { const char* name; bool account, character; };
  const Case cases[] = {
      {"Ana", true, true},
      {"Pepe123", true, false},
      {"Juan Pérez", false, true},
      {"Ñandú", true, true},
      {"ab", false, false},
      {"Juan  Pérez", false, false},
      {" Juan", false, false},
      {"Juan<GM>", false, false},
      {"Robert'); DROP TABLE accounts;--", false, false},
      {"abcdefghijklmnopqrstu", false, false},
  };
  for (const Case& c : cases) {
    // Every name goes through both validators. Pepe123 and Juan Pérez show that the two rules
    // differ: digits pass for accounts but not for characters, and a single space passes for
    // characters but not for accounts.
    EXPECT_EQ(ValidAccountName(c.name), c.account) << c.name;
    EXPECT_EQ(ValidCharacterName(c.name), c.character) << c.name;
  }
  EXPECT_TRUE(ValidEmail("ana@correo.com"));
  for (const char* bad : {"ana", "@correo.com", "ana@correo", "ana@@correo.com", "ana @correo.com", "ana@.com"}) {
    EXPECT_FALSE(ValidEmail(bad)) << bad;
  }
  EXPECT_FALSE(ValidSecret("abc"));
  EXPECT_FALSE(ValidSecret("abc\tdef"));
  EXPECT_TRUE(ValidSecret("abcd"));
}

TEST(LoginThrottle, DelaysGrowPerAccountAndPerAddressAndSuccessClearsTheAccount) {
  LoginThrottle t;
  const uint32_t first = t.Failed("ana", "10.0.0.1", 0);
  // The third argument is the current time. The uppercase name and the new address still count
  // against the same account.
  const uint32_t second = t.Failed("ANA", "10.0.0.2", 10);
  EXPECT_GT(first, 0u);
  EXPECT_GT(second, first) << "the same account, whatever its case";
  EXPECT_GT(t.Failed("otra", "10.0.0.2", 20), first) << "the same address";
  t.Succeeded("ana");
  // After Succeeded, a failure from an address not seen before gets the first delay again.
  EXPECT_EQ(t.Failed("ana", "10.0.0.9", 30), first);
  uint32_t last = 0;
  for (int i = 0; i < 40; ++i) last = t.Failed("ana", "10.0.0.9", 40);
  // Forty failures at one instant still stay within 16000.
  EXPECT_LE(last, 16000u);
  // An advance of 16 * 60 * 1000 past the burst brings the delay back to the first.
  EXPECT_EQ(t.Failed("ana", "10.0.0.9", 40 + 16 * 60 * 1000), first) << "old failures are forgotten";
}

}  // namespace
}  // namespace kal::server
