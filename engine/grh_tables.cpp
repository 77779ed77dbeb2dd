/*
 * Holds the program-wide graphic, body, head, helmet, weapon, shield, effect and tip tables and
 * the character colours, each a function-local static created on first use. Each Loadable accessor
 * returns the writable object, and its plain twin returns the same object as const. ReportBadIndex
 * logs an out-of-range index once per table and index. SetGrhIndex points an instance at a graphic
 * and decides whether it starts animating.
 */
#include <set>
#include <string>
#include <utility>

#include "core/error_log.h"
#include "engine/grh.h"
#include "engine/grh_tables_loader.h"

namespace kal {

namespace {
constexpr size_t kMaxBadIndexReports = 64;
}

// The set of reported pairs lives for the whole program. Once 64 distinct pairs are logged nothing
// more is written, and a pair already reported is skipped.
void ReportBadIndex(const char* table, int64_t index) {
  static std::set<std::pair<std::string, int64_t>> reported;
  if (reported.size() >= kMaxBadIndexReports) return;
  if (!reported.emplace(table, index).second) return;
  WriteErrorLog(std::string("Indice fuera de rango en ") + table + ": " + std::to_string(index));
}

IndexedTable<GrhInfo>& LoadableGrhData() {
  static IndexedTable<GrhInfo> table("GrhData");
  return table;
}
const IndexedTable<GrhInfo>& GrhData() { return LoadableGrhData(); }
IndexedTable<BodyInfo>& LoadableBodyTable() {
  static IndexedTable<BodyInfo> table("BodyTable");
  return table;
}
const IndexedTable<BodyInfo>& BodyTable() { return LoadableBodyTable(); }
IndexedTable<HeadInfo>& LoadableHeadTable() {
  static IndexedTable<HeadInfo> table("HeadTable");
  return table;
}
const IndexedTable<HeadInfo>& HeadTable() { return LoadableHeadTable(); }
IndexedTable<HeadInfo>& LoadableHelmetTable() {
  static IndexedTable<HeadInfo> table("HelmetTable");
  return table;
}
const IndexedTable<HeadInfo>& HelmetTable() { return LoadableHelmetTable(); }
IndexedTable<WeaponInfo>& LoadableWeaponTable() {
  static IndexedTable<WeaponInfo> table("WeaponTable");
  return table;
}
const IndexedTable<WeaponInfo>& WeaponTable() { return LoadableWeaponTable(); }
IndexedTable<ShieldInfo>& LoadableShieldTable() {
  static IndexedTable<ShieldInfo> table("ShieldTable");
  return table;
}
const IndexedTable<ShieldInfo>& ShieldTable() { return LoadableShieldTable(); }
IndexedTable<FxInfo>& LoadableFxTable() {
  static IndexedTable<FxInfo> table("FxTable");
  return table;
}
const IndexedTable<FxInfo>& FxTable() { return LoadableFxTable(); }
IndexedTable<std::string>& LoadableTipTable() {
  static IndexedTable<std::string> table("TipTable");
  return table;
}
const IndexedTable<std::string>& TipTable() { return LoadableTipTable(); }

std::array<RgbColor, kCharColorCount>& LoadableCharColors() {
  static std::array<RgbColor, kCharColorCount> colors{};
  return colors;
}
const std::array<RgbColor, kCharColorCount>& CharColors() { return LoadableCharColors(); }

RgbColor CharColor(int index) {
  // An index outside 0..kCharColorCount-1 gives a default-constructed colour instead of reading
  // past the array.
  if (index < 0 || index >= kCharColorCount) return {};
  return CharColors()[size_t(index)];
}

// Index 0 clears the graphic and leaves the other instance fields as they were.
void SetGrhIndex(GrhInstance& instance, int32_t grhIndex, int startMode) {
  instance.GrhIndex = grhIndex;
  if (grhIndex == 0) return;
  const GrhInfo* info = GrhData().Find(grhIndex);
  int16_t frames = info ? info->NumFrames : 0;
  // Mode 2 starts only graphics with two or more frames. Any other nonzero mode starts everything
  // except a one-frame still, including an unknown index, which has 0 frames and speed 0. Mode 0
  // never starts.
  if (startMode == 2) {
    instance.Started = frames >= 2 ? 1 : 0;
  } else {
    instance.Started = frames == 1 ? 0 : uint8_t(startMode != 0);
  }
  // A started instance loops without end (-1).
  instance.Loops = instance.Started != 0 ? -1 : 0;
  // The counter begins at the first frame.
  instance.FrameCounter = 1;
  instance.Speed = info ? info->Speed : 0;
}

}  // namespace kal
