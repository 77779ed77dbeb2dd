/*
 * Turns archive bitmaps into device textures, kept in hashed buckets keyed by file number. The
 * dynamic cache loads on a miss through its bitmap source and records each texture's bytes and
 * last access tick. It then evicts least recently used textures until it fits its budget or only
 * textures touched this tick remain. A number that failed once returns 0 from then on. The static
 * cache enumerates its whole source in Initialize and afterwards only looks up.
 */
#include "engine/surface_cache.h"

#include <algorithm>

#include "core/clock.h"
#include "core/error_log.h"
#include "engine/fatal_error.h"

namespace kal {

namespace {

// A negative remainder is shifted into range: -1 with 337 buckets gives bucket 336.
size_t BucketOf(int32_t fileIndex, int buckets) {
  const int64_t slot = int64_t(fileIndex) % buckets;
  return size_t(slot < 0 ? slot + buckets : slot);
}

// A graphic whose bitmap is missing or unreadable is drawn as nothing: the support log
// names it and play goes on (one bad or absent file must not end the game).
void LogMissingBitmap(int32_t fileIndex, const std::string& detail) {
  WriteErrorLog("No se pudo cargar el gráfico " + std::to_string(fileIndex) + ".BMP (" + detail +
                "); se dibuja vacío.");
}

void ReportUnexpected(int32_t fileIndex, const std::string& detail) {
  EndWithMessage("Un error inesperado ocurrió al intentar cargar el gráfico " +
                     std::to_string(fileIndex) + ".BMP" + ". \nEl código de error es " + detail +
                     "\n\nCopia este mensaje y notifica a los administradores.",
                 "Error", MsgBoxIcon::Exclamation);
}

void ReportOutOfMemory() {
  EndWithMessage(
      "No hay memoria disponible! El programa abortará. Cierra algunos programas e intenta "
      "de nuevo",
      "", MsgBoxIcon::None);
}

}  // namespace

TextureId CreateSurfaceFromBitmap(IDrawDevice& device, const Bitmap32& bitmap) {
  // Only bitmaps whose pixel count equals width times height reach the device: 32x32 needs exactly
  // 1024 pixels.
  if (bitmap.Width <= 0 || bitmap.Height <= 0 ||
      bitmap.Pixels.size() != size_t(bitmap.Width) * size_t(bitmap.Height))
    return 0;
  return device.CreateTexture(bitmap.Width, bitmap.Height, bitmap.Pixels.data());
}

// --- dynamic ---------------------------------------------------------------------------

clsSurfaceManDyn::~clsSurfaceManDyn() {
  // Without Initialize no device is known and no texture exists to destroy.
  if (!DD_) return;
  for (auto& bucket : buckets_)
    for (const Entry& entry : bucket) DD_->DestroyTexture(entry.surface);
}

void clsSurfaceManDyn::Initialize(IDrawDevice* DD, bool videoMemory, std::string graphicPath,
                                  int32_t maxMemoryUsageInMb) {
  DD_ = DD;
  videoMemory_ = videoMemory;
  graphicPath_ = std::move(graphicPath);
  // -1 selects 16 MiB and values over 3 are taken as MiB. 0..3 and other negatives fall back to 4
  // MiB, so 2 gives 4 MiB.
  if (maxMemoryUsageInMb == -1) {
    maxBytes_ = 16 * kMiB;
  } else {
    maxBytes_ = maxMemoryUsageInMb > 3 ? maxMemoryUsageInMb * kMiB : 4 * kMiB;
  }
}

std::vector<clsSurfaceManDyn::Entry>& clsSurfaceManDyn::Bucket(int32_t fileIndex) {
  return buckets_[BucketOf(fileIndex, kBuckets)];
}

bool clsSurfaceManDyn::Contains(int32_t fileIndex) const {
  const auto& bucket = buckets_[BucketOf(fileIndex, kBuckets)];
  return std::any_of(bucket.begin(), bucket.end(),
                     [&](const Entry& e) { return e.fileIndex == fileIndex; });
}

TextureId clsSurfaceManDyn::Surface(int32_t fileIndex) {
  for (Entry& entry : Bucket(fileIndex)) {
    if (entry.fileIndex != fileIndex) continue;
    // A hit refreshes the access tick that EvictOldest ranks by.
    entry.lastAccess = GetTickCount();
    return entry.surface;
  }
  return Load(fileIndex);
}

TextureId clsSurfaceManDyn::Load(int32_t fileIndex) {
  // Before Initialize, or for a number that already failed, this returns 0 without retrying or
  // reporting again.
  if (!DD_ || failed_.count(fileIndex)) return 0;
  std::optional<Bitmap32> bitmap = source_ ? source_(fileIndex) : std::nullopt;
  if (!bitmap || bitmap->Width <= 0 || bitmap->Height <= 0) {
    failed_.insert(fileIndex);
    LogMissingBitmap(fileIndex, "el recurso no es un gráfico válido");
    return 0;
  }
  TextureId surface = CreateSurfaceFromBitmap(*DD_, *bitmap);
  // A refused texture leads to dropping the oldest texture and retrying. If nothing can be
  // evicted, the number is marked failed and the program ends with the memory message.
  while (surface == 0) {
    if (!EvictOldest()) {
      failed_.insert(fileIndex);
      ReportOutOfMemory();
      return 0;
    }
    surface = CreateSurfaceFromBitmap(*DD_, *bitmap);
  }
  // The size is taken as the device counts it, so eviction subtracts exactly what was added.
  const int64_t bytes = DD_->TextureBytes(surface);
  Bucket(fileIndex).push_back({fileIndex, GetTickCount(), surface, bytes});
  usedBytes_ += bytes;
  // The new entry was accessed this tick, so it is never evicted here. The loop stops at the
  // budget or when only current-tick entries remain.
  while (usedBytes_ > maxBytes_ && EvictOldest()) {
  }
  return surface;
}

bool clsSurfaceManDyn::EvictOldest() {
  const uint32_t now = GetTickCount();
  std::vector<Entry>* oldestBucket = nullptr;
  size_t oldest = 0;
  uint32_t oldestAge = 0;
  for (auto& bucket : buckets_) {
    for (size_t i = 0; i < bucket.size(); ++i) {
      // Ages as unsigned differences stay right across the tick counter's wrap.
      const uint32_t age = now - bucket[i].lastAccess;
      // The comparison is strict and starts from 0, so entries touched in the current tick (age 0)
      // are never chosen.
      if (age > oldestAge) {
        oldestAge = age;
        oldestBucket = &bucket;
        oldest = i;
      }
    }
  }
  if (!oldestBucket) return false;
  // The entry is copied before erase, because erase invalidates references into the bucket.
  const Entry entry = (*oldestBucket)[oldest];
  DD_->DestroyTexture(entry.surface);
  oldestBucket->erase(oldestBucket->begin() + std::ptrdiff_t(oldest));
  usedBytes_ -= entry.bytes;
  return true;
}

// --- static ----------------------------------------------------------------------------

clsSurfaceManStatic::~clsSurfaceManStatic() {
  if (!DD_) return;
  for (auto& bucket : buckets_)
    for (const Entry& entry : bucket) DD_->DestroyTexture(entry.surface);
}

std::vector<clsSurfaceManStatic::Entry>& clsSurfaceManStatic::Bucket(int32_t fileIndex) {
  return buckets_[BucketOf(fileIndex, kBuckets)];
}

size_t clsSurfaceManStatic::Count() const {
  size_t count = 0;
  for (const auto& bucket : buckets_) count += bucket.size();
  return count;
}

void clsSurfaceManStatic::Initialize(IDrawDevice* DD, bool videoMemory, std::string,
                                     int32_t) {
  DD_ = DD;
  videoMemory_ = videoMemory;
  // Without a device or a source the cache stays empty, and every lookup logs a miss.
  if (!DD_ || !source_) return;
  int32_t index = 0;
  Bitmap32 bitmap;
  int32_t fileNumber = 0;
  // The source advances index itself and returns false after the last bitmap; fileNumber selects
  // the bucket.
  while (source_(index, bitmap, fileNumber)) {
    if (bitmap.Width <= 0 || bitmap.Height <= 0) continue;  // not a picture: skipped
    const TextureId surface = CreateSurfaceFromBitmap(*DD_, bitmap);
    // A texture failure during start-up ends the program with a message and stops the enumeration.
    if (surface == 0) {
      ReportUnexpected(fileNumber, "0 - no se pudo crear la superficie");
      return;
    }
    Bucket(fileNumber).push_back({fileNumber, surface});
  }
}

TextureId clsSurfaceManStatic::Surface(int32_t fileIndex) {
  for (const Entry& entry : Bucket(fileIndex))
    if (entry.fileIndex == fileIndex) return entry.surface;
  // Only the first miss of a number is logged; insert reports false for repeats.
  if (missing_.insert(fileIndex).second) LogMissingBitmap(fileIndex, "no se encuentra el archivo");
  return 0;
}

}  // namespace kal
