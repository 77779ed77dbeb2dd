// Scenery: trees, house walls, roofs, signs and the small things that make a place lived in.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/data/art.h"
#include "tools/data/art_palette.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

// An ellipse in pixel coordinates: centre x, y and radii rx, ry; a pixel is inside while its
// normalised squared distance stays under the edge threshold.
struct Blob {
  float x, y, rx, ry;
};

// A leafy crown lit from the top left: blobs merged, shaded by height and by each blob.
void Crown(Image& img, const std::vector<Blob>& blobs, Rgb dark, Rgb mid, Rgb light, int seed) {
  // The vertical extent of all blobs together, used below to darken pixels toward the bottom of
  // the crown.
  float top = 1e9f, bottom = -1e9f;
  for (const Blob& b : blobs) {
    top = std::min(top, b.y - b.ry);
    bottom = std::max(bottom, b.y + b.ry);
  }
  for (int y = 0; y < img.H(); ++y)
    for (int x = 0; x < img.W(); ++x) {
      // The start value of 2 lies above any edge threshold, so a pixel that no blob comes close to
      // is skipped; otherwise it keeps the blob it is nearest to in normalised terms.
      float best = 2;
      float lit = 0;
      for (const Blob& b : blobs) {
        const float dx = (x + 0.5f - b.x) / b.rx, dy = (y + 0.5f - b.y) / b.ry;
        const float d = dx * dx + dy * dy;
        if (d < best) {
          best = d;
          // Pixels up and to the left of their own blob centre (negative dx and dy) get a positive
          // lit value, so each lump shows its own highlight.
          lit = -(dx + dy) * 0.5f;
        }
      }
      // Noise from Hash01 over 2x2 pixel cells lowers the edge threshold from one cell to the
      // next, giving a ragged leafy outline.
      const float edge = 1 - 0.25f * Hash01(x / 2, y / 2, seed);
      if (best > edge) continue;
      // h runs from 0 at the top of the crown to 1 at the bottom; max guards against a zero-height
      // crown.
      const float h = (float(y) - top) / std::max(1.0f, bottom - top);
      // v above 0.2 takes light, above -0.3 takes mid, else dark. For a pixel with dx = dy = -0.5
      // at the top, lit is 0.5 and adds 0.3; with h = 0 and noise at 0.5, v = 0.3, so the pixel is
      // light.
      const float v = lit * 0.6f - h * 0.5f + (Hash01(x / 2, y / 2, seed + 1) - 0.5f) * 0.5f;
      img.Set(x, y, v > 0.2f ? light : v > -0.3f ? mid : dark);
    }
}

// Fills rows top..bottom inclusive and widens the last four rows by one pixel per side per row to
// flare into roots: with bottom 93, row 93 has flare 4.
void Trunk(Image& img, int cx, int top, int bottom, int halfWidth, Rgb dark, Rgb mid, Rgb light) {
  for (int y = top; y <= bottom; ++y) {
    const int flare = y > bottom - 4 ? (y - (bottom - 4)) : 0;
    for (int x = cx - halfWidth - flare; x <= cx + halfWidth + flare; ++x) {
      const int rel = x - (cx - halfWidth - flare);
      // The two left columns take light and the two right columns take dark, matching the top-left
      // lighting of the crowns.
      Rgb c = rel <= 1 ? light : x >= cx + halfWidth + flare - 1 ? dark : mid;
      // Noise over 3-row bands scatters dark bark marks.
      if (Hash01(x, y / 3, 700) > 0.85f) c = dark;
      img.Set(x, y, c);
    }
  }
}

