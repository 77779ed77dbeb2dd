/*
 * Pins down clsByteQueue's wire format and bounds. Integers are little-endian, and each counted
 * string carries a two-byte length prefix. Text is Windows-1252 and Unicode strings are UTF-16. A
 * fixed capacity refuses any primitive that does not fit whole, and a short read throws
 * NotEnoughData without consuming anything. Drain reads out everything left, so a test can compare
 * exact bytes.
 */
#include "net/byte_queue.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

std::vector<uint8_t> Drain(clsByteQueue& q) {
  std::vector<uint8_t> out;
  q.ReadBlock(out, q.Length());
  return out;
}

TEST(ByteQueue, NewQueueIsEmptyWithDefaultCapacity) {
  clsByteQueue q;
  EXPECT_EQ(q.Length(), 0);
  // 10240 is the default that the full-queue test later fills exactly.
  EXPECT_EQ(q.Capacity(), 10240);
}

TEST(ByteQueue, PrimitivesAreLittleEndian) {
  clsByteQueue q;
  // -2 as a two-byte integer is FE FF, and the empty string is just its zero length prefix.
  q.WriteInteger(-2);
  q.WriteLong(1);
  q.WriteBoolean(true);
  q.WriteASCIIString("abc");
  q.WriteASCIIString("");
  EXPECT_EQ(Drain(q), (std::vector<uint8_t>{0xFE, 0xFF, 1, 0, 0, 0, 1, 3, 0, 'a', 'b', 'c', 0, 0}));
}

// Only a byte equal to 1 reads true; 2 and 255 read false.
TEST(ByteQueue, BooleanIsTrueOnlyForOne) {
  clsByteQueue q;
  for (uint8_t b : {1, 2, 255, 0}) q.WriteByte(b);
  EXPECT_TRUE(q.ReadBoolean());
  EXPECT_FALSE(q.ReadBoolean());
  EXPECT_FALSE(q.ReadBoolean());
  EXPECT_FALSE(q.ReadBoolean());
}

TEST(ByteQueue, FullQueueRefusesWholePrimitive) {
  clsByteQueue q;
  std::vector<uint8_t> block(10240, 7);
  EXPECT_EQ(q.WriteBlock(block), 10240);
  EXPECT_EQ(q.WriteByte(1), 0);
  EXPECT_EQ(q.Length(), 10240);
  // Reading one byte frees only one byte of room.
  q.ReadByte();
  EXPECT_EQ(q.WriteInteger(5), 0);  // one free byte is not enough for two
  EXPECT_EQ(q.WriteByte(9), 1);
}

TEST(ByteQueue, ShortReadsFailAndConsumeNothing) {
  clsByteQueue q;
  q.WriteByte(1);
  // The failed read leaves the single byte in the queue.
  EXPECT_THROW(q.ReadInteger(), NotEnoughData);
  EXPECT_EQ(q.Length(), 1);

  clsByteQueue s;
  s.WriteInteger(5);
  s.WriteASCIIStringFixed("abcd");
  // The prefix says 5 but only 4 bytes follow, so the read throws and all six bytes stay.
  EXPECT_THROW(s.ReadASCIIString(), NotEnoughData);
  EXPECT_EQ(s.Length(), 6);
  // A zero-length fixed read returns empty and consumes nothing.
  EXPECT_EQ(s.ReadASCIIStringFixed(0), "");
  EXPECT_EQ(s.Length(), 6);
}

TEST(ByteQueue, NegativePrefixConsumesOnlyThePrefix) {
  clsByteQueue q;
  q.WriteInteger(-3);
  q.WriteByte(42);
  // A negative length prefix reads as an empty string and takes only its two bytes, so the next
  // byte is 42.
  EXPECT_EQ(q.ReadASCIIString(), "");
  EXPECT_EQ(q.ReadByte(), 42);
}

TEST(ByteQueue, TextIsWindows1252OnTheWire) {
  clsByteQueue q;
  // Ñ, ú and € each become one Windows-1252 byte, so seven characters make seven bytes after the
  // prefix.
  q.WriteASCIIString("Ñandú €");
  std::vector<uint8_t> bytes;
  q.PeekBlock(bytes, q.Length());
  EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 0, 0xD1, 'a', 'n', 'd', 0xFA, ' ', 0x80}));
  EXPECT_EQ(q.ReadASCIIString(), "Ñandú €");
}

TEST(ByteQueue, EveryByteRoundTripsThroughText) {
  clsByteQueue q;
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  q.WriteBlock(all);
  // Reading all 256 byte values as text and writing them back must give the same bytes, so no
  // value is lost in conversion.
  const std::string text = q.ReadASCIIStringFixed(256);
  q.WriteASCIIStringFixed(text);
  EXPECT_EQ(Drain(q), all);
}

TEST(ByteQueue, CopyBufferAndCapacity) {
  clsByteQueue source;
  source.SetCapacity(64);
  source.WriteLong(0x01020304);
  clsByteQueue target;
  target.WriteByte(9);
  // A copy from a non-empty source takes its content and capacity, drops the target's 9, and
  // leaves the source unchanged.
  target.CopyBuffer(source);
  EXPECT_EQ(target.Capacity(), 64);
  EXPECT_EQ(target.ReadLong(), 0x01020304);
  EXPECT_EQ(source.Length(), 4);

  clsByteQueue empty;
  // Copying an empty queue clears the content but keeps the capacity of 64, unlike the earlier
  // copy.
  source.CopyBuffer(empty);
  EXPECT_EQ(source.Length(), 0);
  EXPECT_EQ(source.Capacity(), 64);

  source.WriteLong(7);
  // Shrinking below the content truncates it: four bytes become two.
  source.SetCapacity(2);
  EXPECT_EQ(source.Length(), 2);
}

TEST(ByteQueue, InterleavedReadsAndWritesKeepOrder) {
  clsByteQueue q;
  // Six bytes per round fit in an 8-byte queue only if each round's reads free room for the next
  // round's writes.
  q.SetCapacity(8);
  for (int round = 0; round < 50; ++round) {
    ASSERT_EQ(q.WriteLong(round), 4);
    ASSERT_EQ(q.WriteInteger(static_cast<int16_t>(-round)), 2);
    EXPECT_EQ(q.ReadLong(), round);
    EXPECT_EQ(q.ReadInteger(), -round);
  }
}

TEST(ByteQueue, OverlongCountedStringFails) {
  clsByteQueue q;
  q.SetCapacity(100000);
  // 32768 is one past the largest two-byte signed length, so the write throws and nothing is
  // written.
  EXPECT_THROW(q.WriteASCIIString(std::string(32768, 'x')), std::overflow_error);
  EXPECT_EQ(q.Length(), 0);
}

TEST(ByteQueue, UnicodeStringsAreUtf16) {
  clsByteQueue q;
  // Each UTF-16 unit is two little-endian bytes, and the prefix counts characters rather than
  // bytes: 2 for "añ".
  q.WriteUnicodeString("añ");
  std::vector<uint8_t> bytes;
  q.PeekBlock(bytes, q.Length());
  EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 0, 'a', 0, 0xF1, 0}));
  EXPECT_EQ(q.ReadUnicodeString(), "añ");
}

}  // namespace
}  // namespace kal
