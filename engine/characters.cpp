/*
 * Character slots are kept in blocks that are created when first touched. CreateCharacter fills a
 * slot by copying animations from the body, head, weapon, shield and helmet tables and writes the
 * index into the map tile. RemoveCharacter undoes that and also drops the slot's dialog, then
 * ClearCharacter resets the per-session fields. OwnCharIndex and HighestCharIndex are shared
 * statics; RelinkCharsToMap and the downward walk in RemoveCharacter rely on HighestCharIndex
 * bounding the used slots.
 */
#include "engine/characters.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/session_state.h"
#include "engine/dialogs.h"
#include "engine/map.h"
#include "engine/tile_engine.h"

namespace kal {
namespace {

// The slots come in blocks made when first reached: the server hands out low indices, so a
// session holds a few blocks instead of 10 000 slots of half a kilobyte each. Blocks never
// move, so a slot's reference stays good while others are made.
constexpr int kSlotsPerBlock = 64;
using SlotBlock = std::array<Character, kSlotsPerBlock>;

// 10000 / 64 + 1 gives 157 blocks, so index 10000 lands in block 156 at position 16.
std::array<std::unique_ptr<SlotBlock>, kMaxCharacters / kSlotsPerBlock + 1>& Blocks() {
  static std::array<std::unique_ptr<SlotBlock>, kMaxCharacters / kSlotsPerBlock + 1> blocks;
  return blocks;
}

template <class Info>
void CopyEntry(const IndexedTable<Info>& table, int index, Info& into) {
  if (const Info* entry = table.Find(index)) into = *entry;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

Character& CharacterAt(int index) {
  // Touching any slot creates its block, so even a read allocates 64 default slots.
  std::unique_ptr<SlotBlock>& block = Blocks()[static_cast<size_t>(index / kSlotsPerBlock)];
  if (!block) block = std::make_unique<SlotBlock>();
  return (*block)[static_cast<size_t>(index % kSlotsPerBlock)];
}

size_t CharacterTableBytes() {
  size_t bytes = 0;
  for (const auto& block : Blocks()) bytes += block ? sizeof(SlotBlock) : 0;
  return bytes;
}

int16_t& OwnCharIndex() {
  static int16_t index = 0;
  return index;
}

int16_t& HighestCharIndex() {
  static int16_t index = 0;
  return index;
}

void ResetCharacters() {
  // Dropping the blocks destroys every slot, so any Character reference taken earlier no longer
  // refers to a live object.
  for (auto& block : Blocks()) block.reset();
  OwnCharIndex() = 0;
  HighestCharIndex() = 0;
}

// Fields not set here, such as name, rank, faction and blink counters, keep whatever the slot held
// before.
void CreateCharacter(int index, int body, int head, int facing, int x, int y, int weapon,
                     int shield, int helmet) {
  if (!IsValidCharIndex(index)) return;
  // HighestCharIndex only grows here.
  if (index > HighestCharIndex()) HighestCharIndex() = static_cast<int16_t>(index);
  // 2 is the "nothing" entry of the weapon, shield and helmet tables.
  if (weapon == 0) weapon = 2;
  if (shield == 0) shield = 2;
  if (helmet == 0) helmet = 2;
  Character& c = CharacterAt(index);
  c.HeadNumber = static_cast<int16_t>(head);
  c.BodyNumber = static_cast<int16_t>(body);
  // A number missing from its table leaves the slot's previous animation in place, because
  // CopyEntry copies only entries it finds.
  CopyEntry(HeadTable(), head, c.HeadAnim);
  CopyEntry(BodyTable(), body, c.BodyAnim);
  CopyEntry(WeaponTable(), weapon, c.WeaponAnim);
  CopyEntry(ShieldTable(), shield, c.ShieldAnim);
  CopyEntry(HelmetTable(), helmet, c.HelmetAnim);
  c.Facing = static_cast<uint8_t>(facing);
  c.IsWalking = 0;
  c.StepOffsetX = 0;
  c.StepOffsetY = 0;
  c.TileX = x;
  c.TileY = y;
  c.InUse = 1;
  // A position outside the map still puts the slot in use, just without a tile.
  if (IsInsideMap(x, y)) MapTiles()(x, y).CharIndex = static_cast<int16_t>(index);
}

void RemoveCharacter(int index) {
  if (!IsValidCharIndex(index)) return;
  Character& c = CharacterAt(index);
  c.InUse = 0;
  // InUse is already 0, so the walk starts at this slot; for example, with slots 3 and 7 used,
  // removing 7 leaves 3 as the highest.
  if (index == HighestCharIndex()) {
    int16_t& highest = HighestCharIndex();
    while (highest > 0 && CharacterAt(highest).InUse == 0) --highest;
  }
  // Tile coordinates start at 1; a 0 marks a character with no tile, which is how ClearCharacter
  // leaves it.
  if (c.TileX > 0 && c.TileY > 0 && IsInsideMap(c.TileX, c.TileY)) {
    MapTiles()(c.TileX, c.TileY).CharIndex = 0;
  }
  OverheadDialogs().RemoveDialog(index);
  ClearCharacter(index);
}

void ClearCharacter(int index) {
  if (!IsValidCharIndex(index)) return;
  Character& c = CharacterAt(index);
  c.InUse = 0;
  c.FactionMark = 0;
  c.IsCriminal = 0;
  c.FxNumber = 0;
  c.IsInvisible = false;
  c.IsWalking = 0;
  c.Silent = false;
  c.FootToggle = false;
  c.TileX = 0;
  c.TileY = 0;
  c.DisplayName.clear();
}

// FxNumber is stored before the check, so an effect of 0 or less turns off a running one.
void StartCharacterFx(int index, int effect, int loops) {
  if (!IsValidCharIndex(index)) return;
  Character& c = CharacterAt(index);
  c.FxNumber = static_cast<int16_t>(effect);
  if (effect <= 0) return;
  const FxInfo* fx = FxTable().Find(effect);
  if (!fx) {
    c.FxNumber = 0;  // an effect outside the table cannot be drawn
    return;
  }
  SetGrhIndex(c.FxAnim, fx->Animation, 2);
  c.FxAnim.Loops = static_cast<int16_t>(loops);
}

bool IsUserGameMaster() {
  const int own = OwnCharIndex();
  if (!IsValidCharIndex(own)) return false;
  const uint8_t rank = CharacterAt(own).Rank;
  // Ranks 1 to 5 count as game master; 0 and 6 or above do not.
  return rank >= 1 && rank <= 5;
}

bool IsInViewRange(int index) {
  if (!IsValidCharIndex(index)) return false;
  const Character& c = CharacterAt(index);
  const TilePosition& user = Session().UserPosition;
  // The character must be strictly fewer than MinWalkX and MinWalkY tiles from the player on each
  // axis.
  return std::abs(c.TileX - user.X) < Engine().MinWalkX &&
         std::abs(c.TileY - user.Y) < Engine().MinWalkY;
}

// '<' is searched first, so a clan tag wins over a title. For example, "Ana <Norte>" splits into
// "Ana" and "<Norte>".
NameLines SplitDisplayName(std::string_view name) {
  size_t tag = name.find('<');
  if (tag == std::string_view::npos) tag = name.find('[');
  if (tag == std::string_view::npos) return {std::string(name), {}};
  // The name ends two characters before the tag (a space between them); a tag at the
  // very start leaves the first line empty.
  const size_t firstEnd = tag >= 1 ? tag - 1 : 0;
  return {std::string(name.substr(0, firstEnd)), std::string(name.substr(tag))};
}

// Only '<' is cut here, so "Ana [GM]" comes back whole.
std::string NameWithoutClan(std::string_view name) {
  const size_t tag = name.find('<');
  return std::string(Trimmed(tag == std::string_view::npos ? name : name.substr(0, tag)));
}

}  // namespace kal

namespace kal {

// Slots above HighestCharIndex are never visited.
void RelinkCharsToMap() {
  for (int i = 1; i <= HighestCharIndex(); ++i) {
    const Character& c = CharacterAt(i);
    if (c.InUse && IsInsideMap(c.TileX, c.TileY)) {
      MapTiles()(c.TileX, c.TileY).CharIndex = static_cast<int16_t>(i);
    }
  }
}

}  // namespace kal
