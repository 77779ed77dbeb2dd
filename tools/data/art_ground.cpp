// Ground tiles (32 x 32, seamless), water and the camp fire.
#include <cmath>
#include <numbers>

#include "tools/data/art.h"
#include "tools/data/art_palette.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

// Builds the seamless 32 x 32 ground tiles, the looping water frames and the camp fire animation,
// and registers them in the art registry. Most tiles start from Speckled, which thresholds two
// octaves of TileNoise into three palette tones, and then add small hash-placed details such as
// tufts, flowers, pebbles or cracks. Seeds are offset per tile kind and variant so no two tiles
// share a pattern. DrawGround places the plain tiles through StillImage, and puts the water and
// fire frames at consecutive ids starting at kFixedArtFirst, water first and fire after it, before
// binding them to their fixed animation numbers.
constexpr int kT = 32;

// Smooth noise that repeats every 32 pixels, so tiles meet without seams.
float TileNoise(int x, int y, int cell, int seed) {
  // cell must divide 32. Lattice indices are wrapped modulo cells, so the lattice point at x = 32
  // is the one at x = 0. For example, with cell 8 and x = 31 we get fx = 3.875 and x0 = 3, and x0
  // + 1 = 4 wraps to 0 because cells is 4.
  const int cells = kT / cell;
  const float fx = float(x) / float(cell), fy = float(y) / float(cell);
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float tx = fx - float(x0), ty = fy - float(y0);
  // The double modulo keeps the wrapped index non-negative even when i or j is negative.
  auto at = [&](int i, int j) { return Hash01(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
  // Smoothstep weights flatten the blend near each lattice point, so cell edges show no creases.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Three tones picked by layered noise with a light ordered dither.
Image Speckled(Rgb dark, Rgb mid, Rgb light, int seed, float spread) {
  Image img(kT, kT);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      // The coarse 8-pixel octave carries 0.6 of the weight and the 4-pixel octave 0.4. The second
      // seed is offset so the two octaves differ.
      float n = 0.6f * TileNoise(x, y, 8, seed) + 0.4f * TileNoise(x, y, 4, seed + 7);
      // Per-pixel hash jitter of plus or minus spread/2 breaks up the tone borders into a dither.
      n += (Hash01(x, y, seed + 13) - 0.5f) * spread;
      img.Set(x, y, n < 0.38f ? dark : n > 0.64f ? light : mid);
    }
  return img;
}

// Draws a six-pixel tuft upward from its base: it reaches two pixels to each side and three rows
// above (x, y).
void Tuft(Image& img, int x, int y, Rgb dark, Rgb light) {
  img.Set(x, y, dark);
  img.Set(x - 1, y - 1, light);
  img.Set(x + 1, y - 1, light);
  img.Set(x, y - 2, light);
  img.Set(x - 2, y - 2, dark);
  img.Set(x + 2, y - 3, dark);
}

Image Grass(int variant, bool flowers) {
  Image img = Speckled(pal::kGrassDark, pal::kGrass, pal::kGrassLight, 100 + variant, 0.18f);
  for (int i = 0; i < 5; ++i) {
    // Offsets of 3 and 4 keep each tuft's left and upper reach at x - 2 and y - 3 inside the tile.
    const int x = 3 + int(Hash01(i, variant, 21) * 26), y = 4 + int(Hash01(i, variant, 22) * 26);
    Tuft(img, x, y, pal::kGrassDark, pal::kGrassLight);
  }
  if (flowers) {
    // Petal colours cycle with (i + variant) % 4, so neighbouring flowers and variants start on
    // different colours.
    const Rgb petals[] = {pal::kWhite, pal::kYellow, {214, 110, 160}, pal::kBlueLight};
    for (int i = 0; i < 6; ++i) {
      const int x = 3 + int(Hash01(i, variant, 31) * 26), y = 3 + int(Hash01(i, variant, 32) * 26);
      const Rgb c = petals[(i + variant) % 4];
      img.Set(x, y - 1, c);
      img.Set(x - 1, y, c);
      img.Set(x + 1, y, c);
      img.Set(x, y + 1, c);
      img.Set(x, y, pal::kYellow);
      // A dark pixel two rows below the centre stands for the stem.
      img.Set(x, y + 2, pal::kGrassDark);
    }
  }
  return img;
}

Image Dirt(int variant) {
  Image img = Speckled(pal::kDirtDark, pal::kDirt, pal::kDirtLight, 200 + variant, 0.22f);
  for (int i = 0; i < 6; ++i) {
    // The 2 + h * 28 placement leaves room for each pebble's 2 x 2 footprint, a light top and dark
    // underside.
    const int x = 2 + int(Hash01(i, variant, 41) * 28), y = 2 + int(Hash01(i, variant, 42) * 28);
    img.Set(x, y, pal::kStoneLight);
    img.Set(x + 1, y, pal::kStone);
    img.Set(x, y + 1, pal::kDirtDark);
    img.Set(x + 1, y + 1, pal::kDirtDark);
  }
  return img;
}

Image Sand(int variant) {
  Image img = Speckled(pal::kSandDark, pal::kSand, pal::kSandLight, 300 + variant, 0.1f);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      // One cycle across x and two down y per 32 pixels keep the ripple seamless. The added
      // TileNoise term is also periodic and bends the stripes.
      const float ripple = std::sin(2 * std::numbers::pi_v<float> * (float(x) / 32 + float(y) * 2 / 32 + TileNoise(x, y, 16, 310 + variant) * 0.5f));
      // Only peaks above 0.93 are drawn, which turns the sine into thin dark lines.
      if (ripple > 0.93f) img.Set(x, y, pal::kSandDark);
    }
  for (int i = 0; i < 10; ++i)
    img.Set(int(Hash01(i, variant, 51) * 32), int(Hash01(i, variant, 52) * 32), pal::kWhite);
  return img;
}

Image Cobbles(int variant) {
  Image img(kT, kT);
  img.Fill(0, 0, kT, kT, pal::kStoneDark);
  // The widths add up to 32, so three stones fill a row exactly. The last one wraps through % kT
  // after the row's shift.
  const int widths[] = {10, 11, 11};
  for (int row = 0; row < 4; ++row) {
    // Odd rows shift by 6 pixels to form a running bond, and odd variants shift every row by 3
    // more.
    int x = (row % 2) * 6 + (variant % 2) * 3;
    for (int s = 0; s < 3; ++s) {
      const int w = widths[(s + row + variant) % 3];
      // Each stone gets its own brightness, from 0.82 up to 1.12.
      const float tone = 0.82f + 0.3f * Hash01(s, row, 60 + variant);
      for (int j = 1; j < 7; ++j)
        for (int i = 1; i < w; ++i) {
          // Skipping the four corner pixels rounds each stone off against the dark mortar fill.
          const bool corner = (i == 1 || i == w - 1) && (j == 1 || j == 6);
          if (corner) continue;
          Rgb c = Shade(pal::kStone, tone);
          // The top and left edges are lit and the bottom and right edges darkened. The top/left
          // test runs first, so it wins where the two meet.
          if (j == 1 || i == 1) c = Shade(pal::kStoneLight, tone);
          else if (j == 6 || i == w - 1) c = Shade(pal::kStone, tone * 0.8f);
          if (Hash01(i + x, j + row * 8, 70 + variant) > 0.93f) c = pal::kStoneDark;
          img.Set((x + i) % kT, row * 8 + j, c);
        }
      x += w;
    }
  }
  return img;
}

Image Planks(int variant, bool vertical) {
  Image img(kT, kT);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      const int u = vertical ? y : x, v = vertical ? x : y;
      // Boards are 8 pixels across. Each board shifts its end joint by 11 pixels, and each variant
      // by 5 more, so joints are staggered.
      const int board = v / 8, along = (u + board * 11 + variant * 5) % kT;
      Rgb c = board % 2 ? pal::kWood : Shade(pal::kWood, 0.9f);
      const float grain = std::sin(float(along) * 0.7f + float(v) * 1.9f + float(board));
      if (grain > 0.8f) c = Shade(c, 0.85f);
      // The first two lines of each board form a dark gap and a lit edge. These overwrite the
      // grain.
      if (v % 8 == 0) c = pal::kWoodDark;
      if (v % 8 == 1) c = pal::kWoodLight;
      if (along == 0) c = pal::kWoodDark;
      // Nail heads sit at the middle line of a board, three pixels either side of the joint (along
      // 3 and 28).
      if ((along == 3 || along == 28) && v % 8 == 4) c = pal::kSteelDark;
      img.Set(x, y, c);
    }
  return img;
}

