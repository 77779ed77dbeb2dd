// Object pictures (32 x 32, at the fixed object graphic numbers) and spell and hit effects.
#include <cmath>
#include <numbers>

#include "tools/data/art.h"
#include "tools/data/art_palette.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

// Draws the 32 x 32 object pictures and the 64 x 64 spell and hit effects, and registers them.
// DrawItems draws each entry of kDemoObjects with Item and stores it at ObjectGrh of its number.
// DrawEffects renders each effect's frames side by side on one sheet, cuts stills back out of it
// and makes them into an animation stored in art.characters.fx. DrawDemoArt fills one DemoArt by
// calling the ground, scenery, item, character and effect steps in that order.
Image Potion(Rgb liquid) {
  Image img(32, 32);
  img.Ellipse(16, 20, 7, 7, pal::kFoam);
  img.Ellipse(16, 21, 6, 5.5f, liquid);
  img.Ellipse(13.5f, 18, 2, 2, Shade(liquid, 1.5f));
  img.Fill(13, 8, 6, 7, pal::kFoam);
  img.Fill(14, 9, 4, 6, Shade(liquid, 1.2f));
  img.Fill(13, 5, 6, 3, pal::kWood);
  img.Outline(pal::kInk);
  return img;
}

Image Blade(int length, Rgb hilt) {
  Image img(32, 32);
  for (int i = 0; i < length; ++i) {
    img.Set(6 + i, 25 - i, pal::kSteel);
    img.Set(7 + i, 25 - i, pal::kWhite);
    img.Set(6 + i, 26 - i, pal::kSteelDark);
  }
  img.Line(3, 24, 9, 30, pal::kGoldDark);
  img.Line(2, 29, 5, 26, hilt);
  img.Line(3, 30, 6, 27, hilt);
  img.Outline(pal::kInk);
  return img;
}

