#pragma once
// "Graficos.ind": the graphic table. A version, the graphic count, then one record per
// graphic until the end of the file; a record that breaks a rule ends the load.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/grh.h"

namespace kal {

// Larger counts are refused before anything is allocated.
inline constexpr int32_t kMaxGrhCount = 262144;
inline constexpr int kTilePixels = 32;

// Fills `table` (0..count). True when the file ended after a whole record; records read
// before a failure stay in the table.
bool ReadGrhIndex(std::span<const uint8_t> bytes, IndexedTable<GrhInfo>& table);
// Records for every defined index 1..Last(): the stills in index order, then each animation
// after the record of its first frame, so that the file reads back into the same table.
std::vector<uint8_t> WriteGrhIndex(const IndexedTable<GrhInfo>& table, int32_t version = 1);

// Reads "\INIT\Graficos.ind" (or the given file) into GrhData().
bool LoadGrhInfo();
bool LoadGrhInfo(const std::filesystem::path& file);

}  // namespace kal
