#include <set>
#include <string>
#include <utility>

#include "core/error_log.h"
#include "engine/grh.h"

namespace kal {

namespace {
constexpr size_t kMaxBadIndexReports = 64;
}

void ReportBadIndex(const char* table, int64_t index) {
  static std::set<std::pair<std::string, int64_t>> reported;
  if (reported.size() >= kMaxBadIndexReports) return;
  if (!reported.emplace(table, index).second) return;
  WriteErrorLog(std::string("Indice fuera de rango en ") + table + ": " + std::to_string(index));
}

IndexedTable<GrhInfo>& GrhData() {
  static IndexedTable<GrhInfo> table("GrhData");
  return table;
}
IndexedTable<BodyInfo>& BodyTable() {
  static IndexedTable<BodyInfo> table("BodyTable");
  return table;
}
IndexedTable<HeadInfo>& HeadTable() {
  static IndexedTable<HeadInfo> table("HeadTable");
  return table;
}
IndexedTable<HeadInfo>& HelmetTable() {
  static IndexedTable<HeadInfo> table("HelmetTable");
  return table;
}
IndexedTable<WeaponInfo>& WeaponTable() {
  static IndexedTable<WeaponInfo> table("WeaponTable");
  return table;
}
IndexedTable<ShieldInfo>& ShieldTable() {
  static IndexedTable<ShieldInfo> table("ShieldTable");
  return table;
}
IndexedTable<FxInfo>& FxTable() {
  static IndexedTable<FxInfo> table("FxTable");
  return table;
}
IndexedTable<std::string>& TipTable() {
  static IndexedTable<std::string> table("TipTable");
  return table;
}

std::array<RgbColor, kCharColorCount>& CharColors() {
  static std::array<RgbColor, kCharColorCount> colors{};
  return colors;
}

RgbColor CharColor(int index) {
  if (index < 0 || index >= kCharColorCount) return {};
  return CharColors()[size_t(index)];
}

void SetGrhIndex(GrhInstance& instance, int32_t grhIndex, int startMode) {
  instance.GrhIndex = grhIndex;
  if (grhIndex == 0) return;
  const GrhInfo* info = GrhData().Find(grhIndex);
  int16_t frames = info ? info->NumFrames : 0;
  if (startMode == 2) {
    instance.Started = frames >= 2 ? 1 : 0;
  } else {
    instance.Started = frames == 1 ? 0 : uint8_t(startMode != 0);
  }
  instance.Loops = instance.Started != 0 ? -1 : 0;
  instance.FrameCounter = 1;
  instance.Speed = info ? info->Speed : 0;
}

}  // namespace kal