Image CaveFloor(int variant) {
  Image img = Speckled(pal::kCaveDark, Mix(pal::kCaveDark, pal::kCave, 0.5f), pal::kCave, 400 + variant, 0.1f);
  // The crack starts at a hash-chosen point and walks 12 pixels right, stepping down when a hash
  // exceeds 0.5. Both coordinates wrap, so it can cross a tile edge seamlessly.
  int x = int(Hash01(variant, 1, 81) * 32), y = int(Hash01(variant, 2, 81) * 32);
  for (int i = 0; i < 12; ++i) {
    img.Set(x % kT, y % kT, pal::kCaveDark);
    x += 1;
    y += Hash01(i, variant, 82) > 0.5f ? 1 : 0;
  }
  return img;
}

// Waves that repeat every tile and move one quarter-cycle per frame.
Image Water(int frame, int pattern, bool shallow) {
  Image img(kT, kT);
  const float pi2 = 2 * std::numbers::pi_v<float>;
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      // phase advances a quarter of a cycle per frame, so the main wave a returns to frame 0 after
      // four frames. pattern shifts both waves so the two patterns do not line up.
      const float phase = float(frame) / 4;
      const float a = std::sin(pi2 * (float(x) / 32 + float(y) / 16 * 0.5f + phase + pattern * 0.37f));
      const float b = std::sin(pi2 * (float(y) / 32 * 2 - float(x) / 32 + phase * 0.5f + pattern * 0.21f));
      const float n = TileNoise(x, y, 8, 500 + pattern) - 0.5f;
      // Thresholds on v pick the base, light and foam tones, and values below -0.6 darken the base
      // a little.
      const float v = a * 0.55f + b * 0.35f + n * 0.6f;
      Rgb c = shallow ? Mix(pal::kWater, pal::kWaterLight, 0.35f) : Mix(pal::kWaterDeep, pal::kWater, 0.45f);
      if (v > 0.55f) c = shallow ? pal::kWaterLight : pal::kWater;
      if (v > 0.82f) c = shallow ? pal::kFoam : pal::kWaterLight;
      if (v < -0.6f) c = Shade(c, 0.88f);
      img.Set(x, y, c);
    }
  return img;
}

