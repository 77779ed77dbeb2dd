/*
 * Records the drawing calls of one frame and replays them to the real device only when they differ
 * from the previous frame's. Begin clears the list and remembers the device. Drawing methods
 * append DrawCall entries, while texture, text-width and present calls pass straight through.
 * Finish compares the lists, replays when needed and swaps the list into last_ for the next
 * comparison.
 */
#include "engine/view_recorder.h"

#include <utility>

namespace kal {

// Tracks the current target, and the first drawing call into the back buffer decides. It must be
// an opaque copy whose position and source size equal the view, or a fill of exactly the view;
// calls into other targets before it are ignored.
bool CallsCoverView(const std::vector<DrawCall>& calls, TextureId backBuffer, PixelRect view) {
  TextureId target = 0;
  for (const DrawCall& c : calls) {
    if (c.What == DrawCall::Kind::Target) {
      target = c.Texture;
      continue;
    }
    if (target != backBuffer) continue;
    const bool opaqueCopy = c.What == DrawCall::Kind::Copy && c.Mode == CopyMode::Opaque &&
                            PixelRect{c.To.X, c.To.Y, c.From.W, c.From.H} == view;
    const bool fill = c.What == DrawCall::Kind::Fill && c.To == view;
    return opaqueCopy || fill;
  }
  return false;
}

void ViewRecorder::Begin(IDrawDevice& device) {
  device_ = &device;
  calls_.clear();
}

bool ViewRecorder::Finish(TextureId backBuffer, PixelRect view) {
  // A frame is skipped only when one was drawn before, its calls equal the last frame's, and they
  // begin by overwriting the whole view.
  const bool same = lastDrawn_ && calls_ == last_ && CallsCoverView(calls_, backBuffer, view);
  if (!same) Replay();
  // After the swap last_ holds this frame's calls, and calls_ keeps the old list until Begin
  // clears it.
  std::swap(calls_, last_);
  lastDrawn_ = true;
  return !same;
}

// The next Finish then replays unconditionally.
void ViewRecorder::Forget() { lastDrawn_ = false; }

void ViewRecorder::Replay() {
  IDrawDevice& d = *device_;
  for (const DrawCall& c : calls_) {
    switch (c.What) {
      case DrawCall::Kind::Target: d.SetTarget(c.Texture); break;
      case DrawCall::Kind::Copy: d.Copy(c.Texture, c.From, c.To.X, c.To.Y, c.Mode, c.Alpha); break;
      case DrawCall::Kind::CopyScaled: d.CopyScaled(c.Texture, c.From, c.To); break;
      case DrawCall::Kind::Fill: d.Fill(c.To, c.Rgb); break;
      case DrawCall::Kind::Multiply: d.Multiply(c.To, c.Rgb); break;
      case DrawCall::Kind::Text: d.DrawText(c.To.X, c.To.Y, c.Text, c.Rgb); break;
    }
  }
}

TextureId ViewRecorder::CreateTexture(int width, int height, const uint32_t* argb) {
  return device_->CreateTexture(width, height, argb);
}
TextureId ViewRecorder::CreateTargetTexture(int width, int height) {
  return device_->CreateTargetTexture(width, height);
}
void ViewRecorder::DestroyTexture(TextureId texture) { device_->DestroyTexture(texture); }
int64_t ViewRecorder::TextureBytes(TextureId texture) { return device_->TextureBytes(texture); }
int ViewRecorder::TextWidth(std::string_view text) { return device_->TextWidth(text); }
void ViewRecorder::Present() { device_->Present(); }

void ViewRecorder::SetTarget(TextureId target) {
  DrawCall c;
  c.What = DrawCall::Kind::Target;
  c.Texture = target;
  calls_.push_back(std::move(c));
}
void ViewRecorder::Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode, uint8_t alpha) {
  // Copies record a To width and height of 0; CallsCoverView takes the size from From.
  calls_.push_back({DrawCall::Kind::Copy, source, from, {toX, toY, 0, 0}, mode, alpha, 0, {}});
}
void ViewRecorder::CopyScaled(TextureId source, PixelRect from, PixelRect to) {
  calls_.push_back({DrawCall::Kind::CopyScaled, source, from, to, CopyMode::Opaque, 255, 0, {}});
}
void ViewRecorder::Fill(PixelRect rect, uint32_t rgb) {
  calls_.push_back({DrawCall::Kind::Fill, 0, {}, rect, CopyMode::Opaque, 255, rgb, {}});
}
void ViewRecorder::Multiply(PixelRect rect, uint32_t rgb) {
  calls_.push_back({DrawCall::Kind::Multiply, 0, {}, rect, CopyMode::Opaque, 255, rgb, {}});
}
void ViewRecorder::DrawText(int x, int y, std::string_view text, uint32_t rgb) {
  calls_.push_back({DrawCall::Kind::Text, 0, {}, {x, y, 0, 0}, CopyMode::Opaque, 255, rgb, std::string(text)});
}

}  // namespace kal
