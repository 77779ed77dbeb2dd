#include "net/byte_queue.h"

#include <cstring>

#include "core/text_encoding.h"

namespace kal {
namespace {

constexpr int32_t kMaxCountedChars = 32767;

std::string Utf16LeToUtf8(const uint8_t* bytes, int32_t units) {
  std::u32string text;
  for (int32_t i = 0; i < units; ++i) {
    char32_t cp = bytes[2 * i] | (bytes[2 * i + 1] << 8);
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units) {
      const char32_t low = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    text += cp;
  }
  return CodePointsToUtf8(text);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (char32_t cp : Utf8ToCodePoints(utf8)) {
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

std::vector<uint8_t> Utf16Bytes(std::string_view utf8, int32_t& units) {
  const std::u16string text = Utf8ToUtf16(utf8);
  units = static_cast<int32_t>(text.size());
  std::vector<uint8_t> bytes(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
  return bytes;
}

void CheckCountedLength(size_t chars) {
  if (chars > kMaxCountedChars) throw std::overflow_error("Desbordamiento");
}

}  // namespace

clsByteQueue::clsByteQueue() : storage_(kDefaultCapacity) {}

int32_t clsByteQueue::AppendRaw(const uint8_t* bytes, int32_t count) {
  if (count < 0 || capacity_ - length_ - count < 0) return 0;
  if (head_ + length_ + count > capacity_) {
    std::memmove(storage_.data(), storage_.data() + head_, static_cast<size_t>(length_));
    head_ = 0;
  }
  if (count > 0) std::memcpy(storage_.data() + head_ + length_, bytes, static_cast<size_t>(count));
  length_ += count;
  return count;
}

void clsByteQueue::CopyFront(uint8_t* out, int32_t count) const {
  if (length_ < count) throw NotEnoughData();
  if (count > 0) std::memcpy(out, storage_.data() + head_, static_cast<size_t>(count));
}

int32_t clsByteQueue::RemoveFront(int32_t count) {
  const int32_t k = count < length_ ? (count < 0 ? 0 : count) : length_;
  length_ -= k;
  head_ = length_ == 0 ? 0 : head_ + k;
  removed_ += k;
  return k;
}

template <class T>
int32_t clsByteQueue::WriteNumber(T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));  // the host is little-endian, as the wire
  return AppendRaw(bytes, sizeof(T));
}

template <class T>
T clsByteQueue::PeekNumber() const {
  uint8_t bytes[sizeof(T)];
  CopyFront(bytes, sizeof(T));
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

int32_t clsByteQueue::WriteByte(uint8_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteBoolean(bool value) { return WriteNumber<uint8_t>(value ? 1 : 0); }
int32_t clsByteQueue::WriteInteger(int16_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteLong(int32_t value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteSingle(float value) { return WriteNumber(value); }
int32_t clsByteQueue::WriteDouble(double value) { return WriteNumber(value); }

int32_t clsByteQueue::WriteASCIIString(std::string_view utf8) {
  const std::string bytes = Utf8ToCp1252(utf8);
  CheckCountedLength(bytes.size());
  std::vector<uint8_t> encoded(2 + bytes.size());
  const auto n = static_cast<int16_t>(bytes.size());
  std::memcpy(encoded.data(), &n, 2);
  std::memcpy(encoded.data() + 2, bytes.data(), bytes.size());
  return AppendRaw(encoded.data(), static_cast<int32_t>(encoded.size()));
}

int32_t clsByteQueue::WriteUnicodeString(std::string_view utf8) {
  int32_t units = 0;
  const std::vector<uint8_t> chars = Utf16Bytes(utf8, units);
  CheckCountedLength(static_cast<size_t>(units));
  std::vector<uint8_t> encoded(2 + chars.size());
  const auto n = static_cast<int16_t>(units);
  std::memcpy(encoded.data(), &n, 2);
  if (!chars.empty()) std::memcpy(encoded.data() + 2, chars.data(), chars.size());
  return AppendRaw(encoded.data(), static_cast<int32_t>(encoded.size()));
}

int32_t clsByteQueue::WriteASCIIStringFixed(std::string_view utf8) {
  const std::string bytes = Utf8ToCp1252(utf8);
  return AppendRaw(reinterpret_cast<const uint8_t*>(bytes.data()),
                   static_cast<int32_t>(bytes.size()));
}

int32_t clsByteQueue::WriteUnicodeStringFixed(std::string_view utf8) {
  int32_t units = 0;
  const std::vector<uint8_t> chars = Utf16Bytes(utf8, units);
  return AppendRaw(chars.data(), static_cast<int32_t>(chars.size()));
}

int32_t clsByteQueue::WriteBlock(const std::vector<uint8_t>& bytes, int32_t length) {
  const auto size = static_cast<int32_t>(bytes.size());
  if (length < 0 || length > size) length = size;
  return AppendRaw(bytes.data(), length);
}

int32_t clsByteQueue::WriteBlock(const uint8_t* bytes, int32_t length) {
  return AppendRaw(bytes, length);
}

uint8_t clsByteQueue::PeekByte() const { return PeekNumber<uint8_t>(); }
bool clsByteQueue::PeekBoolean() const { return PeekNumber<uint8_t>() == 1; }
int16_t clsByteQueue::PeekInteger() const { return PeekNumber<int16_t>(); }
int32_t clsByteQueue::PeekLong() const { return PeekNumber<int32_t>(); }
float clsByteQueue::PeekSingle() const { return PeekNumber<float>(); }
double clsByteQueue::PeekDouble() const { return PeekNumber<double>(); }

uint8_t clsByteQueue::ReadByte() {
  const auto v = PeekByte();
  RemoveFront(1);
  return v;
}
bool clsByteQueue::ReadBoolean() {
  const auto v = PeekBoolean();
  RemoveFront(1);
  return v;
}
int16_t clsByteQueue::ReadInteger() {
  const auto v = PeekInteger();
  RemoveFront(2);
  return v;
}
int32_t clsByteQueue::ReadLong() {
  const auto v = PeekLong();
  RemoveFront(4);
  return v;
}
float clsByteQueue::ReadSingle() {
  const auto v = PeekSingle();
  RemoveFront(4);
  return v;
}
double clsByteQueue::ReadDouble() {
  const auto v = PeekDouble();
  RemoveFront(8);
  return v;
}

std::string clsByteQueue::PeekASCIIString() const {
  if (length_ < 2) throw NotEnoughData();
  const int16_t n = PeekInteger();
  if (length_ < n + 2) throw NotEnoughData();
  if (n <= 0) return {};
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(Data() + 2), n));
}

std::string clsByteQueue::ReadASCIIString() {
  std::string text = PeekASCIIString();
  const int16_t n = PeekInteger();
  RemoveFront(2 + (n > 0 ? n : 0));
  return text;
}

std::string clsByteQueue::PeekUnicodeString() const {
  if (length_ < 2) throw NotEnoughData();
  const int16_t n = PeekInteger();
  if (length_ < 2 * n + 2) throw NotEnoughData();
  if (n <= 0) return {};
  return Utf16LeToUtf8(Data() + 2, n);
}

std::string clsByteQueue::ReadUnicodeString() {
  std::string text = PeekUnicodeString();
  const int16_t n = PeekInteger();
  RemoveFront(2 + (n > 0 ? 2 * n : 0));
  return text;
}

std::string clsByteQueue::PeekASCIIStringFixed(int32_t length) const {
  if (length <= 0) return {};
  if (length_ < length) throw NotEnoughData();
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(Data()), length));
}

std::string clsByteQueue::ReadASCIIStringFixed(int32_t length) {
  std::string text = PeekASCIIStringFixed(length);
  if (length > 0) RemoveFront(length);
  return text;
}

std::string clsByteQueue::PeekUnicodeStringFixed(int32_t length) const {
  if (length <= 0) return {};
  if (length_ / 2 < length) throw NotEnoughData();
  return Utf16LeToUtf8(Data(), length);
}

std::string clsByteQueue::ReadUnicodeStringFixed(int32_t length) {
  std::string text = PeekUnicodeStringFixed(length);
  if (length > 0) RemoveFront(2 * length);
  return text;
}

int32_t clsByteQueue::PeekBlock(std::vector<uint8_t>& out, int32_t length) const {
  if (length <= 0) return 0;
  if (length_ < length) throw NotEnoughData();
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
  if (capacity < 0) capacity = 0;
  if (capacity < length_) length_ = capacity;
  std::vector<uint8_t> resized(static_cast<size_t>(capacity));
  if (length_ > 0) std::memcpy(resized.data(), Data(), static_cast<size_t>(length_));
  storage_.swap(resized);
  head_ = 0;
  capacity_ = capacity;
}

}  // namespace kal
