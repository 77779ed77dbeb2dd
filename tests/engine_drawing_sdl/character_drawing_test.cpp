// Pixel probes of characters, overhead dialogs and damage numbers drawn into the back
// buffer through the SDL device on SDL's software renderer (no window, no video driver).
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/session_state.h"
#include "engine/character_drawing.h"
#include "engine/characters.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/dialogs_drawing.h"
#include "engine/grh_tables_loader.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"
#include "support/software_window.h"

namespace kal {
namespace {

// Expected colours, as the device takes them (red in the low byte).
constexpr uint32_t kBackground = MakeColor(0x50, 0x50, 0x50);
constexpr uint32_t kBody = MakeColor(255, 0, 0), kHead = MakeColor(0, 0, 255);
constexpr uint32_t kHelmet = MakeColor(255, 255, 0), kWeapon = MakeColor(0, 255, 255);
constexpr uint32_t kShield = MakeColor(0, 255, 0), kEffect = MakeColor(255, 255, 255);

// File numbers and what they hold (pixels 0xRRGGBB; black is transparent):
// 1 body, red 32x32; 2 head, blue 16x16; 3 helmet, yellow top 4 rows of 16x16;
// 4 weapon, cyan left 4 columns of 32x32; 5 shield, green right 4 columns; 6 effect, white 8x8.
std::optional<Bitmap32> PartBitmap(int32_t file) {
  const int size = file == 2 || file == 3 ? 16 : file == 6 ? 8 : 32;
  Bitmap32 b{size, size, std::vector<uint32_t>(size_t(size * size))};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t p = 0;
      switch (file) {
        case 1: p = 0xFF0000; break;
        case 2: p = 0x0000FF; break;
        case 3: p = y < 4 ? 0xFFFF00 : 0; break;
        case 4: p = x < 4 ? 0x00FFFF : 0; break;
        case 5: p = x >= 28 ? 0x00FF00 : 0; break;
        default: p = 0xFFFFFF; break;
      }
      b.Pixels[size_t(y * size + x)] = p;
    }
  return b;
}

void Define(int32_t grh, int32_t file, int size) {
  GrhInfo& g = *LoadableGrhData().Find(grh);
  g = GrhInfo{};
  g.FileNum = file;
  g.PixelWidth = g.PixelHeight = int16_t(size);
  g.TileWidth = g.TileHeight = 1;
  g.NumFrames = 1;
  g.Frames = {grh};
}

constexpr int kLowHelmet = 24738;
constexpr int kEffectAnim = 7;
constexpr int kX = 300, kY = 300;         // the character's tile in the back buffer
constexpr int kHeadDX = 8, kHeadDY = -16;  // head point from the tile

struct Rgb {
  int r, g, b;
  bool Near(uint32_t rgb, int tolerance = 6) const {
    return std::abs(r - int(ColorRed(rgb))) <= tolerance &&
           std::abs(g - int(ColorGreen(rgb))) <= tolerance &&
           std::abs(b - int(ColorBlue(rgb))) <= tolerance;
  }
};

class CharacterDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Open());
    ASSERT_TRUE(window_.device->FontLoaded());
    LoadableGrhData().Reset(0, kLowHelmet + 3);
    Define(1, 1, 32);
    Define(2, 2, 16);
    Define(3, 3, 16);
    Define(kLowHelmet, 3, 16);
    Define(4, 4, 32);
    Define(5, 5, 32);
    Define(6, 6, 8);
    GrhInfo& fx = *LoadableGrhData().Find(kEffectAnim);  // two frames of the white square
    fx = GrhInfo{};
    fx.NumFrames = 2;
    fx.Frames = {6, 6};
    LoadableFxTable().Reset(1, 20);
    LoadableFxTable().Find(1)->OffsetX = 4;
    LoadableCharColors()[2] = {255, 255, 0};
    LoadableCharColors()[kCitizenColor] = {0, 128, 255};
    LoadableCharColors()[kCriminalColor] = {255, 0, 0};
    ResetSessionState();
    Session().NamesVisible = true;
    ResetCharacters();
    OverheadDialogs().RemoveAllDialogs();
    ASSERT_TRUE(StartEngine(*window_.device, std::make_unique<clsSurfaceManDyn>(PartBitmap)));
    Engine().Surfaces->Initialize(window_.device.get(), false, "", 64);
    Engine().FrameElapsedMs = 30;  // a two-frame graphic of 100 ms wraps on the 2nd draw
    Engine().FrameTicks = 0;
  }
  void TearDown() override {
    StopEngine();
    Engine().AlphaBlending = false;
    ResetCharacters();
    window_.Close();
  }

  // A standing character facing east with every part.
  Character& Dress(int index, std::string name = "") {
    Character& c = CharacterAt(index);
    c = Character{};
    c.InUse = 1;
    c.Facing = 2;
    c.BodyNumber = 1;
    c.HeadNumber = 1;
    c.BodyAnim.Walk[2].GrhIndex = 1;
    c.BodyAnim.HeadOffsetX = kHeadDX;
    c.BodyAnim.HeadOffsetY = kHeadDY;
    c.HeadAnim.Head[2].GrhIndex = 2;
    c.HelmetAnim.Head[2].GrhIndex = 3;
    c.WeaponAnim.Walk[2].GrhIndex = 4;
    c.ShieldAnim.Walk[2].GrhIndex = 5;
    c.DisplayName = std::move(name);
    return c;
  }

  // Clears the back buffer, runs `draw` into it and reads it back.
  void Frame(const std::function<void()>& draw) {
    window_.device->SetTarget(Engine().BackBuffer);
    window_.device->Fill(Engine().BackBufferRect, kBackground);
    draw();
    pixels_.assign(size_t(kW * kH), 0);
    SDL_RenderReadPixels(window_.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), kW * 4);
  }
  void DrawOne(int index) {
    Frame([&] { DrawCharacter(index, kX, kY); });
  }
  Rgb At(int x, int y) const {
    const uint32_t p = pixels_[size_t(y * kW + x)];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }
  // Pixels of a colour within a rectangle.
  int Count(PixelRect r, uint32_t rgb) const {
    int n = 0;
    for (int y = r.Y; y < r.Bottom(); ++y)
      for (int x = r.X; x < r.Right(); ++x) n += At(x, y).Near(rgb) ? 1 : 0;
    return n;
  }
  // Below the body: name line 1 from y + 32, line 2 from y + 46.
  static PixelRect NameLine(int line) {
    return {kX - 40, kY + (line == 1 ? 32 : 46), 120, 13};
  }

  static constexpr int kW = 1120, kH = 992;  // the back buffer
  kal::test::SoftwareWindow window_;
  std::vector<uint32_t> pixels_;
};

