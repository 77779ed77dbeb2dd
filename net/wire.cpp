/*
 * Out-of-line reader and writer bodies for floats, prefixed strings and fixed-width strings. Text
 * is converted between UTF-8 in memory and Windows-1252 on the wire.
 */
#include "net/wire.h"

#include <cstring>

#include "core/text_encoding.h"

namespace kal {

void WireReader::operator()(float& v) {
  const uint8_t* p = Take(4);
  std::memcpy(&v, p, 4);
}

void WireReader::operator()(std::string& v) {
  int16_t n = 0;
  (*this)(n);
  // A zero or negative prefix yields an empty string, and no bytes are taken after the prefix.
  if (n <= 0) {
    v.clear();
    return;
  }
  const uint8_t* p = Take(static_cast<size_t>(n));
  v = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)));
}

void WireReader::Fixed(std::string& v, size_t n) {
  const uint8_t* p = Take(n);
  v = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

void WireWriter::operator()(float& v) {
  uint8_t bytes[4];
  std::memcpy(bytes, &v, 4);
  bytes_.insert(bytes_.end(), bytes, bytes + 4);
}

void WireWriter::operator()(std::string& v) {
  const std::string bytes = Utf8ToCp1252(v);
  // 32767 is the largest value the int16 prefix can hold; longer text would wrap to a negative
  // prefix.
  if (bytes.size() > 32767) throw std::overflow_error("Desbordamiento");
  auto n = static_cast<int16_t>(bytes.size());
  (*this)(n);
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void WireWriter::Fixed(std::string& v, size_t n) {
  std::string bytes = Utf8ToCp1252(v);
  // The field is always n bytes: shorter text is padded with NULs and longer text is cut. "abc"
  // with n = 5 becomes a, b, c, 0, 0.
  bytes.resize(n, '\0');
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace kal
