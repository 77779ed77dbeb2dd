/*
 * Tests making a patch from two versions of a graphics archive and applying it, along with patches
 * built by hand. A patch is a 16-byte header followed by records in name order. The header holds
 * the version the archive must have, the entry count, the resulting archive size and the new
 * version. Each record is an operation byte (0 remove, 1 add, 2 replace), a 28-byte entry and,
 * except for removals, the entry's stored bytes. ApplyPatch reads Graficos.PATCH from the given
 * folder and rewrites Graficos.MO. Every refused patch must leave the archive unchanged, with no
 * "tmp" file behind.
 */
#include <array>
#include <cstring>
#include <functional>

#include "resource_fixture.h"
#include "resources/archive_builder.h"
#include "resources/archive_format.h"
#include "resources/patch.h"

namespace kal::test {
namespace {

using Files = std::vector<std::pair<std::string, Bytes>>;

// The 28-byte entry is the stored size, a zero at offset 5, the name padded with spaces to 16
// bytes, and the unpacked size, which defaults to the data length; names must fit in 16 bytes.
Bytes Record(uint8_t operation, std::string_view name, const Bytes& data, int32_t unpacked = -1) {
  Bytes record(29, ' ');
  record[0] = operation;
  PutInt32(record, 1, static_cast<int32_t>(data.size()));
  PutInt32(record, 5, 0);
  std::memcpy(record.data() + 9, name.data(), name.size());
  PutInt32(record, 25, unpacked < 0 ? static_cast<int32_t>(data.size()) : unpacked);
  record.insert(record.end(), data.begin(), data.end());
  return record;
}

Bytes PatchHeader(int32_t from, int32_t count, int32_t size, int32_t version) {
  Bytes header(16);
  PutInt32(header, 0, from);
  PutInt32(header, 4, count);
  PutInt32(header, 8, size);
  PutInt32(header, 12, version);
  return header;
}

class Patching : public ResourceTest {
 protected:
  std::filesystem::path Build(const std::string& name, const Files& files, int32_t version) {
    const auto src = Dir("src-" + name);
    for (const auto& [file, bytes] : files) WriteBytes(src / file, bytes);
    const auto folder = Dir(name);
    EXPECT_TRUE(BuildArchive(src, folder, version, nullptr, ResourceKind::Graphics));
    return folder / "Graficos.MO";
  }
  // Temporary files left in a folder, recognised by names ending in tmp.
  std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& name : FilesIn(folder))
      if (name.ends_with("tmp")) found.push_back(name);
    return found;
  }
};

