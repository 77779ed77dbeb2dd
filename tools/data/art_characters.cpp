// Characters: bodies with four walking frames per heading, heads for every head number
// offered at creation plus the ghosts, helmets, weapons and shields. Frames of a body are
// 32 x 48 (creatures 48 x 48) and heads 32 x 32; both are drawn centred on the tile.
#include <cmath>
#include <numbers>

#include "core/game_tables_fixed.h"
#include "tools/data/art.h"
#include "tools/data/art_palette.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

// Every walk animation has four frames per heading. kSwing gives each frame's offset for legs,
// arms and hems as 0, 1, 0, -1, so frames 1 and 3 are opposite strides.
constexpr int kFrames = 4;
constexpr float kWalkMs = 440;
// Stored as the head offset of bodies that carry a separate head; bodies that draw their own head,
// or have none, get 0 instead.
constexpr int kHeadOffsetY = -24;
constexpr int kSwing[kFrames] = {0, 1, 0, -1};

// Flips horizontally: pixel x moves to W-1-x, so on a 32-wide image column 0 lands on 31. Every
// west frame is made this way from an east one.
Image Mirror(const Image& src) {
  Image out(src.W(), src.H());
  for (int y = 0; y < src.H(); ++y)
    for (int x = 0; x < src.W(); ++x) out.Set(src.W() - 1 - x, y, src.Get(x, y));
  return out;
}

void ThickLine(Image& img, float x0, float y0, float x1, float y1, float r, Rgb c) {
  // The steps number twice the longer span plus one, so the disc centres sit at most half a pixel
  // apart. For example, (16,34) to (20,43) gives 9*2+1 = 19 steps, drawing 20 discs.
  const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
  for (int i = 0; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    img.Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c);
  }
}

// Sheets hold heading rows 1..4 and frame columns; each cell becomes a still and each row
// an animation of the walk.
HeadingGrhs AddWalkSheet(ArtRegistry& r, const std::array<std::array<Image, kFrames>, 5>& cells, int w, int h) {
  // Column f holds frame f and row heading-1 holds that heading, so a 32 x 48 body makes a 128 x
  // 192 bitmap; row 0 of cells is never used.
  Image sheet(w * kFrames, h * 4);
  for (int heading = 1; heading <= 4; ++heading)
    for (int f = 0; f < kFrames; ++f) sheet.Paste(cells[heading][f], f * w, (heading - 1) * h);
  const int32_t file = r.AddBitmap(std::move(sheet));
  HeadingGrhs out{};
  for (int heading = 1; heading <= 4; ++heading) {
    std::vector<int32_t> frames;
    // Each cell becomes a still cut from the shared bitmap, and a heading's four stills are joined
    // into one animation; out[0] stays 0.
    for (int f = 0; f < kFrames; ++f) frames.push_back(r.Still(file, f * w, (heading - 1) * h, w, h));
    out[heading] = r.Animation(frames, kWalkMs);
  }
  return out;
}

// --- Humanoid bodies ---------------------------------------------------------------------

struct Outfit {
  Rgb top, topDark, legs, boots, skin;
  bool robe = false, plate = false, skirt = false;
  // A trim of 0,0,0 counts as no trim in the drawing code.
  Rgb trim{};
};

// Heading 3 (south, facing the viewer) or 1 (north, from behind).
Image HumanFront(const Outfit& o, int frame, bool back) {
  Image img(32, 48);
  // s is -1, 0 or 1 for this frame; it lifts one leg and moves the arms.
  const int s = kSwing[frame];
  // Legs: the stepping leg is drawn shorter, as if lifted.
  for (int leg = 0; leg < 2; ++leg) {
    const int x = leg ? 17 : 11;
    // With s = 1 the left leg (leg 0) is lifted 2 pixels, and with s = -1 the right one; on frames
    // 0 and 2 both legs stand.
    const int lift = (leg == 0 ? s : -s) > 0 ? 2 : 0;
    img.Fill(x, 33, 4, 12 - lift, o.legs);
    img.Fill(x, 42 - lift, 4, 4, o.boots);
    img.Fill(x + (leg ? 3 : 0), 33, 1, 9 - lift, Shade(o.legs, 0.8f));
  }
  // The torso ends at y 34 for plain clothes, 38 with a skirt and 44 with a robe; robe wins when
  // both are set.
  const int bottom = o.robe || o.skirt ? (o.robe ? 44 : 38) : 34;
  for (int y = 20; y < bottom; ++y) {
    // Below y 32 the hem widens by one pixel on each side every three rows: at y 41 the flare is 3
    // and the row spans x 6..25.
    const int flare = y > 32 ? (y - 32) / 3 : 0;
    for (int x = 9 - flare; x <= 22 + flare; ++x) {
      Rgb c = o.top;
      if (x <= 10 - flare) c = Shade(o.top, 1.15f);
      if (x >= 21 + flare) c = o.topDark;
      img.Set(x, y, c);
    }
  }
  // The belt at y 31..32 is drawn only on plain clothes: in the dark top colour for plate,
  // otherwise in darkened leg colour.
  if (!o.robe && !o.skirt) img.Fill(9, 31, 14, 2, o.plate ? o.topDark : Shade(o.legs, 0.7f));
  if (o.robe) img.Fill(15, 21, 2, 23, o.trim);
  if (o.plate) {
    img.Ellipse(9, 21.5f, 3.5f, 2.5f, pal::kSteelDark);
    img.Ellipse(23, 21.5f, 3.5f, 2.5f, pal::kSteelDark);
    if (!back) img.Fill(12, 23, 8, 6, Shade(o.top, 1.2f));
  }
  if (!back && !o.robe && !o.plate) img.Fill(14, 20, 4, 3, o.skin);  // open collar
  // The trim shows as a collar line only when some channel is non-zero and the body is not a robe;
  // robes carry their trim as the vertical stripe instead.
  if (!o.trim.r && !o.trim.g && !o.trim.b) {
  } else if (!o.robe) {
    img.Fill(9, 20, 14, 1, o.trim);
  }
  // Arms swing against the legs.
  for (int arm = 0; arm < 2; ++arm) {
    const int x = arm ? 23 : 6;
    // The arms move in opposite directions: with s = 1 the left arm drops a pixel and the right
    // one rises.
    const int dy = arm ? -s : s;
    img.Fill(x, 21 + dy, 3, 10, o.topDark);
    img.Fill(x + (arm ? 0 : 1), 21 + dy, 1, 9, o.top);
    img.Fill(x, 31 + dy, 3, 2, o.skin);
  }
  img.Fill(14, 18, 4, 3, o.skin);  // neck
  img.Outline(pal::kInk);
  return img;
}

