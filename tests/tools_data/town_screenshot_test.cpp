// The town at the starting position drawn by the engine's world pass into a memory device,
// by day and by night; both pictures are kept as test artefacts (town_day.jpg,
// town_night.jpg in the build folder's "artifacts").
#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "core/paths.h"
#include "core/session_state.h"
#include "core/settings_builtin_values.h"
#include "engine/archive_bitmaps.h"
#include "engine/byte_reader.h"
#include "engine/draw_device.h"
#include "engine/grh_index_file.h"
#include "engine/map.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "resources/archive_key.h"
#include "tools/data/demo_world_table.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// Textures as 0xAARRGGBB pixels; texture 0 is the 800 x 600 window. Alpha 0 marks the
// colour-keyed (pure black) source pixels.
class MemoryDevice final : public IDrawDevice {
 public:
  // One texture: width, height and pixels stored row by row, so pixel (x, y) sits at index y * w +
  // x.
  struct Texture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
  };
  // Texture 0 is the window, filled with opaque black. next_ starts at 1, so a created texture
  // never takes id 0.
  MemoryDevice() { textures_[0] = {800, 600, std::vector<uint32_t>(800 * 600, 0xFF000000u)}; }

  TextureId CreateTexture(int w, int h, const uint32_t* argb) override {
    Texture t{w, h, std::vector<uint32_t>(argb, argb + size_t(w) * size_t(h))};
    // Colour keying is decided by the RGB bits alone. Any pixel with RGB zero becomes 0, which is
    // transparent, whatever its alpha was. Every other pixel is forced opaque. For example,
    // 0x00102030 becomes 0xFF102030 and 0xFF000000 becomes 0.
    for (uint32_t& p : t.px) p = (p & 0xFFFFFF) ? (p | 0xFF000000u) : 0;
    textures_[next_] = std::move(t);
    return next_++;
  }
  TextureId CreateTargetTexture(int w, int h) override {
    // A render target starts opaque black, so none of its pixels count as keyed when it is later
    // copied.
    textures_[next_] = {w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0xFF000000u)};
    return next_++;
  }
  void DestroyTexture(TextureId t) override { textures_.erase(t); }
  // Four bytes per pixel. With std::map, operator[] on an unknown id inserts an empty texture,
  // which then reports 0 bytes.
  int64_t TextureBytes(TextureId t) override { return int64_t(textures_[t].px.size()) * 4; }
  void SetTarget(TextureId target) override { target_ = target; }
  // Walks the source rectangle and skips points that fall outside the source texture. Clipping to
  // the destination is left to Put. In every mode other than Opaque, alpha-0 (keyed) pixels are
  // skipped. Only Blended uses the given alpha; the other modes write at full strength.
  void Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode, uint8_t alpha) override {
    const Texture& s = textures_[source];
    for (int y = 0; y < from.H; ++y)
      for (int x = 0; x < from.W; ++x) {
        const int sx = from.X + x, sy = from.Y + y;
        if (sx < 0 || sy < 0 || sx >= s.w || sy >= s.h) continue;
        const uint32_t p = s.px[size_t(sy * s.w + sx)];
        if (mode != CopyMode::Opaque && (p >> 24) == 0) continue;
        Put(toX + x, toY + y, p, mode == CopyMode::Blended ? alpha : 255);
      }
  }
  void CopyScaled(TextureId source, PixelRect from, PixelRect to) override {
    const Texture& s = textures_[source];
    for (int y = 0; y < to.H; ++y)
      for (int x = 0; x < to.W; ++x) {
        // Nearest-neighbour sampling by integer division. Scaling 32 columns to 64 maps x = 0 and
        // 1 to from.X, and x = 2 and 3 to from.X + 1. There is no alpha test here, so every
        // in-range pixel is written at full strength.
        const int sx = from.X + x * from.W / to.W, sy = from.Y + y * from.H / to.H;
        if (sx >= 0 && sy >= 0 && sx < s.w && sy < s.h) Put(to.X + x, to.Y + y, s.px[size_t(sy * s.w + sx)], 255);
      }
  }
  void Fill(PixelRect r, uint32_t rgb) override {
    // Converts the colour through the Color* helpers into opaque ARGB, so Fill can share Put with
    // the copies.
    const uint32_t argb = 0xFF000000u | uint32_t(ColorRed(rgb)) << 16 | uint32_t(ColorGreen(rgb)) << 8 | ColorBlue(rgb);
    for (int y = r.Y; y < r.Bottom(); ++y)
      for (int x = r.X; x < r.X + r.W; ++x) Put(x, y, argb, 255);
  }
  void Multiply(PixelRect r, uint32_t rgb) override {
    Texture& t = textures_[target_];
    // The rectangle is clamped to the target before indexing, so rectangles partly off-screen are
    // allowed.
    for (int y = std::max(0, r.Y); y < std::min(t.h, r.Bottom()); ++y)
      for (int x = std::max(0, r.X); x < std::min(t.w, r.X + r.W); ++x) {
        uint32_t& p = t.px[size_t(y * t.w + x)];
        // Each channel is scaled by the matching channel of rgb over 255. For example, red 200
        // multiplied by 128 gives 200 * 128 / 255 = 100.
        const uint32_t red = ((p >> 16) & 0xFF) * ColorRed(rgb) / 255, green = ((p >> 8) & 0xFF) * ColorGreen(rgb) / 255,
                       blue = (p & 0xFF) * ColorBlue(rgb) / 255;
        p = 0xFF000000u | red << 16 | green << 8 | blue;
      }
  }
  // Text is not rasterised. The width is six pixels per byte, which gives layout code a fixed,
  // predictable measure.
  void DrawText(int, int, std::string_view, uint32_t) override {}
  int TextWidth(std::string_view text) override { return int(text.size()) * 6; }
  void Present() override {}

  // This is the only read access to the window. WriteJpeg and MeanBrightness both take their
  // pixels from here.
  const Texture& Window() { return textures_[0]; }

 private:
  // Clips to the current target, then blends per channel as (src * a + dst * (255 - a)) / 255.
  // With a = 255 the result is exactly the source. With src 200, dst 100 and a 128: (25600 +
  // 12700) / 255 = 150.
  void Put(int x, int y, uint32_t p, uint8_t alpha) {
    Texture& t = textures_[target_];
    if (x < 0 || y < 0 || x >= t.w || y >= t.h) return;
    uint32_t& d = t.px[size_t(y * t.w + x)];
    auto mix = [&](int shift) { return ((p >> shift & 0xFF) * alpha + (d >> shift & 0xFF) * (255 - alpha)) / 255; };
    d = 0xFF000000u | mix(16) << 16 | mix(8) << 8 | mix(0);
  }
  std::map<TextureId, Texture> textures_;
  // Drawing goes to the window until SetTarget picks another texture.
  TextureId next_ = 1, target_ = 0;
};

