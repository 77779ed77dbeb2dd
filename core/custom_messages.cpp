/*
 * Holds ten chat lines as UTF-8 in memory and converts them from and to Windows-1252 only at the
 * file boundary. Every stored line passes IsValidMessage, which trims spaces and then admits ASCII
 * from 31 up plus a fixed set of accented letters and inverted marks, at most 120 code points.
 * CustomMessages loads the table on first use and records that it was used.
 */
#include "core/custom_messages.h"

#include <string_view>

#include "core/atomic_file.h"
#include "core/paths.h"
#include "core/text_encoding.h"

namespace kal {
namespace {

constexpr const char* kMessagesFile = "/init/messages.txt";
constexpr size_t kMaxFileBytes = 64 * 1024;
bool created = false;

constexpr std::u32string_view kAcceptedAccents =
    U"\u00E1\u00C1\u00E4\u00C4\u00E2\u00C2\u00E0\u00C0\u00E9\u00C9\u00EB\u00CB\u00EA\u00CA\u00E8\u00C8"
    U"\u00ED\u00CD\u00EF\u00CF\u00EE\u00CE\u00EC\u00CC\u00F3\u00D3\u00F6\u00D6\u00F4\u00D4\u00F2\u00D2"
    U"\u00FA\u00DA\u00FC\u00DC\u00FB\u00DB\u00F9\u00D9\u00F1\u00D1\u00A1\u00BF";

void Trim(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  // Only spaces are trimmed; a tab stays and then fails validation as a control character.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string clsCustomMessages::Message(int index) const {
  return index >= 0 && index < kCount ? messages_[static_cast<size_t>(index)] : std::string{};
}

bool clsCustomMessages::SetMessage(int index, std::string text) {
  if (index < 0 || index >= kCount) return true;
  if (!IsValidMessage(text)) return false;
  messages_[static_cast<size_t>(index)] = std::move(text);
  return true;
}

bool clsCustomMessages::IsValidMessage(std::string& text) {
  Trim(text);
  const std::u32string cps = Utf8ToCodePoints(text);
  for (char32_t c : cps) {
    // Code points 0..30 are rejected, those up to 126 pass, and anything above 126 must be one of
    // the accepted accents.
    if (c <= 30) return false;
    if (c <= 126) continue;
    if (kAcceptedAccents.find(c) == std::u32string_view::npos) return false;
  }
  // The limit counts code points, not bytes, so a two-byte accented letter counts once.
  return cps.size() <= kMaxChars;
}

void clsCustomMessages::Load() {
  messages_ = {};
  const auto bytes = ReadFileBytes(ResolvePath(kMessagesFile), kMaxFileBytes);
  if (!bytes) return;
  std::string_view rest = *bytes;
  for (int i = 0; i < kCount && !rest.empty(); ++i) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Lines past the tenth are ignored, and a last line without a newline is still read.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string text = Cp1252ToUtf8(line);
    // An invalid line loads as empty instead of failing the file, so the other lines keep their
    // slots.
    messages_[static_cast<size_t>(i)] = IsValidMessage(text) ? text : std::string{};
  }
}

bool clsCustomMessages::Save() const {
  std::string bytes;
  // Every slot is written, empty ones as a bare CRLF, so the file always holds ten lines.
  for (const std::string& m : messages_) bytes += Utf8ToCp1252(m) + "\r\n";
  return WriteFileAtomically(ResolvePath(kMessagesFile), bytes);
}

clsCustomMessages& CustomMessages() {
  static clsCustomMessages messages = [] {
    clsCustomMessages loaded;
    loaded.Load();
    return loaded;
  }();
  created = true;
  return messages;
}

bool CustomMessagesCreated() { return created; }

}  // namespace kal