// Heading 2 (east); west is its mirror.
Image HumanSide(const Outfit& o, int frame) {
  Image img(32, 48);
  // In profile, s moves each foot 4 pixels: on frame 1 the far foot starts at x 11 and the near
  // foot at x 19.
  const float s = float(kSwing[frame]);
  // Far leg first, darker.
  ThickLine(img, 16, 34, 16 - s * 4, 43, 1.8f, Shade(o.legs, 0.75f));
  img.Fill(int(15 - s * 4), 42, 5, 3, Shade(o.boots, 0.8f));
  ThickLine(img, 16, 34, 16 + s * 4, 43, 1.8f, o.legs);
  img.Fill(int(15 + s * 4), 42, 5, 3, o.boots);
  // Same bottoms as the front view, with robe again taking precedence over skirt.
  const int bottom = o.robe ? 44 : o.skirt ? 38 : 34;
  for (int y = 20; y < bottom; ++y) {
    const int flare = y > 32 ? (y - 32) / 3 : 0;
    for (int x = 12 - flare; x <= 20 + flare; ++x)
      img.Set(x, y, x <= 13 - flare ? o.topDark : x >= 19 + flare ? Shade(o.top, 1.12f) : o.top);
  }
  if (!o.robe && !o.skirt) img.Fill(12, 31, 9, 2, o.plate ? o.topDark : Shade(o.legs, 0.7f));
  if (o.robe) img.Fill(19, 21, 1, 23, o.trim);
  if (o.plate) img.Ellipse(16, 22, 4, 2.5f, pal::kSteelDark);
  img.Fill(15, 18, 4, 3, o.skin);
  // Near arm swings opposite to the near leg.
  ThickLine(img, 16, 22, 16 - s * 3, 30, 1.6f, o.topDark);
  img.Fill(int(15 - s * 3), 30, 3, 3, o.skin);
  img.Outline(pal::kInk);
  return img;
}

HeadingGrhs HumanBody(ArtRegistry& r, const Outfit& o) {
  // The array needs every element built, so empty images fill it; row 0 is never drawn or pasted.
  std::array<std::array<Image, kFrames>, 5> cells{
      {{Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)}}};
  for (int f = 0; f < kFrames; ++f) {
    // North reuses the front drawing with back set, which leaves out the breastplate highlight and
    // the open collar.
    cells[1][f] = HumanFront(o, f, true);
    cells[2][f] = HumanSide(o, f);
    cells[3][f] = HumanFront(o, f, false);
    cells[4][f] = Mirror(cells[2][f]);
  }
  return AddWalkSheet(r, cells, 32, 48);
}

// --- Creatures (48 x 48 frames, drawn whole: they have no separate head) -------------------

