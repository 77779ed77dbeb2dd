#pragma once
// The graphics archive as the bitmap source of the surface caches.
#include <filesystem>
#include <memory>

#include "engine/surface_manager.h"

namespace kal {

// Bitmap "<n>.BMP" of the archive in `folder`, decoded to 32-bit pixels.
BitmapByNumber ArchiveBitmapByNumber(std::filesystem::path folder);
// Every bitmap of the archive in table order.
BitmapByPosition ArchiveBitmapByPosition(std::filesystem::path folder);

// The cache the client options choose: dynamic when `dynamic`, else static.
std::unique_ptr<clsSurfaceManager> CreateSurfaceCache(bool dynamic, const std::filesystem::path& folder);

}  // namespace kal