TEST_F(CharacterDrawing, EveryPartInItsPlaceAndTheEffectPlaysOnce) {
  Character& c = Dress(7);
  c.FxNumber = 1;
  c.FxAnim = GrhInstance{kEffectAnim, 1, 100, 1, 0};
  OverheadDialogs().CreateDialog("hola", 7, 0xFFFFFF);
  DrawOne(7);
  EXPECT_TRUE(At(kX + 16, kY + 20).Near(kBody));
  EXPECT_TRUE(At(kX + 1, kY + 20).Near(kWeapon));  // over the body
  EXPECT_TRUE(At(kX + 30, kY + 20).Near(kShield));
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 10).Near(kHead));
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 1).Near(kHelmet));
  EXPECT_TRUE(At(kX + 4 + 2, kY + 25 + 2).Near(kEffect));  // effect 1: 25 px lower
  const OverheadDialog* d = OverheadDialogs().Find(7);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->PosX, kX + kHeadDX - 27);
  EXPECT_EQ(d->PosY, kY + kHeadDY);
  EXPECT_EQ(c.FxNumber, 1);
  DrawOne(7);  // the second frame wraps the two-frame animation: played once, cleared
  EXPECT_EQ(c.FxNumber, 0);
  DrawOne(7);
  EXPECT_TRUE(At(kX + 6, kY + 27).Near(kBody));
}

TEST_F(CharacterDrawing, LowHelmetsSit13PixelsLower) {
  Character& c = Dress(7);
  c.HelmetAnim.Head[2].GrhIndex = kLowHelmet;
  DrawOne(7);
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 1).Near(kHead));
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 12).Near(kHead));
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 13).Near(kHelmet));
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 16).Near(kHelmet));
}

TEST_F(CharacterDrawing, AStepInProgressShiftsTheWholeCharacter) {
  Character& c = Dress(7);
  c.IsWalking = 1;
  c.StepDirX = 1;
  c.StepOffsetX = -32;
  Engine().FrameTicks = 0.36f;  // 8 px per tick: 2.88 px, drawn 29 px left
  DrawOne(7);
  EXPECT_TRUE(At(kX - 29 + 31, kY + 20).Near(kShield));
  EXPECT_TRUE(At(kX - 29 + 32, kY + 20).Near(kBackground));
}

