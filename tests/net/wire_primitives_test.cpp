// The byte queue and the message reader and writer must agree on every primitive: a
// message the server writes field by field is read by a handler through the reader, and
// the client's writers go through the queue.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/byte_queue.h"
#include "net/wire.h"

namespace kal {
namespace {

// Runs one write on a fresh queue and drains every byte it holds, giving the layout the queue
// produces.
std::vector<uint8_t> QueueBytes(const std::function<void(clsByteQueue&)>& write) {
  clsByteQueue q;
  write(q);
  std::vector<uint8_t> out;
  q.ReadBlock(out, q.Length());
  return out;
}

template <class T>
std::vector<uint8_t> WriterBytes(T value) {
  WireWriter w;
  w(value);
  return w.Bytes();
}

// Also expects the reader to have consumed every byte, so a case with extra or too few bytes fails
// here.
template <class T>
T ReaderValue(const std::vector<uint8_t>& bytes) {
  WireReader r(bytes.data(), bytes.size());
  T value{};
  r(value);
  EXPECT_EQ(r.Position(), bytes.size());
  return value;
}

clsByteQueue QueueOf(const std::vector<uint8_t>& bytes) {
  clsByteQueue q;
  q.WriteBlock(bytes);
  return q;
}

// One primitive: the bytes it must occupy, the queue's write and the message writer that lay it
// out, and a check that reads it back both ways.
struct Case {
  const char* name;
  std::vector<uint8_t> bytes;
  std::function<void(clsByteQueue&)> queueWrite;
  std::function<std::vector<uint8_t>()> writerBytes;
  // Reads `bytes` back through the queue and the reader; true when both give the value.
  std::function<bool(const std::vector<uint8_t>&)> bothRead;
};

// The member pointers select the queue's write and read for T, so one template covers Byte through
// Single. The read-back also requires the queue to be empty afterwards.
template <class T>
Case Make(const char* name, std::vector<uint8_t> bytes, T value,
          int32_t (clsByteQueue::*write)(T), T (clsByteQueue::*read)()) {
  return {name, std::move(bytes), [=](clsByteQueue& q) { (q.*write)(value); },
          [=] { return WriterBytes(value); },
          [=](const std::vector<uint8_t>& b) {
            clsByteQueue q = QueueOf(b);
            return (q.*read)() == value && ReaderValue<T>(b) == value && q.Length() == 0;
          }};
}

Case MakeText(const char* name, std::vector<uint8_t> bytes, std::string value) {
  return {name, std::move(bytes), [=](clsByteQueue& q) { q.WriteASCIIString(value); },
          [=] { return WriterBytes(value); },
          [=](const std::vector<uint8_t>& b) {
            clsByteQueue q = QueueOf(b);
            return q.ReadASCIIString() == value && ReaderValue<std::string>(b) == value;
          }};
}

TEST(WirePrimitives, QueueAndMessageWriterLayEveryPrimitiveAlike) {
  using Q = clsByteQueue;
  // Numbers are little-endian: -2 is FE FF; 0x81020304 is 04 03 02 81, with the sign bit in the
  // last byte; 1.5f is its IEEE bits 3FC00000 reversed. A text is a two-byte count of characters,
  // 5 for "Ñanú€", then one byte per character.
  const Case cases[] = {
      Make<uint8_t>("Byte", {0xC8}, 200, &Q::WriteByte, &Q::ReadByte),
      Make<bool>("Boolean true", {1}, true, &Q::WriteBoolean, &Q::ReadBoolean),
      Make<bool>("Boolean false", {0}, false, &Q::WriteBoolean, &Q::ReadBoolean),
      Make<int16_t>("Integer", {0xFE, 0xFF}, -2, &Q::WriteInteger, &Q::ReadInteger),
      Make<int32_t>("Long", {0x04, 0x03, 0x02, 0x81}, int32_t(0x81020304), &Q::WriteLong,
                    &Q::ReadLong),
      Make<float>("Single", {0x00, 0x00, 0xC0, 0x3F}, 1.5f, &Q::WriteSingle, &Q::ReadSingle),
      MakeText("ASCIIString", {5, 0, 0xD1, 'a', 'n', 0xFA, 0x80}, "Ñanú€"),
      MakeText("empty ASCIIString", {0, 0}, ""),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Queue and writer must give the same bytes, and both readers must get the value back from
    // them.
    EXPECT_EQ(QueueBytes(c.queueWrite), c.bytes);
    EXPECT_EQ(c.writerBytes(), c.bytes);
    EXPECT_TRUE(c.bothRead(c.bytes));
  }
}

TEST(WirePrimitives, QueueAndMessageReaderReadOddBytesAlike) {
  // Only 1 is a true Boolean.
  for (uint8_t b : {0, 1, 2, 255}) {
    // int() makes the trace print a number, not a character.
    SCOPED_TRACE(int(b));
    clsByteQueue q = QueueOf({b});
    // For 2 and 255 the queue and the reader must agree too.
    EXPECT_EQ(q.ReadBoolean(), ReaderValue<bool>({b}));
    EXPECT_EQ(ReaderValue<bool>({b}), b == 1);
  }
  // A negative count is the empty string and spans its prefix alone.
  const std::vector<uint8_t> negative{0xFD, 0xFF};
  // FD FF is -3 as an Integer.
  clsByteQueue q = QueueOf(negative);
  EXPECT_EQ(q.ReadASCIIString(), "");
  EXPECT_EQ(ReaderValue<std::string>(negative), "");
}

TEST(WirePrimitives, ShortInputIsNotEnoughDataForBoth) {
  // No count, half a count, and a count of 3 followed by only two characters.
  const std::vector<std::vector<uint8_t>> shortTexts{{}, {3}, {3, 0, 'a', 'b'}};
  for (const auto& bytes : shortTexts) {
    SCOPED_TRACE(bytes.size());
    clsByteQueue q = QueueOf(bytes);
    EXPECT_THROW(q.ReadASCIIString(), NotEnoughData);
    // A failed read consumes nothing: every byte is still queued for when the rest arrives.
    EXPECT_EQ(q.Length(), int32_t(bytes.size()));
    WireReader r(bytes.data(), bytes.size());
    std::string text;
    EXPECT_THROW(r(text), NotEnoughData);
  }
  // One byte short of a Long.
  const std::vector<uint8_t> threeBytes{1, 2, 3};
  WireReader r(threeBytes.data(), threeBytes.size());
  int32_t number = 0;
  EXPECT_THROW(r(number), NotEnoughData);
  EXPECT_THROW(QueueOf(threeBytes).ReadLong(), NotEnoughData);
}

TEST(WirePrimitives, OverlongTextIsRefusedByBoth) {
  // 32768 characters is one more than a two-byte signed count holds.
  std::string text(32768, 'x');
  clsByteQueue q;
  // There is room for the whole text, so the refusal comes from the count, not from the queue's
  // size.
  q.SetCapacity(40000);
  EXPECT_THROW(q.WriteASCIIString(text), std::overflow_error);
  // Nothing is left behind, not even the count.
  EXPECT_EQ(q.Length(), 0);
  WireWriter w;
  EXPECT_THROW(w(text), std::overflow_error);
  EXPECT_TRUE(w.Bytes().empty());
  // At 32767 characters the text fits: two count bytes, then one byte per character.
  text.pop_back();
  EXPECT_EQ(WriterBytes(text).size(), 2u + 32767u);
}

}  // namespace
}  // namespace kal