Image Oak(int seed, float size) {
  // 64x96 canvas: trunk from row 56 down to row 93, and a crown of one central blob with six blobs
  // in a ring; size scales both the ring offsets and the radii.
  Image img(64, 96);
  Trunk(img, 32, 56, 93, 4, pal::kWoodDark, pal::kWood, pal::kWoodLight);
  std::vector<Blob> blobs;
  blobs.push_back({32, 40, 24 * size, 20 * size});
  for (int i = 0; i < 6; ++i) {
    // Angles step by 60 degrees plus a noise offset, so each seed rotates and roughens the ring
    // differently.
    const float a = float(i) / 6 * 2 * std::numbers::pi_v<float> + Hash01(i, seed, 701);
    blobs.push_back({32 + std::cos(a) * 15 * size, 38 + std::sin(a) * 13 * size,
                     (9 + 4 * Hash01(i, seed, 702)) * size, (8 + 4 * Hash01(i, seed, 703)) * size});
  }
  Crown(img, blobs, pal::kLeafDark, pal::kLeaf, pal::kLeafLight, seed);
  img.Outline(Shade(pal::kLeafDark, 0.6f));
  return img;
}

Image Pine(int seed) {
  Image img(64, 96);
  Trunk(img, 32, 70, 93, 3, pal::kWoodDark, pal::kWood, pal::kWoodLight);
  // Four overlapping triangular tiers, each 30 rows tall and starting 15 rows below the last,
  // widening further down: tier 0 covers rows 6..35 and widens toward half-width 12, tier 3 covers
  // rows 51..80 and widens toward 27.
  for (int tier = 0; tier < 4; ++tier) {
    const int top = 6 + tier * 15, bottom = top + 30;
    for (int y = top; y < bottom; ++y) {
      const float half = float(y - top) / float(bottom - top) * (12 + tier * 5);
      for (int x = int(32 - half); x <= int(32 + half); ++x) {
        // rel runs from -1 at the left edge of the row to 1 at the right; with noise added, the
        // left side takes the lighter leaf green and the right side dark pine.
        const float rel = (float(x) - 32) / std::max(1.0f, half);
        const float n = Hash01(x / 2, y / 2, seed + tier) * 0.4f;
        img.Set(x, y, rel + n < -0.4f ? pal::kLeaf : rel + n > 0.5f ? pal::kPineDark : pal::kPine);
      }
    }
  }
  img.Outline(Shade(pal::kPineDark, 0.6f));
  return img;
}

Image Birch(int seed, bool autumn) {
  Image img(64, 96);
  // The trunk uses white for both base and light with stone as its dark side, giving a pale bark.
  Trunk(img, 32, 50, 93, 3, pal::kStoneDark, pal::kWhite, pal::kWhite);
  // Short ink strokes every fifth row from row 52 mark the bark.
  for (int y = 52; y < 92; y += 5) img.Line(30, y, 32, y + 1, pal::kInk);
  // The autumn flag swaps the green crown triple for orange tones.
  const Rgb dark = autumn ? Rgb{150, 70, 30} : Rgb{70, 120, 50};
  const Rgb mid = autumn ? Rgb{206, 120, 40} : Rgb{110, 160, 70};
  const Rgb light = autumn ? Rgb{240, 186, 70} : Rgb{160, 200, 90};
  Crown(img, {{32, 30, 16, 24}, {24, 44, 11, 12}, {40, 44, 11, 12}, {32, 14, 10, 10}}, dark, mid, light, seed);
  img.Outline(Shade(dark, 0.6f));
  return img;
}

