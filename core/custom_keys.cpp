/*
 * Keeps the action keys in slots 1..29, leaving slot 0 unused. The slots are filled from built-in
 * defaults and then from the bindings file, and written back as little-endian 16-bit codes. A code
 * counts as valid only when ReadableName gives it a name, and that check gates both loading and
 * rebinding. CustomKeys builds the single table on first call through LoadOrRepair.
 */
#include "core/custom_keys.h"

#include "core/atomic_file.h"
#include "core/little_endian.h"
#include "core/paths.h"

namespace kal {
namespace {

constexpr const char* kBindingsFile = "\\init\\BindKeys.bin";

// Default codes for actions 1..29 in order; LoadDefaults copies entry i - 1 into slot i.
constexpr std::array<int16_t, clsCustomKeys::kCount> kDefaults = {
    38, 40, 37, 39, 77, 83, 70, 76, 78, 65, 69, 68, 82, 106, 35,
    79, 84, 85, 17, 13, 46, 123, 116, 117, 118, 119, 115, 67, 116};

std::string NamedKey(int k) {
  switch (k) {
    case 106: return "* (teclado numerico)";
    case 107: return "+ (teclado numerico)";
    case 108: return "Enter (teclado num\xC3\xA9" "rico)";
    case 109: return "- (teclado numerico)";
    case 110: return ". (teclado numerico)";
    case 111: return "/ (teclado numerico)";
    case 16: return "Shift";
    case 17: return "Control";
    case 18: return "Alt";
    case 19: return "Pausa";
    case 20: return "Blq Mayus";
    case 27: return "Esc";
    case 33: return "Ret Pag";
    case 34: return "Av Pag";
    case 35: return "Fin";
    case 36: return "Inicio";
    case 37: return "Izquierda";
    case 38: return "Arriba";
    case 39: return "Derecha";
    case 40: return "Abajo";
    case 45: return "Insertar";
    case 144: return "Blq Num";
    case 145: return "Blq Despl";
    case 32: return "Barra Espaciadora";
    case 8: return "Borrar";
    case 13: return "Enter";
    case 46: return "Suprimir";
    default: return {};
  }
}

}  // namespace

std::string clsCustomKeys::ReadableName(int k) {
  // Worked ranges: 65 gives "A", 97 gives "1" with the keypad suffix, 112 gives "F1" and 127 gives
  // "F16"; anything else falls to the named table, whose empty result marks a code as unbindable.
  if (k >= 65 && k <= 90) return std::string(1, static_cast<char>(k));
  if (k >= 96 && k <= 105) return std::to_string(k - 96) + " (teclado num\xC3\xA9" "rico)";
  if (k >= 112 && k <= 127) return "F" + std::to_string(k - 111);
  return NamedKey(k);
}

int clsCustomKeys::BindedKey(int index) const {
  return index >= 1 && index <= kCount ? keys_[static_cast<size_t>(index)] : 0;
}

bool clsCustomKeys::SetBindedKey(int index, int newVal) {
  // A key already bound to any action, this one included, is refused, so rebinding never gives two
  // actions the same key.
  if (index < 1 || index > kCount || ReadableName(newVal).empty() || KeyAssigned(newVal)) return false;
  keys_[static_cast<size_t>(index)] = static_cast<int16_t>(newVal);
  return true;
}

bool clsCustomKeys::KeyAssigned(int keyCode) const {
  for (int i = 1; i <= kCount; ++i)
    if (keys_[static_cast<size_t>(i)] == keyCode) return true;
  return false;
}

void clsCustomKeys::LoadDefaults() {
  for (int i = 1; i <= kCount; ++i) keys_[static_cast<size_t>(i)] = kDefaults[static_cast<size_t>(i - 1)];
}

bool clsCustomKeys::LoadCustomKeys() {
  LoadDefaults();
  const auto bytes = ReadFileBytes(ResolvePath(kBindingsFile), kFileBytes);
  // A file that cannot be read leaves the defaults in place and still counts as success, so
  // nothing is rewritten.
  if (!bytes) return true;
  for (int i = 1; i <= kCount; ++i) {
    // Past the end of a short file the codes read as zero, which has no name.
    const size_t at = static_cast<size_t>(i - 1) * 2;
    int16_t code = 0;
    // Both bytes of a code must lie inside the file. For example, a 10-byte file supplies actions
    // 1..5; action 6 reads zero, which reverts the whole table to the defaults and returns false.
    if (at + 1 < bytes->size())
      code = static_cast<int16_t>(
          LoadLittle<uint16_t>(reinterpret_cast<const uint8_t*>(bytes->data()) + at));
    if (ReadableName(code).empty()) {
      LoadDefaults();
      return false;
    }
    keys_[static_cast<size_t>(i)] = code;
  }
  return true;
}

bool clsCustomKeys::SaveCustomKeys() const {
  std::string bytes;
  for (int i = 1; i <= kCount; ++i) {
    uint8_t code[2];
    StoreLittle(static_cast<uint16_t>(keys_[static_cast<size_t>(i)]), code);
    bytes.append(reinterpret_cast<const char*>(code), sizeof code);
  }
  return WriteFileAtomically(ResolvePath(kBindingsFile), bytes);
}

void clsCustomKeys::LoadOrRepair() {
  // A false load leaves the defaults in the table, and they are written out at once over the bad
  // file.
  if (!LoadCustomKeys()) SaveCustomKeys();
}

clsCustomKeys& CustomKeys() {
  static clsCustomKeys keys = [] {
    clsCustomKeys loaded;
    loaded.LoadOrRepair();
    return loaded;
  }();
  return keys;
}

}  // namespace kal
