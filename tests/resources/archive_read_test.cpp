/*
 * Tests reading archives built by BuildArchive. ExtractResource checks the whole table and file
 * size before reading any entry. Any inconsistency gives two messages, damage and not found, while
 * decode failures give one reason message. Without a sink, messages go to the client's dialog
 * boxes. Further tests cover lookups after a rebuild, case-insensitive archive names, range checks
 * in ReadEntryData, and walking bitmaps by index.
 */
#include <functional>

#include "core/dialogs.h"
#include "resource_fixture.h"
#include "resources/archive_builder.h"
#include "resources/archive_reader.h"
#include "resources/bitmap_extract.h"

namespace kal::test {
namespace {

// Entry i of the table starts at byte 12 + 28 i.
constexpr size_t EntryAt(size_t i) { return 12 + 28 * i; }

// BuildFixture fills archive_ with the freshly built bytes. Tests edit that copy and write it back
// over the file to simulate damage.
class ArchiveRead : public ResourceTest {
 protected:
  // A.BMP "hola" (stored raw), B.BMP 3000 compressible bytes, C.BMP "chau" (raw).
  void BuildFixture() {
    const auto src = Dir("src");
    big_.resize(3000);
    for (size_t i = 0; i < big_.size(); ++i) big_[i] = static_cast<uint8_t>(i % 7);
    WriteBytes(src / "a.bmp", BytesOf("hola"));
    WriteBytes(src / "b.bmp", big_);
    WriteBytes(src / "c.bmp", BytesOf("chau"));
    ASSERT_TRUE(BuildArchive(src, Dir("res"), 3, nullptr, ResourceKind::Graphics));
    archive_ = ReadBytes(ArchivePath());
  }
  std::filesystem::path Res() { return dir_ / "res"; }
  std::filesystem::path ArchivePath() { return dir_ / "res" / "Graficos.MO"; }
  // Reads a little-endian int32 at a byte position in archive_, using EntryAt for table fields.
  int32_t Field(size_t at) const { return ReadInt32LE(archive_.data() + at); }

  Bytes big_;
  Bytes archive_;
};

// Every case must fail before any data is read, with the same two messages. Each damage breaks one
// rule only: file length, entry count, overlapping or out-of-file data ranges, sizes, or name
// order. For example, 'Z' as the first name byte puts A.BMP after B.BMP.
TEST_F(ArchiveRead, DamagedArchivesAreRefusedBeforeAnyRead) {
  BuildFixture();
  const Bytes good = archive_;
  const int32_t offsetB = Field(EntryAt(1) + 4);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const Case cases[] = {
      {"one byte too long", [](Bytes& b) { b.push_back(0); }},
      {"one byte too short", [](Bytes& b) { b.pop_back(); }},
      {"huge count", [](Bytes& b) { PutInt32(b, 0, 0x7FFFFFFF); }},
      {"negative count", [](Bytes& b) { PutInt32(b, 0, -1); }},
      {"count beyond table", [](Bytes& b) { PutInt32(b, 0, 4); }},
      {"overlapping data", [&](Bytes& b) { PutInt32(b, EntryAt(2) + 4, offsetB); }},
      {"data beyond the end", [](Bytes& b) { PutInt32(b, EntryAt(2) + 4, 0x7FFFFFF0); }},
      {"negative stored size", [](Bytes& b) { PutInt32(b, EntryAt(0), -4); }},
      {"absurd unpacked size", [](Bytes& b) { PutInt32(b, EntryAt(1) + 24, (256 << 20) + 1); }},
      {"more than deflate can expand", [](Bytes& b) { PutInt32(b, EntryAt(1) + 24, 100 << 20); }},
      {"names out of order", [](Bytes& b) { b[EntryAt(0) + 8] = 'Z'; }},
      {"header only", [](Bytes& b) { b.resize(12); PutInt32(b, 4, 12); }},
      {"shorter than a header", [](Bytes& b) { b.resize(8); }},
  };
  // Each case starts from a fresh copy of the good bytes, so damage never accumulates.
  for (const Case& c : cases) {
    Bytes bad = good;
    c.damage(bad);
    WriteBytes(ArchivePath(), bad);
    messages_.clear();
    Bytes read;
    EXPECT_FALSE(ExtractResource(Res(), "a.bmp", read)) << c.what;
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Archivo de recursos dañado. " + ArchivePath().string(),
                                                 "No se encontro el recurso a.bmp"}))
        << c.what;
  }
}