Image TimberWall(int kind) {  // 0 plain, 1 window, 2 door, 3 stone side wall
  Image img(32, 32);
  // Stone wall: 8-row courses with vertical joints every 16 columns, shifted by 8 on odd courses
  // so the joints stagger.
  if (kind == 3) {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int row = y / 8, off = (row % 2) * 8;
        const bool joint = y % 8 == 0 || (x + off) % 16 == 0;
        img.Set(x, y, joint ? pal::kStoneDark : Hash01(x / 2, y / 2, 720) > 0.7f ? pal::kStoneLight : pal::kStone);
      }
    return img;
  }
  // Plaster with speckles, then a dark top beam, a stone footing over the bottom five rows and
  // dark posts on both sides; kinds 0 to 2 draw inside this frame.
  img.Fill(0, 0, 32, 32, pal::kPlaster);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (Hash01(x, y, 721) > 0.9f) img.Set(x, y, pal::kPlasterDark);
  img.Fill(0, 0, 32, 3, pal::kWoodDark);
  img.Fill(0, 27, 32, 5, pal::kStone);
  img.Fill(0, 27, 32, 1, pal::kStoneDark);
  img.Fill(0, 0, 3, 27, pal::kWoodDark);
  img.Fill(29, 0, 3, 27, pal::kWoodDark);
  if (kind == 0) {
    // Two adjacent diagonals form a brace from the bottom left to the top right.
    img.Line(3, 26, 28, 3, pal::kWoodDark);
    img.Line(4, 26, 29, 3, pal::kWood);
  } else if (kind == 1) {
    // Frame, glass with a glare patch in the top left, cross bars, then a sill with three flower
    // dots.
    img.Fill(9, 7, 14, 13, pal::kWoodDark);
    img.Fill(11, 9, 10, 9, pal::kWaterLight);
    img.Fill(11, 9, 4, 3, pal::kFoam);
    img.Fill(15, 9, 1, 9, pal::kWoodDark);
    img.Fill(11, 13, 10, 1, pal::kWoodDark);
    img.Fill(8, 20, 16, 2, pal::kWoodLight);
    img.Set(10, 19, pal::kRed);
    img.Set(13, 19, pal::kYellow);
    img.Set(19, 19, pal::kRed);
  } else {
    // Any kind other than 0, 1 or 3 draws the door: an arched top from an ellipse joined to a
    // rectangle, plank seams every four columns and a gold handle.
    img.Ellipse(16, 12, 10, 9, pal::kWoodDark);
    img.Fill(6, 12, 20, 20, pal::kWoodDark);
    img.Ellipse(16, 13, 8, 8, pal::kWood);
    img.Fill(8, 13, 16, 19, pal::kWood);
    for (int x = 11; x < 24; x += 4) img.Fill(x, 6, 1, 26, pal::kWoodDark);
    img.Fill(20, 20, 2, 2, pal::kGold);
  }
  return img;
}

Image RoofTile(int colour, int row, int column) {
  const Rgb dark = colour ? pal::kRoofSlateDark : pal::kRoofRedDark;
  const Rgb mid = colour ? pal::kRoofSlate : pal::kRoofRed;
  const Rgb light = colour ? pal::kRoofSlateLight : pal::kRoofRedLight;
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Tiles sit in 6-row bands, each band shifted 4 columns from the last, with seams every 8
      // columns; a band's last row is dark and its first two rows light. Pixel (10, 7) gives band
      // 1, offset 4, inBand 1 and inTile 6, so it is light.
      const int band = y / 6, off = (band % 2) * 4;
      const int inBand = y % 6, inTile = (x + off) % 8;
      Rgb c = mid;
      if (inBand == 5) c = dark;
      else if (inTile == 0) c = dark;
      else if (inBand <= 1) c = light;
      // Whole tiles (same band and 8-column cell) are shaded by a factor of 0.88 at random,
      // leaving the shadow rows untouched.
      if (Hash01((x + off) / 8, band, 730 + colour) > 0.8f && inBand != 5) c = Shade(c, 0.88f);
      img.Set(x, y, c);
    }
  if (row <= 1)  // the slope facing away from the light
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) img.Set(x, y, Shade(img.Get(x, y), 0.72f));
  // Row 0 also gets an ink strip over its top three rows.
  if (row == 0) img.Fill(0, 0, 32, 3, pal::kInk);
  if (row == 2) {  // ridge cap
    img.Fill(0, 11, 32, 1, pal::kInk);
    img.Fill(0, 12, 32, 8, dark);
    img.Fill(0, 13, 32, 3, light);
    img.Fill(0, 20, 32, 1, pal::kInk);
    // Ridge cap seams every 8 columns, starting at x = 3.
    for (int x = 3; x < 32; x += 8) img.Fill(x, 13, 1, 6, dark);
  }
  if (row == 4) {  // eave with its shadow line
    img.Fill(0, 27, 32, 3, dark);
    img.Fill(0, 30, 32, 2, pal::kInk);
  }
  // Columns 0 and 2 get a dark 3-pixel border on their outer side.
  if (column == 0) img.Fill(0, 0, 3, 32, dark);
  if (column == 2) img.Fill(29, 0, 3, 32, dark);
  return img;
}

