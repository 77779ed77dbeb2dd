#pragma once
// Steps of characters from tile to tile, the view following the player, the walkability
// test of the player's next step and footstep sounds.
#include <cstdint>

#include "engine/characters.h"

namespace kal {

struct HeadingDelta {
  int dx = 0;
  int dy = 0;
};
// 1 north, 2 east, 3 south, 4 west; anything else does not move.
HeadingDelta DeltaOfHeading(int heading);

void MoveCharacterByHeading(int index, int heading);
void MoveCharacterToPos(int index, int x, int y);
void ScrollView(int heading);
bool CanWalkTo(int x, int y);

// How a mount scales the player's steps and the view scroll that follows them: the
// mount's speed in tenths while mounted, 1 on foot. A speed of 0 counts as 10, since it
// would never end a step.
float MountStepFactor();

// One frame of a character's step animation, scaled by the frame ticks. Returns true
// while the character moved on either axis in this frame; a character that did not move
// stands (first frame, facing fixed) and stops walking.
bool AdvanceCharacterStep(Character& c, float frameTicks);

// The footstep surface class (1..5) of a ground bitmap number.
int FootstepSurface(int32_t fileNum);
void PlayFootstep(int index);

}  // namespace kal
