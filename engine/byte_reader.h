/*
 * ByteReader and ByteWriter mirror each other: a loader reads a record's fields in the same order
 * and widths a writer appended them, both little-endian through LoadLittle and StoreLittle. The
 * reader keeps a position into a span it does not own, plus a failed flag that every read shares.
 * Once the flag is set, no later read moves the position, so Remaining still reports what was left
 * at the first short read. The writer owns its vector and only appends to it. Data hands that
 * vector out by reference.
 */
#pragma once
// Little-endian reads over a byte span that never run past its end: a short read sets
// the failed flag and yields 0, so a loader checks once after a group of reads.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/little_endian.h"

namespace kal {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Failed() const { return failed_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Remaining() const { return bytes_.size() - pos_; }

  // A skip past the end moves nothing and marks the reader failed, like any short read.
  void Skip(size_t count) {
    if (Take(count)) pos_ += count;
  }
  uint8_t U8() { return Take(1) ? bytes_[pos_++] : 0; }
  // The unsigned bits are converted to signed, so the bytes FF FF read as -1.
  int16_t I16() { return int16_t(Raw<uint16_t>()); }
  int32_t I32() { return int32_t(Raw<uint32_t>()); }
  // The four stored bytes are taken as the float's bit pattern; memcpy moves them without reading
  // an integer object as a float.
  float F32() {
    uint32_t bits = Raw<uint32_t>();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Copies count bytes unchanged, with no stop at a zero byte, so any padding stays in the
  // returned string.
  std::string Bytes(size_t count) {
    if (!Take(count)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return text;
  }

 private:
  // Take only checks and never moves pos_; each caller advances pos_ itself after reading, so
  // Remaining cannot underflow. For example, with 3 bytes left, I32 fails and pos_ stays where it
  // was.
  bool Take(size_t count) {
    if (failed_ || count > Remaining()) {
      failed_ = true;
      return false;
    }
    return true;
  }
  template <class U>
  U Raw() {
    if (!Take(sizeof(U))) return 0;
    const U value = LoadLittle<U>(bytes_.data() + pos_);
    pos_ += sizeof(U);
    return value;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

class ByteWriter {
 public:
  void U8(uint8_t v) { out_.push_back(v); }
  void I16(int16_t v) { Raw(uint16_t(v)); }
  void I32(int32_t v) { Raw(uint32_t(v)); }
  void F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Raw(bits);
  }
  void Bytes(const std::string& text) { out_.insert(out_.end(), text.begin(), text.end()); }
  void Zeros(size_t count) { out_.insert(out_.end(), count, 0); }
  std::vector<uint8_t>& Data() { return out_; }

 private:
  template <class U>
  void Raw(U v) {
    uint8_t bytes[sizeof(U)];
    StoreLittle(v, bytes);
    out_.insert(out_.end(), bytes, bytes + sizeof(U));
  }
  std::vector<uint8_t> out_;
};

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out);
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace kal