Image Sign(int icon) {  // 0 bank, 1 shop, 2 temple
  Image img(32, 32);
  img.Fill(14, 4, 4, 28, pal::kWoodDark);
  img.Fill(15, 4, 1, 28, pal::kWood);
  img.Fill(3, 4, 26, 16, pal::kWoodDark);
  img.Fill(4, 5, 24, 14, pal::kWoodLight);
  // Icon 0 is a gold disc with a lighter, slightly offset disc and a bar; icon 1 is a red round
  // shape with a light blue block above it; any other value draws a white cross.
  if (icon == 0) {
    img.Ellipse(16, 12, 6, 6, pal::kGoldDark);
    img.Ellipse(15.5f, 11.5f, 5, 5, pal::kGold);
    img.Fill(15, 9, 2, 6, pal::kGoldDark);
  } else if (icon == 1) {
    img.Ellipse(16, 14, 5, 4.5f, pal::kRed);
    img.Fill(14, 6, 4, 5, pal::kBlueLight);
    img.Fill(14, 5, 4, 1, pal::kWoodDark);
    img.Set(14, 13, pal::kWhite);
  } else {
    img.Fill(15, 6, 3, 12, pal::kWhite);
    img.Fill(11, 9, 11, 3, pal::kWhite);
  }
  img.Outline(pal::kInk);
  return img;
}

Image Prop(int kind) {
  // Only kind 5 is 64 rows tall; a kind without a case leaves a blank 32x32 image that is still
  // passed to Outline.
  Image img(32, kind == 5 ? 64 : 32);
  switch (kind) {
    case 0:  // fence
      // Two posts at columns 4 and 26, each with a lit stripe, carry two rails.
      for (int x : {4, 26}) {
        img.Fill(x, 10, 4, 20, pal::kWoodDark);
        img.Fill(x + 1, 10, 1, 20, pal::kWood);
      }
      img.Fill(0, 14, 32, 3, pal::kWood);
      img.Fill(0, 22, 32, 3, pal::kWood);
      img.Fill(0, 14, 32, 1, pal::kWoodLight);
      img.Fill(0, 22, 32, 1, pal::kWoodLight);
      break;
    case 1:  // barrel
      img.Ellipse(16, 18, 10, 12, pal::kWood);
      img.Ellipse(13, 17, 4, 9, pal::kWoodLight);
      img.Fill(6, 10, 20, 2, pal::kSteelDark);
      img.Fill(6, 25, 20, 2, pal::kSteelDark);
      img.Ellipse(16, 8, 8, 3, pal::kWoodDark);
      break;
    case 2:  // crate
      img.Fill(5, 8, 22, 22, pal::kWood);
      img.Fill(5, 8, 22, 3, pal::kWoodLight);
      img.Line(6, 11, 25, 28, pal::kWoodDark);
      img.Line(25, 11, 6, 28, pal::kWoodDark);
      img.Fill(5, 8, 2, 22, pal::kWoodDark);
      img.Fill(25, 8, 2, 22, pal::kWoodDark);
      break;
    case 3:  // well
      img.Ellipse(16, 20, 13, 9, pal::kStone);
      img.Ellipse(16, 18, 10, 6, pal::kWaterDeep);
      img.Ellipse(14, 17, 4, 2, pal::kWater);
      // Ten stones, three columns apart, alternate between rows 26 and 27 along the rim.
      for (int i = 0; i < 10; ++i) img.Set(4 + i * 3, 26 + (i % 2), pal::kStoneDark);
      img.Fill(3, 2, 2, 18, pal::kWoodDark);
      img.Fill(27, 2, 2, 18, pal::kWoodDark);
      img.Fill(1, 1, 30, 3, pal::kRoofRed);
      break;
    case 4:  // bench
      img.Fill(2, 14, 28, 4, pal::kWoodLight);
      img.Fill(2, 18, 28, 2, pal::kWoodDark);
      img.Fill(4, 20, 3, 8, pal::kWoodDark);
      img.Fill(25, 20, 3, 8, pal::kWoodDark);
      break;
    case 5:  // lamp post
      img.Fill(15, 20, 3, 42, pal::kSteelDark);
      img.Fill(12, 60, 9, 3, pal::kSteelDark);
      img.Fill(10, 8, 13, 13, pal::kSteelDark);
      img.Fill(12, 10, 9, 9, pal::kFireLight);
      img.Fill(14, 12, 5, 5, pal::kWhite);
      img.Fill(9, 6, 15, 3, pal::kInk);
      break;
    case 6:  // flower pot
      img.Fill(9, 20, 14, 10, pal::kRoofRed);
      img.Fill(8, 19, 16, 2, pal::kRoofRedLight);
      // Seven stems two columns apart with heights set by noise, each topped by a flower: odd
      // stems yellow, even ones pink.
      for (int i = 0; i < 7; ++i) {
        const int x = 9 + i * 2, y = 10 + int(Hash01(i, 1, 740) * 6);
        img.Line(x, y, x, 19, pal::kLeaf);
        img.Ellipse(float(x) + 0.5f, float(y), 2, 2, i % 2 ? pal::kYellow : Rgb{214, 110, 160});
      }
      break;
  }
  img.Outline(pal::kInk);
  return img;
}

