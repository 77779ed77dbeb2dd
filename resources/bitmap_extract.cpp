/*
 * Pulls bitmaps out of the graphics archive and splits them with SplitBitmapFile. ExtractBitmap
 * shows a decoding failure to the user, with the entry name appended. ExtractBitmapByIndex walks
 * the archive's table by position and derives a file number from each entry's name.
 */
#include "resources/bitmap_extract.h"

#include <charconv>

#include "resources/archive_reader.h"

namespace kal {
namespace {

// "1234.BMP" → 1234; anything but a plain number before the extension → nothing.
std::optional<int32_t> FileNumberOf(const std::string& name) {
  // The last four characters are taken as the extension, so a name of four characters or fewer,
  // such as ".BMP", leaves no digits and gives nothing.
  if (name.size() <= 4) return std::nullopt;
  const std::string_view digits(name.data(), name.size() - 4);
  int32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole stem must parse. "12a.BMP" stops at 'a' and gives nothing, and a stem too large for
  // int32 reports an error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

bool ExtractBitmap(const std::filesystem::path& folder, std::string_view name, BitmapInfo& info,
                   std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> file;
  if (!ExtractResource(folder, name, file)) return false;
  ResourceFailure failure;
  if (SplitBitmapFile(file, info, pixels, &failure)) return true;
  failure.description += " (" + std::string(name) + ")";
  ShowResourceMessage("Error al intentar decodificar recursos. " + ReasonText(failure));
  return false;
}

bool ExtractBitmapByIndex(const std::filesystem::path& folder, int32_t& index, BitmapInfo& info,
                          std::vector<uint8_t>& pixels, int32_t& fileNumber) {
  const auto table = OpenArchiveReporting(folder, ArchiveFileName(ResourceKind::Graphics));
  const int32_t position = index;
  if (index < INT32_MAX) ++index;
  if (!table || position < 0 || static_cast<size_t>(position) >= table->Entries().size()) return false;
  const std::string name = EntryNameText(table->Entries()[static_cast<size_t>(position)].FileName);
  if (!ExtractBitmap(folder, name, info, pixels)) {
    info = BitmapInfo{};
    pixels.clear();
  }
  if (const auto number = FileNumberOf(name)) fileNumber = *number;
  return true;
}

}  // namespace kal
