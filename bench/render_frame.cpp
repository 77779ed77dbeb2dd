// One frame of a busy scene on the software renderer (four layers, 100 characters of five
// sprites, translucent roofs and trees, night) against the floor: the same copies, each
// with its blend mode and alpha, replayed as plain SDL calls without any engine logic.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/draw_primitives.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"

namespace kal {
namespace {

// Each file number gets a 256×256 sheet in which every seventh pixel is transparent and the rest
// are opaque, with colours mixed from the file number and the pixel index, so different files
// differ.
std::optional<Bitmap32> Sheet(int32_t file) {
  Bitmap32 b{256, 256, std::vector<uint32_t>(256 * 256)};
  for (size_t i = 0; i < b.Pixels.size(); ++i)
    b.Pixels[i] = (i % 7 == 0) ? 0 : 0xFF000000u | uint32_t(file * 2654435761u + i);
  return b;
}

// Overwrites one Grh entry as a single-frame sprite of w×h pixels taken at (sx, 0) of the file's
// sheet. Its size in 32-pixel tiles follows from that: 64×128 gives 2×4. The result of Find is
// dereferenced, so the index must be in the table that Scene resets.
void Define(int32_t grh, int32_t file, int16_t w, int16_t h, int16_t sx = 0) {
  GrhInfo& g = *LoadableGrhData().Find(grh);
  g = GrhInfo{};
  g.FileNum = file;
  g.SourceX = sx;
  g.PixelWidth = w;
  g.PixelHeight = h;
  g.TileWidth = float(w) / 32;
  g.TileHeight = float(h) / 32;
  g.NumFrames = 1;
  g.Frames = {grh};
}

// Forwards to the SDL device and records each copy for the floor's replay.
class RecordingSdlDevice final : public IDrawDevice {
 public:
  // The arguments of one Copy call, which are enough to replay it with SDL alone.
  struct Copy_ {
    TextureId source;
    PixelRect from;
    int x, y;
    CopyMode mode;
    uint8_t alpha;
  };
  explicit RecordingSdlDevice(SdlDrawDevice& inner) : inner_(inner) {}
  std::vector<Copy_> copies;
  // Switched on only around the single frame that BM_RenderCopyFloor replays.
  bool recording = false;

  TextureId CreateTexture(int w, int h, const uint32_t* p) override { return inner_.CreateTexture(w, h, p); }
  TextureId CreateTargetTexture(int w, int h) override { return inner_.CreateTargetTexture(w, h); }
  void DestroyTexture(TextureId t) override { inner_.DestroyTexture(t); }
  int64_t TextureBytes(TextureId t) override { return inner_.TextureBytes(t); }
  void SetTarget(TextureId t) override { inner_.SetTarget(t); }
  void Copy(TextureId s, PixelRect f, int x, int y, CopyMode m, uint8_t a) override {
    if (recording) copies.push_back({s, f, x, y, m, a});
    inner_.Copy(s, f, x, y, m, a);
  }
  void CopyScaled(TextureId s, PixelRect f, PixelRect t) override { inner_.CopyScaled(s, f, t); }
  void Fill(PixelRect r, uint32_t c) override { inner_.Fill(r, c); }
  void Multiply(PixelRect r, uint32_t c) override { inner_.Multiply(r, c); }
  void DrawText(int x, int y, std::string_view t, uint32_t c) override { inner_.DrawText(x, y, t, c); }
  int TextWidth(std::string_view t) override { return inner_.TextWidth(t); }
  void Present() override { inner_.Present(); }

 private:
  SdlDrawDevice& inner_;
};

struct Scene {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawDevice> sdl;
  std::unique_ptr<RecordingSdlDevice> device;

