#pragma once
// Bitmaps of the graphics archive as device textures, handed out by file number. Two
// interchangeable caches: one loads on first use within a memory budget, one loads all.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_device.h"

namespace kal {

// A decoded bitmap: width * height pixels 0xAARRGGBB, top row first.
struct Bitmap32 {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// Where bitmaps come from: by file number, or enumerated (index advances; false at end).
using BitmapByNumber = std::function<std::optional<Bitmap32>(int32_t fileNumber)>;
using BitmapByPosition =
    std::function<bool(int32_t& index, Bitmap32& bitmap, int32_t& fileNumber)>;

class clsSurfaceManager {
 public:
  virtual ~clsSurfaceManager() = default;
  // The texture of a bitmap number; 0 when it cannot be had (the failure is reported).
  virtual TextureId Surface(int32_t fileIndex) = 0;
  virtual void Initialize(IDrawDevice* DD, bool videoMemory, std::string graphicPath,
                          int32_t maxMemoryUsageInMb) = 0;
};

// Creates a texture from a bitmap; 0 when the device refused it or the bitmap is unusable.
TextureId CreateSurfaceFromBitmap(IDrawDevice& device, const Bitmap32& bitmap);

}  // namespace kal
