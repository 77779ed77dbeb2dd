/*
 * DrawCharacter is the single entry point. It advances the character's step and computes a
 * Placement: pixel position, head position and a facing clamped into range. It then picks one
 * drawing path by three tests: whether the head has a graphic, whether the character is invisible
 * and whether alpha blending is on. Last, it anchors the overhead dialog at the head and draws the
 * effect. The blink counters and FxNumber live in the Character and are changed here as side
 * effects of drawing, so each call counts as one frame of that character.
 */
#include "engine/character_drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/draw_primitives.h"
#include "engine/movement.h"
#include "engine/tile_engine.h"

namespace kal {
namespace {

constexpr uint32_t kMagenta = MakeColor(255, 0, 255);
constexpr uint32_t kLightGrey = MakeColor(210, 210, 210);
constexpr uint32_t kFactionGreen = MakeColor(57, 255, 0);
constexpr uint32_t kFactionLightGreen = MakeColor(224, 255, 37);

uint32_t PaletteColor(int index) {
  const RgbColor c = CharColor(index);
  return MakeColor(c.R, c.G, c.B);
}

// Helmets with these graphic indices are drawn 13 pixels lower by DrawHelmet.
bool IsLowHelmet(int32_t grh) { return grh >= 24738 && grh <= 24741; }
// Bodies and heads drawn translucent by DrawPartsWithGhosts.
bool IsGhostBody(int16_t body) { return body == 8 || body == 145; }
bool IsGhostHead(int16_t head) { return head == 500 || head == 501; }

// Compares lengths first, then each byte through unsigned char, so bytes above 127 never reach
// toupper as negative values.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char l, unsigned char r) {
           return std::toupper(l) == std::toupper(r);
         });
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Where a character's pieces go in this frame.
struct Placement {
  int px = 0, py = 0;
  int headX = 0, headY = 0;
  size_t facing = 0;  // 0 (an empty slot in every heading array) when out of range
};

void DrawNameLines(const Placement& p, const NameLines& lines, uint32_t color) {
  // The centre is the tile's middle plus 5 pixels; the two lines sit 30 and 45 pixels below py.
  const int centre = p.px + Engine().TileSizeX / 2 + 5;
  DrawTextCentered(centre, p.py + 30, lines.First, color, true);
  DrawTextCentered(centre, p.py + 45, lines.Second, color, true);
}

// Rank wins over everything else; after it, criminals and faction mark 1 share the criminal
// colour.
uint32_t PlainNameColor(const Character& c) {
  if (c.Rank > 0) return PaletteColor(c.Rank);
  if (c.IsCriminal != 0 || c.FactionMark == 1) return PaletteColor(kCriminalColor);
  return PaletteColor(kCitizenColor);
}

// With blending, faction marks 1 and 2 get their own greens. For example, a rank-0 non-criminal
// with mark 2 is light green here but gets the citizen colour from PlainNameColor.
uint32_t BlendedNameColor(const Character& c) {
  if (c.Rank > 0) return PaletteColor(c.Rank);
  if (c.FactionMark == 1) return kFactionGreen;
  if (c.FactionMark == 2) return kFactionLightGreen;
  return PaletteColor(c.IsCriminal != 0 ? kCriminalColor : kCitizenColor);
}

// The helmet goes at the head's position with its animation not advanced.
void DrawHelmet(Character& c, const Placement& p, bool blended) {
  GrhInstance& helmet = c.HelmetAnim.Head[p.facing];
  const int y = p.headY + (IsLowHelmet(helmet.GrhIndex) ? 13 : 0);
  if (blended) {
    DrawGrhBlended(helmet, p.headX, y, true, false, kTranslucentAlpha);
  } else {
    DrawGrh(helmet, p.headX, y, true, false);
  }
}

// Body, head, helmet, weapon and shield, all in one mode.
void DrawParts(Character& c, const Placement& p, bool blended) {
  auto draw = [&](GrhInstance& g, int x, int y, bool animate) {
    if (blended) {
      DrawGrhBlended(g, x, y, true, animate, kTranslucentAlpha);
    } else {
      DrawGrh(g, x, y, true, animate);
    }
  };
  // Parts are drawn in painter's order, so the head lands over the body and the helmet, weapon and
  // shield over both.
  draw(c.BodyAnim.Walk[p.facing], p.px, p.py, true);
  draw(c.HeadAnim.Head[p.facing], p.headX, p.headY, false);
  DrawHelmet(c, p, blended);
  draw(c.WeaponAnim.Walk[p.facing], p.px, p.py, true);
  draw(c.ShieldAnim.Walk[p.facing], p.px, p.py, true);
}

// Ghost bodies and heads show through; everything else is drawn as usual.
void DrawPartsWithGhosts(Character& c, const Placement& p) {
  GrhInstance& body = c.BodyAnim.Walk[p.facing];
  if (IsGhostBody(c.BodyNumber)) {
    DrawGrhBlended(body, p.px, p.py, true, true, kTranslucentAlpha);
  } else {
    DrawGrh(body, p.px, p.py, true, true);
  }
  GrhInstance& head = c.HeadAnim.Head[p.facing];
  if (IsGhostHead(c.HeadNumber)) {
    DrawGrhBlended(head, p.headX, p.headY, true, false, kTranslucentAlpha);
  } else {
    DrawGrh(head, p.headX, p.headY, true, false);
  }
  // Helmet, weapon and shield are always drawn opaque on this path.
  DrawHelmet(c, p, false);
  DrawGrh(c.WeaponAnim.Walk[p.facing], p.px, p.py, true, true);
  DrawGrh(c.ShieldAnim.Walk[p.facing], p.px, p.py, true, true);
}

