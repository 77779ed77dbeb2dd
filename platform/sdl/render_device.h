#pragma once
// The engine's drawing device over an SDL_Renderer: ARGB8888 textures whose pure black is
// transparent, copies by blend mode, a target texture for the back buffer, and the game
// font for text.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/draw_device.h"
#include "platform/sdl/render_font.h"

namespace kal {

class SdlDrawDevice final : public IDrawDevice {
 public:
  explicit SdlDrawDevice(SDL_Renderer* renderer);
  ~SdlDrawDevice() override;
  SdlDrawDevice(const SdlDrawDevice&) = delete;
  SdlDrawDevice& operator=(const SdlDrawDevice&) = delete;

  TextureId CreateTexture(int width, int height, const uint32_t* argb) override;
  TextureId CreateTargetTexture(int width, int height) override;
  void DestroyTexture(TextureId texture) override;
  int64_t TextureBytes(TextureId texture) override;

  void SetTarget(TextureId target) override;
  void Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode,
            uint8_t alpha) override;
  void CopyScaled(TextureId source, PixelRect from, PixelRect to) override;
  void Fill(PixelRect rect, uint32_t rgb) override;
  void Multiply(PixelRect rect, uint32_t rgb) override;

  void DrawText(int x, int y, std::string_view text, uint32_t rgb) override;
  int TextWidth(std::string_view text) override;

  void Present() override;

  SDL_Texture* Texture(TextureId id) const;
  bool FontLoaded() const { return fontLoaded_; }

 private:
  TextureId Keep(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId lastId_ = 0;
  RenderFont font_;
  bool fontLoaded_ = false;
  std::vector<uint32_t> scratch_;
};

}  // namespace kal