TEST_F(ArchiveRead, StreamsThatDoNotInflateToTheirSizeAreDecodeErrors) {
  BuildFixture();
  const Bytes good = archive_;
  const int32_t stored = Field(EntryAt(1));
  // Offsets count from 1, so subtracting one gives the index of B's first stored byte in archive_.
  const int32_t start = Field(EntryAt(1) + 4) - 1;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  // A corrupted stream and an unpacked size one too large or one too small all fail to inflate to
  // exactly the declared size.
  const Case cases[] = {
      {"flipped byte", [&](Bytes& b) { b[static_cast<size_t>(start + stored / 2)] ^= 0x55; }},
      {"size one larger", [](Bytes& b) { PutInt32(b, EntryAt(1) + 24, 3001); }},
      {"size one smaller", [](Bytes& b) { PutInt32(b, EntryAt(1) + 24, 2999); }},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    c.damage(bad);
    WriteBytes(ArchivePath(), bad);
    messages_.clear();
    Bytes read;
    EXPECT_FALSE(ExtractResource(Res(), "b.bmp", read)) << c.what;
    ASSERT_EQ(messages_.size(), 1u) << c.what;
    EXPECT_TRUE(messages_[0].text.starts_with("Error al intentar decodificar recursos. Razón: ")) << c.what;
  }
  WriteBytes(ArchivePath(), good);
  // A different key XORs B's leading bytes wrongly, so the good file can no longer be decoded.
  SetArchiveKey("otra-clave", ResourceKind::Graphics);
  Bytes read;
  EXPECT_FALSE(ExtractResource(Res(), "b.bmp", read));
}

// A.BMP is stored at 4 bytes but now claims 2. Because stored is not smaller than unpacked, the
// bytes come back exactly as stored and are not cut to 2.
TEST_F(ArchiveRead, EntriesNotSmallerThanTheirFileAreReturnedAsStored) {
  BuildFixture();
  PutInt32(archive_, EntryAt(0) + 24, 2);  // "hola" claims to unpack to 2 bytes
  WriteBytes(ArchivePath(), archive_);
  Bytes read;
  EXPECT_TRUE(ExtractResource(Res(), "A.BMP", read));
  EXPECT_EQ(read, BytesOf("hola"));
  EXPECT_TRUE(ExtractResource(Res(), "c.bmp", read));
  EXPECT_EQ(read, BytesOf("chau"));
}

// An empty sink sends messages to the client's dialogs. Answering the first box brings up the
// not-found box, titled with kAppTitle.
TEST_F(ArchiveRead, MissingArchiveShowsTwoBoxesThroughTheClient) {
  SetResourceMessageSink({});
  Dialogs().Clear();
  Bytes read;
  EXPECT_FALSE(ExtractResource(Dir("vacio"), "1.bmp", read));
  ASSERT_EQ(Dialogs().Size(), 2u);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Error al intentar leer el archivo " +
                                               (dir_ / "vacio" / "Graficos.MO").string() +
                                               ". Razón: 2 : No se encontró el archivo o la carpeta");
  Dialogs().Answer(MsgBoxResult::OK);
  EXPECT_EQ(Dialogs().TopMessage()->text, "No se encontro el recurso 1.bmp");
  EXPECT_EQ(Dialogs().TopMessage()->title, kAppTitle);
  Dialogs().Clear();
}

// After rebuilding with version 4, reads return the new contents, including the newly added d.bmp.
// GetArchiveVersion returns nullopt for a missing file.
TEST_F(ArchiveRead, LookupsFollowTheFileWhenItIsReplaced) {
  BuildFixture();
  ArchiveEntry entry;
  ASSERT_TRUE(GetArchiveEntry(Res(), "c.bmp", entry, ResourceKind::Graphics));
  WriteBytes(dir_ / "src" / "c.bmp", BytesOf("otro contenido"));
  WriteBytes(dir_ / "src" / "d.bmp", BytesOf("nuevo"));
  ASSERT_TRUE(BuildArchive(dir_ / "src", Res(), 4, nullptr, ResourceKind::Graphics));
  Bytes read;
  EXPECT_TRUE(ExtractResource(Res(), "c.bmp", read));
  EXPECT_EQ(read, BytesOf("otro contenido"));
  EXPECT_TRUE(ExtractResource(Res(), "d.bmp", read));
  EXPECT_EQ(GetArchiveVersion(ArchivePath()), 4);
  EXPECT_EQ(GetArchiveVersion(dir_ / "nada.MO"), std::nullopt);
}

