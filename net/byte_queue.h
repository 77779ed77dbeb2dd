#pragma once
// clsByteQueue: the FIFO of wire bytes with typed reads and writes of the wire
// primitives (net/wire_primitives.h decides their bytes). Text crosses it as UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire_primitives.h"

namespace kal {

class clsByteQueue {
 public:
  static constexpr int32_t kDefaultCapacity = 10240;
  static constexpr int32_t NotEnoughDataErrCode = NotEnoughData::kCode;
  static constexpr int32_t NotEnoughSpaceErrCode = -2147221494;  // 0x8004000A

  clsByteQueue();

  // Appending: each returns the bytes appended, or 0 when the primitive did not fit.
  int32_t WriteByte(uint8_t value);
  int32_t WriteBoolean(bool value);
  int32_t WriteInteger(int16_t value);
  int32_t WriteLong(int32_t value);
  int32_t WriteSingle(float value);
  int32_t WriteDouble(double value);
  int32_t WriteASCIIString(std::string_view utf8);
  int32_t WriteUnicodeString(std::string_view utf8);
  int32_t WriteASCIIStringFixed(std::string_view utf8);
  int32_t WriteUnicodeStringFixed(std::string_view utf8);
  // A negative length, or one beyond the array, means the whole array.
  int32_t WriteBlock(const std::vector<uint8_t>& bytes, int32_t length = -1);
  int32_t WriteBlock(const uint8_t* bytes, int32_t length);

  uint8_t ReadByte();
  bool ReadBoolean();
  int16_t ReadInteger();
  int32_t ReadLong();
  float ReadSingle();
  double ReadDouble();
  std::string ReadASCIIString();
  std::string ReadUnicodeString();
  std::string ReadASCIIStringFixed(int32_t length);
  std::string ReadUnicodeStringFixed(int32_t length);
  int32_t ReadBlock(std::vector<uint8_t>& out, int32_t length);

  uint8_t PeekByte() const;
  bool PeekBoolean() const;
  int16_t PeekInteger() const;
  int32_t PeekLong() const;
  float PeekSingle() const;
  double PeekDouble() const;
  std::string PeekASCIIString() const;
  std::string PeekUnicodeString() const;
  std::string PeekASCIIStringFixed(int32_t length) const;
  std::string PeekUnicodeStringFixed(int32_t length) const;
  int32_t PeekBlock(std::vector<uint8_t>& out, int32_t length) const;

  void CopyBuffer(const clsByteQueue& source);

  int32_t Length() const { return length_; }
  int32_t Capacity() const { return capacity_; }
  void SetCapacity(int32_t capacity);

  // The queued bytes, oldest first, and the removal of a parsed prefix: what the message
  // decoder uses to read a whole message before committing it.
  const uint8_t* Data() const { return storage_.data() + head_; }
  int32_t FreeSpace() const { return capacity_ - length_; }
  void Consume(int32_t count) { RemoveFront(count); }
  void Clear() { RemoveFront(length_); }
  // Bytes taken from the front since the queue was made: tells whether a reader took
  // anything even when bytes were appended meanwhile.
  int64_t Removed() const { return removed_; }

 private:
  int32_t AppendRaw(const uint8_t* bytes, int32_t count);
  void CopyFront(uint8_t* out, int32_t count) const;
  int32_t RemoveFront(int32_t count);
  int32_t AppendRaw(const std::vector<uint8_t>& bytes);
  template <class T>
  int32_t WriteNumber(T value);
  template <class T>
  T PeekNumber() const;
  template <class T>
  T ReadNumber();

  // The queued bytes are storage_[head_, head_ + length_); reads advance head_ instead of
  // moving the rest, and appends compact only when the tail runs out of room.
  std::vector<uint8_t> storage_;
  int32_t capacity_ = kDefaultCapacity;
  int32_t head_ = 0;
  int32_t length_ = 0;
  int64_t removed_ = 0;
};

}  // namespace kal
