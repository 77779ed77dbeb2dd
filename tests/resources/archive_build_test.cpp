/*
 * Tests BuildArchive and the readers against the exact packed byte layout. A packed file has a
 * 12-byte header (count, total length, version), then one 28-byte entry per file sorted by
 * upper-cased name, then the data. The expected bytes are built independently, with zlib compress
 * plus an XOR over the stream's first bytes using the key, and compared whole. Further tests cover
 * key-length cases, name fitting, the maps kind, failures that keep the old archive, and progress
 * reports.
 */
#include <zlib.h>

#include <cstring>

#include "resource_fixture.h"
#include "resources/archive_builder.h"
#include "resources/archive_format.h"
#include "resources/archive_reader.h"

namespace kal::test {
namespace {

// Repeats an 8-letter word, so the data compresses well and is stored compressed.
Bytes Pattern(size_t length) {
  Bytes bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>("Kalvoria"[i % 8]);
  return bytes;
}

// Default-level zlib into a compressBound-sized buffer, trimmed to the real length; the builder
// must produce these same bytes.
Bytes Compressed(const Bytes& file) {
  Bytes out(compressBound(static_cast<uLong>(file.size())));
  uLongf length = static_cast<uLongf>(out.size());
  EXPECT_EQ(compress(out.data(), &length, file.data(), static_cast<uLong>(file.size())), Z_OK);
  out.resize(length);
  return out;
}

// Entry layout: stored size at 0, 1-based data offset at 4, a 16-byte space-padded name at 8, and
// the unpacked size at 24.
void AppendEntry(Bytes& table, int32_t stored, int32_t offset, std::string_view name, int32_t size) {
  Bytes entry(28, ' ');
  PutInt32(entry, 0, stored);
  PutInt32(entry, 4, offset);
  std::memcpy(entry.data() + 8, name.data(), name.size());
  PutInt32(entry, 24, size);
  table.insert(table.end(), entry.begin(), entry.end());
}

class ArchiveBuild : public ResourceTest {};

TEST_F(ArchiveBuild, WritesTheExactLayout) {
  const auto src = Dir("src");
  const Bytes big = Pattern(4000);
  WriteBytes(src / "Grande.BMP", big);
  WriteBytes(src / "b.bmp", BytesOf("hola"));
  WriteBytes(src / "empty.bmp", {});
  WriteBytes(src / "nota.txt", BytesOf("not packed"));
  // Only the three .bmp files are packed, so nota.txt is left out and the count is 3.
  ASSERT_TRUE(BuildArchive(src, Dir("out"), 7, nullptr, ResourceKind::Graphics));

  // Only as many leading bytes as the key has letters are XORed; the rest of the compressed stream
  // stays as zlib wrote it.
  Bytes scrambled = Compressed(big);
  const std::string key = "clave-de-prueba";
  for (size_t i = 0; i < key.size(); ++i) scrambled[i] ^= static_cast<uint8_t>(key[i]);
  const auto c = static_cast<int32_t>(scrambled.size());
  Bytes expected(12);
  PutInt32(expected, 0, 3);
  // Worked numbers: 12 header bytes plus 3×28 entry bytes put data at byte 96, which is offset 97
  // because offsets count from 1. "hola" is stored raw in 4 bytes, EMPTY takes no space at 101,
  // and GRANDE also starts at 101. The total field equals the file length, 100 + c.
  PutInt32(expected, 4, 12 + 3 * 28 + 4 + c);
  PutInt32(expected, 8, 7);
  AppendEntry(expected, 4, 97, "B.BMP", 4);
  AppendEntry(expected, 0, 101, "EMPTY.BMP", 0);
  AppendEntry(expected, c, 101, "GRANDE.BMP", 4000);
  expected.insert(expected.end(), {'h', 'o', 'l', 'a'});
  expected.insert(expected.end(), scrambled.begin(), scrambled.end());
  EXPECT_EQ(ReadBytes(dir_ / "out" / "Graficos.MO"), expected);
  EXPECT_TRUE(messages_.empty());

  Bytes read;
  // Names are looked up regardless of case.
  for (const char* name : {"grande.bmp", "GRANDE.BMP", "GrAnDe.BmP"}) {
    EXPECT_TRUE(ExtractResource(dir_ / "out", name, read)) << name;
    EXPECT_EQ(read, big);
  }
  EXPECT_TRUE(ExtractResource(dir_ / "out", "empty.bmp", read));
  EXPECT_TRUE(read.empty());
}

// Expected pattern: keys of 0 or 1 letters leave the stream plain, 2 letters up to the stream's
// length scramble it, and a key one byte longer than the stream leaves it plain. Reading must
// return the original bytes in every case.
TEST_F(ArchiveBuild, ShortKeyOrShortStreamIsNotScrambled) {
  const Bytes big = Pattern(3000);
  const Bytes plain = Compressed(big);
  struct Case {
    std::string key;
    bool scrambled;
  };
  const Case cases[] = {{"", false}, {"k", false}, {"ab", true}, {std::string(plain.size(), 'x'), true},
                        {std::string(plain.size() + 1, 'x'), false}};
  const auto src = Dir("src");
  WriteBytes(src / "1.bmp", big);
  for (const Case& c : cases) {
    SetArchiveKey(c.key, ResourceKind::Graphics);
    ASSERT_TRUE(BuildArchive(src, Dir("out"), 1, nullptr, ResourceKind::Graphics));
    const Bytes archive = ReadBytes(dir_ / "out" / "Graficos.MO");
    // With one entry, data starts at 12 + 28 = 40.
    const Bytes stored(archive.begin() + 40, archive.end());
    EXPECT_EQ(stored != plain, c.scrambled) << "key length " << c.key.size();
    Bytes read;
    EXPECT_TRUE(ExtractResource(dir_ / "out", "1.bmp", read));
    EXPECT_EQ(read, big);
  }
}

// The stored name is cut to 16 characters, so any lookup sharing those first 16 finds the same
// entry.
TEST_F(ArchiveBuild, NamesAreCutTo16Characters) {
  const auto src = Dir("src");
  WriteBytes(src / "abcdefghijklmnop_uno.bmp", BytesOf("uno"));
  ASSERT_TRUE(BuildArchive(src, Dir("out"), 1, nullptr, ResourceKind::Graphics));
  ArchiveEntry entry;
  EXPECT_TRUE(GetArchiveEntry(dir_ / "out", "ABCDEFGHIJKLMNOP_otro", entry, ResourceKind::Graphics));
  EXPECT_EQ(EntryNameText(entry.FileName), "ABCDEFGHIJKLMNOP");
}

// Upper-casing covers Windows-1252 accented letters such as ñ and ú. Short names are padded with
// spaces to 16, the empty name becomes 16 spaces, and EntryNameText trims the padding back off as
// it converts.
TEST(EntryNames, UpperCaseWindows1252CutOrFilledTo16) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc.bmp", "ABC.BMP         "},
      {"ñandú.bmp", "\xD1" "AND\xDA.BMP       "},
      {"abcdefghijklmnopqrs", "ABCDEFGHIJKLMNOP"},
      {"", std::string(16, ' ')},
  };
  for (const auto& [name, stored] : cases) {
    const EntryName fitted = FitEntryName(name);
    EXPECT_EQ(std::string(fitted.begin(), fitted.end()), stored) << name;
  }
  EXPECT_EQ(EntryNameText(FitEntryName("ñandú.bmp")), "ÑANDÚ.BMP");
}