Image Wolf(int heading, int frame) {
  Image img(48, 48);
  const float s = float(kSwing[frame]);
  const Rgb fur{128, 124, 120}, furDark{88, 84, 84}, furLight{176, 170, 160};
  // Both profile headings draw the wolf facing east; heading 4 returns the mirror of that drawing.
  if (heading == 2 || heading == 4) {
    for (int leg = 0; leg < 4; ++leg) {
      // Legs sit at x 14, 20.5, 27 and 33.5; odd legs swing with s and even legs against it, and
      // the first two are drawn darker.
      const float x = 14 + leg * 6.5f, dir = leg % 2 ? s : -s;
      ThickLine(img, x, 34, x + dir * 3, 44, 1.5f, leg < 2 ? furDark : fur);
    }
    img.Ellipse(22, 31, 13, 7, fur);
    img.Ellipse(22, 28, 11, 3, furLight);
    ThickLine(img, 9, 29, 3, 22 + s, 2, furDark);  // tail
    img.Ellipse(37, 24, 6, 5.5f, fur);
    img.Ellipse(42, 26, 4, 2.5f, furLight);
    img.Fill(35, 16, 3, 5, furDark);
    img.Set(39, 23, pal::kYellow);
    img.Set(45, 25, pal::kInk);
    img.Outline(pal::kInk);
    return heading == 4 ? Mirror(img) : img;
  }
  // The front and back views share legs and body; heading 3 adds the face, and heading 1 adds the
  // tail and the back of the head.
  for (int leg = 0; leg < 2; ++leg) {
    const float x = 18 + leg * 12, dy = leg ? s : -s;
    img.Fill(int(x) - 2, 34, 4, int(10 + dy), furDark);
  }
  img.Ellipse(24, 30, 10, 9, fur);
  if (heading == 3) {
    img.Ellipse(24, 24, 7, 6.5f, fur);
    img.Ellipse(24, 28, 3.5f, 3, furLight);
    img.Fill(17, 14, 3, 6, furDark);
    img.Fill(28, 14, 3, 6, furDark);
    img.Set(21, 23, pal::kYellow);
    img.Set(27, 23, pal::kYellow);
    img.Set(24, 28, pal::kInk);
  } else {
    ThickLine(img, 24, 34, 24 + s * 2, 42, 2, furDark);
    img.Ellipse(24, 21, 6, 5, furDark);
    img.Fill(18, 14, 3, 5, furDark);
    img.Fill(27, 14, 3, 5, furDark);
  }
  img.Outline(pal::kInk);
  return img;
}

Image Spider(int heading, int frame) {
  Image img(48, 48);
  const float s = float(kSwing[frame]);
  const Rgb body{70, 48, 62}, light{120, 84, 100};
  // Eight legs, four per side, each drawn as two segments through a knee 11 pixels out; alternate
  // legs lift in opposite directions, and multiplying by side mirrors that between the two sides.
  for (int leg = 0; leg < 4; ++leg)
    for (int side = -1; side <= 1; side += 2) {
      const float phase = (leg % 2 ? s : -s) * side;
      const float y = 26 + leg * 3.5f;
      const float kx = 24 + side * 11, ky = y - 8 + phase;
      ThickLine(img, 24, y, kx, ky, 1, body);
      ThickLine(img, kx, ky, 24 + side * (17 + leg), y + 9 + phase, 1, body);
    }
  img.Ellipse(24, 33, 9, 8, body);
  img.Ellipse(22, 31, 4, 3, light);
  // Seen from behind (heading 1) the head sits lower than the body centre at y 33; otherwise it
  // sits higher at y 24.
  const float headY = heading == 1 ? 38 : 24;
  img.Ellipse(24, headY, 5.5f, 4.5f, body);
  if (heading != 1) {
    // In profile the red eyes shift 2 pixels towards the side faced; from behind none are drawn.
    const int ex = heading == 2 ? 2 : heading == 4 ? -2 : 0;
    for (int i = -1; i <= 1; i += 2) img.Set(24 + ex + i * 2, int(headY) - 1, pal::kRed);
  }
  img.Outline(pal::kInk);
  return img;
}

Image Rat(int heading, int frame) {
  Image img(48, 48);
  const float s = float(kSwing[frame]);
  const Rgb fur{112, 96, 88}, dark{78, 66, 60};
  // Profile headings draw the rat facing east, and heading 4 mirrors it.
  if (heading == 2 || heading == 4) {
    ThickLine(img, 12, 40, 4, 36 + s, 0.8f, {200, 150, 150});
    img.Ellipse(20, 38, 9, 5, fur);
    img.Ellipse(30, 37, 4.5f, 3.5f, fur);
    img.Fill(26, 33, 2, 2, dark);
    img.Set(32, 36, pal::kInk);
    img.Fill(int(15 + s), 42, 2, 3, dark);
    img.Fill(int(24 - s), 42, 2, 3, dark);
    img.Outline(pal::kInk);
    return heading == 4 ? Mirror(img) : img;
  }
  // Front and back share the round body; only heading 3 gets eyes, and heading 1 gets the tail.
  img.Ellipse(24, 37, 6, 7, fur);
  if (heading == 3) {
    img.Ellipse(24, 34, 4, 3.5f, fur);
    img.Set(22, 33, pal::kInk);
    img.Set(26, 33, pal::kInk);
  } else {
    ThickLine(img, 24, 42, 24 + s * 3, 46, 0.8f, {200, 150, 150});
  }
  img.Fill(19, 30, 2, 2, dark);
  img.Fill(27, 30, 2, 2, dark);
  img.Outline(pal::kInk);
  return img;
}

