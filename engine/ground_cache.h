#pragma once
// The ground layers of the view (1 and 2) drawn once into a texture one tile larger than the
// view on every side and copied under each frame. The texture is drawn again only when the
// ground it would show differs: the view reached another tile, an animated ground graphic
// shows its next frame, or the map changed. Everything drawn after the ground goes over the
// copy as before, and the night tint comes after the whole world, so it never reaches it.
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_device.h"
#include "engine/draw_primitives.h"

namespace kal {

// One copy of the ground pass, placed as it would be at scroll offset 0.
struct GroundPiece {
  PlacedFrame Frame;
  CopyMode Mode = CopyMode::Opaque;
  bool operator==(const GroundPiece&) const = default;
};

// The back buffer, the part of it that is shown, this frame's scroll offset and the
// cache's margin (one tile), in pixels.
struct GroundView {
  PixelRect Back;
  PixelRect View;
  int OffsetX = 0, OffsetY = 0;
  int MarginX = 0, MarginY = 0;
};

struct GroundCache {
  TextureId Texture = 0;
  bool Drawn = false;
  std::vector<GroundPiece> Pieces;  // what the texture shows
};

// The cache texture: the view and its margin.
PixelRect GroundCacheRect(const GroundView& view);
// The part of the cache that lies under the view at this offset; none when the offset goes
// beyond the margin.
std::optional<PixelRect> GroundCopySource(const GroundView& view);

// Whether the back buffer's edge rule draws a piece at every offset the margin allows, at
// none of them, or only at some (then one cached picture cannot stand for all of them).
enum class EdgeRule { Drawn, Dropped, Varies };
EdgeRule PieceAtEveryOffset(const GroundPiece& piece, const GroundView& view);

bool GroundRedrawNeeded(const GroundCache& cache, std::span<const GroundPiece> pieces);

// Copies the view's ground into the back buffer from the cache, drawing the cache again
// first when the pieces differ from what it shows; leaves the back buffer as the target.
// False, with nothing drawn, when the cache cannot stand for the direct pass (an offset
// beyond the margin, a piece the edge rule treats differently as the view scrolls, no
// texture); the caller then draws the pieces itself.
bool DrawGroundThroughCache(GroundCache& cache, IDrawDevice& device, TextureId backBuffer,
                            const GroundView& view, std::span<const GroundPiece> pieces);

// Releases the texture; the next frame draws a new one.
void ReleaseGroundCache(GroundCache& cache, IDrawDevice* device);

}  // namespace kal