  // The SDL device wraps the software renderer and the recorder wraps the SDL device. The engine
  // is started on the recorder, so every copy passes through it, and the Grh entries are defined
  // before the engine starts.
  Scene() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    sdl = std::make_unique<SdlDrawDevice>(renderer);
    device = std::make_unique<RecordingSdlDevice>(*sdl);
    LoadableGrhData().Reset(0, 8000);
    Define(1, 1, 32, 32);
    Define(2, 2, 32, 32, 32);
    Define(735, 3, 64, 128);
    Define(4, 4, 32, 32);
    Define(5, 5, 32, 48);   // body
    Define(6, 6, 16, 16);   // head, helmet
    Define(7, 7, 32, 48);   // weapon, shield
    ResetSessionState();
    // Surfaces are produced by Sheet instead of being read from files.
    StartEngine(*device, std::make_unique<clsSurfaceManDyn>(Sheet));
    Engine().Surfaces->Initialize(device.get(), false, "", 64);
    Engine().AlphaBlending = true;
    Engine().NightEffect = true;
    Process().RoofAlpha = 120;
    Session().UserPosition = {50, 50};
    Session().UserCombatMode = true;
    // Every tile gets layers 1 and 2, one tile in three along the diagonals gets a tree, and a
    // roof covers columns 38..62 of rows 40..48.
    for (int y = 1; y <= kMapSize; ++y)
      for (int x = 1; x <= kMapSize; ++x) {
        MapTile& t = MapTiles()(x, y);
        t.Layers[1].GrhIndex = 1;
        t.Layers[2].GrhIndex = 2;
        if ((x + 2 * y) % 3 == 0) t.Layers[3].GrhIndex = 735;
        if (y >= 40 && y <= 48 && x >= 38 && x <= 62) t.Layers[4].GrhIndex = 4;
      }
    ResetCharacters();
    int placed = 0;
    // Rows 45..55 and columns 41..59 hold 105 tiles whose coordinates sum to an even number.
    // Placement stops at 100, so the last five of those tiles stay empty.
    for (int y = 45; y <= 55 && placed < 100; ++y)
      for (int x = 41; x <= 59 && placed < 100; ++x)
        if ((x + y) % 2 == 0) Dress(++placed, x, y);
  }
  // A standing character of five sprites: body, head, helmet, weapon and shield.
  static void Dress(int index, int x, int y) {
    Character& c = CharacterAt(index);
    c = Character{};
    c.InUse = 1;
    // Only index 3 of each animation is filled, which matches this facing.
    c.Facing = 3;
    c.BodyNumber = 1;
    c.BodyAnim.Walk[3].GrhIndex = 5;
    c.BodyAnim.HeadOffsetX = 8;
    c.BodyAnim.HeadOffsetY = -20;
    c.HeadAnim.Head[3].GrhIndex = 6;
    c.HelmetAnim.Head[3].GrhIndex = 6;
    c.WeaponAnim.Walk[3].GrhIndex = 7;
    c.ShieldAnim.Walk[3].GrhIndex = 7;
    // The tile carries the character's index, so the renderer can find the character there.
    MapTiles()(x, y).CharIndex = int16_t(index);
  }
  // The engine stops first, and the devices are released before the renderer and surface they wrap
  // are destroyed.
  ~Scene() {
    StopEngine();
    ResetCharacters();
    device.reset();
    sdl.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The flush makes the software renderer finish, so the timed frame includes all of the drawing.
  void Frame() {
    device->SetTarget(Engine().BackBuffer);
    DrawWorld(50, 50, 0, 0);
    CopyViewToWindow();
    SDL_RenderFlush(renderer);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_EngineFrame(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) scene.Frame();
  state.counters["copies"] = double(scene.device->copies.size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_RenderCopyFloor(benchmark::State& state) {
  Scene& scene = TheScene();
  // Records exactly one engine frame, then replays its copies with no engine involved.
  scene.device->copies.clear();
  scene.device->recording = true;
  scene.Frame();
  scene.device->recording = false;
  struct Call { SDL_Texture* texture; SDL_Rect from, to; SDL_BlendMode blend; uint8_t alpha; };
  std::vector<Call> calls;
  for (const auto& c : scene.device->copies)
    calls.push_back({scene.sdl->Texture(c.source), {c.from.X, c.from.Y, c.from.W, c.from.H}, {c.x, c.y, c.from.W, c.from.H},
                     c.mode == CopyMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, c.mode == CopyMode::Blended ? c.alpha : uint8_t(255)});
  SDL_Texture* back = scene.sdl->Texture(Engine().BackBuffer);
  // The night tint covers the view alone, as the engine's does.
  const SDL_Rect view{256, 256, 544, 416};
  for (auto _ : state) {
    SDL_SetRenderTarget(scene.renderer, back);
    for (const Call& c : calls) {
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      SDL_RenderCopy(scene.renderer, c.texture, &c.from, &c.to);
    }
    // The modulate blend stands in for the night tint's multiply.
    SDL_SetRenderDrawBlendMode(scene.renderer, SDL_BLENDMODE_MOD);
    SDL_RenderFillRect(scene.renderer, &view);
    SDL_SetRenderTarget(scene.renderer, nullptr);
    // The 544×416 view at (256, 256) of the back buffer is copied to (16, 152) in the window, at
    // the same size.
    SDL_Rect from{256, 256, 544, 416}, to{16, 152, 544, 416};
    SDL_RenderCopy(scene.renderer, back, &from, &to);
    SDL_RenderFlush(scene.renderer);
  }
  state.counters["copies"] = double(calls.size());
}
BENCHMARK(BM_RenderCopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kal

BENCHMARK_MAIN();