Image CampFire(int frame) {
  // The canvas is 48 pixels tall so the flame and sparks have room above a tile-sized base.
  Image img(32, 48);
  // Ring of stones and crossed logs.
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) / 8 * 2 * std::numbers::pi_v<float>;
    // Eight stones sit on an ellipse of radius 11 by 4.5 around (16, 41), alternating two stone
    // tones.
    img.Ellipse(16 + std::cos(a) * 11, 41 + std::sin(a) * 4.5f, 3, 2.2f, i % 2 ? pal::kStone : pal::kStoneLight);
  }
  img.Line(7, 43, 25, 37, pal::kWoodDark);
  img.Line(7, 42, 25, 36, pal::kWood);
  img.Line(7, 37, 25, 43, pal::kWoodDark);
  img.Line(7, 36, 25, 42, pal::kWoodLight);
  // Flames: a teardrop whose edge flickers by frame.
  for (int y = 8; y < 41; ++y)
    for (int x = 4; x < 28; ++x) {
      const float h = float(40 - y) / 32;  // 0 at the base, 1 at the tip
      const float sway = std::sin(float(y) * 0.35f + float(frame) * 1.6f) * 2.0f * h;
      // The half-width is 9.5 at the base and shrinks to 0 at the tip, giving the teardrop. The
      // sway shifts the centre line more toward the top, since it scales with h.
      const float width = 9.5f * std::sqrt(std::max(0.0f, 1 - h)) * (1 - h * 0.4f);
      const float flicker = Hash01(x, y, 600 + frame) * 3 * h;
      const float d = std::abs(float(x) + 0.5f - 16 - sway) + flicker;
      if (d > width) continue;
      // For example, at the base centre (x 16, y 40) we get h = 0, d = 0.5 and heat ≈ 0.96, which
      // is the lightest fire tone. Heat falls toward the edges and the tip.
      const float heat = 1 - d / (width + 0.01f) * 0.7f - h * 0.6f;
      img.Set(x, y, heat > 0.65f ? pal::kFireLight : heat > 0.35f ? pal::kFire : pal::kFireDeep);
    }
  // Sparks.
  for (int i = 0; i < 3; ++i)
    img.Set(8 + int(Hash01(i, frame, 610) * 16), 2 + int(Hash01(i, frame, 611) * 10), pal::kFireLight);
  return img;
}

}  // namespace