// Packs the view rectangle into tight RGB rows, three bytes per pixel. A pitch of 0 tells
// TurboJPEG that rows are view.W * 3 bytes long. The image is encoded at quality 90 with 4:4:4,
// meaning no chroma subsampling. ASSERT_EQ returns from this void function if compression fails.
void WriteJpeg(const MemoryDevice::Texture& window, PixelRect view, const fs::path& file) {
  std::vector<unsigned char> rgb;
  for (int y = view.Y; y < view.Bottom(); ++y)
    for (int x = view.X; x < view.X + view.W; ++x) {
      const uint32_t p = window.px[size_t(y * window.w + x)];
      rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  ASSERT_EQ(tjCompress2(handle, rgb.data(), view.W, 0, view.H, TJPF_RGB, &jpeg, &size, TJSAMP_444, 90, 0), 0);
  // Creates the artifacts folder if it does not exist yet.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(jpeg), std::streamsize(size));
  tjFree(jpeg);
  tjDestroy(handle);
}

// Returns the average of R, G and B over the view, on a 0 to 255 scale. The divisor counts three
// channels per pixel.
double MeanBrightness(const MemoryDevice::Texture& window, PixelRect view) {
  double sum = 0;
  for (int y = view.Y; y < view.Bottom(); ++y)
    for (int x = view.X; x < view.X + view.W; ++x) {
      const uint32_t p = window.px[size_t(y * window.w + x)];
      sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    }
  return sum / (3.0 * view.W * view.H);
}

TEST(TownScreenshot, StartingPositionByDayAndByNight) {
  // The process id keeps runs that happen at the same time from sharing a folder. Anything left
  // from an earlier run with the same id is removed first.
  const fs::path dir = fs::temp_directory_path() / ("kal_demo_shot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Runs the data tool with the folder as its single argument. Both paths are quoted so spaces
  // survive the shell. A non-zero exit status stops the test.
  ASSERT_EQ(std::system(("\"" + std::string(KAL_DATA_TOOL) + "\" \"" + dir.string() + "\"").c_str()), 0);
  SetProgramFolder(dir);
  // The graphics key is set from the built-in pass phrase before the graphics index and the
  // surface cache are loaded.
  SetArchiveKey(kDefaultArchivePassPhrase, ResourceKind::Graphics);
  ASSERT_TRUE(LoadGrhInfo(dir / "INIT/Graficos.ind"));
  MemoryDevice device;
  ASSERT_TRUE(StartEngine(device, std::make_unique<clsSurfaceManDyn>(ArchiveBitmapByNumber(dir / "RECURSOS"))));
  std::vector<uint8_t> map;  // the engine's start clears the map, so it is read after
  ASSERT_TRUE(ReadWholeFile(dir / "RECURSOS/MAPAS/Mapa1.map", map));
  ASSERT_TRUE(LoadMapFromBytes(map));
  Engine().Surfaces->Initialize(&device, false, "", 64);
  Engine().FrameElapsedMs = 0;
  Session().UserPosition = {data::kStartX, data::kStartY};
  // The same rectangle is used for the picture and for the brightness, so the two measure the same
  // pixels.
  const PixelRect view = Engine().ViewScreenRect;
  // Indexed by the bool night: [0] is day and [1] is night.
  double brightness[2] = {0, 0};
  for (bool night : {false, true}) {
    Engine().NightEffect = night;
    // Each pass draws into the back buffer. CopyViewToWindow must come before the window is read,
    // because only texture 0 is saved and measured.
    device.SetTarget(Engine().BackBuffer);
    DrawWorld(data::kStartX, data::kStartY, 0, 0);
    CopyViewToWindow();
    WriteJpeg(device.Window(), view, fs::path(KAL_BINARY_DIR) / "artifacts" / (night ? "town_night.jpg" : "town_day.jpg"));
    brightness[night] = MeanBrightness(device.Window(), view);
  }
  // Night is switched off again after the engine stops, so later tests in this process start by
  // day.
  StopEngine();
  Engine().NightEffect = false;
  fs::remove_all(dir);
  // The day picture must average above 60. The night picture must stay under 80 % of the day
  // value; for example, a day mean of 100 requires a night mean below 80.
  EXPECT_GT(brightness[0], 60) << "the town by day is drawn, not left black";
  EXPECT_LT(brightness[1], brightness[0] * 0.8) << "night darkens it";
}

}  // namespace
}  // namespace kal
