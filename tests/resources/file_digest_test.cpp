/*
 * Checks that GetFileDigest gives a file's contents as 32 lowercase hex digits, for an empty file,
 * a short one and one of 100000 bytes, and 32 spaces when the path cannot be read as a file.
 */
#include "resource_fixture.h"
#include "resources/file_digest.h"

namespace kal::test {
namespace {

class FileDigest : public ResourceTest {};

TEST_F(FileDigest, LowerCaseHexOfTheContents) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string(100000, 'a'), "1af6d6f2f682f76f80e606aeaaee1680"},
  };
  for (const auto& [contents, digest] : cases) {
    WriteBytes(dir_ / "f", BytesOf(contents));
    EXPECT_EQ(GetFileDigest(dir_ / "f"), digest) << contents.size();
  }
}

TEST_F(FileDigest, UnreadableFilesGiveSpaces) {
  EXPECT_EQ(GetFileDigest(dir_ / "missing"), std::string(32, ' '));
  // A folder counts as unreadable too.
  EXPECT_EQ(GetFileDigest(dir_), std::string(32, ' '));
}

}  // namespace
}  // namespace kal::test
