/*
 * Turns bitmaps from the graphics archive into 32-bit pixel buffers for the two surface caches.
 * The dynamic cache asks for one bitmap by file number, while the static cache walks the archive
 * by position. Both decode through ToBitmap, which drops any row padding.
 */
#include "engine/archive_bitmaps.h"

#include <algorithm>

#include "engine/surface_cache.h"
#include "resources/bitmap_extract.h"
#include "resources/bitmap_file.h"

namespace kal {

namespace {

std::optional<Bitmap32> ToBitmap(const BitmapInfo& info, const std::vector<uint8_t>& pixels) {
  std::optional<Picture> picture = BitmapToPicture(info, pixels);
  if (!picture || picture->width <= 0 || picture->height <= 0) return std::nullopt;
  Bitmap32 bitmap{picture->width, picture->height, {}};
  // Stride is in pixels, and pitch is in bytes at four per pixel. For example, width 30 with pitch
  // 128 gives stride 32, so two padding pixels per row are skipped.
  const size_t stride = picture->pitch > 0 ? size_t(picture->pitch) / 4 : size_t(picture->width);
  // A stride narrower than a row, or a buffer too short for every row, yields no bitmap.
  if (stride < size_t(picture->width) || picture->pixels.size() < stride * size_t(picture->height))
    return std::nullopt;
  bitmap.Pixels.resize(size_t(picture->width) * size_t(picture->height));
  for (int y = 0; y < picture->height; ++y)
    std::copy_n(picture->pixels.begin() + std::ptrdiff_t(size_t(y) * stride), picture->width,
                bitmap.Pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(picture->width)));
  return bitmap;
}

}  // namespace

BitmapByNumber ArchiveBitmapByNumber(std::filesystem::path folder) {
  return [folder = std::move(folder)](int32_t fileNumber) -> std::optional<Bitmap32> {
    BitmapInfo info;
    std::vector<uint8_t> pixels;
    if (!ExtractBitmap(folder, std::to_string(fileNumber) + ".BMP", info, pixels)) return std::nullopt;
    return ToBitmap(info, pixels);
  };
}

BitmapByPosition ArchiveBitmapByPosition(std::filesystem::path folder) {
  return [folder = std::move(folder)](int32_t& index, Bitmap32& bitmap, int32_t& fileNumber) {
    BitmapInfo info;
    std::vector<uint8_t> pixels;
    if (!ExtractBitmapByIndex(folder, index, info, pixels, fileNumber)) return false;
    // An entry that fails to decode still returns true, with an empty bitmap. Only a failed
    // extraction returns false.
    bitmap = ToBitmap(info, pixels).value_or(Bitmap32{});
    return true;
  };
}

std::unique_ptr<clsSurfaceManager> CreateSurfaceCache(bool dynamic,
                                                      const std::filesystem::path& folder) {
  if (dynamic) return std::make_unique<clsSurfaceManDyn>(ArchiveBitmapByNumber(folder));
  return std::make_unique<clsSurfaceManStatic>(ArchiveBitmapByPosition(folder));
}

}  // namespace kal
