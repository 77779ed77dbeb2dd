/*
 * Implements clsByteQueue as a flat buffer whose live bytes sit in storage_ from head_ for length_
 * bytes. Every write goes through AppendRaw, which compacts only when the tail is short of room.
 * Every read copies from the front and then commits with RemoveFront, which advances head_ and
 * adds to removed_. Numbers are encoded by wire::Primitive and strings by the wire encoders, so
 * each Peek and its Read decode alike and differ only in the removal.
 */
#include "net/byte_queue.h"

#include <cstring>

namespace kal {

clsByteQueue::clsByteQueue() : storage_(kDefaultCapacity) {}

int32_t clsByteQueue::AppendRaw(const uint8_t* bytes, int32_t count) {
  // An append is all or nothing: a negative count, or one beyond the free space, returns 0 and
  // leaves the queue untouched. With capacity 10240 and length 10000, a 300-byte append returns 0.
  if (count < 0 || capacity_ - length_ - count < 0) return 0;
  // Compaction happens only when the tail lacks room. With capacity 100, head 60, length 30 and
  // count 20, the end would reach 110, so the live bytes move to 0 and the new bytes land at 30.
  if (head_ + length_ + count > capacity_) {
    std::memmove(storage_.data(), storage_.data() + head_, static_cast<size_t>(length_));
    head_ = 0;
  }
  if (count > 0) std::memcpy(storage_.data() + head_ + length_, bytes, static_cast<size_t>(count));
  length_ += count;
  return count;
}

void clsByteQueue::CopyFront(uint8_t* out, int32_t count) const {
  // A short queue throws NotEnoughData before copying anything; the dispatcher treats that throw
  // as an incomplete message.
  if (length_ < count) throw NotEnoughData();
  if (count > 0) std::memcpy(out, storage_.data() + head_, static_cast<size_t>(count));
}

int32_t clsByteQueue::RemoveFront(int32_t count) {
  // The count is clamped to 0..length_. Emptying the queue moves head_ back to 0, so the next
  // append starts at the front without a move.
  const int32_t k = count < length_ ? (count < 0 ? 0 : count) : length_;
  length_ -= k;
  head_ = length_ == 0 ? 0 : head_ + k;
  removed_ += k;
  return k;
}

int32_t clsByteQueue::AppendRaw(const std::vector<uint8_t>& bytes) {
  return AppendRaw(bytes.data(), static_cast<int32_t>(bytes.size()));
}

template <class T>
int32_t clsByteQueue::WriteNumber(T value) {
  uint8_t bytes[wire::Primitive<T>::kSize];
  wire::Primitive<T>::Encode(value, bytes);
  return AppendRaw(bytes, sizeof bytes);
}

template <class T>
T clsByteQueue::PeekNumber() const {
  uint8_t bytes[wire::Primitive<T>::kSize];
  CopyFront(bytes, sizeof bytes);
  return wire::Primitive<T>::Decode(bytes);
}

template <class T>
T clsByteQueue::ReadNumber() {
  // Peeking before removing means a short queue throws with nothing taken, so the message stays
  // whole for a later retry.
  const T value = PeekNumber<T>();
  RemoveFront(wire::Primitive<T>::kSize);
  return value;
}

int32_t clsByteQueue::WriteByte(uint8_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteBoolean(bool value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteInteger(int16_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteLong(int32_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteSingle(float value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteDouble(double value) { return WriteNumber(value); }

int32_t clsByteQueue::WriteASCIIString(std::string_view utf8) {
  std::vector<uint8_t> encoded;
  wire::AppendASCIIString(utf8, encoded);
  return AppendRaw(encoded);
}

int32_t clsByteQueue::WriteUnicodeString(std::string_view utf8) {
  std::vector<uint8_t> encoded;
  wire::AppendUnicodeString(utf8, encoded);
  return AppendRaw(encoded);
}

int32_t clsByteQueue::WriteASCIIStringFixed(std::string_view utf8) {
  const std::string chars = wire::EncodeASCIIChars(utf8);
  return AppendRaw(reinterpret_cast<const uint8_t*>(chars.data()),
                   static_cast<int32_t>(chars.size()));
}

int32_t clsByteQueue::WriteUnicodeStringFixed(std::string_view utf8) {
  return AppendRaw(wire::EncodeUnicodeChars(utf8));
}

int32_t clsByteQueue::WriteBlock(const std::vector<uint8_t>& bytes, int32_t length) {
  const auto size = static_cast<int32_t>(bytes.size());
  // A negative length, or one beyond the vector's size, means the whole vector.
  if (length < 0 || length > size) length = size;
  return AppendRaw(bytes.data(), length);
}

int32_t clsByteQueue::WriteBlock(const uint8_t* bytes, int32_t length) {
  return AppendRaw(bytes, length);
}

uint8_t clsByteQueue::PeekByte() const { return PeekNumber<uint8_t>(); }
bool clsByteQueue::PeekBoolean() const { return PeekNumber<bool>(); }
int16_t clsByteQueue::PeekInteger() const { return PeekNumber<int16_t>(); }
int32_t clsByteQueue::PeekLong() const { return PeekNumber<int32_t>(); }
float clsByteQueue::PeekSingle() const { return PeekNumber<float>(); }
double clsByteQueue::PeekDouble() const { return PeekNumber<double>(); }

uint8_t clsByteQueue::ReadByte() { return ReadNumber<uint8_t>(); }
bool clsByteQueue::ReadBoolean() { return ReadNumber<bool>(); }
int16_t clsByteQueue::ReadInteger() { return ReadNumber<int16_t>(); }
int32_t clsByteQueue::ReadLong() { return ReadNumber<int32_t>(); }
float clsByteQueue::ReadSingle() { return ReadNumber<float>(); }
double clsByteQueue::ReadDouble() { return ReadNumber<double>(); }

std::string clsByteQueue::PeekASCIIString() const {
  std::string text;
  wire::DecodeASCIIString(Data(), static_cast<size_t>(length_), text);
  return text;
}

std::string clsByteQueue::ReadASCIIString() {
  std::string text;
  // Exactly the bytes the decoder reports as used are removed, and the rest of the queue stays in
  // place.
  const size_t size = wire::DecodeASCIIString(Data(), static_cast<size_t>(length_), text);
  RemoveFront(static_cast<int32_t>(size));
  return text;
}

std::string clsByteQueue::PeekUnicodeString() const {
  std::string text;
  wire::DecodeUnicodeString(Data(), static_cast<size_t>(length_), text);
  return text;
}

std::string clsByteQueue::ReadUnicodeString() {
  std::string text;
  const size_t size = wire::DecodeUnicodeString(Data(), static_cast<size_t>(length_), text);
  RemoveFront(static_cast<int32_t>(size));
  return text;
}

std::string clsByteQueue::PeekASCIIStringFixed(int32_t length) const {
  if (length <= 0) return {};
  // A fixed ASCII string takes one byte per character, so a length of n needs n queued bytes.
  if (length_ < length) throw NotEnoughData();
  return wire::DecodeASCIIChars(Data(), static_cast<size_t>(length));
}

std::string clsByteQueue::ReadASCIIStringFixed(int32_t length) {
  std::string text = PeekASCIIStringFixed(length);
  if (length > 0) RemoveFront(length);
  return text;
}

std::string clsByteQueue::PeekUnicodeStringFixed(int32_t length) const {
  if (length <= 0) return {};
  // Each UTF-16 character takes two bytes. With 7 bytes queued and a length of 4, 7 / 2 is 3,
  // which is less than 4, so this throws.
  if (length_ / 2 < length) throw NotEnoughData();
  return wire::DecodeUnicodeChars(Data(), static_cast<size_t>(length));
}

std::string clsByteQueue::ReadUnicodeStringFixed(int32_t length) {
  std::string text = PeekUnicodeStringFixed(length);
  if (length > 0) RemoveFront(2 * length);
  return text;
}

int32_t clsByteQueue::PeekBlock(std::vector<uint8_t>& out, int32_t length) const {
  if (length <= 0) return 0;
  if (length_ < length) throw NotEnoughData();
  // The output vector grows when needed but never shrinks; only its first length bytes are
  // written.
  if (out.size() < static_cast<size_t>(length)) out.resize(static_cast<size_t>(length));
  CopyFront(out.data(), length);
  return length;
}

int32_t clsByteQueue::ReadBlock(std::vector<uint8_t>& out, int32_t length) {
  const int32_t n = PeekBlock(out, length);
  RemoveFront(n);
  return n;
}

void clsByteQueue::CopyBuffer(const clsByteQueue& source) {
  // Copying from itself does nothing. An empty source only empties this queue, which keeps its own
  // capacity and storage; a non-empty source passes on both its capacity and its bytes.
  if (&source == this) return;
  if (source.length_ == 0) {
    RemoveFront(length_);
    return;
  }
  capacity_ = source.capacity_;
  storage_.assign(static_cast<size_t>(capacity_), 0);
  head_ = 0;
  length_ = 0;
  AppendRaw(source.Data(), source.length_);
}

void clsByteQueue::SetCapacity(int32_t capacity) {
  // A negative capacity is treated as 0. Shrinking below length_ keeps the oldest bytes and drops
  // the newest ones. Data() is read before the swap, so the copy comes from the old storage.
  if (capacity < 0) capacity = 0;
  if (capacity < length_) length_ = capacity;
  std::vector<uint8_t> resized(static_cast<size_t>(capacity));
  if (length_ > 0) std::memcpy(resized.data(), Data(), static_cast<size_t>(length_));
  storage_.swap(resized);
  head_ = 0;
  capacity_ = capacity;
}

}  // namespace kal