TEST_F(Patching, ApplyingTheMadePatchGivesTheNewArchive) {
  const Bytes big(3000, 'x');
  Bytes changed = big;
  changed[1500] = 'y';
  const auto oldArchive = Build("old", {{"a.bmp", BytesOf("quitado")},
                                        {"b.bmp", big},
                                        {"c.bmp", BytesOf("igual")},
                                        {"d.bmp", BytesOf("corto")}},
                                1);
  const auto newArchive = Build("new", {{"b.bmp", changed},
                                        {"c.bmp", BytesOf("igual")},
                                        {"d.bmp", BytesOf("cortos")},
                                        {"bb.bmp", BytesOf("nuevo")},
                                        {"zz.bmp", BytesOf("al final")}},
                                2);
  const auto patchPath = dir_ / "Graficos.PATCH";
  // The arguments are the new folder, the old folder and the output folder; the patch is written
  // as Graficos.PATCH in dir_.
  ASSERT_TRUE(MakePatch(dir_ / "new", dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  const Bytes patch = ReadBytes(patchPath);
  // remove A, replace B, add BB, replace D (length only), add ZZ: in name order.
  std::vector<std::pair<uint8_t, std::string>> records;
  // Walks the records after the 16-byte header; a removal carries no data and any other record
  // carries CompressedSize bytes. C.BMP is identical in both archives, so it gets no record.
  for (size_t at = 16; at < patch.size();) {
    const ArchiveEntry entry = DecodeEntry(std::span<const uint8_t, 28>(patch.data() + at + 1, 28));
    records.emplace_back(patch[at], EntryNameText(entry.FileName));
    at += 29 + (patch[at] == 0 ? 0 : static_cast<size_t>(entry.CompressedSize));
  }
  EXPECT_EQ(records, (std::vector<std::pair<uint8_t, std::string>>{
                         {0, "A.BMP"}, {2, "B.BMP"}, {1, "BB.BMP"}, {2, "D.BMP"}, {1, "ZZ.BMP"}}));

  const Bytes before = ReadBytes(oldArchive);
  // On failure the recorded message texts are printed.
  ASSERT_TRUE(ApplyPatch(dir_ / "old", dir_, nullptr, ResourceKind::Graphics)) << ::testing::PrintToString(Texts());
  EXPECT_EQ(ReadBytes(oldArchive), ReadBytes(newArchive));
  EXPECT_TRUE(messages_.empty());

  // The archive is now at version 2 and no longer matches the patch's from-version 1.
  EXPECT_FALSE(ApplyPatch(dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Incongruencia en versiones."});
  EXPECT_EQ(messages_[0].title, "Error");
  EXPECT_EQ(ReadBytes(oldArchive), ReadBytes(newArchive));
  // The first apply really changed the file, so the equality above is not just two no-ops.
  EXPECT_NE(before, ReadBytes(oldArchive));
  EXPECT_TRUE(Leftovers(dir_ / "old").empty());
}

TEST_F(Patching, IdenticalArchivesGiveAHeaderOnlyPatch) {
  const auto oldArchive = Build("old", {{"a.bmp", BytesOf("uno")}}, 5);
  Build("new", {{"a.bmp", BytesOf("uno")}}, 6);
  ASSERT_TRUE(MakePatch(dir_ / "new", dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  // The patch is only the header, since no entry differs, yet applying it still takes the archive
  // from version 5 to 6 and makes it equal to the new one.
  EXPECT_EQ(ReadBytes(dir_ / "Graficos.PATCH").size(), 16u);
  ASSERT_TRUE(ApplyPatch(dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(ReadBytes(oldArchive), ReadBytes(dir_ / "new" / "Graficos.MO"));
}

TEST_F(Patching, BadPatchesLeaveTheArchiveUntouched) {
  // The archive: version 3 with A.BMP "aaaa" and C.BMP "cccc".
  const auto archive = Build("res", {{"a.bmp", BytesOf("aaaa")}, {"c.bmp", BytesOf("cccc")}}, 3);
  const Bytes original = ReadBytes(archive);
  const std::string mismatch = "No se pudo parchear. Razón: 0 : Incongruencia en archivos de recurso";
  const std::string failed = "No se pudo parchear. Razón: 0 : Falla al procesar parche";
  const Bytes added = Record(1, "B.BMP", BytesOf("bb"));
  // A valid patch adds B.BMP: 3 entries, 12 + 84 + 10 bytes.
  const Bytes header = PatchHeader(3, 3, 106, 4);
  struct Case {
    const char* what;
    Bytes patch;
    std::string message;
  };
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Drops the last data byte of B.BMP.
  Bytes truncated = join({header, added});
  truncated.pop_back();
  Bytes shortRecord = join({header, added});
  // Cuts the record 20 bytes in, inside its entry fields.
  shortRecord.resize(16 + 20);
  // A mismatch with the archive's entries gives the first message: an unknown operation, a name
  // missing or already present, or names out of ascending order. A malformed or inconsistent patch
  // gives the second: data cut short, negative or absurd sizes, or a count or resulting size that
  // disagrees with the records. The absurd unpacked size is (256 << 20) + 1, one byte over 256
  // MiB.
  const Case cases[] = {
      {"other version", PatchHeader(2, 3, 106, 4), "Incongruencia en versiones."},
      {"shorter than a version", Bytes{3, 0}, failed},
      {"shorter than a header", Bytes{3, 0, 0, 0, 1}, failed},
      {"operation 3", join({header, Record(3, "B.BMP", BytesOf("bb"))}), mismatch},
      {"remove a missing name", join({header, Record(0, "B.BMP", {})}), mismatch},
      {"replace a missing name", join({header, Record(2, "B.BMP", BytesOf("bb"))}), mismatch},
      {"add a present name", join({header, Record(1, "A.BMP", BytesOf("bb"))}), mismatch},
      {"records out of order", join({PatchHeader(3, 4, 12 + 112 + 12, 4), Record(1, "D.BMP", BytesOf("dd")), added}),
       mismatch},
      {"data cut short", truncated, failed},
      {"record cut short", shortRecord, failed},
      {"negative stored size", join({header, Record(1, "B.BMP", {}, 0)}) , failed},
      {"more entries than the header says", join({PatchHeader(3, 2, 106, 4), added}), failed},
      {"fewer entries than the header says", join({PatchHeader(3, 4, 106, 4), added}), failed},
      {"wrong resulting size", join({PatchHeader(3, 3, 107, 4), added}), failed},
      {"absurd unpacked size", join({header, Record(1, "B.BMP", BytesOf("bb"), (256 << 20) + 1)}), failed},
      {"negative count", join({PatchHeader(3, -1, 106, 4), added}), failed},
  };
  // Each case is taken by value so the one below can be altered before writing.
  for (Case c : cases) {
    // The stored size sits at offset 17, after the 16-byte header and the operation byte; the
    // record has no data, so -5 is its only size.
    if (std::string_view(c.what) == "negative stored size") PutInt32(c.patch, 17, -5);
    WriteBytes(dir_ / "Graficos.PATCH", c.patch);
    messages_.clear();
    EXPECT_FALSE(ApplyPatch(dir_ / "res", dir_, nullptr, ResourceKind::Graphics)) << c.what;
    EXPECT_EQ(Texts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(ReadBytes(archive), original) << c.what;
    EXPECT_TRUE(Leftovers(dir_ / "res").empty()) << c.what;
  }
  // The same header and record without changes succeed, showing that each failure came from its
  // single change. The result is 12 + 3 * 28 + 4 + 2 + 4 = 106 bytes.
  WriteBytes(dir_ / "Graficos.PATCH", join({header, added}));
  messages_.clear();
  ASSERT_TRUE(ApplyPatch(dir_ / "res", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ReadBytes(archive).size(), 106u);
}

TEST_F(Patching, DamagedArchivesAreNamed) {
  const auto oldArchive = Build("old", {{"a.bmp", BytesOf("uno")}}, 1);
  const auto newArchive = Build("new", {{"a.bmp", BytesOf("dos")}}, 2);
  Bytes damaged = ReadBytes(newArchive);
  // One extra byte at the end is enough for the archive to count as damaged.
  damaged.push_back(0);
  WriteBytes(newArchive, damaged);
  // The damaged new archive is named in the message, and no patch file, not even a temporary one,
  // is left behind.
  EXPECT_FALSE(MakePatch(dir_ / "new", dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Archivo de recursos dañado. " + newArchive.string()});
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Graficos.PATCH"));
  EXPECT_TRUE(Leftovers(dir_).empty());

  messages_.clear();
  // Now the old archive is damaged too, and it is named as the previous archive.
  WriteBytes(oldArchive, damaged);
  EXPECT_FALSE(MakePatch(dir_ / "new", dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Archivo de recursos anterior dañado. " + oldArchive.string()});

  messages_.clear();
  WriteBytes(dir_ / "Graficos.PATCH", PatchHeader(1, 1, 40, 2));
  // Applying reads the same damaged old archive and reports it with the same message.
  EXPECT_FALSE(ApplyPatch(dir_ / "old", dir_, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Archivo de recursos anterior dañado. " + oldArchive.string()});
}

TEST_F(Patching, MissingPatchIsAReadingFailure) {
  Build("res", {{"a.bmp", BytesOf("uno")}}, 1);
  // Dir("nada") is an empty folder, so there is no Graficos.PATCH to read, and the reason begins
  // with code 2.
  EXPECT_FALSE(ApplyPatch(dir_ / "res", Dir("nada"), nullptr, ResourceKind::Graphics));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.starts_with("No se pudo parchear. Razón: 2 : ")) << messages_[0].text;
}

}  // namespace
}  // namespace kal::test