// Ghostly bodies float: no legs, a wavy hem that moves with the frame.
Image Wisp(int heading, int frame, Rgb tone) {
  Image img(32, 48);
  // Rows 18..45 form the body, whose half-width grows from 7 to about 10 towards the bottom.
  for (int y = 18; y < 46; ++y) {
    const float t = float(y - 18) / 28;
    const float half = 7 + t * 3;
    // The hem is y 42 moved by up to 2 pixels by a sine of frame and row, so the edge changes from
    // frame to frame.
    const float hem = 42 + std::sin(float(frame) * 1.57f + float(y)) * 2;
    for (int x = int(16 - half); x <= int(16 + half); ++x) {
      // Below the hem, alternate three-column bands are left empty, and the bands shift one column
      // per frame.
      if (y > hem && ((x + frame) / 3) % 2) continue;
      img.Set(x, y, x < 13 ? Shade(tone, 1.1f) : x > 19 ? Shade(tone, 0.8f) : tone);
    }
  }
  const int armY = 24 + kSwing[frame];
  // Seen from behind, no hands are drawn.
  if (heading != 1) {
    img.Ellipse(7, float(armY), 2, 4, Shade(tone, 0.9f));
    img.Ellipse(25, float(armY), 2, 4, Shade(tone, 0.9f));
  }
  img.Outline(Shade(tone, 0.5f));
  return img;
}

// Humanoids with their own head drawn in the body: the skeleton and the goblin.
Image Skeleton(int heading, int frame) {
  Outfit bones{pal::kBone, {180, 172, 150}, pal::kBone, {180, 172, 150}, pal::kBone};
  Image img = heading == 1 || heading == 3 ? HumanFront(bones, frame, heading == 1) : HumanSide(bones, frame);
  // Rib lines fall on y 22, 25 and 28, narrower in profile than from the front.
  for (int y = 22; y < 31; y += 3) img.Fill(heading == 2 || heading == 4 ? 13 : 11, y, heading == 2 || heading == 4 ? 7 : 10, 1, pal::kInk);
  img.Ellipse(16, 12, 6, 6.5f, pal::kBone);
  img.Fill(13, 16, 7, 3, pal::kBone);
  if (heading == 3) {
    img.Fill(12, 11, 3, 3, pal::kInk);
    img.Fill(18, 11, 3, 3, pal::kInk);
    for (int x = 13; x < 20; x += 2) img.Set(x, 17, pal::kInk);
  } else if (heading == 2 || heading == 4) {
    img.Fill(18, 11, 3, 3, pal::kInk);
    img.Set(19, 17, pal::kInk);
  }
  img.Outline(pal::kInk);
  // Heading 4 was drawn with the east profile above, so mirroring it here gives the west view.
  return heading == 4 ? Mirror(img) : img;
}

Image Goblin(int heading, int frame) {
  Outfit rags{{120, 96, 60}, {90, 70, 44}, {80, 64, 44}, pal::kWoodDark, {96, 150, 70}};
  Image body = heading == 1 || heading == 3 ? HumanFront(rags, frame, heading == 1) : HumanSide(rags, frame);
  Image img(32, 48);
  // Goblins are short: the body is pushed down and a big-eared head sits on it.
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 32; ++x) img.Set(x, y + 6, body.Get(x, y + 4 > 47 ? 47 : y + 4));
  const Rgb skin{96, 150, 70};
  img.Ellipse(16, 18, 7, 6.5f, skin);
  if (heading != 1) {
    // The ears are lines reaching up and out, drawn only when the face is visible.
    img.Line(8, 15, 4, 12, skin);
    img.Line(24, 15, 28, 12, skin);
  }
  if (heading == 3) {
    img.Set(13, 18, pal::kRed);
    img.Set(19, 18, pal::kRed);
    img.Fill(14, 22, 5, 1, pal::kInk);
  } else if (heading == 2 || heading == 4) {
    img.Set(20, 18, pal::kRed);
    img.Fill(22, 20, 2, 2, skin);
  }
  img.Outline(pal::kInk);
  return heading == 4 ? Mirror(img) : img;
}

// Calls draw(heading, frame) for every cell and builds the walk sheet at the given cell size; it
// accepts plain functions and lambdas alike.
template <class Draw>
HeadingGrhs CreatureBody(ArtRegistry& r, int w, int h, Draw draw) {
  std::array<std::array<Image, kFrames>, 5> cells{
      {{Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)},
       {Image(0, 0), Image(0, 0), Image(0, 0), Image(0, 0)}}};
  for (int heading = 1; heading <= 4; ++heading)
    for (int f = 0; f < kFrames; ++f) cells[heading][f] = draw(heading, f);
  return AddWalkSheet(r, cells, w, h);
}

// --- Heads ------------------------------------------------------------------------------

struct HeadStyle {
  Rgb skin, hair;
  int hairStyle = 0;  // 0 short, 1 long, 2 bald, 3 tied back
  bool pointyEars = false, beard = false, bigNose = false;
  Rgb eyes = pal::kInk;
};

