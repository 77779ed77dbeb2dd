#pragma once
// Text is UTF-8 inside the client; the wire and the data files use Windows-1252.
#include <string>
#include <string_view>

namespace kal {

// Every byte maps to one code point; the five bytes Windows-1252 leaves undefined map to
// the C1 controls of the same value so that every byte round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters with no Windows-1252 byte become '?'. Malformed UTF-8 bytes are taken as
// Windows-1252 bytes themselves.
std::string Utf8ToCp1252(std::string_view utf8);

// The Windows-1252 code of a character, or -1 when the code page has none for it (the
// five undefined positions included).
int Cp1252Code(char32_t cp);

// Code points of a UTF-8 text (malformed bytes read as Windows-1252), and back.
std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view codePoints);

// Number of characters (code points) in a UTF-8 text.
size_t CharCount(std::string_view utf8);

// The first `count` characters of a UTF-8 text.
std::string CharPrefix(std::string_view utf8, size_t count);

// Case mapping that understands the accented letters of Windows-1252 (ñ <-> Ñ, á <-> Á ...).
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace kal
