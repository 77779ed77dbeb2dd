// The refusals of the new-account and character-creation windows, in their order.
#include <gtest/gtest.h>

#include "core/game_tables_fixed.h"
#include "core/views/account_checks.h"
#include "core/views/account_windows.h"
#include "support/window_views.h"

namespace kal {
namespace {

// A two-byte UTF-8 piece repeated n times gives 2n bytes but n characters, which the length cases
// rely on.
std::string Repeat(const char* piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Each check must return these refusal texts word for word. The length cases probe the bracketed
// limits at the limit and one past it.
const std::string kNameTooLong = "Nombre nulo o supera los caracteres permitidos (15)";
const std::string kEmailBad = "Email nulo o supera los caracteres permitidos (30)";
const std::string kPasswordBad = "Contrase\xC3\xB1" "a nula o supera los caracteres permitidos (20)";
const std::string kMismatch = "Las contrase\xC3\xB1" "a no coinciden.";
const std::string kPinBad = "Pin nulo o supera los caracteres permitidos (30)";

std::string PasswordChar(const std::string& c) {
  return "Password inv\xC3\xA1lido. El caract\xC3\xA9r " + c + " no est\xC3\xA1 permitido.";
}
std::string NameChar(const std::string& c) {
  return "Nombre inv\xC3\xA1lido. El caract\xC3\xA9r " + c + " no est\xC3\xA1 permitido.";
}

// Each case is a valid form with one or two fields changed. The expected value is the first
// refusal NewAccountRefusal returns, or nullopt when the form passes.
TEST(NewAccountChecks, RefusesInOrderAndCountsCharacters) {
  const NewAccountFields ok{"juan", "j@x.com", "clave", "clave", "1234"};
  struct Case {
    const char* what;
    NewAccountFields fields;
    std::optional<std::string> refusal;
  };
  // Copies ok and applies the change, so each case differs from a valid form only in what it sets.
  auto with = [&](auto change) {
    NewAccountFields f = ok;
    change(f);
    return f;
  };
  const std::string n15 = Repeat("a", 15), n16 = Repeat("a", 16);
  // Fifteen ñ are 30 bytes, yet they pass the 15 limit and fail on the character, so the name
  // length counts characters. The last cases fix the order: a mismatched repeat comes before the
  // pin, the pin before bad characters, and the password's characters before the name's. The
  // repeat comparison is case-sensitive.
  const Case cases[] = {
      {"all fine", ok, std::nullopt},
      {"15-char name", with([&](auto& f) { f.Name = n15; }), std::nullopt},
      {"15 accented chars count as 15", with([&](auto& f) { f.Name = Repeat("\xC3\xB1", 15); }), NameChar("\xC3\xB1")},
      {"16-char name", with([&](auto& f) { f.Name = n16; }), kNameTooLong},
      {"empty name", with([](auto& f) { f.Name.clear(); }), kNameTooLong},
      {"30-char email", with([](auto& f) { f.Email = Repeat("e", 30); }), std::nullopt},
      {"31-char email", with([](auto& f) { f.Email = Repeat("e", 31); }), kEmailBad},
      {"20-char password", with([](auto& f) { f.Password = f.Repeat = Repeat("p", 20); }), std::nullopt},
      {"21-char password", with([](auto& f) { f.Password = f.Repeat = Repeat("p", 21); }), kPasswordBad},
      {"empty password", with([](auto& f) { f.Password = f.Repeat = ""; }), kPasswordBad},
      {"repeat differs in case", with([](auto& f) { f.Repeat = "Clave"; }), kMismatch},
      {"30-char pin", with([](auto& f) { f.Pin = Repeat("1", 30); }), std::nullopt},
      {"31-char pin", with([](auto& f) { f.Pin = Repeat("1", 31); }), kPinBad},
      {"name with n tilde", with([](auto& f) { f.Name = "pe\xC3\xB1" "a"; }), NameChar("\xC3\xB1")},
      {"name with a acute", with([](auto& f) { f.Name = "m\xC3\xA1s"; }), NameChar("\xC3\xA1")},
      {"name with comma", with([](auto& f) { f.Name = "a,b"; }), NameChar(",")},
      {"name with space passes", with([](auto& f) { f.Name = "el rey"; }), std::nullopt},
      {"password with bar", with([](auto& f) { f.Password = f.Repeat = "a|b"; }), PasswordChar("|")},
      // Lengths come before characters; the password's characters before the name's.
      {"bad char and long pin", with([](auto& f) { f.Name = "a,b", f.Pin = Repeat("1", 31); }), kPinBad},
      {"bad name char and bad password char",
       with([](auto& f) { f.Name = "a<b", f.Password = f.Repeat = "c>d"; }), PasswordChar(">")},
      {"mismatch before pin", with([](auto& f) { f.Repeat = "x", f.Pin = ""; }), kMismatch},
  };
  // A failure names the case, since several cases share one refusal text.
  for (const Case& c : cases) EXPECT_EQ(NewAccountRefusal(c.fields), c.refusal) << c.what;
}

TEST(NewAccountChecks, AllowedCharacters) {
  // Scans code points 0 to 299. Only backspace (8) and printable ASCII 32 to 126 are allowed,
  // minus ten listed marks, so every code point from 127 up is refused.
  for (char32_t c = 0; c < 300; ++c) {
    const bool expected = c == 8 || (c >= 32 && c <= 126 && std::u32string_view(U",\"*/:<>?\\|").find(c) ==
                                                                  std::u32string_view::npos);
    EXPECT_EQ(IsAllowedChar(c), expected) << static_cast<int>(c);
  }
}

TEST(NewCharacterChecks, RefusesInOrder) {
  // The three numbers are race, gender and class, as the accepted case below shows.
  const NewCharacterFields ok{"Gandalf", 1, 1, 2, {"18", "18", "18", "18", "18"}};
  auto with = [&](auto change) {
    NewCharacterFields f = ok;
    change(f);
    return f;
  };
  struct Case {
    const char* what;
    NewCharacterFields fields;
    std::string refusal;  // empty: accepted
  };
  // Three characters pass and two fail, and eleven pass and twelve fail.
  const std::string kShort = "\xC2\xA1\xC2\xA1" "El nombre debe de tener mas de 3 car\xC3\xA1" "cteres!!";
  const std::string kLong = "\xC2\xA1\xC2\xA1" "El nombre debe de tener menos de 12 caracteres!!";
  // Spaces are counted before trimming: "Rey  " has two and is refused, while " Merlin" below has
  // one and is accepted.
  const std::string kSpaces = "Nick inv\xC3\xA1lido. El nombre no puede tener mas de un espacio.";
  // Race 6 lies beyond the list and gets the same refusal as race 0. An attribute of zero, one
  // past a byte, or not a number gets the attributes refusal. The last two cases fix the order:
  // name length, then race, then gender.
  const Case cases[] = {
      {"fine", ok, ""},
      {"3 chars", with([](auto& f) { f.Name = "Ana"; }), ""},
      {"2 chars", with([](auto& f) { f.Name = "An"; }), kShort},
      {"11 chars", with([](auto& f) { f.Name = "Abcdefghijk"; }), ""},
      {"12 chars", with([](auto& f) { f.Name = "Abcdefghijkl"; }), kLong},
      {"one inner space", with([](auto& f) { f.Name = "El Rey"; }), ""},
      {"two spaces apart", with([](auto& f) { f.Name = "A b c"; }), kSpaces},
      {"two trailing spaces", with([](auto& f) { f.Name = "Rey  "; }), kSpaces},
      {"no race", with([](auto& f) { f.Race = 0; }), "Seleccione la raza del personaje."},
      {"no gender though a class is chosen", with([](auto& f) { f.Gender = 0; }), "Seleccione el sexo del personaje."},
      {"no class", with([](auto& f) { f.Class = 0; }), "Seleccione la clase del personaje."},
      {"race beyond the list", with([](auto& f) { f.Race = 6; }), "Seleccione la raza del personaje."},
      {"zero attribute", with([](auto& f) { f.AttributeCaptions[4] = "0"; }), "Los atributos del personaje son invalidos."},
      {"attribute beyond a byte", with([](auto& f) { f.AttributeCaptions[0] = "300"; }), "Los atributos del personaje son invalidos."},
      {"attribute not a number", with([](auto& f) { f.AttributeCaptions[2] = "x"; }), "Los atributos del personaje son invalidos."},
      {"short name wins over missing race", with([](auto& f) { f.Name = "A", f.Race = 0; }), kShort},
      {"race before gender", with([](auto& f) { f.Race = 0, f.Gender = 0; }), "Seleccione la raza del personaje."},
  };
  for (const Case& c : cases) {
    const NewCharacterCheck check = CheckNewCharacter(c.fields);
    EXPECT_EQ(check.refusal, c.refusal) << c.what;
    // For each case, a character comes out exactly when the refusal is empty.
    EXPECT_EQ(check.character.has_value(), c.refusal.empty()) << c.what;
  }
}

TEST(NewCharacterChecks, AcceptedCharacterIsTrimmedWithItsChoices) {
  // The leading space is trimmed, the three choices are copied, and the attribute captions are
  // parsed into bytes.
  const NewCharacterCheck check = CheckNewCharacter({" Merlin", 3, 2, 11, {"10", "11", "12", "13", "14"}});
  ASSERT_TRUE(check.character);
  EXPECT_EQ(check.character->Name, "Merlin");
  EXPECT_EQ(check.character->Race, 3);
  EXPECT_EQ(check.character->Gender, 2);
  EXPECT_EQ(check.character->Class, 11);
  EXPECT_EQ(check.character->Attributes, (std::array<uint8_t, 5>{10, 11, 12, 13, 14}));
}

TEST(NewCharacterChecks, ModifierTextCarriesItsSign) {
  EXPECT_EQ(ModifierText(2), "+2");
  EXPECT_EQ(ModifierText(-1), "-1");
  // Zero also gets a plus sign.
  EXPECT_EQ(ModifierText(0), "+0");
}

TEST(HeadChoice, OpensOnlyForKnownRaceAndGenderAndStaysOnTheList) {
  test::AssumeEveryWindowHasAView();
  InitHeadTables();
  // Races 0, 6 and -1 and genders 0 and 3 each leave the window closed.
  for (auto [race, gender] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 3}, {-1, 2}}) {
    Forms().UnloadAll();
    EXPECT_FALSE(OpenHeadChoice(race, gender)) << race << "/" << gender;
    EXPECT_FALSE(Forms().IsVisible(FormId::FrmNewCara));
  }
  ASSERT_TRUE(OpenHeadChoice(3, 2));  // dark elf, female: ends with 275 twice
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmNewCara));
  HeadChoiceView& view = HeadChoiceWindow();
  EXPECT_EQ(ChosenHead(view), 270);
  // Stepping back from the first head leaves position at 1, so moves are held inside the list,
  // whose first entry is position 1.
  MoveHeadChoice(view, -1);
  EXPECT_EQ(view.position, 1);
  std::vector<int16_t> seen;
  // Eight steps forward walk positions 2 to 6 and then stay at 6. The last two heads are both 275,
  // so 275 is seen five times.
  for (int i = 0; i < 8; ++i) {
    MoveHeadChoice(view, +1);
    seen.push_back(ChosenHead(view));
  }
  EXPECT_EQ(seen, (std::vector<int16_t>{271, 272, 274, 275, 275, 275, 275, 275}));
  EXPECT_EQ(view.position, 6);
  Forms().UnloadAll();
}

}  // namespace
}  // namespace kal
