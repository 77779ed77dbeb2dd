#pragma once
// Bitmaps out of the graphics archive, split for the surface cache.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "resources/bitmap_file.h"

namespace kal {

// The graphics entry `name` (any letter case) as info header, colour table and pixel rows.
bool ExtractBitmap(const std::filesystem::path& folder, std::string_view name, BitmapInfo& info,
                   std::vector<uint8_t>& pixels);

// The entry at the zero-based `index` of the graphics archive's table. Returns false, with
// the outputs untouched, once the index is past the last entry; otherwise advances the
// index and returns true. The file number is the entry name without its extension
// (1234.BMP gives 1234) and keeps its value when that is not a number. When the entry's
// bitmap cannot be read, the outputs are cleared (width 0, no pixels) so that the caller
// can go on with the next index.
bool ExtractBitmapByIndex(const std::filesystem::path& folder, int32_t& index, BitmapInfo& info,
                          std::vector<uint8_t>& pixels, int32_t& fileNumber);

}  // namespace kal