// Pictures are chosen mainly by object number. kind matters only in the default branch, where it
// separates armour from the other items. Cases that return Potion or Blade discard img and rely on
// those helpers to add their own outline.
Image Item(ObjKind kind, int number) {
  Image img(32, 32);
  switch (number) {
    case 1: return Potion(pal::kRed);
    case 2: return Potion(pal::kBlue);
    case 3: return Potion(pal::kYellow);
    case 4: return Potion(pal::kGreen);
    case 5:
      img.Ellipse(16, 19, 8, 7.5f, pal::kRed);
      img.Ellipse(13, 16, 2.5f, 2, pal::kRoofRedLight);
      img.Line(16, 12, 17, 8, pal::kWoodDark);
      img.Ellipse(20, 9, 3, 1.5f, pal::kLeaf);
      break;
    case 6:
      img.Ellipse(16, 19, 11, 7, pal::kWoodLight);
      img.Ellipse(16, 17, 10, 5, {214, 160, 90});
      for (int x = 10; x < 24; x += 4) img.Line(x, 15, x + 2, 19, pal::kWood);
      break;
    case 7:
      img.Ellipse(16, 19, 8, 9, pal::kLeather);
      img.Ellipse(14, 17, 3, 4, Shade(pal::kLeather, 1.3f));
      img.Fill(14, 6, 4, 5, pal::kWood);
      img.Line(8, 12, 24, 12, pal::kLeatherDark);
      break;
    case 8: return Blade(12, pal::kLeatherDark);
    case 9: return Blade(20, pal::kLeatherDark);
    case 10:
      img.Line(6, 28, 22, 6, pal::kWood);
      img.Line(7, 28, 23, 6, pal::kWoodLight);
      img.Ellipse(22, 9, 6, 4.5f, pal::kSteel);
      img.Ellipse(24, 8, 3, 2, pal::kWhite);
      break;
    case 11:
      for (int i = 0; i < 7; ++i) {
        const float x = 9 + (i % 4) * 5 + (i / 4) * 2.5f, y = 22 - (i / 4) * 5;
        img.Ellipse(x, y, 4, 2.5f, pal::kGoldDark);
        img.Ellipse(x, y - 1, 3.5f, 2, pal::kGold);
        img.Set(int(x) - 1, int(y) - 2, pal::kWhite);
      }
      break;
    case 12:
      img.Line(5, 29, 25, 7, pal::kWood);
      img.Line(6, 29, 26, 7, pal::kWoodLight);
      img.Ellipse(26, 6, 3.5f, 3.5f, pal::kBlueLight);
      img.Set(25, 5, pal::kWhite);
      break;
    case 13:
      // Bow limb: a parabola with x = 16 + 6(1 - i²/144). It bulges to x = 22 at the middle and
      // meets the string at x = 16 at both ends.
      for (int i = -12; i <= 12; ++i) img.Set(16 + int(6 * (1 - float(i * i) / 144)), 16 + i, pal::kWood);
      img.Line(16, 4, 16, 28, pal::kWhite);
      break;
    case 14:
      for (int k = 0; k < 3; ++k) {
        img.Line(6 + k * 3, 26, 24 + k * 3, 8, pal::kWoodLight);
        img.Line(23 + k * 3, 7, 26 + k * 3, 6, pal::kSteel);
        img.Line(6 + k * 3, 26, 4 + k * 3, 28, pal::kWhite);
      }
      break;
    case 15:
      img.Ellipse(16, 16, 11, 11, pal::kWood);
      for (int x = 8; x < 26; x += 5) img.Line(x, 7, x, 25, pal::kWoodDark);
      img.Ellipse(16, 16, 3, 3, pal::kSteel);
      break;
    case 16:
      for (int j = 0; j < 24; ++j) {
        // The shape keeps a half-width of 10 for 10 rows, then narrows linearly over 14 rows, to
        // about 0.7 at j = 23.
        const float half = j < 10 ? 10.0f : 10 * (1 - float(j - 10) / 14);
        for (int x = int(16 - half); x <= int(16 + half); ++x) img.Set(x, 4 + j, x < 14 ? pal::kStoneLight : pal::kSteel);
      }
      img.Fill(15, 5, 2, 20, pal::kBlue);
      img.Fill(9, 11, 14, 2, pal::kBlue);
      break;
    case 17:
      img.Ellipse(16, 16, 10, 9, pal::kSteel);
      img.Fill(6, 16, 21, 9, pal::kSteel);
      // Clearing a rectangle after the fills cuts an opening in the shape. The outline then traces
      // its inner edge too.
      img.Fill(11, 17, 10, 6, kTransparent);
      img.Fill(15, 16, 2, 8, pal::kSteelDark);
      img.Ellipse(12, 11, 3, 2, pal::kWhite);
      break;
    case 18:
      img.Ellipse(16, 15, 10, 11, {90, 110, 70});
      img.Ellipse(16, 18, 6, 7, {62, 78, 50});
      img.Fill(6, 25, 20, 4, {90, 110, 70});
      break;
    case 19:
      for (int y = 2; y < 22; ++y) {
        // The half-width grows linearly from 0 at y = 2 to 7.6 at y = 21, forming a cone that sits
        // on the brim ellipse.
        const float half = float(y - 2) / 20 * 8;
        for (int x = int(16 - half); x <= int(16 + half); ++x) img.Set(x, y, x < 15 ? Rgb{110, 100, 190} : Rgb{70, 60, 150});
      }
      img.Ellipse(16, 24, 13, 4, {70, 60, 150});
      img.Set(16, 10, pal::kYellow);
      break;
    default: {
      // cloth is used only on the armour path. Numbers not listed fall back to green cloth.
      Rgb cloth = pal::kClothGreen;
      if (number == 21) cloth = pal::kLeather;
      if (number == 22) cloth = pal::kSteel;
      if (number == 23) cloth = pal::kClothBlue;
      if (number == 24) cloth = pal::kClothRed;
      if (number == 32) cloth = {170, 90, 120};
      if (kind == ObjKind::Armour) {
        // Numbers 23, 24 and 32 are drawn as long robes without the belt. The others get a shorter
        // body with a dark belt.
        const bool robe = number == 23 || number == 24 || number == 32;
        img.Fill(9, 6, 14, robe ? 22 : 16, cloth);
        img.Fill(4, 6, 6, 10, Shade(cloth, 0.8f));
        img.Fill(22, 6, 6, 10, Shade(cloth, 0.8f));
        img.Fill(13, 6, 6, 3, kTransparent);
        img.Fill(10, 8, 3, robe ? 18 : 12, Shade(cloth, 1.2f));
        if (!robe) img.Fill(9, 19, 14, 2, pal::kLeatherDark);
        if (number == 22) img.Fill(12, 10, 8, 6, pal::kWhite);
        break;
      }
      switch (number) {
        case 25:
          img.Line(4, 29, 26, 4, pal::kWood);
          img.Line(26, 4, 28, 22, pal::kWhite);
          img.Fill(27, 22, 2, 2, pal::kRed);
          break;
        case 26:
          img.Line(6, 28, 20, 10, pal::kWood);
          img.Line(10, 6, 28, 14, pal::kSteelDark);
          img.Line(10, 7, 28, 15, pal::kSteel);
          break;
        case 27:
          img.Ellipse(15, 17, 10, 5, {120, 150, 170});
          img.Ellipse(14, 15, 7, 2, {180, 200, 210});
          img.Line(25, 17, 29, 13, {90, 120, 140});
          img.Line(25, 17, 29, 21, {90, 120, 140});
          img.Set(9, 16, pal::kInk);
          break;
        case 28:
          for (int k = 0; k < 3; ++k) {
            // The first two pieces sit at (5, 12) and (7, 18). The third is raised to (10, 15), so
            // it lies over both.
            const int y = 12 + k * 6 - (k == 2 ? 9 : 0), x = k == 2 ? 10 : 5 + k * 2;
            img.Fill(x, y, 20, 5, pal::kWood);
            img.Fill(x, y, 20, 1, pal::kWoodLight);
            img.Ellipse(float(x + 20), float(y) + 2.5f, 2.5f, 2.5f, pal::kWoodLight);
          }
          break;
        case 29:
          img.Ellipse(16, 18, 10, 8, pal::kStoneDark);
          img.Ellipse(13, 16, 4, 3, pal::kStone);
          img.Set(18, 15, {200, 120, 80});
          img.Set(12, 20, {200, 120, 80});
          img.Set(20, 21, {200, 120, 80});
          break;
        case 30:
          img.Fill(7, 7, 18, 19, {234, 220, 180});
          img.Fill(5, 5, 22, 3, pal::kWoodLight);
          img.Fill(5, 25, 22, 3, pal::kWoodLight);
          // Line widths alternate between 8 on odd rows and 11 on even rows: rows 11, 14, 17 and
          // 20 give 8, 11, 8 and 11.
          for (int y = 11; y < 23; y += 3) img.Fill(10, y, 11 - (y % 2) * 3, 1, pal::kPurple);
          break;
        default:
          img.Ellipse(10, 12, 5, 5, pal::kGoldDark);
          img.Ellipse(10, 12, 2, 2, kTransparent);
          img.Fill(14, 11, 14, 3, pal::kGoldDark);
          img.Fill(22, 14, 2, 4, pal::kGoldDark);
          img.Fill(26, 14, 2, 3, pal::kGoldDark);
          break;
      }
    }
  }
  // The outline comes last, so it follows every shape in the picture, including the transparent
  // cut-outs.
  img.Outline(pal::kInk);
  return img;
}

