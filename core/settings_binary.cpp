/*
 * Reads and writes the binary settings fields through a byte cursor and an output string. Each
 * numeric read goes through Byte, which yields zero past the end yet still advances pos_. Later
 * fields therefore keep their offsets, and AtEnd reports the overrun. Signed fields are cast to
 * and from unsigned ones around LoadLittle and StoreLittle.
 */
#include "core/settings_binary.h"

#include <algorithm>

#include "core/little_endian.h"
#include "core/text_encoding.h"

namespace kal {

uint8_t SettingsReader::Byte() {
  const uint8_t b = pos_ < bytes_.size() ? static_cast<uint8_t>(bytes_[pos_]) : 0;
  ++pos_;
  return b;
}

uint8_t SettingsReader::U8() { return Byte(); }

template <class U>
U SettingsReader::Little() {
  uint8_t bytes[sizeof(U)];
  for (uint8_t& b : bytes) b = Byte();
  return LoadLittle<U>(bytes);
}

int16_t SettingsReader::I16() { return static_cast<int16_t>(Little<uint16_t>()); }
int32_t SettingsReader::I32() { return static_cast<int32_t>(Little<uint32_t>()); }

std::string SettingsReader::Text() {
  // The full declared length is skipped even when fewer bytes remain: length 10 with 4 left gives
  // those 4, and pos_ moves past the end, which min(pos_, size) keeps substr from throwing on.
  const size_t length = U16();
  const size_t available = std::min(length, Remaining());
  std::string text = Cp1252ToUtf8(bytes_.substr(std::min(pos_, bytes_.size()), available));
  pos_ += length;
  return text;
}

std::string SettingsReader::Raw(size_t size) {
  std::string raw(size, '\0');
  for (size_t i = 0; i < size; ++i) raw[i] = static_cast<char>(Byte());
  return raw;
}

template <class U>
void SettingsWriter::Little(U value) {
  uint8_t bytes[sizeof(U)];
  StoreLittle(value, bytes);
  out_.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void SettingsWriter::I16(int16_t value) { Little(static_cast<uint16_t>(value)); }
void SettingsWriter::I32(int32_t value) { Little(static_cast<uint32_t>(value)); }

void SettingsWriter::Text(std::string_view utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  // Cut in bytes after conversion, before the length is written; 65535 passes the int16 cast as -1
  // and reads back as 65535 through U16.
  if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
  I16(static_cast<int16_t>(static_cast<uint16_t>(bytes.size())));
  out_.append(bytes);
}

void SettingsWriter::Raw(std::string_view bytes, size_t size) {
  const std::string_view kept = bytes.substr(0, std::min(size, bytes.size()));
  out_.append(kept);
  out_.append(size - kept.size(), '\0');
}

}  // namespace kal
