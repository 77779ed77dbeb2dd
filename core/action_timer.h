#pragma once
// The action-interval timers: eight slots that an action must pass before it is sent to
// the server. Ticks are compared by differences, so they survive the 2^32 wrap-around.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kal {

// Slot numbers and their start-up intervals in milliseconds.
enum ActionSlot : int {
  kSlotMelee = 1,         // 1250
  kSlotAimedWork = 2,     // 750: aimed work skills and the cast button
  kSlotUseKey = 3,        // 435
  kSlotUseClick = 4,      // 100: double click or item menu
  kSlotPositionRefresh = 5,  // 2000
  kSlotSpell = 6,         // 1000
  kSlotRanged = 7,        // 1000: also required before item use and melee
  kSlotAttackSwitch = 8,  // 800: between melee and spell casting
};

class clsTimer {
 public:
  static constexpr int kSlots = 8;

  // Indexes outside 1..8 are ignored (GetInterval gives 0).
  void SetInterval(int timerIndex, uint32_t interval);
  uint32_t GetInterval(int timerIndex) const;
  // Running again without touching StartTick: a slot never restarted passes at once.
  void Start(int timerIndex);
  // Running again with the time paused taken out: StartTick := now - Elapsed.
  void Continue(int timerIndex);
  void Pause(int timerIndex);
  // True when the slot runs and Interval ms have passed since StartTick; with `restart`
  // a success also restarts the slot (and its coupled slots).
  bool Check(int timerIndex, bool restart);
  // StartTick := now for this slot alone.
  void Restart(int timerIndex);

 private:
  struct Slot {
    uint32_t interval = 0;
    uint32_t elapsed = 0;
    uint32_t startTick = 0;
    bool running = false;
  };
  static bool Valid(int timerIndex) { return timerIndex >= 1 && timerIndex <= kSlots; }
  Slot& At(int timerIndex) { return slots_[static_cast<size_t>(timerIndex - 1)]; }
  void RestartCoupled(int timerIndex, uint32_t now);

  std::array<Slot, kSlots> slots_{};
};

// The one instance, created on first use.
clsTimer& ActionTimers();
// Forgets every slot, as releasing the instance at shutdown does.
void ReleaseActionTimers();
// The start-up setting: the eight intervals, then every slot started.
void InitActionTimers(clsTimer& timers);

}  // namespace kal
