// Arbitrary bytes as a patch for a small fixed archive. A failed patch must leave the
// archive byte for byte as it was; a successful one must leave a well-formed archive.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/archive_builder.h"
#include "resources/archive_table.h"
#include "resources/patch.h"
#include "resources/resource_messages.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes. A file that cannot be opened reads as empty.
Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes next to the target and then renames over it, so the path holds either the old contents or
// the new ones in full.
void WriteAll(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  auto temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::filesystem::rename(temporary, path);
}

struct Fixture {
  std::filesystem::path folder;
  Bytes archive;  // version 1: A.BMP, C.BMP (compressed), E.BMP
};

const Fixture& TheFixture() {
  // Built on the first input only. It makes a unique folder, silences resource messages, writes
  // three small source files and builds them into a version 1 archive, whose bytes are kept as the
  // reference.
  static const Fixture fixture = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-patch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    kal::SetResourceMessageSink([](const std::string&, const std::string&) {});
    Fixture f{pattern, {}};
    std::filesystem::create_directories(f.folder / "src");
    const Bytes a = {'a', 'a', 'a', 'a'};
    const Bytes c(600, 'c');
    const Bytes e = {'e'};
    WriteAll(f.folder / "src" / "a.bmp", a.data(), a.size());
    WriteAll(f.folder / "src" / "c.bmp", c.data(), c.size());
    WriteAll(f.folder / "src" / "e.bmp", e.data(), e.size());
    if (!kal::BuildArchive(f.folder / "src", f.folder, 1, nullptr, kal::ResourceKind::Graphics)) std::abort();
    f.archive = ReadAll(f.folder / "Graficos.MO");
    return f;
  }();
  return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fixture& f = TheFixture();
  const auto archive = f.folder / "Graficos.MO";
  // The archive is restored from the reference bytes before each input, so every patch applies to
  // the same archive.
  WriteAll(archive, f.archive.data(), f.archive.size());
  WriteAll(f.folder / "Graficos.PATCH", data, size);
  // A successful patch must leave an archive that opens with status Ok. A failed one must leave it
  // identical to the reference, byte for byte.
  if (kal::ApplyPatchFile(archive, f.folder / "Graficos.PATCH", nullptr)) {
    if (kal::OpenArchive(archive).status != kal::ArchiveStatus::Ok) std::abort();
  } else if (ReadAll(archive) != f.archive) {
    std::abort();
  }
  // Whatever the outcome, no Graficos.MOtmp may remain in the folder.
  if (std::filesystem::exists(f.folder / "Graficos.MOtmp")) std::abort();
  return 0;
}
