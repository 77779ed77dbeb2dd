#pragma once
// Ten predefined chat lines, one per digit key, kept in "/init/messages.txt"
// (Windows-1252, CRLF, exactly ten lines written).
#include <array>
#include <cstdint>
#include <string>

namespace kal {

class clsCustomMessages {
 public:
  static constexpr int kCount = 10;
  static constexpr int kMaxChars = 120;
  static constexpr int32_t InvalidMessageErrCode = static_cast<int32_t>(0x8004007B);

  // Empty for an index outside 0..9.
  std::string Message(int index) const;
  // Stores the trimmed text; false (nothing stored) when the text is invalid. Other
  // indexes are ignored and count as stored.
  bool SetMessage(int index, std::string text);
  // Trims `text` (UTF-8) in place, then checks its characters and length.
  static bool IsValidMessage(std::string& text);

  void Load();
  bool Save() const;

 private:
  std::array<std::string, kCount> messages_;
};

// Loaded on first use.
clsCustomMessages& CustomMessages();
// True once CustomMessages() has been used, so that shutdown writes only then.
bool CustomMessagesCreated();

}  // namespace kal
