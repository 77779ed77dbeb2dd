#pragma once
// The two surface caches. The dynamic one loads a bitmap on first use and drops the least
// recently used textures once its memory budget is exceeded; the static one loads every
// bitmap of the archive at start-up.
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/surface_manager.h"

namespace kal {

class clsSurfaceManDyn final : public clsSurfaceManager {
 public:
  static constexpr int kBuckets = 337;
  static constexpr int64_t kMiB = 1 << 20;

  explicit clsSurfaceManDyn(BitmapByNumber source) : source_(std::move(source)) {}
  ~clsSurfaceManDyn() override;

  TextureId Surface(int32_t fileIndex) override;
  void Initialize(IDrawDevice* DD, bool videoMemory, std::string graphicPath,
                  int32_t maxMemoryUsageInMb) override;

  int64_t UsedBytes() const { return usedBytes_; }
  int64_t MaxBytes() const { return maxBytes_; }
  bool Contains(int32_t fileIndex) const;

 private:
  struct Entry {
    int32_t fileIndex;
    uint32_t lastAccess;
    TextureId surface;
    int64_t bytes;
  };
  TextureId Load(int32_t fileIndex);
  // Drops the least recently used texture not used in the current millisecond.
  bool EvictOldest();
  std::vector<Entry>& Bucket(int32_t fileIndex);

  BitmapByNumber source_;
  IDrawDevice* DD_ = nullptr;
  bool videoMemory_ = false;
  std::string graphicPath_;
  int64_t maxBytes_ = 4 * kMiB;
  int64_t usedBytes_ = 0;
  std::array<std::vector<Entry>, kBuckets> buckets_;
  std::set<int32_t> failed_;  // reported once, never retried
};

class clsSurfaceManStatic final : public clsSurfaceManager {
 public:
  static constexpr int kBuckets = 541;

  explicit clsSurfaceManStatic(BitmapByPosition source) : source_(std::move(source)) {}
  ~clsSurfaceManStatic() override;

  TextureId Surface(int32_t fileIndex) override;
  void Initialize(IDrawDevice* DD, bool videoMemory, std::string graphicPath,
                  int32_t maxMemoryUsageInMb) override;

  size_t Count() const;

 private:
  struct Entry {
    int32_t fileIndex;
    TextureId surface;
  };
  std::vector<Entry>& Bucket(int32_t fileIndex);

  BitmapByPosition source_;
  IDrawDevice* DD_ = nullptr;
  bool videoMemory_ = false;
  std::array<std::vector<Entry>, kBuckets> buckets_;
  std::set<int32_t> missing_;  // logged once
};

}  // namespace kal
