// Feeds arbitrary bytes to the archive reader as "Graficos.MO": opening, lookups, every
// entry's extraction and the bitmap walk must fail cleanly, never crash or over-allocate.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/archive_key.h"
#include "resources/archive_reader.h"
#include "resources/bitmap_extract.h"
#include "resources/resource_messages.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-archive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    kal::SetResourceMessageSink([](const std::string&, const std::string&) {});
    kal::SetArchiveKey("clave", kal::ResourceKind::Graphics);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// A new file each time, so that cached tables of the previous input never apply.
void WriteArchive(const uint8_t* data, size_t size) {
  const auto temporary = Folder() / "next";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::filesystem::rename(temporary, Folder() / "Graficos.MO");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteArchive(data, size);
  const kal::OpenedArchive opened = kal::OpenArchive(Folder() / "Graficos.MO");
  if (opened.table) {
    size_t visited = 0;
    for (const kal::ArchiveEntry& entry : opened.table->Entries()) {
      if (++visited > 64) break;
      std::vector<uint8_t> bytes;
      kal::ExtractTableEntry(*opened.table, entry, bytes, kal::ResourceKind::Graphics);
      if (opened.table->Find(entry.FileName) == nullptr) std::abort();  // every name can be found
    }
  }
  kal::BitmapInfo info;
  std::vector<uint8_t> pixels;
  int32_t fileNumber = 0;
  for (int32_t index = 0; index < 64 && kal::ExtractBitmapByIndex(Folder(), index, info, pixels, fileNumber);) {
  }
  std::vector<uint8_t> bytes;
  kal::ExtractResource(Folder(), "1.BMP", bytes);
  return 0;
}