// Heads are 32 x 32 with the face centred near (16,21); for heading 4 the result is the mirror of
// heading 2.
Image Head(const HeadStyle& st, int heading) {
  Image img(32, 32);
  const Rgb hairDark = Shade(st.hair, 0.72f), skinDark = Shade(st.skin, 0.82f);
  const bool side = heading == 2 || heading == 4;
  // Long hair behind the head is drawn first so the face covers it.
  if (st.hairStyle == 1 && heading != 3) img.Fill(side ? 9 : 9, 16, side ? 8 : 14, 14, hairDark);
  if (st.hairStyle == 1 && heading == 3) {
    img.Fill(8, 15, 4, 14, hairDark);
    img.Fill(20, 15, 4, 14, hairDark);
  }
  img.Ellipse(16, 21, 6.5f, 7.5f, st.skin);
  img.Fill(18, 14, 3, 14, st.skin);
  img.Ellipse(16, 21, 6.5f, 7.5f, st.skin);
  // A darker column shades one side of the face: x 10 for heading 4, x 21 for every other heading.
  for (int y = 14; y < 29; ++y) img.Set(heading == 4 ? 10 : 21, y, skinDark);
  // Ears.
  if (heading != 1) {
    const int ex = side ? 14 : 9;
    img.Fill(ex, 20, 2, 3, skinDark);
    if (!side) img.Fill(22, 20, 2, 3, skinDark);
    if (st.pointyEars) {
      img.Line(ex, 20, ex - 2, 16, st.skin);
      if (!side) img.Line(23, 20, 25, 16, st.skin);
    }
  }
  // Hair.
  if (st.hairStyle != 2) {
    // Hair is limited to an ellipse centred at (16,19.5) with radii 7.2 by 7.8. Inside it, rows
    // above 17 are hair; from behind, hair reaches down to row 26, or row 30 for long hair.
    for (int y = 12; y < 30; ++y)
      for (int x = 8; x < 25; ++x) {
        const float dx = (x + 0.5f - 16) / 7.2f, dy = (y + 0.5f - 19.5f) / 7.8f;
        if (dx * dx + dy * dy > 1) continue;
        bool hair = y < 17;
        if (heading == 1) hair = y < (st.hairStyle == 1 ? 30 : 26);
        if (side) hair = hair || x < 13 + (y < 22 ? 0 : -1);
        if (heading == 3 && st.hairStyle == 1) hair = hair || x < 10 || x > 22;
        // Pixels where (x + y) is a multiple of 5 take the dark shade, giving diagonal strands.
        if (hair) img.Set(x, y, (x + y) % 5 == 0 ? hairDark : st.hair);
      }
    // Tied-back hair adds a knot: at the back of the head in profile, and low at the nape from
    // behind.
    if (st.hairStyle == 3 && heading != 3) img.Ellipse(side ? 9 : 16, side ? 21 : 27, 2.5f, 2.5f, hairDark);
  }
  // Face.
  if (heading == 3) {
    img.Fill(13, 20, 1, 2, st.eyes);
    img.Fill(18, 20, 1, 2, st.eyes);
    img.Fill(12, 19, 2, 1, Shade(st.hair, 0.8f));
    img.Fill(18, 19, 2, 1, Shade(st.hair, 0.8f));
    img.Fill(15, 23, 2, st.bigNose ? 3 : 1, skinDark);
    img.Fill(14, 26, 4, 1, Shade(st.skin, 0.65f));
  } else if (side) {
    img.Fill(19, 20, 1, 2, st.eyes);
    img.Fill(22, 22, st.bigNose ? 3 : 1, st.bigNose ? 3 : 2, st.skin);
    img.Fill(20, 26, 2, 1, Shade(st.skin, 0.65f));
  }
  if (st.beard && heading != 1) {
    for (int y = 23; y < 32; ++y)
      for (int x = side ? 16 : 10; x < (side ? 23 : 23); ++x) {
        // From the front the beard narrows by half a pixel per row below y 23; in profile it keeps
        // a half-width of 4 around x 19.5.
        const float w = side ? 4.0f : 6.5f - float(y - 23) * 0.5f;
        if (std::abs(float(x) + 0.5f - (side ? 19.5f : 16)) < w) img.Set(x, y, (x + y) % 3 ? st.hair : hairDark);
      }
    // From the front the mouth is drawn again over the beard.
    if (heading == 3) img.Fill(14, 26, 4, 1, Shade(st.skin, 0.65f));
  }
  img.Outline(pal::kInk);
  return heading == 4 ? Mirror(Head(st, 2)) : img;
}

HeadingGrhs AddHeadSheet(ArtRegistry& r, const std::array<Image, 5>& cells) {
  // Heads are stills, not animations: four 32 x 32 cells in one 128 x 32 row.
  Image sheet(128, 32);
  for (int heading = 1; heading <= 4; ++heading) sheet.Paste(cells[heading], (heading - 1) * 32, 0);
  const int32_t file = r.AddBitmap(std::move(sheet));
  HeadingGrhs out{};
  for (int heading = 1; heading <= 4; ++heading) out[heading] = r.Still(file, (heading - 1) * 32, 0, 32, 32);
  return out;
}

