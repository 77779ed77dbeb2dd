#pragma once
// The checks the account and character-creation windows make before anything is sent,
// in the order the player meets their refusals. Lengths count characters, not bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text_encoding.h"

namespace kal {

// Characters allowed in account names and passwords: backspace and printable ASCII
// except , " * / : < > ? \ |. Accented letters are refused.
inline bool IsAllowedChar(char32_t c) {
  if (c == 8) return true;
  if (c < 32 || c > 126) return false;
  return std::u32string_view(U",\"*/:<>?\\|").find(c) == std::u32string_view::npos;
}

// The first character of `text` that IsAllowedChar refuses, as UTF-8.
inline std::optional<std::string> FirstRefusedChar(std::string_view text) {
  for (char32_t c : Utf8ToCodePoints(text))
    if (!IsAllowedChar(c)) return CodePointsToUtf8(std::u32string_view(&c, 1));
  return std::nullopt;
}

struct NewAccountFields {
  std::string Name;      // txtName
  std::string Email;     // txtEmail
  std::string Password;  // txtPasswd(0)
  std::string Repeat;    // txtPasswd(1)
  std::string Pin;       // txtPin
};

// The refusal text of the first failing check, or nothing when the account may be created.
inline std::optional<std::string> NewAccountRefusal(const NewAccountFields& f) {
  auto within = [](std::string_view text, size_t most) {
    const size_t n = CharCount(text);
    return n >= 1 && n <= most;
  };
  if (!within(f.Name, 15)) return "Nombre nulo o supera los caracteres permitidos (15)";
  if (!within(f.Email, 30)) return "Email nulo o supera los caracteres permitidos (30)";
  if (!within(f.Password, 20)) return "Contrase\xC3\xB1" "a nula o supera los caracteres permitidos (20)";
  if (f.Repeat != f.Password) return "Las contrase\xC3\xB1" "a no coinciden.";
  if (!within(f.Pin, 30)) return "Pin nulo o supera los caracteres permitidos (30)";
  if (auto c = FirstRefusedChar(f.Password))
    return "Password inv\xC3\xA1lido. El caract\xC3\xA9r " + *c + " no est\xC3\xA1 permitido.";
  if (auto c = FirstRefusedChar(f.Name))
    return "Nombre inv\xC3\xA1lido. El caract\xC3\xA9r " + *c + " no est\xC3\xA1 permitido.";
  return std::nullopt;
}

// A caption's number as a Byte: 0 when it is not a whole number in 0..255.
inline uint8_t AttributeFromCaption(std::string_view caption) {
  while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
  while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
  if (caption.empty() || caption.size() > 3) return 0;
  int value = 0;
  for (char c : caption) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value <= 255 ? static_cast<uint8_t>(value) : 0;
}

// A race modifier as shown: "+2", "-1", "+0".
inline std::string ModifierText(int modifier) {
  return (modifier >= 0 ? "+" : "") + std::to_string(modifier);
}

inline std::string TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

struct NewCharacterFields {
  std::string Name;  // txtNombre
  int Race = 0;      // list position + 1, 0 when nothing is chosen
  int Gender = 0;
  int Class = 0;
  std::array<std::string, 5> AttributeCaptions;  // lblAtributos(1..5)
};

struct NewCharacter {
  std::string Name;  // trimmed
  uint8_t Race = 0, Gender = 0, Class = 0;
  std::array<uint8_t, 5> Attributes{};
};

// The character to create, or the refusal text of the first failing check.
struct NewCharacterCheck {
  std::optional<NewCharacter> character;
  std::string refusal;
};

inline NewCharacterCheck CheckNewCharacter(const NewCharacterFields& f) {
  auto refuse = [](std::string text) { return NewCharacterCheck{std::nullopt, std::move(text)}; };
  const size_t length = CharCount(f.Name);
  if (length <= 2) return refuse("\xC2\xA1\xC2\xA1" "El nombre debe de tener mas de 3 car\xC3\xA1" "cteres!!");
  if (length >= 12) return refuse("\xC2\xA1\xC2\xA1" "El nombre debe de tener menos de 12 caracteres!!");
  if (std::count(f.Name.begin(), f.Name.end(), ' ') >= 2)
    return refuse("Nick inv\xC3\xA1lido. El nombre no puede tener mas de un espacio.");
  NewCharacter c;
  c.Name = TrimSpaces(f.Name);
  auto inRange = [](int value, int most) { return value >= 1 && value <= most; };
  if (!inRange(f.Race, 5)) return refuse("Seleccione la raza del personaje.");
  if (!inRange(f.Gender, 2)) return refuse("Seleccione el sexo del personaje.");
  if (!inRange(f.Class, 11)) return refuse("Seleccione la clase del personaje.");
  for (size_t i = 0; i < c.Attributes.size(); ++i) {
    c.Attributes[i] = AttributeFromCaption(f.AttributeCaptions[i]);
    if (c.Attributes[i] == 0) return refuse("Los atributos del personaje son invalidos.");
  }
  if (CharCount(c.Name) > 30) return refuse("El nombre debe tener menos de 30 letras.");
  c.Race = static_cast<uint8_t>(f.Race);
  c.Gender = static_cast<uint8_t>(f.Gender);
  c.Class = static_cast<uint8_t>(f.Class);
  return {c, {}};
}

}  // namespace kal
