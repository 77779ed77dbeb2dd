#pragma once
// The byte layout of every wire primitive, decided in this one place: the byte queue's
// typed reads and writes (net/byte_queue.h) and the message reader and writer
// (net/wire.h) both encode and decode through it. Numbers are little-endian whatever the
// host; text is UTF-8 inside and Windows-1252 (or UTF-16LE) on the wire.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/little_endian.h"

namespace kal {

// Raised by every read and peek that needs more bytes than are there; nothing is consumed.
class NotEnoughData : public std::runtime_error {
 public:
  static constexpr int32_t kCode = -2147221495;  // 0x80040009
  NotEnoughData() : std::runtime_error("No hay suficientes datos en el buffer.") {}
  int32_t Code() const { return kCode; }
};

namespace wire {

// The longest text a counted string can carry: its prefix is a signed 16-bit count.
inline constexpr size_t kMaxCountedChars = 32767;

// One fixed-width primitive: its size, and its value to and from that many bytes.
template <class T>
struct Primitive;

// Byte: unsigned 8-bit.
template <>
struct Primitive<uint8_t> {
  static constexpr size_t kSize = 1;
  static uint8_t Decode(const uint8_t* p) { return p[0]; }
  static void Encode(uint8_t v, uint8_t* out) { out[0] = v; }
};

// Boolean: written as 1 or 0; only the byte 1 reads as true (2 to 255 are false).
template <>
struct Primitive<bool> {
  static constexpr size_t kSize = 1;
  static bool Decode(const uint8_t* p) { return p[0] == 1; }
  static void Encode(bool v, uint8_t* out) { out[0] = v ? 1 : 0; }
};

// Integer and Long: two's complement, signed 16 and 32 bits.
template <class Signed, class Bits>
struct TwosComplement {
  static constexpr size_t kSize = sizeof(Bits);
  static Signed Decode(const uint8_t* p) { return static_cast<Signed>(LoadLittle<Bits>(p)); }
  static void Encode(Signed v, uint8_t* out) { StoreLittle(static_cast<Bits>(v), out); }
};
template <>
struct Primitive<int16_t> : TwosComplement<int16_t, uint16_t> {};
template <>
struct Primitive<int32_t> : TwosComplement<int32_t, uint32_t> {};

// Single and Double: the IEEE 754 bits of the value.
template <class Float, class Bits>
struct Ieee754 {
  static_assert(sizeof(Float) == sizeof(Bits));
  static constexpr size_t kSize = sizeof(Bits);
  static Float Decode(const uint8_t* p) {
    const Bits bits = LoadLittle<Bits>(p);
    Float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  static void Encode(Float v, uint8_t* out) {
    Bits bits;
    std::memcpy(&bits, &v, sizeof bits);
    StoreLittle(bits, out);
  }
};
template <>
struct Primitive<float> : Ieee754<float, uint32_t> {};
template <>
struct Primitive<double> : Ieee754<double, uint64_t> {};

template <class T>
concept FixedWidth = requires { Primitive<T>::kSize; };

// Appends the whole encoding of `value`.
template <FixedWidth T>
void Append(T value, std::vector<uint8_t>& out) {
  uint8_t bytes[Primitive<T>::kSize];
  Primitive<T>::Encode(value, bytes);
  out.insert(out.end(), bytes, bytes + Primitive<T>::kSize);
}

// The characters of the ASCII forms: one Windows-1252 byte each. Characters that have
// no Windows-1252 byte go out as '?'.
std::string EncodeASCIIChars(std::string_view utf8);
std::string DecodeASCIIChars(const uint8_t* bytes, size_t count);
// The characters of the Unicode forms: UTF-16LE code units.
std::vector<uint8_t> EncodeUnicodeChars(std::string_view utf8);
std::string DecodeUnicodeChars(const uint8_t* bytes, size_t units);

// Counted strings: an Integer count of characters, then the characters. Appending builds
// the whole encoding and throws std::overflow_error, appending nothing, beyond
// kMaxCountedChars.
void AppendASCIIString(std::string_view utf8, std::vector<uint8_t>& out);
void AppendUnicodeString(std::string_view utf8, std::vector<uint8_t>& out);

// The bytes the counted string at the front of `available` bytes spans (prefix included),
// or 0 while its prefix or its characters are not all there. A count of zero or less
// spans the prefix alone.
inline size_t CountedStringSpan(const uint8_t* bytes, size_t available, size_t unitSize) {
  constexpr size_t kPrefixSize = Primitive<int16_t>::kSize;
  if (available < kPrefixSize) return 0;
  const int16_t count = Primitive<int16_t>::Decode(bytes);
  const size_t chars = count > 0 ? static_cast<size_t>(count) : 0;
  if (available - kPrefixSize < chars * unitSize) return 0;
  return kPrefixSize + chars * unitSize;
}

// Decodes the counted string at the front of `available` bytes and returns how many bytes
// it spans. Throws NotEnoughData when its prefix or its characters are not all there. A
// count of zero or less is the empty string and spans the prefix alone.
size_t DecodeASCIIString(const uint8_t* bytes, size_t available, std::string& text);
size_t DecodeUnicodeString(const uint8_t* bytes, size_t available, std::string& text);

}  // namespace wire
}  // namespace kal
