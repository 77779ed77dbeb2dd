/*
 * Sends the summon and stop-follow requests of two staff windows.
 */
#include "staff/spawn_and_follow.h"

#include <cstdint>

#include "core/views/staff_windows.h"
#include "protocol/staff_writers.h"

namespace kal {

void SummonSelectedCreature() {
  const SpawnListView& v = StaffWindows().SpawnList;
  if (v.Selected < 0 || static_cast<size_t>(v.Selected) >= v.lstCriaturas.size() || v.Selected >= INT16_MAX) return;
  // The first entry, Selected 0, is sent as 1; the INT16_MAX check keeps the +1 inside int16.
  WriteSummonPick(static_cast<int16_t>(v.Selected + 1));
}

void StopFollowing() { WriteSeguimiento("1"); }

}  // namespace kal
