#pragma once
// The 29 bindable game actions and their keys (Windows virtual-key codes), kept in
// "\init\BindKeys.bin" as 29 little-endian 16-bit codes.
#include <array>
#include <cstdint>
#include <string>

namespace kal {

enum KeyAction : int {
  kKeyWalkNorth = 1, kKeyWalkSouth = 2, kKeyWalkWest = 3, kKeyWalkEast = 4,
  kKeyMusic = 5, kKeySounds = 6, kKeyEffects = 7, kKeyRefreshPosition = 8,
  kKeyNames = 9, kKeyPickUp = 10, kKeyEquip = 11, kKeyTame = 12, kKeySteal = 13,
  kKeyUnused14 = 14, kKeyStatus = 15, kKeyHide = 16, kKeyDrop = 17, kKeyUse = 18,
  kKeyAttack = 19, kKeyTalk = 20, kKeyClanTalk = 21, kKeyScreenshot = 22,
  kKeyUnused23 = 23, kKeyMeditate = 24, kKeyMessage115 = 25, kKeyWorkMacro = 26,
  kKeyQuit = 27, kKeyCombatMode = 28, kKeyMessage12 = 29,
};

class clsCustomKeys {
 public:
  static constexpr int kCount = 29;
  static constexpr size_t kFileBytes = 2 * kCount;

  clsCustomKeys() { LoadDefaults(); }

  static std::string ReadableName(int keyCode);
  int BindedKey(int index) const;
  // Refused (false) for an index outside 1..29, a key without a name or a key in use.
  bool SetBindedKey(int index, int newVal);
  bool KeyAssigned(int keyCode) const;
  static constexpr int Count() { return kCount; }
  void LoadDefaults();
  // Defaults first, then the file's codes. False when a code has no name (the table
  // then holds the defaults); a missing or short file reads as far as it goes.
  bool LoadCustomKeys();
  bool SaveCustomKeys() const;

  // Reads the file; an invalid one is replaced by the defaults, saved at once.
  void LoadOrRepair();

 private:
  std::array<int16_t, kCount + 1> keys_{};
};

// The client's one table, loaded on first use.
clsCustomKeys& CustomKeys();

}  // namespace kal
