#pragma once
// Little-endian fields of the binary settings and data files. Reading past the end gives
// zero bytes (a short file reads as if padded with zeros), except that a text gets only
// the bytes that are there. Texts are Windows-1252 in the file and UTF-8 here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

class SettingsReader {
 public:
  explicit SettingsReader(std::string_view bytes) : bytes_(bytes) {}

  uint8_t U8();
  int16_t I16();
  uint16_t U16() { return static_cast<uint16_t>(I16()); }
  int32_t I32();
  // A 16-bit boolean: any non-zero value is true.
  bool Bool16() { return I16() != 0; }
  // A 16-bit length, then that many bytes.
  std::string Text();
  // Exactly `size` bytes (zero-padded past the end), kept raw.
  std::string Raw(size_t size);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Remaining() const { return AtEnd() ? 0 : bytes_.size() - pos_; }

 private:
  uint8_t Byte();
  template <class U>
  U Little();
  std::string_view bytes_;
  size_t pos_ = 0;
};

class SettingsWriter {
 public:
  void U8(uint8_t value) { out_.push_back(static_cast<char>(value)); }
  void I16(int16_t value);
  void I32(int32_t value);
  // True is written as -1.
  void Bool16(bool value) { I16(value ? -1 : 0); }
  // Longer texts are cut at 65535 bytes, the most a 16-bit length can give.
  void Text(std::string_view utf8);
  // Exactly `size` bytes: cut or padded with zeros.
  void Raw(std::string_view bytes, size_t size);

  const std::string& Bytes() const { return out_; }

 private:
  template <class U>
  void Little(U value);
  std::string out_;
};

}  // namespace kal
