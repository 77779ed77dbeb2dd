/*
 * Encodes and decodes counted strings in two forms. The ASCII form is one Windows-1252 byte per
 * character. The Unicode form is little-endian UTF-16. Both write an int16 count through
 * AppendCounted, which refuses a count above kMaxCountedChars before appending anything. The count
 * is characters for ASCII and UTF-16 units for Unicode. Decoding first asks CountedStringSpan for
 * the whole span: zero means the string is incomplete and raises NotEnoughData. The Decode
 * functions return the bytes used, so the caller can advance.
 */
#include "net/wire_primitives.h"

#include "core/text_encoding.h"

namespace kal::wire {
namespace {

constexpr size_t kPrefixSize = Primitive<int16_t>::kSize;

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (char32_t cp : Utf8ToCodePoints(utf8)) {
    // A code point above the Basic Multilingual Plane becomes a surrogate pair. U+1F600 becomes
    // 0xF600 after the subtraction, giving high unit 0xD800 + 0x3D = 0xD83D and low unit 0xDC00 +
    // 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

void AppendCounted(size_t count, const uint8_t* chars, size_t size, std::vector<uint8_t>& out) {
  // The check comes before reserve and insert, so a refused string leaves out unchanged.
  if (count > kMaxCountedChars) throw std::overflow_error("Desbordamiento");
  out.reserve(out.size() + kPrefixSize + size);
  Append(static_cast<int16_t>(count), out);
  out.insert(out.end(), chars, chars + size);
}

// The character count of the counted string at the front, once all of it is there.
size_t CountedChars(const uint8_t* bytes, size_t available, size_t unitSize) {
  const size_t span = CountedStringSpan(bytes, available, unitSize);
  if (span == 0) throw NotEnoughData();
  // The span includes the prefix: a Unicode span of 8 bytes with a 2-byte prefix gives (8 - 2) / 2
  // = 3 units.
  return (span - kPrefixSize) / unitSize;
}

}  // namespace

std::string EncodeASCIIChars(std::string_view utf8) { return Utf8ToCp1252(utf8); }

std::string DecodeASCIIChars(const uint8_t* bytes, size_t count) {
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

std::vector<uint8_t> EncodeUnicodeChars(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  std::vector<uint8_t> bytes(2 * units.size());
  for (size_t i = 0; i < units.size(); ++i) StoreLittle<uint16_t>(units[i], bytes.data() + 2 * i);
  return bytes;
}

std::string DecodeUnicodeChars(const uint8_t* bytes, size_t units) {
  std::u32string text;
  for (size_t i = 0; i < units; ++i) {
    char32_t cp = LoadLittle<uint16_t>(bytes + 2 * i);
    // A high surrogate joins the next unit only when one follows and it is a low surrogate. D83D
    // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; an unpaired unit is kept as is.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units) {
      const char32_t low = LoadLittle<uint16_t>(bytes + 2 * i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    text += cp;
  }
  return CodePointsToUtf8(text);
}

void AppendASCIIString(std::string_view utf8, std::vector<uint8_t>& out) {
  const std::string chars = EncodeASCIIChars(utf8);
  AppendCounted(chars.size(), reinterpret_cast<const uint8_t*>(chars.data()), chars.size(), out);
}

void AppendUnicodeString(std::string_view utf8, std::vector<uint8_t>& out) {
  const std::vector<uint8_t> chars = EncodeUnicodeChars(utf8);
  // The prefix counts UTF-16 units, half the byte length, so a pair counts as two.
  AppendCounted(chars.size() / 2, chars.data(), chars.size(), out);
}

size_t DecodeASCIIString(const uint8_t* bytes, size_t available, std::string& text) {
  const size_t chars = CountedChars(bytes, available, 1);
  text = DecodeASCIIChars(bytes + kPrefixSize, chars);
  // The returned size is the prefix plus one byte per character, which is how far the reader
  // advances.
  return kPrefixSize + chars;
}

size_t DecodeUnicodeString(const uint8_t* bytes, size_t available, std::string& text) {
  const size_t units = CountedChars(bytes, available, 2);
  text = DecodeUnicodeChars(bytes + kPrefixSize, units);
  return kPrefixSize + 2 * units;
}

}  // namespace kal::wire