// One frame of the blink of an invisible character; true when it shows in this frame.
bool CountBlink(Character& c) {
  // While the hidden delay is still running, the character stays unseen this frame.
  if (c.BlinkDelay != 0) return false;
  // The player's own count starts past the shown length and must never wrap back to it.
  if (c.BlinkFrames < std::numeric_limits<int16_t>::max()) ++c.BlinkFrames;
  // Frames count up from 0; the 156th frame resets the count and starts the 400-frame hidden
  // delay, yet that frame still shows.
  if (c.BlinkFrames == kBlinkShownFrames) {
    c.BlinkFrames = 0;
    c.BlinkDelay = kBlinkHiddenFrames;
  }
  return true;
}

bool PlayerSeesThroughInvisibility() {
  // When this is true, the early returns in DrawCharacter also skip the dialog anchor and the
  // effect for that character.
  return IsUserGameMaster() || Session().UserInvisible == 1;
}

// The tag of the player's own name (its second line).
std::string OwnTag() {
  const int own = OwnCharIndex();
  if (!IsValidCharIndex(own)) return {};
  return SplitDisplayName(CharacterAt(own).DisplayName).Second;
}

// The value is added to py: effect 8 draws at py + 35, effect 17 at py - 15, and any effect not
// listed at py.
int EffectRise(int16_t fx) {
  switch (fx) {
    case 1: case 9: case 19: return 25;
    case 7: return 30;
    case 8: return 35;
    case 12: return 20;
    case 17: case 18: return -15;
    default: return 0;
  }
}

// Clearing FxNumber when the entry is missing keeps the failed lookup from repeating every frame.
void DrawEffect(Character& c, const Placement& p) {
  if (c.FxNumber == 0) return;
  const FxInfo* fx = FxTable().FindLogged(c.FxNumber);
  if (!fx) {
    c.FxNumber = 0;
    return;
  }
  const int x = p.px + fx->OffsetX;
  const int y = p.py + EffectRise(c.FxNumber);
  if (Engine().AlphaBlending) {
    DrawGrhBlended(c.FxAnim, x, y, true, true, kTranslucentAlpha);
  } else {
    DrawGrh(c.FxAnim, x, y, true, true);
  }
  // Once the animation reports Started == 0, the effect is dropped, so it plays until its
  // animation stops.
  if (c.FxAnim.Started == 0) c.FxNumber = 0;
}

Placement PlaceCharacter(const Character& c, int x, int y) {
  Placement p;
  // Step offsets are fractional pixels; nearbyint rounds under the current rounding mode, which by
  // default sends halves to even, so 2.5 becomes 2.
  p.px = x + int(std::nearbyint(c.StepOffsetX));
  p.py = y + int(std::nearbyint(c.StepOffsetY));
  p.headX = p.px + c.BodyAnim.HeadOffsetX;
  p.headY = p.py + c.BodyAnim.HeadOffsetY;
  // A facing at or past kHeadingSlots falls back to slot 0, which keeps every heading array index
  // in range.
  p.facing = c.Facing < kHeadingSlots ? c.Facing : 0;
  return p;
}

}  // namespace

void DrawCharacter(int index, int x, int y) {
  if (!IsValidCharIndex(index)) return;
  Character& c = CharacterAt(index);
  if (!c.InUse) return;
  const TileEngine& e = Engine();
  // Each call advances the walk by this frame's ticks, so a second call in the same frame would
  // move the character twice.
  AdvanceCharacterStep(c, e.FrameTicks);
  const Placement p = PlaceCharacter(c, x, y);

  const bool named = !c.DisplayName.empty() && Session().NamesVisible;
  const NameLines lines = named ? SplitDisplayName(c.DisplayName) : NameLines{};
  const bool hasHead = c.HeadAnim.Head[p.facing].GrhIndex != 0;

  // The opaque path runs only for visible characters with blending off. A first line reading NEGRA
  // in any letter case is drawn magenta.
  if (hasHead && !c.IsInvisible && !e.AlphaBlending) {
    DrawParts(c, p, false);
    if (named) {
      const uint32_t color = Upper(lines.First) == "NEGRA" ? kMagenta : PlainNameColor(c);
      DrawNameLines(p, lines, color);
    }
  }

  // A tag of two or more characters that matches the player's own, ignoring case, gets the name
  // drawn again in light grey, even for headless characters. In the opaque path this covers the
  // coloured name; the blended path draws its own name afterwards.
  if (named && lines.Second.size() >= 2 && EqualIgnoringCase(lines.Second, OwnTag())) {
    DrawNameLines(p, lines, kLightGrey);
  }

  // A headless character shows only its body, whether invisible or not and whatever the blending.
  if (!hasHead) {
    DrawGrh(c.BodyAnim.Walk[p.facing], p.px, p.py, true, true);
  } else if (c.IsInvisible && e.AlphaBlending) {
    // Returning here leaves the hidden delay untouched.
    if (PlayerSeesThroughInvisibility()) return;
    if (c.BlinkDelay > 0) --c.BlinkDelay;
    if (CountBlink(c)) DrawParts(c, p, true);
  } else if (c.IsInvisible) {
    // On this path the delay counts down before the see-through check, so it keeps running for
    // game masters too.
    if (c.BlinkDelay > 0) --c.BlinkDelay;
    if (PlayerSeesThroughInvisibility()) return;
    if (CountBlink(c)) DrawParts(c, p, false);
  } else if (e.AlphaBlending) {
    DrawPartsWithGhosts(c, p);
    if (named) DrawNameLines(p, lines, BlendedNameColor(c));
  }

  // Render draws only dialogs placed this way in the same frame, so this anchor is needed every
  // frame.
  OverheadDialogs().UpdateDialogPos(p.headX, p.headY, index);
  DrawEffect(c, p);
}

}  // namespace kal