void DrawGround(DemoArt& art) {
  ArtRegistry& r = art.registry;
  GroundArt& g = art.ground;
  for (int v = 0; v < 4; ++v) g.grass.push_back(r.StillImage(Grass(v, false)));
  for (int v = 0; v < 3; ++v) g.flowers.push_back(r.StillImage(Grass(10 + v, true)));
  for (int v = 0; v < 3; ++v) g.dirt.push_back(r.StillImage(Dirt(v)));
  for (int v = 0; v < 3; ++v) g.sand.push_back(r.StillImage(Sand(v)));
  for (int v = 0; v < 2; ++v) g.cobble.push_back(r.StillImage(Cobbles(v)));
  for (int v = 0; v < 2; ++v) g.planks.push_back(r.StillImage(Planks(v, false)));
  for (int v = 0; v < 2; ++v) g.dock.push_back(r.StillImage(Planks(v, true)));
  for (int v = 0; v < 3; ++v) g.caveFloor.push_back(r.StillImage(CaveFloor(v)));

  // Water frames and the fire's frames live in the fixed block below their animations.
  int32_t next = kFixedArtFirst;
  // Index kind = shallow * 2 + pattern. The loop below derives pattern as kind % 2 and shallow as
  // kind >= 2, and the grh loop recomputes the same index.
  std::array<std::array<int32_t, 4>, 4> water{};  // [shallow * 2 + pattern][frame]
  for (int kind = 0; kind < 4; ++kind)
    for (int f = 0; f < 4; ++f) water[kind][f] = r.StillImageAt(next++, Water(f, kind % 2, kind >= 2));
  for (int32_t grh = kDemoWaterGrhs.First; grh <= kDemoWaterGrhs.Last; ++grh) {
    // Graphic numbers from kShallowWaterGrhFirst on get the shallow frames, and the number's
    // parity picks the pattern.
    const int shallow = grh >= kShallowWaterGrhFirst ? 1 : 0, pattern = grh % 2;
    const auto& frames = water[shallow * 2 + pattern];
    r.AnimationAt(grh, {frames.begin(), frames.end()}, 1600);
  }
  std::vector<int32_t> fire;
  // Fire stills continue from the id after the 16 water frames.
  for (int f = 0; f < 6; ++f) fire.push_back(r.StillImageAt(next++, CampFire(f)));
  r.AnimationAt(kCampFireGrh, fire, 700);
}

}  // namespace kal::data
