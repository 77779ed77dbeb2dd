#pragma once
// Small fixtures for the engine tests: graphics defined in code and a drawing device that
// records what it is asked to do.
#include <map>
#include <string>
#include <vector>

#include "engine/draw_device.h"
#include "engine/grh.h"
#include "engine/grh_index_file.h"
#include "engine/grh_tables_loader.h"

namespace kal::test {

inline void ResetGrhData(int32_t count) { LoadableGrhData().Reset(0, count); }

inline void DefineStill(int32_t index, int32_t fileNum, int16_t w, int16_t h, int16_t sx = 0,
                        int16_t sy = 0) {
  GrhInfo& g = *LoadableGrhData().Find(index);
  g = GrhInfo{};
  g.FileNum = fileNum;
  g.SourceX = sx;
  g.SourceY = sy;
  g.PixelWidth = w;
  g.PixelHeight = h;
  g.TileWidth = float(w) / kTilePixels;
  g.TileHeight = float(h) / kTilePixels;
  g.NumFrames = 1;
  g.Frames = {index};
}

inline void DefineAnimation(int32_t index, std::vector<int32_t> frames, float speed) {
  const GrhInfo first = *GrhData().Find(frames[0]);
  GrhInfo& g = *LoadableGrhData().Find(index);
  g = GrhInfo{};
  g.PixelWidth = first.PixelWidth;
  g.PixelHeight = first.PixelHeight;
  g.TileWidth = first.TileWidth;
  g.TileHeight = first.TileHeight;
  g.NumFrames = int16_t(frames.size());
  g.Frames = std::move(frames);
  g.Speed = speed;
}

class RecordingDevice final : public IDrawDevice {
 public:
  struct CopyCall {
    TextureId source;
    PixelRect from;
    int x, y;
    CopyMode mode;
    uint8_t alpha;
  };
  struct TextCall {
    int x, y;
    std::string text;
    uint32_t color;
  };

  // Texture creation fails while more than this many textures are alive.
  size_t maxLiveTextures = SIZE_MAX;
  std::map<TextureId, int64_t> live;  // id -> bytes
  std::vector<CopyCall> copies;
  std::vector<TextCall> texts;
  std::vector<PixelRect> fills, multiplies;
  std::vector<TextureId> targets;  // each SetTarget
  // Copies and texts in the order they were asked for: "copy <source>", "text <text>".
  std::vector<std::string> order;
  int createAttempts = 0;
  int glyphWidth = 6;  // every character of the font is this wide

  TextureId CreateTexture(int w, int h, const uint32_t*) override { return Make(w, h); }
  TextureId CreateTargetTexture(int w, int h) override { return Make(w, h); }
  void DestroyTexture(TextureId t) override { live.erase(t); }
  int64_t TextureBytes(TextureId t) override { return live.count(t) ? live[t] : 0; }
  void SetTarget(TextureId t) override { targets.push_back(t); }
  void Copy(TextureId s, PixelRect f, int x, int y, CopyMode m, uint8_t a) override {
    copies.push_back({s, f, x, y, m, a});
    order.push_back("copy " + std::to_string(s));
  }
  void CopyScaled(TextureId, PixelRect, PixelRect) override {}
  void Fill(PixelRect r, uint32_t) override { fills.push_back(r); }
  void Multiply(PixelRect r, uint32_t) override { multiplies.push_back(r); }
  void DrawText(int x, int y, std::string_view t, uint32_t c) override {
    texts.push_back({x, y, std::string(t), c});
    order.push_back("text " + std::string(t));
  }
  int TextWidth(std::string_view t) override { return int(t.size()) * glyphWidth; }
  void Present() override {}

 private:
  TextureId Make(int w, int h) {
    ++createAttempts;
    if (live.size() >= maxLiveTextures) return 0;
    const TextureId id = next_++;
    live[id] = int64_t(w) * h * 4;
    return id;
  }
  TextureId next_ = 1;
};

}  // namespace kal::test