// The archive file is found whatever the case of its name on disk.
TEST_F(ArchiveRead, ArchiveFileNameMatchesInAnyCase) {
  BuildFixture();
  std::filesystem::rename(ArchivePath(), Res() / "GRAFICOS.mo");
  Bytes read;
  EXPECT_TRUE(ExtractResource(Res(), "a.bmp", read));
  EXPECT_EQ(read, BytesOf("hola"));
}

TEST_F(ArchiveRead, ReadEntryDataRefusesRangesOutsideTheArchive) {
  BuildFixture();
  ArchiveEntry entry;
  ASSERT_TRUE(GetArchiveEntry(Res(), "c.bmp", entry, ResourceKind::Graphics));
  Bytes read;
  EXPECT_TRUE(ReadEntryData(Res(), entry, read, ResourceKind::Graphics));
  EXPECT_EQ(read, BytesOf("chau"));
  // Each pair is refused: offset 0 is invalid because offsets count from 1, size 5 at c's offset
  // runs one byte past the end, and the negative offset and negative size are out of range. None
  // of them adds a message.
  for (const auto& [offset, size] : {std::pair{0, 4}, {entry.DataOffset, 5}, {-7, 1}, {1, -1}}) {
    ArchiveEntry bad = entry;
    bad.DataOffset = offset;
    bad.CompressedSize = size;
    EXPECT_FALSE(ReadEntryData(Res(), bad, read, ResourceKind::Graphics)) << offset << " " << size;
  }
  EXPECT_TRUE(messages_.empty());
}

// ExtractBitmapByIndex advances index itself and visits entries in stored name order, where
// "20.BMP" sorts before "3.BMP". An unreadable entry still counts as a step: it gives width 0 and
// adds one message. A non-numeric name keeps the previous file number.
TEST_F(ArchiveRead, BitmapsByIndexVisitEveryEntryOnce) {
  const auto src = Dir("src");
  // Two 4-byte palette entries for the 8-bit bitmap.
  const Bytes palette(4 * 2, 0x40);
  WriteBytes(src / "1.bmp", MakeBitmap(1, 1, 8, palette, {0, 0, 0, 0}, 0, 2));
  WriteBytes(src / "20.bmp", MakeBitmap(2, 1, 24, {}, {1, 2, 3, 4, 5, 6, 0, 0}));
  WriteBytes(src / "3.bmp", BytesOf("no es un mapa de bits"));
  WriteBytes(src / "X.bmp", MakeBitmap(1, 2, 24, {}, Bytes(8, 9)));
  ASSERT_TRUE(BuildArchive(src, Dir("res"), 1, nullptr, ResourceKind::Graphics));
  struct Step {
    int32_t width;
    int32_t fileNumber;
  };
  // Sorted by name: 1.BMP, 20.BMP, 3.BMP (unreadable: cleared), X.BMP (keeps the number).
  const Step steps[] = {{1, 1}, {2, 20}, {0, 3}, {1, 3}};
  int32_t index = 0;
  int32_t fileNumber = -1;
  BitmapInfo info;
  Bytes pixels;
  for (const Step& step : steps) {
    ASSERT_TRUE(ExtractBitmapByIndex(Res(), index, info, pixels, fileNumber));
    EXPECT_EQ(info.header.width, step.width);
    EXPECT_EQ(fileNumber, step.fileNumber);
  }
  // Four calls moved the index past all four entries.
  EXPECT_EQ(index, 4);
  EXPECT_EQ(messages_.size(), 1u);
  // Once past the end the call returns false and leaves info, pixels and fileNumber as X.BMP set
  // them.
  EXPECT_FALSE(ExtractBitmapByIndex(Res(), index, info, pixels, fileNumber));
  EXPECT_EQ(info.header.height, 2);
  EXPECT_EQ(pixels, Bytes(8, 9));
  EXPECT_EQ(fileNumber, 3);
}

}  // namespace
}  // namespace kal::test
