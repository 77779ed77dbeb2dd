/*
 * Converts between Windows-1252 bytes and UTF-8, and does case mapping and counting on UTF-8 text.
 * Every UTF-8 reader goes through NextCodePoint, which never fails. A byte that does not start a
 * complete sequence is read as a Windows-1252 character, so text mixing raw Windows-1252 bytes
 * with UTF-8 still decodes. Case mapping covers ASCII, the Latin-1 letters and four more letter
 * pairs.
 */
#include "core/text_encoding.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kal {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80..0x9F differ from Latin-1; every other byte is its own code point, and all 256 bytes
// map to distinct code points.
char32_t ByteToCodePoint(uint8_t b) {
  if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
  return b;
}

int CodePointToByte(char32_t cp) {
  // Works as the inverse of ByteToCodePoint: a direct mapping for ASCII and 0xA0..0xFF, a table
  // search for the rest, and -1 for anything the table lacks.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

bool IsUndefinedCp1252Position(char32_t cp) {
  return cp == 0x81 || cp == 0x8D || cp == 0x8F || cp == 0x90 || cp == 0x9D;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at `pos`; a malformed sequence yields its first byte read as
// Windows-1252, so no input is ever lost.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  const auto b0 = static_cast<uint8_t>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return ByteToCodePoint(b0);
  }
  // The last continuation byte would sit at pos + extra, so a sequence cut off by the end of the
  // text falls back to its single first byte.
  if (pos + extra >= s.size()) {
    ++pos;
    return ByteToCodePoint(b0);
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<uint8_t>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return ByteToCodePoint(b0);
    }
    // Each continuation byte adds six bits, so E2 82 AC gives (2 << 12) | (2 << 6) | 44 = 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

char32_t UpperCodePoint(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  // Latin-1 lower-case letters sit 32 above their capitals, so 0xE9 becomes 0xC9; 0xF7 is skipped
  // because it is not a letter.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  switch (cp) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return cp;
  }
}

char32_t LowerCodePoint(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  switch (cp) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return cp;
  }
}

template <class Map>
std::string MapCodePoints(std::string_view utf8, Map map) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) AppendUtf8(out, map(NextCodePoint(utf8, pos)));
  return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const int b = CodePointToByte(NextCodePoint(utf8, pos));
    // A code point with no Windows-1252 byte becomes '?'. A stray byte such as a lone 0xE9 decodes
    // to 0xE9 and comes back unchanged.
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

size_t CharCount(std::string_view utf8) {
  size_t n = 0;
  for (size_t pos = 0; pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
  return n;
}

std::string CharPrefix(std::string_view utf8, size_t count) {
  size_t pos = 0;
  // Counts code points, so the prefix never ends inside a UTF-8 sequence; a malformed byte counts
  // as one character.
  for (size_t n = 0; n < count && pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t pos = 0; pos < utf8.size();) out += NextCodePoint(utf8, pos);
  return out;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

std::string UpperCase(std::string_view utf8) { return MapCodePoints(utf8, UpperCodePoint); }
std::string LowerCase(std::string_view utf8) { return MapCodePoints(utf8, LowerCodePoint); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // A raw Windows-1252 byte and its UTF-8 form compare equal here, because both decode to the same
  // code point before upper-casing.
  return UpperCase(a) == UpperCase(b);
}

// CodePointToByte maps the five undefined positions to their own byte, but this function rejects
// them with -1.
int Cp1252Code(char32_t cp) { return IsUndefinedCp1252Position(cp) ? -1 : CodePointToByte(cp); }

}  // namespace kal