TEST_F(CharacterDrawing, NameColours) {
  struct Case {
    const char* name;
    uint8_t rank, criminal, faction;
    bool alpha;
    uint32_t colour;
  };
  const Case cases[] = {
      {"Pedro", 0, 0, 0, false, MakeColor(0, 128, 255)},   // citizen
      {"Pedro", 0, 1, 0, false, MakeColor(255, 0, 0)},     // criminal
      {"Pedro", 0, 0, 1, false, MakeColor(255, 0, 0)},     // faction 1 counts as criminal
      {"Pedro", 2, 1, 0, false, MakeColor(255, 255, 0)},   // rank wins
      {"Pedro", 0, 0, 2, false, MakeColor(0, 128, 255)},
      {"Pedro", 0, 0, 2, true, MakeColor(224, 255, 37)},
      {"Pedro", 0, 0, 1, true, MakeColor(57, 255, 0)},
      {"Pedro", 0, 1, 0, true, MakeColor(255, 0, 0)},
      {"negra", 0, 0, 0, false, MakeColor(255, 0, 255)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " rank " + std::to_string(k.rank) + " criminal " +
                 std::to_string(k.criminal) + " faction " + std::to_string(k.faction) +
                 (k.alpha ? " blended" : ""));
    Character& c = Dress(7, k.name);
    c.Rank = k.rank;
    c.IsCriminal = k.criminal;
    c.FactionMark = k.faction;
    Engine().AlphaBlending = k.alpha;
    DrawOne(7);
    EXPECT_GT(Count(NameLine(1), k.colour), 15);
    EXPECT_EQ(Count(NameLine(2), k.colour), 0);
  }
  Engine().AlphaBlending = false;
  Session().NamesVisible = false;
  Dress(7, "Pedro");
  DrawOne(7);
  EXPECT_EQ(Count(NameLine(1), MakeColor(0, 128, 255)), 0);
}

TEST_F(CharacterDrawing, TagsGoOnTheSecondLineAndOwnClanNamesAreGrey) {
  constexpr uint32_t kCitizen = MakeColor(0, 128, 255), kGrey = MakeColor(210, 210, 210);
  Dress(7, "Pedro <Guardianes>");
  DrawOne(7);
  EXPECT_GT(Count(NameLine(1), kCitizen), 15);
  EXPECT_GT(Count(NameLine(2), kCitizen), 30);
  EXPECT_EQ(Count(NameLine(1), kGrey), 0);

  // A name that starts with its tag: nothing on line 1, the whole name on line 2.
  Dress(7, "<Guardianes> Pedro");
  DrawOne(7);
  EXPECT_EQ(Count(NameLine(1), kCitizen), 0);
  EXPECT_GT(Count(NameLine(2), kCitizen), 30);

  Dress(1, "Yo <guardianes>");
  OwnCharIndex() = 1;
  Dress(7, "Pedro <Guardianes>");
  DrawOne(7);
  EXPECT_GT(Count(NameLine(1), kGrey), 15);
  EXPECT_LT(Count(NameLine(1), kCitizen), 3);
  // Blended drawing writes the coloured lines over the grey ones.
  Engine().AlphaBlending = true;
  DrawOne(7);
  EXPECT_GT(Count(NameLine(1), kCitizen), 15);
  EXPECT_LT(Count(NameLine(1), kGrey), 3);
}

TEST_F(CharacterDrawing, InvisibleCharactersBlink) {
  for (const bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "blended" : "opaque");
    Engine().AlphaBlending = alpha;
    Character& c = Dress(7);
    c.IsInvisible = true;
    c.BlinkDelay = 2;
    std::vector<bool> shown;
    for (int frame = 0; frame < 160; ++frame) {
      DrawOne(7);
      shown.push_back(!At(kX + 16, kY + 20).Near(kBackground));
    }
    EXPECT_FALSE(shown[0]);  // hidden while the delay runs out
    for (int frame = 1; frame <= 156; ++frame) EXPECT_TRUE(shown[size_t(frame)]) << frame;
    EXPECT_FALSE(shown[157]);
    EXPECT_EQ(c.BlinkDelay, 400 - 3);  // set on frame 156, three frames ago
    if (alpha) {  // translucent: red mixed with the grey background
      c.BlinkDelay = 0;
      DrawOne(7);
      EXPECT_TRUE(At(kX + 16, kY + 20).Near(MakeColor(0xFF * 155 / 255 + 0x50 * 100 / 255,
                                                       0x50 * 100 / 255, 0x50 * 100 / 255)));
    }
  }
}