// The look comes only from the head number, so a given number always yields the same head.
HeadStyle StyleFor(int head) {
  const Rgb hairs[] = {{66, 44, 30}, {120, 76, 40}, {200, 160, 80}, {40, 34, 36}, {160, 64, 36}, {210, 206, 196}};
  const Rgb skins[] = {pal::kSkinLight, pal::kSkin, pal::kSkinTan};
  const Rgb eyes[] = {pal::kInk, {60, 90, 150}, {70, 110, 60}};
  // Skin and eyes cycle by head % 3 and hair by (head*7/3) % 6: head 5 gets skin index 2 and hair
  // index 35/3 = 11, 11 % 6 = 5.
  HeadStyle st{skins[head % 3], hairs[(head * 7 / 3) % 6]};
  st.eyes = eyes[head % 3];
  // Counts as female when the number falls in the 70..99 part of any hundred from 0 to 499.
  const bool female = (head >= 70 && head < 100) || (head >= 170 && head < 200) || (head >= 270 && head < 300) ||
                      (head >= 370 && head < 400) || (head >= 470 && head < 500);
  // Women get long hair on odd numbers and tied-back hair on even ones (71 long, 72 tied). For
  // men, head % 7 == 3 means bald and head % 5 == 4 means tied back (head 3 bald, head 4 tied).
  st.hairStyle = female ? (head % 2 ? 1 : 3) : (head % 7 == 3 ? 2 : head % 5 == 4 ? 3 : 0);
  // The hundreds choose a racial look that overrides the defaults above; numbers below 100 keep
  // the defaults.
  if (head >= 100 && head < 200) {  // elves: fair, pointed ears
    st.skin = pal::kSkinLight;
    st.pointyEars = true;
    st.hair = std::array<Rgb, 4>{{{230, 210, 140}, {200, 160, 80}, {120, 76, 40}, {210, 206, 196}}}[size_t(head % 4)];
  } else if (head >= 200 && head < 300) {  // dark elves
    st.skin = pal::kSkinDarkElf;
    st.pointyEars = true;
    st.hair = std::array<Rgb, 3>{{{236, 236, 244}, {190, 190, 210}, {60, 50, 70}}}[size_t(head % 3)];
    st.eyes = pal::kRed;
  } else if (head >= 300 && head < 400) {  // dwarves: beards
    st.beard = !female;
    st.hair = std::array<Rgb, 4>{{{160, 64, 36}, {120, 76, 40}, {66, 44, 30}, {150, 150, 150}}}[size_t(head % 4)];
  } else if (head >= 400 && head < 500) {  // gnomes
    st.skin = pal::kSkinGnome;
    st.bigNose = true;
    // Only even-numbered gnome heads get pointed ears.
    st.pointyEars = head % 2 == 0;
  }
  return st;
}

Image GhostHead(int heading, bool second) {
  Image img(32, 32);
  const Rgb tone = second ? Rgb{214, 200, 240} : pal::kGhost;
  img.Ellipse(16, 20, 7, 8.5f, tone);
  if (heading == 3) {
    img.Ellipse(13, 19, 1.6f, 2.2f, {40, 50, 80});
    img.Ellipse(19, 19, 1.6f, 2.2f, {40, 50, 80});
    img.Ellipse(16, 25, 1.5f, 1.8f, {40, 50, 80});
  } else if (heading == 2) {
    img.Ellipse(20, 19, 1.5f, 2.2f, {40, 50, 80});
  }
  img.Outline(Shade(tone, 0.55f));
  // West is again the mirror of the east drawing.
  return heading == 4 ? Mirror(GhostHead(2, second)) : img;
}

// --- Helmets, weapons and shields --------------------------------------------------------

Image Helmet(int kind, int heading) {
  Image img(32, 32);
  const bool side = heading == 2 || heading == 4;
  if (kind == kHelmetIron) {
    img.Ellipse(16, 18, 7.8f, 7, pal::kSteel);
    // From the front this band is cleared so the face shows, and the cheek guards below are drawn
    // at both sides.
    img.Fill(8, 18, 17, 6, heading == 3 ? kTransparent : pal::kSteel);
    img.Fill(8, 18, 17, 2, pal::kSteelDark);
    if (heading == 3) {
      img.Fill(8, 18, 2, 8, pal::kSteel);
      img.Fill(23, 18, 2, 8, pal::kSteel);
      img.Fill(15, 18, 2, 6, pal::kSteelDark);
    }
    if (side) img.Fill(20, 18, 5, 8, kTransparent);
    img.Ellipse(13, 14, 2.5f, 2, pal::kWhite);
    img.Fill(15, 10, 2, 4, pal::kRed);
  } else if (kind == kHelmetHood) {
    const Rgb cloth{90, 110, 70}, dark{62, 78, 50};
    img.Ellipse(16, 20, 8.5f, 10, cloth);
    if (heading == 3) img.Ellipse(16, 22, 6, 7, kTransparent);
    if (side) img.Ellipse(19, 22, 5, 7, kTransparent);
    img.Fill(8, 24, 17, 2, heading == 1 ? dark : kTransparent);
    img.Fill(8, 28, 17, 3, dark);
  } else {
    const Rgb cloth{70, 60, 150}, light{110, 100, 190};
    for (int y = 0; y < 15; ++y) {
      // The cone widens from nothing at the top to 7 pixels at row 14; in profile it leans by up
      // to 4.5 pixels, in opposite directions for headings 2 and 4.
      const float half = float(y) / 15 * 7;
      const float lean = side ? float(15 - y) * 0.3f * (heading == 2 ? -1 : 1) : 0;
      for (int x = int(16 - half + lean); x <= int(16 + half + lean); ++x) img.Set(x, y, x < 15 ? light : cloth);
    }
    img.Fill(5, 14, 22, 3, cloth);
    img.Fill(6, 14, 20, 1, light);
    img.Set(16, 7, pal::kYellow);
  }
  img.Outline(pal::kInk);
  return img;
}