// Effects are 64 x 64 frames drawn centred on the character, rising over it.
Image Effect(int fx, int frame, int frames) {
  Image img(64, 64);
  // t runs from 0 on the first frame to 1 on the last, so frames must be at least 2. Any fx
  // without a case yields an empty frame.
  const float t = float(frame) / float(frames - 1);
  const float pi = std::numbers::pi_v<float>;
  switch (fx) {
    case kFxBlood:
      for (int i = 0; i < 9; ++i) {
        // Nine drops move outward from radius 4 to 16, flattened vertically by 0.7, and shrink to
        // 40% of their size.
        const float a = float(i) / 9 * 2 * pi, d = 4 + t * 12;
        img.Ellipse(32 + std::cos(a) * d, 14 + std::sin(a) * d * 0.7f, 2.5f * (1 - t * 0.6f), 2.5f * (1 - t * 0.6f), i % 2 ? pal::kRed : Rgb{130, 24, 30});
      }
      break;
    case kFxHeal:
    case kFxResurrect:
      for (int i = 0; i < 10; ++i) {
        // Particles rise with t, and the fmod wraps them within 48 rows, so y stays in (10, 58].
        const float x = 18 + Hash01(i, fx, 900) * 28, y = 58 - std::fmod(Hash01(i, fx, 901) * 40 + t * 40, 48.0f);
        const Rgb c = fx == kFxHeal ? (i % 2 ? pal::kGreen : pal::kWhite) : (i % 2 ? pal::kYellow : pal::kWhite);
        img.Set(int(x), int(y), c);
        img.Set(int(x) - 1, int(y), c);
        img.Set(int(x) + 1, int(y), c);
        img.Set(int(x), int(y) - 1, c);
        img.Set(int(x), int(y) + 1, c);
      }
      // The light column grows up from the bottom edge, one pixel high at t = 0 and reaching y = 4
      // at t = 1.
      if (fx == kFxResurrect) img.Fill(28, int(64 - 60 * t), 8, int(60 * t) + 1, {250, 240, 200});
      break;
    case kFxFireball: {
      const float r = 6 + t * 16;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          // The radius grows from 6 to 22 around (32, 38). Hashing on x/2 and y/2 makes the ragged
          // edge blocky at 2 x 2, and the seed changes it every frame.
          const float d = std::hypot(float(x) - 32, float(y) - 38) + Hash01(x / 2, y / 2, 910 + frame) * 5;
          if (d < r) img.Set(x, y, d < r * 0.45f ? pal::kFireLight : d < r * 0.8f ? pal::kFire : pal::kFireDeep);
        }
      break;
    }
    case kFxSpark: {
      int x = 32, y = 2;
      // Zigzag segments drop 6 rows each from y = 2 and stop at y = 50 after eight steps. The glow
      // is drawn at the endpoint and alternates size with the frame's parity.
      while (y < 50) {
        const int nx = x + int((Hash01(y, frame, 920) - 0.5f) * 12), ny = y + 6;
        img.Line(x, y, nx, ny, pal::kWhite);
        img.Line(x + 1, y, nx + 1, ny, pal::kBlueLight);
        x = nx;
        y = ny;
      }
      img.Ellipse(float(x), float(y), 4 + float(frame % 2) * 2, 3, pal::kBlueLight);
      break;
    }
    case kFxLevelUp:
      for (int i = 0; i < 12; ++i) {
        // Twelve rays turn by t radians and lengthen from 8 to 28.
        const float a = float(i) / 12 * 2 * pi + t;
        img.Line(32, 38, int(32 + std::cos(a) * (8 + t * 20)), int(38 + std::sin(a) * (8 + t * 20) * 0.8f), i % 2 ? pal::kGold : pal::kFireLight);
      }
      break;
    case kFxMeditate:
      for (int i = 0; i < 24; ++i) {
        // The ring turns one full revolution over the animation, so the first and last frames
        // match.
        const float a = float(i) / 24 * 2 * pi + t * 2 * pi;
        img.Ellipse(32 + std::cos(a) * 14, 50 + std::sin(a) * 5 - t * 4, 1.2f, 1.2f, i % 3 ? pal::kBlueLight : pal::kWhite);
      }
      break;
    case kFxParalyze:
      for (int ring = 0; ring < 3; ++ring) {
        const float y = 24 + ring * 10 + t * 2;
        for (int i = 0; i < 40; ++i) {
          const float a = float(i) / 40 * 2 * pi;
          img.Set(int(32 + std::cos(a) * 12), int(y + std::sin(a) * 3), ring % 2 ? pal::kPurple : Rgb{200, 160, 240});
        }
      }
      break;
  }
  return img;
}

}  // namespace