Image Nature(int kind) {
  // Only kind 9 is 48 rows tall; kinds without a case give a blank image, and only some kinds are
  // outlined.
  Image img(32, kind == 9 ? 48 : 32);
  switch (kind) {
    case 0:  // bush
      // A three-blob bush with a fixed seed, dotted with three red berries.
      Crown(img, {{16, 20, 12, 9}, {10, 16, 7, 6}, {22, 15, 7, 6}}, pal::kLeafDark, pal::kLeaf, pal::kLeafLight, 750);
      img.Set(12, 16, pal::kRed);
      img.Set(20, 20, pal::kRed);
      img.Set(17, 13, pal::kRed);
      img.Outline(Shade(pal::kLeafDark, 0.6f));
      break;
    case 1:  // rock
      img.Ellipse(16, 20, 12, 9, pal::kStone);
      img.Ellipse(13, 17, 7, 5, pal::kStoneLight);
      img.Ellipse(20, 24, 6, 3, pal::kStoneDark);
      img.Outline(pal::kInk);
      break;
    case 2:  // stump
      img.Fill(9, 14, 14, 14, pal::kWood);
      img.Ellipse(16, 14, 7, 3, pal::kWoodLight);
      img.Ellipse(16, 14, 3, 1.5f, pal::kWood);
      img.Fill(9, 14, 2, 14, pal::kWoodDark);
      img.Outline(pal::kInk);
      break;
    case 3:  // mushrooms
      for (int i = 0; i < 3; ++i) {
        // Three mushrooms 7 columns apart, with the middle one set 6 rows lower.
        const float x = 9 + i * 7, y = 18 + (i % 2) * 6;
        img.Fill(int(x) - 1, int(y), 3, 5, pal::kWhite);
        img.Ellipse(x + 0.5f, y, 4, 2.5f, pal::kRed);
        img.Set(int(x) - 1, int(y) - 1, pal::kWhite);
      }
      break;
    case 4:  // tuft of tall grass
      for (int i = 0; i < 9; ++i) {
        const int x = 8 + i * 2;
        img.Line(x, 27, x + (i % 3) - 1, 14 + int(Hash01(i, 0, 751) * 6), i % 2 ? pal::kGrassLight : pal::kGrassDark);
      }
      break;
    case 5:  // pebbles
      for (int i = 0; i < 5; ++i) {
        // Pebble positions come from noise with a fixed seed, so the layout is the same on every
        // run.
        const float x = 6 + Hash01(i, 0, 752) * 20, y = 6 + Hash01(i, 1, 752) * 20;
        img.Ellipse(x, y, 2.5f, 1.8f, pal::kStone);
        img.Set(int(x) - 1, int(y) - 1, pal::kStoneLight);
      }
      break;
    case 6:  // reeds
      for (int i = 0; i < 7; ++i) {
        const int x = 6 + i * 3;
        img.Line(x, 30, x + 1, 8 + int(Hash01(i, 0, 753) * 8), pal::kClothGreen);
        // The head uses the same hash as the stem tip, so it sits exactly on top of the stem.
        img.Fill(x, 8 + int(Hash01(i, 0, 753) * 8), 2, 4, pal::kWoodDark);
      }
      break;
    case 7:  // bones
      img.Line(6, 22, 20, 16, pal::kBone);
      img.Line(6, 23, 20, 17, pal::kBone);
      img.Ellipse(23, 20, 4, 3.5f, pal::kBone);
      img.Set(22, 20, pal::kInk);
      img.Set(24, 20, pal::kInk);
      break;
    case 8:  // cave wall block
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          // Rough brown rock in rounded lumps, lit from above.
          const int lump = (x / 8 + (y / 8) * 3) % 4;
          // Coarse noise in 4-pixel cells, shifted by the lump index, plus finer 2-pixel noise
          // picks one of three rock tones.
          const float n = Hash01(x / 4 + lump, y / 4, 760) * 0.5f + Hash01(x / 2, y / 2, 761) * 0.3f;
          // Within each 8-row band the first two rows are brightened by 1.15, and the last row
          // mostly becomes a dark seam.
          const int inLump = y % 8;
          Rgb c = n > 0.55f ? Rgb{150, 128, 104} : n > 0.3f ? Rgb{118, 98, 80} : Rgb{88, 72, 62};
          if (inLump <= 1) c = Shade(c, 1.15f);
          // Each 8-row band gets its own shift, so the vertical cracks every 11 columns do not
          // line up from band to band.
          const int crackShift = int(Hash01(0, y / 8, 762) * 11);
          if ((inLump == 7 && Hash01(x / 5, y / 8, 763) > 0.25f) || (x + crackShift) % 11 == 0) c = Rgb{56, 44, 40};
          img.Set(x, y, c);
        }
      break;
    case 9:  // stalagmite
      for (int y = 4; y < 46; ++y) {
        // A triangle from a point at row 4 that widens to about half-width 9 at row 45; columns
        // left of 15 take the lit cave shade.
        const float half = float(y - 4) / 42 * 9;
        for (int x = int(16 - half); x <= int(16 + half); ++x)
          img.Set(x, y, x < 15 ? pal::kCaveLight : pal::kCave);
      }
      img.Outline(pal::kInk);
      break;
    case 10:  // counter
      img.Fill(0, 8, 32, 8, pal::kWoodLight);
      img.Fill(0, 16, 32, 14, pal::kWood);
      img.Fill(0, 16, 32, 2, pal::kWoodDark);
      // Dark panel seams every 9 columns from column 4 on the counter front.
      for (int x = 4; x < 32; x += 9) img.Fill(x, 18, 1, 12, pal::kWoodDark);
      break;
    case 11:  // chest
      img.Fill(6, 14, 20, 14, pal::kWood);
      img.Ellipse(16, 14, 10, 5, pal::kWoodLight);
      img.Fill(6, 14, 20, 2, pal::kGoldDark);
      img.Fill(15, 16, 3, 4, pal::kGold);
      img.Outline(pal::kInk);
      break;
  }
  return img;
}