struct Hand {
  float x, y;
};

// The grip point follows the arm swing, moving by kSwing per frame for each heading.
Hand WeaponHand(int heading, int frame) {
  const float s = float(kSwing[frame]);
  switch (heading) {
    case 1: return {24.5f, 32 - s};
    case 2: return {16 - s * 3, 31};
    case 3: return {7.5f, 32 + s};
    default: return {16 + s * 3, 31};
  }
}

Image Weapon(int kind, int heading, int frame) {
  Image img(32, 48);
  const Hand h = WeaponHand(heading, frame);
  // Weapons are not mirrored; west is drawn directly, with dir flipping every forward offset.
  const float dir = heading == 4 ? -1.0f : 1.0f;
  // The blade tilts 5 pixels forward in profile, 3 to the left from the front and 3 to the right
  // from behind.
  const float lean = heading == 2 || heading == 4 ? dir * 5 : heading == 3 ? -3.0f : 3.0f;
  switch (kind) {
    case kWeaponDagger:
      ThickLine(img, h.x, h.y + 1, h.x + lean * 0.5f, h.y - 8, 0.7f, pal::kSteel);
      img.Fill(int(h.x) - 2, int(h.y), 5, 1, pal::kGoldDark);
      break;
    case kWeaponSword:
      ThickLine(img, h.x, h.y + 2, h.x + lean, h.y - 15, 0.8f, pal::kSteel);
      img.Line(int(h.x), int(h.y), int(h.x + lean), int(h.y - 15), pal::kWhite);
      img.Fill(int(h.x) - 3, int(h.y) - 1, 7, 2, pal::kGoldDark);
      img.Fill(int(h.x), int(h.y) + 1, 1, 3, pal::kLeatherDark);
      break;
    case kWeaponAxe:
      ThickLine(img, h.x, h.y + 3, h.x + lean, h.y - 13, 0.7f, pal::kWood);
      img.Ellipse(h.x + lean + 3 * dir, h.y - 11, 4, 3.5f, pal::kSteel);
      img.Ellipse(h.x + lean + 2 * dir, h.y - 12, 2, 1.5f, pal::kWhite);
      break;
    case kWeaponStaff:
      ThickLine(img, h.x, h.y + 10, h.x + lean * 0.3f, h.y - 20, 0.8f, pal::kWood);
      img.Ellipse(h.x + lean * 0.3f, h.y - 21, 2.5f, 2.5f, pal::kBlueLight);
      img.Set(int(h.x + lean * 0.3f) - 1, int(h.y) - 22, pal::kWhite);
      break;
    case kWeaponBow:
      for (int i = -12; i <= 12; ++i) {
        // The bow is a parabola 4 pixels deep at the grip, falling to 0 at the tips (i = ±12), and
        // flipped for headings 3 and 4.
        const float bend = 4 * (1 - float(i * i) / 144);
        img.Set(int(h.x + bend * (heading == 3 ? -1 : 1) * (heading == 4 ? -1 : 1)), int(h.y) + i, pal::kWood);
      }
      img.Line(int(h.x), int(h.y) - 12, int(h.x), int(h.y) + 12, pal::kWhite);
      break;
    case kWeaponPick:
      ThickLine(img, h.x, h.y + 3, h.x + lean, h.y - 12, 0.7f, pal::kWood);
      ThickLine(img, h.x + lean - 6, h.y - 10, h.x + lean + 6, h.y - 14, 0.8f, pal::kSteelDark);
      break;
  }
  img.Outline(pal::kInk);
  return img;
}

Image ShieldPic(int kind, int heading, int frame) {
  Image img(32, 48);
  const float s = float(kSwing[frame]);
  // Heading 1 returns an empty 32 x 48 image, so its animation shows nothing.
  if (heading == 1) return img;  // carried on the back arm, hidden by the body
  const bool side = heading == 2 || heading == 4;
  // From the front the shield follows the arm swing; in profile it stays at y 29.
  const float x = side ? 14 : 24.5f, y = 29 - (side ? 0 : s);
  const float rx = side ? 3 : 5.5f;
  if (kind == kShieldWood) {
    img.Ellipse(x, y, rx, 6.5f, pal::kWood);
    img.Ellipse(x, y, rx * 0.45f, 2.5f, pal::kSteelDark);
    if (!side) img.Fill(int(x) - 5, int(y) - 1, 11, 1, pal::kWoodDark);
  } else {
    for (int j = -7; j <= 8; ++j) {
      // The iron shield is full width for rows -7..1, then narrows each row to a near point at row
      // 8.
      const float half = rx * (j < 2 ? 1.0f : 1 - float(j - 2) / 7);
      for (int i = int(x - half); i <= int(x + half); ++i) img.Set(i, int(y) + j, pal::kSteel);
    }
    if (!side) {
      img.Fill(int(x), int(y) - 7, 1, 14, pal::kBlue);
      img.Fill(int(x) - 4, int(y) - 2, 9, 1, pal::kBlue);
    }
  }
  img.Outline(pal::kInk);
  // Heading 4 mirrors the heading 2 drawing.
  return heading == 4 ? Mirror(ShieldPic(kind, 2, frame)) : img;
}

