/*
 * Implements the clsTimer slots on the shared tick count and keeps the process-wide instance.
 * InitActionTimers gives each slot its interval and starts it. Callers then gate each action with
 * Check, and a successful Check with restart also resets the slots coupled to that one. Pause and
 * Continue carry the elapsed time across a pause through the slot's elapsed field.
 */
#include "core/action_timer.h"

#include "core/clock.h"

namespace kal {

void clsTimer::SetInterval(int timerIndex, uint32_t interval) {
  if (Valid(timerIndex)) At(timerIndex).interval = interval;
}

uint32_t clsTimer::GetInterval(int timerIndex) const {
  return Valid(timerIndex) ? slots_[static_cast<size_t>(timerIndex - 1)].interval : 0;
}

void clsTimer::Start(int timerIndex) {
  if (Valid(timerIndex)) At(timerIndex).running = true;
}

void clsTimer::Continue(int timerIndex) {
  if (!Valid(timerIndex)) return;
  Slot& slot = At(timerIndex);
  slot.running = true;
  // The elapsed time is carried over: paused after 300 ms and continued at tick 10000, the slot
  // gets startTick 9700, so the next Check already counts 300 ms.
  slot.startTick = GetTickCount() - slot.elapsed;
}

void clsTimer::Pause(int timerIndex) {
  if (!Valid(timerIndex)) return;
  Slot& slot = At(timerIndex);
  slot.running = false;
  slot.elapsed = GetTickCount() - slot.startTick;
}

bool clsTimer::Check(int timerIndex, bool restart) {
  if (!Valid(timerIndex)) return false;
  Slot& slot = At(timerIndex);
  // A paused slot, or one never started, fails every check however long it has waited.
  if (!slot.running) return false;
  const uint32_t now = GetTickCount();
  // Unsigned subtraction survives the wrap: startTick 0xFFFFFF00 and now 0x100 give an elapsed of
  // 512. E.g. with interval 750 and startTick 1000, a check at tick 1500 fails and one at tick
  // 2000 passes.
  slot.elapsed = now - slot.startTick;
  if (slot.elapsed < slot.interval) return false;
  // Without restart a success leaves startTick alone, so later checks keep passing until something
  // restarts the slot.
  if (restart) RestartCoupled(timerIndex, now);
  return true;
}

// Only a successful Check restarts the coupled slots; a plain Restart moves its own slot.
void clsTimer::Restart(int timerIndex) {
  if (Valid(timerIndex)) At(timerIndex).startTick = GetTickCount();
}

// Melee and spells share the switch slot: using one blocks the switch, and switching
// blocks both.
void clsTimer::RestartCoupled(int timerIndex, uint32_t now) {
  At(timerIndex).startTick = now;
  // A melee success at tick 5000 restarts slot 8, so its 800 ms interval then runs until tick
  // 5800.
  if (timerIndex == kSlotMelee || timerIndex == kSlotSpell) At(kSlotAttackSwitch).startTick = now;
  if (timerIndex == kSlotAttackSwitch) {
    At(kSlotMelee).startTick = now;
    At(kSlotSpell).startTick = now;
  }
}

namespace {
// Until InitActionTimers runs, every slot has interval 0 and is stopped, so Check returns false.
clsTimer g_actionTimers;
}  // namespace

clsTimer& ActionTimers() { return g_actionTimers; }

// Assigning a fresh clsTimer zeroes every interval and stops every slot, so the slots stay closed
// until InitActionTimers runs again.
void ReleaseActionTimers() { g_actionTimers = clsTimer{}; }

void InitActionTimers(clsTimer& timers) {
  // Entry i - 1 belongs to slot i, in the order of the ActionSlot enum.
  static constexpr uint32_t kIntervals[clsTimer::kSlots] = {1250, 750, 435, 100, 2000, 1000, 1000, 800};
  for (int i = 1; i <= clsTimer::kSlots; ++i) timers.SetInterval(i, kIntervals[i - 1]);
  for (int i = 1; i <= clsTimer::kSlots; ++i) timers.Start(i);
}

}  // namespace kal