Image Boat() {
  Image img(64, 32);
  for (int y = 12; y < 28; ++y) {
    // Hull rows 12..27 lose 0.8 pixel per side per row, narrowing from columns 4..59 to 16..47;
    // the top three rows are lit and every fourth row is a dark plank seam.
    const float inset = float(y - 12) * 0.8f;
    for (int x = int(4 + inset); x < int(60 - inset); ++x)
      img.Set(x, y, y < 15 ? pal::kWoodLight : (y % 4 == 0 ? pal::kWoodDark : pal::kWood));
  }
  // The mast is drawn after the hull, so it covers the hull where they overlap.
  img.Fill(30, 0, 3, 14, pal::kWoodDark);
  img.Outline(pal::kInk);
  return img;
}

Image Torch(int frame) {
  Image img(32, 48);
  img.Fill(14, 20, 4, 26, pal::kWoodDark);
  img.Fill(11, 18, 10, 4, pal::kSteelDark);
  for (int y = 4; y < 19; ++y)
    for (int x = 8; x < 24; ++x) {
      const float h = float(18 - y) / 14;
      // h is 0 at the base (row 18) and 1 at the tip (row 4); the frame shifts the phase of the
      // sway, which grows with h.
      const float sway = std::sin(float(y) * 0.6f + float(frame) * 2.1f) * 1.5f * h;
      // Width is 5.5 at the base and shrinks toward the tip, where noise seeded per frame eats
      // into it, so the four frames differ in both shape and edge.
      const float w = 5 * (1 - h) + 0.5f - Hash01(x, y, 770 + frame) * 1.5f * h;
      const float d = std::abs(float(x) + 0.5f - 16 - sway);
      // Pixels within 40% of the width from the centre take the brightest colour, within 75% the
      // middle one, and the rim takes deep fire.
      if (d < w) img.Set(x, y, d < w * 0.4f ? pal::kFireLight : d < w * 0.75f ? pal::kFire : pal::kFireDeep);
    }
  return img;
}

}  // namespace

