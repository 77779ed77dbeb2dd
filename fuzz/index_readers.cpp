// Every index and data-file reader of the graphic and character tables over the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/body_index_files.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kal;
  const std::span<const uint8_t> bytes(data, size);
  IndexedTable<GrhInfo> grh("fuzz");
  if (ReadGrhIndex(bytes, grh)) {
    IndexedTable<GrhInfo> again("fuzz");
    // A grh index that reads must also survive a round trip: written back out, its bytes must read
    // again. Otherwise the trap stops the run.
    if (!ReadGrhIndex(WriteGrhIndex(grh), again)) __builtin_trap();
  }
  IndexedTable<BodyInfo> bodies("fuzz");
  ReadBodies(bytes, bodies);
  IndexedTable<HeadInfo> heads("fuzz");
  ReadHeads(bytes, heads);
  IndexedTable<FxInfo> fxs("fuzz");
  ReadFxs(bytes, fxs);
  IndexedTable<std::string> tips("fuzz");
  ReadTips(bytes, tips);
  // The same bytes are given as text to the readers that parse text rather than binary.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IndexedTable<WeaponInfo> weapons("fuzz");
  ReadWeapons(text, weapons);
  // The color array has a fixed kCharColorCount entries, so ReadColors can only fill it, never
  // grow it.
  std::array<RgbColor, kCharColorCount> colors{};
  ReadColors(text, colors);
  return 0;
}
