/*
 * Draws the ground through a cached texture. DrawGroundThroughCache first checks that the scroll
 * offset lies within the margin and that no piece Varies. It then creates the target texture on
 * first use and redraws it only when the pieces differ from the list stored with it. Finally it
 * copies the view-sized window at the current offset into the back buffer. ReleaseGroundCache
 * destroys the texture and resets the cache, so the next call starts again.
 */
#include "engine/ground_cache.h"

#include <algorithm>
#include <cstdlib>

namespace kal {

namespace {

// Whether [start, start + size) fits in [0, limit) at every shift of -margin..margin (1), at
// none (0), or only at some (-1).
int FitsAtEveryShift(int start, int size, int limit, int margin) {
  // The fitting shifts form one interval, so testing the two end shifts (-margin and +margin)
  // settles whether every shift fits.
  const bool first = start - margin >= 0 && start - margin + size <= limit;
  const bool last = start + margin >= 0 && start + margin + size <= limit;
  if (first && last) return 1;  // an interval of shifts: both ends in means all in
  // Some shift fits when the range of fitting shifts overlaps -margin..margin. For start 10, size
  // 32, limit 100 and margin 32, shift -32 fails but +32 fits, so the result is -1.
  const bool any = start + margin >= 0 && start - margin + size <= limit && size <= limit;
  return any ? -1 : 0;
}

void DrawCache(GroundCache& cache, IDrawDevice& device, const GroundView& view,
               std::span<const GroundPiece> pieces) {
  const PixelRect size = GroundCacheRect(view);
  // Cache pixel (0, 0) lies one margin above and left of the view, so a piece placed at offset 0
  // lands at its X minus originX.
  const int originX = view.View.X - view.MarginX, originY = view.View.Y - view.MarginY;
  device.SetTarget(cache.Texture);
  // Cleared first, so a dropped piece leaves nothing behind from an earlier drawing.
  device.Fill(size, 0);
  for (const GroundPiece& p : pieces) {
    // Varies never arrives here, because DrawGroundThroughCache refuses it before drawing.
    if (PieceAtEveryOffset(p, view) != EdgeRule::Drawn) continue;
    device.Copy(p.Frame.Surface, p.Frame.Source, p.Frame.X - originX, p.Frame.Y - originY, p.Mode);
  }
  // Stored so that GroundRedrawNeeded can compare the next frame's pieces with what the texture
  // shows.
  cache.Pieces.assign(pieces.begin(), pieces.end());
  cache.Drawn = true;
}

}  // namespace

PixelRect GroundCacheRect(const GroundView& view) {
  // A 544 x 416 view with a 32-pixel margin gives 608 x 480.
  return {0, 0, view.View.W + 2 * view.MarginX, view.View.H + 2 * view.MarginY};
}

std::optional<PixelRect> GroundCopySource(const GroundView& view) {
  // At offset 0 the source starts one margin in; at offset +32 with a margin of 32 it starts at 0.
  if (std::abs(view.OffsetX) > view.MarginX || std::abs(view.OffsetY) > view.MarginY)
    return std::nullopt;
  return PixelRect{view.MarginX - view.OffsetX, view.MarginY - view.OffsetY, view.View.W,
                   view.View.H};
}

EdgeRule PieceAtEveryOffset(const GroundPiece& piece, const GroundView& view) {
  const PlacedFrame& f = piece.Frame;
  // Positions are measured against the back buffer, whose edge rule decides what is drawn.
  const int x = FitsAtEveryShift(f.X - view.Back.X, f.Source.W, view.Back.W, view.MarginX);
  const int y = FitsAtEveryShift(f.Y - view.Back.Y, f.Source.H, view.Back.H, view.MarginY);
  if (x == 0 || y == 0) return EdgeRule::Dropped;
  return x == 1 && y == 1 ? EdgeRule::Drawn : EdgeRule::Varies;
}

bool GroundRedrawNeeded(const GroundCache& cache, std::span<const GroundPiece> pieces) {
  // std::equal with both ranges also compares the lengths, so an added or removed piece forces a
  // redraw.
  return !cache.Drawn || !std::equal(pieces.begin(), pieces.end(), cache.Pieces.begin(),
                                     cache.Pieces.end());
}

bool DrawGroundThroughCache(GroundCache& cache, IDrawDevice& device, TextureId backBuffer,
                            const GroundView& view, std::span<const GroundPiece> pieces) {
  const std::optional<PixelRect> source = GroundCopySource(view);
  if (!source) return false;
  for (const GroundPiece& p : pieces)
    if (PieceAtEveryOffset(p, view) == EdgeRule::Varies) return false;
  if (cache.Texture == 0) {
    const PixelRect size = GroundCacheRect(view);
    cache.Texture = device.CreateTargetTexture(size.W, size.H);
    // A new texture holds nothing yet, so it must be drawn.
    cache.Drawn = false;
    // Texture stays 0 after a failed creation, so the next frame tries again.
    if (cache.Texture == 0) return false;
  }
  if (GroundRedrawNeeded(cache, pieces)) DrawCache(cache, device, view, pieces);
  device.SetTarget(backBuffer);
  device.Copy(cache.Texture, *source, view.View.X, view.View.Y, CopyMode::Opaque);
  return true;
}

void ReleaseGroundCache(GroundCache& cache, IDrawDevice* device) {
  if (device && cache.Texture) device->DestroyTexture(cache.Texture);
  // Resets even without a device; the texture is then not destroyed, but Texture 0 makes the next
  // frame create one.
  cache = GroundCache{};
}

}  // namespace kal
