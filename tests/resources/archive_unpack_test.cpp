/*
 * Tests extracting every entry of a built graphics archive into a folder. Each test builds the
 * archive from files in "src" into "res" through Build, calls ExtractAllEntries, and then checks
 * the files written and the messages recorded by the fixture. The free-space probe is set through
 * a free function, so TearDown clears it before the base teardown and no probe carries into the
 * next test.
 */
#include <cstring>

#include "resource_fixture.h"
#include "resources/archive_builder.h"
#include "resources/archive_unpack.h"

namespace kal::test {
namespace {

class ArchiveUnpack : public ResourceTest {
 protected:
  void TearDown() override {
    SetFreeDiskSpaceProbe({});
    ResourceTest::TearDown();
  }
  // An archive of the given files (name, bytes) in "res".
  void Build(const std::vector<std::pair<std::string, Bytes>>& files) {
    const auto src = Dir("src");
    for (const auto& [name, bytes] : files) WriteBytes(src / name, bytes);
    // Version 1; the archive lands in res/Graficos.MO, which the tests read back and alter byte by
    // byte.
    ASSERT_TRUE(BuildArchive(src, Dir("res"), 1, nullptr, ResourceKind::Graphics));
  }
};

TEST_F(ArchiveUnpack, WritesEveryEntryUnderItsStoredName) {
  Bytes big(5000, 'k');
  Build({{"a.bmp", BytesOf("hola")}, {"b.bmp", big}});
  const auto out = Dir("out");
  // A stale file under the stored upper-case name must be overwritten, not kept beside the new
  // one; a.bmp and b.bmp are stored as A.BMP and B.BMP.
  WriteBytes(out / "A.BMP", BytesOf("viejo"));
  ASSERT_TRUE(ExtractAllEntries(dir_ / "res", out, nullptr, ResourceKind::Graphics));
  EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"A.BMP", "B.BMP"}));
  EXPECT_EQ(ReadBytes(out / "A.BMP"), BytesOf("hola"));
  EXPECT_EQ(ReadBytes(out / "B.BMP"), big);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ArchiveUnpack, HostileNamesWriteNothing) {
  const char* const names[] = {"../FUERA.BMP", "/ETC/X.BMP", "SUB/X.BMP", "SUB\\X.BMP", "C:X.BMP",
                               "..", ".", "A\x01.BMP", "A..B"};
  for (const char* name : names) {
    Build({{"a.bmp", BytesOf("hola")}});
    Bytes archive = ReadBytes(dir_ / "res" / "Graficos.MO");
    // The archive starts with a 12-byte header and each entry keeps its 16-byte name 8 bytes in,
    // so this blanks the first entry's name to spaces and writes the hostile name over its start.
    std::memset(archive.data() + 12 + 8, ' ', 16);
    std::memcpy(archive.data() + 12 + 8, name, std::strlen(name));
    WriteBytes(dir_ / "res" / "Graficos.MO", archive);
    std::filesystem::remove_all(dir_ / "out");
    messages_.clear();
    // The target is out/inner, so a name climbing one level with "../" would show up as an extra
    // file in out.
    EXPECT_FALSE(ExtractAllEntries(dir_ / "res", Dir("out/inner"), nullptr, ResourceKind::Graphics)) << name;
    EXPECT_EQ(Texts(), std::vector<std::string>{"No se pudo extraer el archivo " + std::string(name)});
    EXPECT_TRUE(FilesIn(dir_ / "out").size() == 1 && FilesIn(dir_ / "out/inner").empty()) << name;
  }
  // Nothing was written into the scratch folder itself either, such as FUERA.BMP or an ETC folder.
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"out", "res", "src"}));
}

TEST_F(ArchiveUnpack, NeedsStrictlyLessThanTheFreeSpace) {
  Build({{"a.bmp", BytesOf("hola")}, {"b.bmp", BytesOf("chau!")}});
  std::filesystem::path probed;
  // The two entries hold 4 + 5 = 9 bytes, so a probe reporting 9 free bytes must fail and 10 must
  // pass, and the probe must be asked about the output folder.
  for (const auto& [free, ok] : {std::pair<uint64_t, bool>{9, false}, {10, true}}) {
    SetFreeDiskSpaceProbe([&, free = free](const std::filesystem::path& p) {
      probed = p;
      return free;
    });
    messages_.clear();
    EXPECT_EQ(ExtractAllEntries(dir_ / "res", Dir("out"), nullptr, ResourceKind::Graphics), ok) << free;
    EXPECT_EQ(probed, dir_ / "out");
    EXPECT_EQ(messages_.empty(), ok);
  }
  // The message from the 9-byte run was cleared before the 10-byte run, and success added none.
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  SetFreeDiskSpaceProbe([](const std::filesystem::path&) { return 9; });
  EXPECT_FALSE(ExtractAllEntries(dir_ / "res", Dir("other"), nullptr, ResourceKind::Graphics));
  EXPECT_EQ(Texts(), std::vector<std::string>{"No hay suficiente espacio en el disco para extraer los archivos."});
  EXPECT_TRUE(FilesIn(dir_ / "other").empty());
}

TEST_F(ArchiveUnpack, AnEntryThatDoesNotDecodeStopsTheWork) {
  Bytes big(5000, 'k');
  Build({{"a.bmp", big}, {"b.bmp", BytesOf("hola")}});
  // The key changes after building, so the first entry, A.BMP, no longer decodes; the second
  // message names it, and no partial file is left in out.
  SetArchiveKey("otra", ResourceKind::Graphics);
  EXPECT_FALSE(ExtractAllEntries(dir_ / "res", Dir("out"), nullptr, ResourceKind::Graphics));
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1].text, "No se pudo extraer el archivo A.BMP");
  EXPECT_TRUE(FilesIn(dir_ / "out").empty());
}

TEST(PlainFileName, OnlyNamesInsideTheFolder) {
  // Accented names and names with inner or leading dots pass; empty names, "." and "..",
  // separators, drive colons, a trailing "..", and control bytes fail.
  for (const char* good : {"1234.BMP", "MAPA1.MAP", "ÑANDÚ.BMP", "A.B.C", ".OCULTO"}) EXPECT_TRUE(IsPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "../X", "A/B", "A\\B", "C:", "X..", "A\tB", "A\x7F", "A\xC2\x81"})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

}  // namespace
}  // namespace kal::test