TEST_F(CharacterDrawing, ThePlayerAlwaysSeesHimselfAndGameMastersSeeNoBlink) {
  Character& own = Dress(1);
  OwnCharIndex() = 1;
  own.IsInvisible = true;
  own.BlinkFrames = 156;
  for (int frame = 0; frame < 600; ++frame) {
    DrawOne(1);
    ASSERT_TRUE(At(kX + 16, kY + 20).Near(kBody)) << frame;
  }

  own.IsInvisible = false;
  own.Rank = 1;  // a game master
  Character& other = Dress(7);
  other.IsInvisible = true;
  OverheadDialogs().CreateDialog("hola", 7, 0xFFFFFF);
  DrawOne(7);
  EXPECT_TRUE(At(kX + 16, kY + 20).Near(kBackground));
  EXPECT_FALSE(OverheadDialogs().Find(7)->Placed);  // the anchor stays where it was
  EXPECT_EQ(OverheadDialogs().Find(7)->PosX, 0);
}

TEST_F(CharacterDrawing, GhostsAreTranslucentWhenBlending) {
  Engine().AlphaBlending = true;
  Character& c = Dress(7);
  c.BodyNumber = 8;
  DrawOne(7);
  const Rgb body = At(kX + 16, kY + 20);
  EXPECT_NEAR(body.r, 0xFF * 155 / 255 + 0x50 * 100 / 255, 4);
  EXPECT_NEAR(body.g, 0x50 * 100 / 255, 4);
  EXPECT_TRUE(At(kX + kHeadDX + 8, kY + kHeadDY + 10).Near(kHead));  // an opaque head
}

TEST_F(CharacterDrawing, HeadlessCharactersShowOnlyTheirBody) {
  Character& c = Dress(7, "Pedro");
  c.HeadAnim.Head[2].GrhIndex = 0;
  DrawOne(7);
  EXPECT_TRUE(At(kX + 1, kY + 20).Near(kBody));  // no weapon
  EXPECT_EQ(Count(NameLine(1), MakeColor(0, 128, 255)), 0);
}

TEST_F(CharacterDrawing, DialogOverTheHeadAndARisingDamageNumber) {
  constexpr uint32_t kSpeech = MakeColor(255, 200, 0);
  Dress(7);
  OverheadDialogs().CreateDialog("hola", 7, kSpeech);
  Frame([] {
    DrawCharacter(7, kX, kY);
    DrawOverheadDialogs();
  });
  // One line, placed 27 px left of the head point and centred with spaces.
  const int textX = kX + kHeadDX - 27, textY = kY + kHeadDY;
  EXPECT_GT(Count({textX, textY - 2, 80, 14}, kSpeech), 15);
  EXPECT_GT(Count({textX - 3, textY - 3, 80, 16}, 0), 10);  // shadow
  EXPECT_EQ(Count({0, 0, kW, textY - 3}, kSpeech), 0);

  Dress(7);
  Frame([] { DrawOverheadDialogs(); });  // not drawn in this frame: not shown
  EXPECT_EQ(Count({textX, textY - 2, 80, 14}, kSpeech), 0);

  // Kind 2 starts red 252, centred on the given pixel and risen by step / 2.
  CreateDamageNumber(50, 50, 0, 123, 2);
  Frame([] { DrawTileDamageNumber(50, 50, 600, 400); });
  const uint32_t red = MakeColor(252, 0, 0);
  EXPECT_GT(Count({600 - 15, 400, 15, 13}, red), 5);
  EXPECT_GT(Count({600, 400, 15, 13}, red), 5);
  EXPECT_EQ(Count({600 - 15, 413, 30, 10}, red), 0);
  for (int i = 0; i < 40; ++i) Frame([] { DrawTileDamageNumber(50, 50, 600, 400); });
  EXPECT_EQ(Count({560, 380, 80, 40}, red), 0);  // darker and 20 px higher by now
  EXPECT_GT(Count({585, 379, 30, 14}, MakeColor(255 - 3 * 41, 0, 0)), 5);
}

}  // namespace
}  // namespace kal