// Weapons and shields are 32 x 48 layers with their own four-frame walk animations, so they are
// built exactly like a 32 x 48 creature body.
template <class Draw>
HeadingGrhs Equipment(ArtRegistry& r, Draw draw) {
  return CreatureBody(r, 32, 48, draw);
}

}  // namespace

void DrawCharacters(DemoArt& art) {
  ArtRegistry& r = art.registry;
  CharacterArt& c = art.characters;
  // Records a body's walk animations together with the vertical offset at which a separate head is
  // placed on it.
  auto body = [&](int number, HeadingGrhs grhs, int headY) {
    c.bodies[number] = grhs;
    c.bodyHeadOffset[number] = {0, headY};
  };
  const Rgb skin = pal::kSkin;
  body(kBodyTunic, HumanBody(r, {pal::kClothGreen, Shade(pal::kClothGreen, 0.75f), pal::kClothBrown, pal::kLeatherDark, skin}), kHeadOffsetY);
  body(kBodyLeather, HumanBody(r, {pal::kLeather, pal::kLeatherDark, {90, 70, 56}, pal::kLeatherDark, skin, false, false, false, pal::kGoldDark}), kHeadOffsetY);
  body(kBodyPlate, HumanBody(r, {pal::kSteel, pal::kSteelDark, pal::kSteelDark, {70, 74, 86}, skin, false, true}), kHeadOffsetY);
  body(kBodyBlueRobe, HumanBody(r, {pal::kClothBlue, Shade(pal::kClothBlue, 0.7f), pal::kClothBlue, pal::kLeatherDark, skin, true, false, false, pal::kGold}), kHeadOffsetY);
  body(kBodyRedRobe, HumanBody(r, {pal::kClothRed, Shade(pal::kClothRed, 0.7f), pal::kClothRed, pal::kLeatherDark, skin, true, false, false, pal::kWhite}), kHeadOffsetY);
  body(kBodyDress, HumanBody(r, {{170, 90, 120}, {130, 64, 90}, {90, 70, 90}, pal::kLeatherDark, skin, false, false, true, pal::kWhite}), kHeadOffsetY);
  body(kBodyGuard, HumanBody(r, {pal::kBlue, Shade(pal::kBlue, 0.7f), pal::kSteelDark, {70, 74, 86}, skin, false, true, false, pal::kGold}), kHeadOffsetY);
  // The ghostly bodies take the humanoid head offset, while the creatures below, drawn whole, get
  // 0.
  body(kBodySpectre, CreatureBody(r, 32, 48, [](int h, int f) { return Wisp(h, f, {170, 150, 220}); }), kHeadOffsetY);
  body(kBodyWraith, CreatureBody(r, 32, 48, [](int h, int f) { return Wisp(h, f, {150, 210, 180}); }), kHeadOffsetY);
  body(kBodyGhost, CreatureBody(r, 32, 48, [](int h, int f) { return Wisp(h, f, pal::kGhost); }), kHeadOffsetY);
  body(kBodyWolf, CreatureBody(r, 48, 48, Wolf), 0);
  body(kBodySpider, CreatureBody(r, 48, 48, Spider), 0);
  body(kBodyRat, CreatureBody(r, 48, 48, Rat), 0);
  body(kBodySkeleton, CreatureBody(r, 32, 48, Skeleton), 0);
  body(kBodyGoblin, CreatureBody(r, 32, 48, Goblin), 0);

  // HeadTables is read only after InitHeadTables has run.
  InitHeadTables();
  std::vector<int> heads;
  for (int race = 1; race <= kRaceCount; ++race)
    for (int gender : {kGenderMale, kGenderFemale})
      for (int16_t h : HeadTables(race, gender)) heads.push_back(h);
  for (int h : heads) {
    // A head number listed by more than one race or gender is drawn only once.
    if (c.heads.count(h)) continue;
    const HeadStyle st = StyleFor(h);
    c.heads[h] = AddHeadSheet(r, {Image(0, 0), Head(st, 1), Head(st, 2), Head(st, 3), Head(st, 4)});
  }
  // Two ghost heads, at kGhostHeadNumber and the number after it, differ only in tone.
  for (int h : {0, 1})
    c.heads[kGhostHeadNumber + h] = AddHeadSheet(r, {Image(0, 0), GhostHead(1, h), GhostHead(2, h), GhostHead(3, h), GhostHead(4, h)});

  // Helmets use the same 32 x 32 still sheet as heads, one per heading.
  for (int kind : {kHelmetIron, kHelmetHood, kHelmetWizard})
    c.helmets[kind] = AddHeadSheet(r, {Image(0, 0), Helmet(kind, 1), Helmet(kind, 2), Helmet(kind, 3), Helmet(kind, 4)});
  for (int kind : {kWeaponDagger, kWeaponSword, kWeaponAxe, kWeaponStaff, kWeaponBow, kWeaponPick})
    c.weapons[kind] = Equipment(r, [kind](int h, int f) { return Weapon(kind, h, f); });
  for (int kind : {kShieldWood, kShieldIron})
    c.shields[kind] = Equipment(r, [kind](int h, int f) { return ShieldPic(kind, h, f); });
}

}  // namespace kal::data
