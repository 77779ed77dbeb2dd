#pragma once
// Graphics ("grh"): rectangles of the archive's numbered bitmaps, their animations, and the
// tables that compose a character from them. Filled once at start-up, read-only afterwards.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// Headings: 1 north, 2 east, 3 south, 4 west. Arrays indexed by heading keep slot 0 empty
// so that any heading 0..4 indexes them safely.
inline constexpr int kHeadingSlots = 5;

struct GrhInfo {
  int16_t SourceX = 0;
  int16_t SourceY = 0;
  int32_t FileNum = 0;
  int16_t PixelWidth = 0;
  int16_t PixelHeight = 0;
  float TileWidth = 0;
  float TileHeight = 0;
  int16_t NumFrames = 0;
  std::vector<int32_t> Frames;  // Frames[0] is frame 1
  float Speed = 0;              // milliseconds per full cycle
};

struct GrhInstance {
  int32_t GrhIndex = 0;  // 0 = nothing
  float FrameCounter = 0;
  float Speed = 0;
  uint8_t Started = 0;
  int16_t Loops = 0;  // -1 = endless
};

struct BodyInfo {
  std::array<GrhInstance, kHeadingSlots> Walk{};
  int32_t HeadOffsetX = 0;
  int32_t HeadOffsetY = 0;
};

struct HeadInfo {
  std::array<GrhInstance, kHeadingSlots> Head{};
};

struct WeaponInfo {
  std::array<GrhInstance, kHeadingSlots> Walk{};
};

struct ShieldInfo {
  std::array<GrhInstance, kHeadingSlots> Walk{};
};

struct FxInfo {
  int16_t Animation = 0;
  int16_t OffsetX = 0;
  int16_t OffsetY = 0;
};

struct RgbColor {
  uint8_t R = 0, G = 0, B = 0;
};

// One support-log line per (table, index), at most a few dozen in all.
void ReportBadIndex(const char* table, int64_t index);

// A table indexed first..last. Lookups outside the range return nullptr; a "logged"
// lookup also writes one support-log line per bad index (bounded), so a broken data set
// is reported without flooding the log every frame.
template <class T>
class IndexedTable {
 public:
  explicit IndexedTable(const char* name) : name_(name) {}

  void Reset(int32_t first, int32_t last) {
    first_ = first;
    items_.assign(last >= first ? size_t(int64_t(last) - first + 1) : 0, T{});
  }
  void Clear() { items_.clear(); }

  int32_t First() const { return first_; }
  int32_t Last() const { return first_ + int32_t(items_.size()) - 1; }
  size_t Size() const { return items_.size(); }
  bool Has(int64_t index) const {
    return index >= first_ && index - first_ < int64_t(items_.size());
  }

  T* Find(int64_t index) { return Has(index) ? &items_[size_t(index - first_)] : nullptr; }
  const T* Find(int64_t index) const {
    return Has(index) ? &items_[size_t(index - first_)] : nullptr;
  }
  const T* FindLogged(int64_t index) const {
    const T* found = Find(index);
    if (!found) ReportBadIndex(name_, index);
    return found;
  }

 private:
  const char* name_;
  int32_t first_ = 0;
  std::vector<T> items_;
};

// The tables read once at start-up. Read-only here; their loaders write them through
// engine/grh_tables_loader.h.
const IndexedTable<GrhInfo>& GrhData();         // 0..count
const IndexedTable<BodyInfo>& BodyTable();      // 0..count
const IndexedTable<HeadInfo>& HeadTable();      // 0..count
const IndexedTable<HeadInfo>& HelmetTable();    // 0..count
const IndexedTable<WeaponInfo>& WeaponTable();  // 1..count
const IndexedTable<ShieldInfo>& ShieldTable();  // 1..count
const IndexedTable<FxInfo>& FxTable();          // 1..count
const IndexedTable<std::string>& TipTable();    // 1..count, UTF-8

inline constexpr int kCharColorCount = 51;  // 0..48 ranks, 49 citizens, 50 criminals
inline constexpr int kCitizenColor = 49;
inline constexpr int kCriminalColor = 50;
const std::array<RgbColor, kCharColorCount>& CharColors();
// Out-of-range indices give black.
RgbColor CharColor(int index);

// Start modes of SetGrhIndex: 0 stopped, 1 started (unless a still graphic), 2 animate
// when it is an animation.
void SetGrhIndex(GrhInstance& instance, int32_t grhIndex, int startMode);

}  // namespace kal