// The maps kind packs only .MAP files, compressed but not XORed, and writes no graphics archive.
TEST_F(ArchiveBuild, MapsPackMapFilesUnscrambled) {
  const auto src = Dir("src");
  const Bytes map = Pattern(2000);
  WriteBytes(src / "Mapa1.MAP", map);
  WriteBytes(src / "x.bmp", map);
  ASSERT_TRUE(BuildArchive(src, Dir("out"), 2, nullptr, ResourceKind::Maps));
  const Bytes archive = ReadBytes(dir_ / "out" / "Maps.MO");
  EXPECT_EQ(Bytes(archive.begin() + 40, archive.end()), Compressed(map));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "Graficos.MO"));
}

// Finding no file of the kind's extension is a failure reported in one box titled "Error".
TEST_F(ArchiveBuild, NothingToPackIsAnError) {
  const auto src = Dir("src");
  WriteBytes(src / "a.txt", BytesOf("x"));
  EXPECT_FALSE(BuildArchive(src, Dir("out"), 1, nullptr, ResourceKind::Maps));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "No se encontraron archivos de extensión .map en " + src.string() + ".");
  EXPECT_EQ(messages_[0].title, "Error");
}

// 2.bmp exceeds the 256 MiB limit by one byte. The build fails with one message, yet the previous
// archive keeps its bytes and no other file is left in the folder.
TEST_F(ArchiveBuild, FailedBuildKeepsTheOldArchive) {
  const auto src = Dir("src");
  const auto out = Dir("out");
  WriteBytes(src / "1.bmp", BytesOf("uno"));
  ASSERT_TRUE(BuildArchive(src, out, 1, nullptr, ResourceKind::Graphics));
  const Bytes before = ReadBytes(out / "Graficos.MO");
  // A file larger than any entry may be (sparse, so it costs no disk).
  WriteBytes(src / "2.bmp", {});
  std::filesystem::resize_file(src / "2.bmp", (int64_t{256} << 20) + 1);
  EXPECT_FALSE(BuildArchive(src, out, 2, nullptr, ResourceKind::Graphics));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.starts_with("No se pudo crear el archivo binario. Razón: ")) << messages_[0].text;
  EXPECT_EQ(ReadBytes(out / "Graficos.MO"), before);
  EXPECT_EQ(FilesIn(out), std::vector<std::string>{"Graficos.MO"});
}

// For two files the maximum is 3, and the value is reported at 0, 1 and 2.
TEST_F(ArchiveBuild, ProgressCountsFiles) {
  struct Recorder : ProgressIndicator {
    std::vector<std::pair<int, int>> seen;
    void Changed() override { seen.emplace_back(Value(), Maximum()); }
  } progress;
  const auto src = Dir("src");
  WriteBytes(src / "1.bmp", BytesOf("uno"));
  WriteBytes(src / "2.bmp", BytesOf("dos"));
  ASSERT_TRUE(BuildArchive(src, Dir("out"), 1, &progress, ResourceKind::Graphics));
  EXPECT_EQ(progress.seen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
}

}  // namespace
}  // namespace kal::test