void DrawItems(DemoArt& art) {
  for (const DemoObject& o : kDemoObjects) art.registry.StillImageAt(ObjectGrh(o.number), Item(o.kind, o.number));
}

void DrawEffects(DemoArt& art) {
  ArtRegistry& r = art.registry;
  for (int fx : kDemoFxNumbers) {
    // Sparks have 4 frames and every other effect has 6. The sheet is as wide as all the frames
    // side by side.
    const int frames = fx == kFxSpark ? 4 : 6;
    Image sheet(64 * frames, 64);
    for (int f = 0; f < frames; ++f) sheet.Paste(Effect(fx, f, frames), f * 64, 0);
    const int32_t file = r.AddBitmap(std::move(sheet));
    std::vector<int32_t> stills;
    // Each still cuts back the 64 x 64 cell at the x offset where its frame was pasted.
    for (int f = 0; f < frames; ++f) stills.push_back(r.Still(file, f * 64, 0, 64, 64));
    // Meditate gets 900 as its animation timing value and the others 600.
    art.characters.fx[fx] = r.Animation(stills, fx == kFxMeditate ? 900 : 600);
  }
}

DemoArt DrawDemoArt() {
  // DrawEffects runs after DrawCharacters and writes its animations into art.characters.fx.
  DemoArt art;
  DrawGround(art);
  DrawScenery(art);
  DrawItems(art);
  DrawCharacters(art);
  DrawEffects(art);
  return art;
}

}  // namespace kal::data
