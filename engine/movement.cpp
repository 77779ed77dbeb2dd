/*
 * Moves characters between map tiles and animates their steps. MoveCharacterByHeading and
 * MoveCharacterToPos update the tile grid's occupant index and the character's tile at once. They
 * also set a pixel offset of minus the distance moved and a direction per axis.
 * AdvanceCharacterStep then walks each offset back to 0 by scroll speed times frame ticks times
 * the mount factor, and stands the walk animations still once neither axis moves. ScrollView and
 * CanWalkTo act on the session's player tile, bounded by the engine's walk limits.
 */
#include "engine/movement.h"

#include "core/session_state.h"
#include "engine/dialogs.h"
#include "engine/map.h"
#include "engine/tile_engine.h"

namespace kal {
namespace {

// Returns 1, 0 or -1; for example Sign(-3) is -1, which becomes a per-frame step direction.
int Sign(int v) { return (v > 0) - (v < 0); }

bool InsideWalkBounds(int x, int y) {
  const TileEngine& e = Engine();
  return x >= e.MinWalkX && x <= e.MaxWalkX && y >= e.MinWalkY && y <= e.MaxWalkY;
}

void StartWalk(std::array<GrhInstance, kHeadingSlots>& walk, int facing) {
  // Headings outside 1..4 have no walk slot to start.
  if (facing < 1 || facing > 4) return;
  GrhInstance& g = walk[static_cast<size_t>(facing)];
  if (g.Speed > 0) g.Started = 1;
}

// Callers must pass a facing in 1..4; AdvanceCharacterStep forces 2 before calling when it is not.
void StandStill(std::array<GrhInstance, kHeadingSlots>& walk, int facing) {
  GrhInstance& g = walk[static_cast<size_t>(facing)];
  g.Started = 0;
  g.FrameCounter = 1;
}

// One axis of a step; true while it moved in this frame.
bool AdvanceAxis(float& offset, int16_t& dir, float speed) {
  // A direction of 0 means this axis has finished or never moved, so it reports no motion.
  if (dir == 0) return false;
  offset += speed * static_cast<float>(dir);
  // The offset starts at minus the tile distance, so the step ends on reaching or crossing 0. A
  // step east goes -32, -29.6, ... and is clamped to 0 once it is non-negative; the landing frame
  // still counts as motion.
  if ((dir == 1 && offset >= 0) || (dir == -1 && offset <= 0)) {
    offset = 0;
    dir = 0;
  }
  return true;
}

}  // namespace

HeadingDelta DeltaOfHeading(int heading) {
  switch (heading) {
    case 1: return {0, -1};
    case 2: return {1, 0};
    case 3: return {0, 1};
    case 4: return {-1, 0};
    default: return {0, 0};
  }
}

void MoveCharacterByHeading(int index, int heading) {
  if (!IsValidCharIndex(index) || heading < 1 || heading > 4) return;
  Character& c = CharacterAt(index);
  const HeadingDelta d = DeltaOfHeading(heading);
  const int x = c.TileX + d.dx, y = c.TileY + d.dy;
  if (!IsInsideMap(x, y)) return;
  const int oldX = c.TileX, oldY = c.TileY;
  // The old tile is cleared only when it lies inside the map, so a character with no earlier tile
  // skips that.
  MapTiles()(x, y).CharIndex = static_cast<int16_t>(index);
  c.TileX = x;
  c.TileY = y;
  if (IsInsideMap(oldX, oldY)) MapTiles()(oldX, oldY).CharIndex = 0;
  // Heading 2 with 32-pixel tiles gives StepOffsetX -32 and StepDirX 1: the character is drawn one
  // tile back and slides forward.
  c.StepOffsetX = static_cast<float>(-d.dx * Engine().TileSizeX);
  c.StepOffsetY = static_cast<float>(-d.dy * Engine().TileSizeY);
  c.IsWalking = 1;
  c.Facing = static_cast<uint8_t>(heading);
  c.StepDirX = static_cast<int16_t>(d.dx);
  c.StepDirY = static_cast<int16_t>(d.dy);
  if (!Session().UserDead) PlayFootstep(index);
  // Other characters stepping out of the loaded area are removed; the player's own character is
  // not removed here.
  if (!Area().Contains(x, y) && index != OwnCharIndex()) RemoveCharacter(index);
}

void MoveCharacterToPos(int index, int x, int y) {
  if (!IsValidCharIndex(index) || !IsInsideMap(x, y)) return;
  Character& c = CharacterAt(index);
  if (IsInsideMap(c.TileX, c.TileY)) MapTiles()(c.TileX, c.TileY).CharIndex = 0;
  const int dx = x - c.TileX, dy = y - c.TileY;
  // Horizontal motion decides the facing: dx 1 with dy -1 faces east (2), and no motion at all
  // gives facing 0.
  c.Facing = dx > 0 ? 2 : dx < 0 ? 4 : dy < 0 ? 1 : dy > 0 ? 3 : 0;
  MapTiles()(x, y).CharIndex = static_cast<int16_t>(index);
  c.TileX = x;
  c.TileY = y;
  // The offset spans the whole jump: dx 3 with 32-pixel tiles starts at -96 and slides back at the
  // single-tile speed.
  c.StepOffsetX = static_cast<float>(-Engine().TileSizeX * dx);
  c.StepOffsetY = static_cast<float>(-Engine().TileSizeY * dy);
  c.IsWalking = 1;
  c.StepDirX = static_cast<int16_t>(Sign(dx));
  c.StepDirY = static_cast<int16_t>(Sign(dy));
  switch (c.FxNumber) {
    case 4: case 5: case 6: case 16: case 34: c.FxNumber = 0; break;
    default: break;
  }
  if (!IsInViewRange(index)) OverheadDialogs().RemoveDialog(index);
  // Unlike MoveCharacterByHeading, this removes even the player's own character once it is outside
  // the area.
  if (!Area().Contains(x, y)) RemoveCharacter(index);
}

void ScrollView(int heading) {
  const HeadingDelta d = DeltaOfHeading(heading);
  TilePosition& user = Session().UserPosition;
  const int x = user.X + d.dx, y = user.Y + d.dy;
  // A step past the walk limits is refused, leaving both position and scroll unchanged.
  if (!InsideWalkBounds(x, y)) return;
  // ScrollStep keeps the step, so the view is drawn from the previous tile and slid by
  // AdvanceViewScroll.
  Engine().ScrollStep = {d.dx, d.dy};
  user = {x, y};
  Engine().ViewScrolling = true;
  Session().UnderRoof = IsUnderRoofAt(x, y);
}

bool CanWalkTo(int x, int y) {
  if (!InsideWalkBounds(x, y)) return false;
  if (MapTiles()(x, y).IsBlocked) return false;
  const SessionState& s = Session();
  const int own = OwnCharIndex();
  const int occupant = MapTiles()(x, y).CharIndex;
  if (occupant > 0) {
    const TilePosition& user = s.UserPosition;
    if (IsInsideMap(user.X, user.Y) && MapTiles()(user.X, user.Y).IsBlocked) return false;
    if (!IsValidCharIndex(occupant)) return false;
    const Character& other = CharacterAt(occupant);
    // The occupant blocks unless its head is kGhostHead or its body is kGhostBody.
    if (other.HeadNumber != kGhostHead && other.BodyNumber != kGhostBody) return false;
    // The player's tile and the target must be both water or both land.
    if (IsWaterTile(user.X, user.Y) ? !IsWaterTile(x, y) : IsWaterTile(x, y)) return false;
    if (IsValidCharIndex(own)) {
      const Character& me = CharacterAt(own);
      // A player of Rank 1..5 who is invisible, by the character flag or by session flag 1, may
      // not pass.
      if (me.Rank >= 1 && me.Rank <= 5 && (me.IsInvisible || s.UserInvisible == 1)) return false;
    }
  }
  // The target's water state must match sailing: sailing only onto water, walking only onto land.
  return IsWaterTile(x, y) == s.UserSailing;
}

float MountStepFactor() {
  const SessionState& s = Session();
  if (!s.UserMounted) return 1.0f;
  // MountSpeed 15 gives 1.5, so steps go half again as fast.
  return (s.MountSpeed > 0 ? s.MountSpeed : 10) / 10.0f;
}

bool AdvanceCharacterStep(Character& c, float frameTicks) {
  bool moved = false;
  if (c.IsWalking) {
    // The session's mount factor scales the step of whichever character is passed in.
    const float mount = MountStepFactor();
    const TileEngine& e = Engine();
    const int facing = c.Facing;
    if (c.StepDirX != 0 || c.StepDirY != 0) {
      StartWalk(c.BodyAnim.Walk, facing);
      StartWalk(c.WeaponAnim.Walk, facing);
      StartWalk(c.ShieldAnim.Walk, facing);
    }
    moved |= AdvanceAxis(c.StepOffsetX, c.StepDirX, e.ScrollSpeedX * frameTicks * mount);
    moved |= AdvanceAxis(c.StepOffsetY, c.StepDirY, e.ScrollSpeedY * frameTicks * mount);
  }
  if (!moved) {
    // An out-of-range facing becomes 2 so that StandStill indexes a valid slot.
    if (c.Facing < 1 || c.Facing > 4) c.Facing = 2;
    StandStill(c.BodyAnim.Walk, c.Facing);
    // While attacking, weapon and shield animations keep running.
    if (!c.Attacking) {
      StandStill(c.WeaponAnim.Walk, c.Facing);
      StandStill(c.ShieldAnim.Walk, c.Facing);
    }
    c.IsWalking = 0;
  }
  return moved;
}

}  // namespace kal