void DrawScenery(DemoArt& art) {
  ArtRegistry& r = art.registry;
  SceneryArt& s = art.scenery;
  // The trees go to fixed numbers, and StillImageAt throws if any of them is already taken, so
  // each of these numbers may be placed only once.
  r.StillImageAt(kTreeGrh, Oak(800, 1.05f));
  // Nine variants fill kTreeGrhs upward from First: three oaks of different sizes, three pines and
  // three birches, of which only the middle one is autumnal.
  const int32_t firstTree = kTreeGrhs.First;
  r.StillImageAt(firstTree + 0, Oak(801, 0.95f));
  r.StillImageAt(firstTree + 1, Oak(802, 0.85f));
  r.StillImageAt(firstTree + 2, Oak(803, 1.0f));
  r.StillImageAt(firstTree + 3, Pine(804));
  r.StillImageAt(firstTree + 4, Pine(805));
  r.StillImageAt(firstTree + 5, Pine(806));
  r.StillImageAt(firstTree + 6, Birch(807, false));
  r.StillImageAt(firstTree + 7, Birch(808, true));
  r.StillImageAt(firstTree + 8, Birch(809, false));

  // 30 roof tiles (2 colours x 5 rows x 3 columns), stored with the same indices in SceneryArt.
  for (int colour = 0; colour < 2; ++colour)
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 3; ++column)
        s.roof[colour][row][column] = r.StillImage(RoofTile(colour, row, column));
  s.wall = r.StillImage(TimberWall(0));
  s.wallWindow = r.StillImage(TimberWall(1));
  s.door = r.StillImage(TimberWall(2));
  s.wallSide = r.StillImage(TimberWall(3));
  s.bankSign = r.StillImage(Sign(0));
  s.shopSign = r.StillImage(Sign(1));
  s.templeSign = r.StillImage(Sign(2));
  s.fence = r.StillImage(Prop(0));
  s.barrel = r.StillImage(Prop(1));
  s.crate = r.StillImage(Prop(2));
  s.well = r.StillImage(Prop(3));
  s.bench = r.StillImage(Prop(4));
  s.lamp = r.StillImage(Prop(5));
  s.flowerPot = r.StillImage(Prop(6));
  s.bush = r.StillImage(Nature(0));
  s.rock = r.StillImage(Nature(1));
  s.stump = r.StillImage(Nature(2));
  s.mushrooms = r.StillImage(Nature(3));
  s.tuft = r.StillImage(Nature(4));
  s.pebbles = r.StillImage(Nature(5));
  s.reeds = r.StillImage(Nature(6));
  s.bones = r.StillImage(Nature(7));
  s.caveWall = r.StillImage(Nature(8));
  s.stalagmite = r.StillImage(Nature(9));
  s.counter = r.StillImage(Nature(10));
  s.chest = r.StillImage(Nature(11));
  s.boat = r.StillImage(Boat());
  std::vector<int32_t> torch;
  // The four flame stills take increasing free numbers before Animation asks for its own, which
  // satisfies the rule that frames come before the animation; 500 is passed as speedMs.
  for (int f = 0; f < 4; ++f) torch.push_back(r.StillImage(Torch(f)));
  s.torch = r.Animation(torch, 500);
}

}  // namespace kal::data
