#pragma once
// The small index files that compose characters: bodies, heads, helmets, effects and
// tips. Each is a 263-byte banner, an Int16 count and that many fixed-size records.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/grh.h"

namespace kal {

inline constexpr size_t kFileBannerBytes = 263;
inline constexpr size_t kTipBytes = 255;

// Each reader fills its table from file bytes. False when the banner or count is missing,
// the count is negative, or the file ends before the last record (whole records read
// before that stay).
bool ReadBodies(std::span<const uint8_t> bytes, IndexedTable<BodyInfo>& table);
bool ReadHeads(std::span<const uint8_t> bytes, IndexedTable<HeadInfo>& table);
bool ReadFxs(std::span<const uint8_t> bytes, IndexedTable<FxInfo>& table);
bool ReadTips(std::span<const uint8_t> bytes, IndexedTable<std::string>& table);

// Writers of the same layouts (banner zeroed); entries 1..Last() are written.
std::vector<uint8_t> WriteBodies(const IndexedTable<BodyInfo>& table);
std::vector<uint8_t> WriteHeads(const IndexedTable<HeadInfo>& table);
std::vector<uint8_t> WriteFxs(const IndexedTable<FxInfo>& table);
std::vector<uint8_t> WriteTips(const IndexedTable<std::string>& table);

// The start-up loaders of the game's files. A missing file leaves the table empty.
bool LoadBodies();
bool LoadHelmets();
bool LoadFxs();
bool LoadTips();
// False when "\INIT\CABEZAS.IND" or "\Recursos\Clases\Clases.ind" is missing: the caller
// then ends the program without a message.
bool LoadHeads();

}  // namespace kal
