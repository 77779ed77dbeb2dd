#pragma once
// The characters the server shows around the player: a table of slots 1..10000 that the
// server fills, moves, changes and empties by index.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grh.h"

namespace kal {

inline constexpr int kMaxCharacters = 10000;
inline constexpr int16_t kGhostHead = 500;
inline constexpr int16_t kGhostBody = 87;

struct Character {
  std::string LastSpeech;  // kept for insult reports
  uint8_t InUse = 0;
  bool Attacking = false;
  uint8_t Facing = 0;
  int32_t TileX = 0, TileY = 0;
  int16_t BlinkDelay = 0;
  int16_t BlinkFrames = 0;
  int16_t HeadNumber = 0, BodyNumber = 0;
  BodyInfo BodyAnim;
  HeadInfo HeadAnim;
  HeadInfo HelmetAnim;
  WeaponInfo WeaponAnim;
  ShieldInfo ShieldAnim;
  GrhInstance FxAnim;
  int16_t FxNumber = 0;
  uint8_t FactionMark = 0;
  uint8_t IsCriminal = 0;
  std::string DisplayName;
  int16_t StepDirX = 0, StepDirY = 0;
  uint8_t IsWalking = 0;
  float StepOffsetX = 0, StepOffsetY = 0;
  bool FootToggle = false;
  bool Silent = false;
  bool IsInvisible = false;
  uint8_t Rank = 0;
};

inline bool IsValidCharIndex(int64_t index) { return index >= 1 && index <= kMaxCharacters; }

// Slots 1..10000; callers check the index with IsValidCharIndex first.
Character& CharacterAt(int index);
// The memory the slots reached so far hold (they are made on first use).
size_t CharacterTableBytes();
int16_t& OwnCharIndex();
int16_t& HighestCharIndex();
// Empties every slot (a new session).
void ResetCharacters();

void CreateCharacter(int index, int body, int head, int facing, int x, int y, int weapon,
                     int shield, int helmet);
void RemoveCharacter(int index);
void ClearCharacter(int index);
void StartCharacterFx(int index, int effect, int loops);

bool IsUserGameMaster();
bool IsInViewRange(int index);

// The two lines a name is drawn in: the name without its tag, and the tag ("<clan>" or
// "[title]"), empty when there is none.
struct NameLines {
  std::string First;
  std::string Second;
};
NameLines SplitDisplayName(std::string_view name);

// The part of a name before its clan tag, without surrounding spaces.
std::string NameWithoutClan(std::string_view name);

}  // namespace kal
