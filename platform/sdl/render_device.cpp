/*
 * Implements the engine's draw device on one SDL renderer, which it uses but never destroys.
 * Textures are handed out as integer ids from a map that owns them. An id of 0 means none, so
 * failed creations return 0 and SetTarget(0) draws to the window again. The font atlas is loaded
 * once in the constructor and released, with the remaining textures, in the destructor.
 */
#include "platform/sdl/render_device.h"

namespace kal {

namespace {

SDL_Rect ToSdl(PixelRect r) { return {r.X, r.Y, r.W, r.H}; }

SDL_Color ToSdlColor(uint32_t rgb) {
  return {ColorRed(rgb), ColorGreen(rgb), ColorBlue(rgb), 255};
}

}  // namespace

SdlDrawDevice::SdlDrawDevice(SDL_Renderer* renderer) : renderer_(renderer) {
  fontLoaded_ = font_.Load(renderer_);
}

SdlDrawDevice::~SdlDrawDevice() {
  font_.Release();
  for (const auto& entry : textures_) SDL_DestroyTexture(entry.second);
}

TextureId SdlDrawDevice::Keep(SDL_Texture* texture) {
  if (!texture) return 0;
  // Ids start at 1 and only grow, so a destroyed id is never handed out again.
  textures_[++lastId_] = texture;
  return lastId_;
}

SDL_Texture* SdlDrawDevice::Texture(TextureId id) const {
  const auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : found->second;
}

TextureId SdlDrawDevice::CreateTexture(int width, int height, const uint32_t* argb) {
  if (width <= 0 || height <= 0 || !argb) return 0;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return 0;
  // Pure black becomes fully transparent, everything else fully opaque: a colour key
  // that the blend modes honour.
  const size_t count = size_t(width) * size_t(height);
  // scratch_ is kept between calls so repeated uploads reuse one buffer.
  scratch_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t rgb = argb[i] & 0xFFFFFF;
    // The incoming alpha byte is ignored: 0x00102030 becomes 0xFF102030, and 0xFF000000 becomes 0,
    // fully transparent.
    scratch_[i] = rgb == 0 ? 0 : (rgb | 0xFF000000u);
  }
  SDL_UpdateTexture(texture, nullptr, scratch_.data(), width * 4);
  return Keep(texture);
}

TextureId SdlDrawDevice::CreateTargetTexture(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  return Keep(texture);
}

void SdlDrawDevice::DestroyTexture(TextureId id) {
  SDL_Texture* texture = Texture(id);
  if (!texture) return;
  SDL_DestroyTexture(texture);
  textures_.erase(id);
}

int64_t SdlDrawDevice::TextureBytes(TextureId id) {
  int w = 0, h = 0;
  SDL_Texture* texture = Texture(id);
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
  // Four bytes per ARGB8888 pixel, so an 800 x 600 texture counts 1,920,000; an unknown id counts
  // 0.
  return int64_t(w) * h * 4;
}

void SdlDrawDevice::SetTarget(TextureId target) {
  SDL_SetRenderTarget(renderer_, Texture(target));
}

void SdlDrawDevice::Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode,
                         uint8_t alpha) {
  SDL_Texture* texture = Texture(source);
  if (!texture) return;
  // Blend mode and alpha modulation are stored on the texture, so each copy sets both again. With
  // neither Opaque nor Blended, the colour key's alpha still blends, at full strength.
  SDL_SetTextureBlendMode(texture,
                          mode == CopyMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, mode == CopyMode::Blended ? alpha : 255);
  const SDL_Rect src = ToSdl(from);
  // The destination is the same size as the source, so nothing is scaled here, unlike CopyScaled.
  const SDL_Rect dst{toX, toY, from.W, from.H};
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void SdlDrawDevice::CopyScaled(TextureId source, PixelRect from, PixelRect to) {
  SDL_Texture* texture = Texture(source);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect src = ToSdl(from);
  const SDL_Rect dst = ToSdl(to);
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void SdlDrawDevice::Fill(PixelRect rect, uint32_t rgb) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ColorRed(rgb), ColorGreen(rgb), ColorBlue(rgb), 255);
  const SDL_Rect r = ToSdl(rect);
  SDL_RenderFillRect(renderer_, &r);
}

void SdlDrawDevice::Multiply(PixelRect rect, uint32_t rgb) {
  // MOD multiplies each target channel by the colour over 255, so a channel of 200 under 0x80
  // becomes about 100. The mode is reset afterwards so later draws that don't set their own mode
  // are not multiplied.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(renderer_, ColorRed(rgb), ColorGreen(rgb), ColorBlue(rgb), 255);
  const SDL_Rect r = ToSdl(rect);
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void SdlDrawDevice::DrawText(int x, int y, std::string_view text, uint32_t rgb) {
  font_.Draw(x, y, text, ToSdlColor(rgb));
}

int SdlDrawDevice::TextWidth(std::string_view text) { return font_.Width(text); }

void SdlDrawDevice::Present() { SDL_RenderPresent(renderer_); }

}  // namespace kal
