/*
 * Runs the game window's five timers against the tick count once per main-loop pass, and each
 * timer's WindowTimer::Due decides from the shared MainTimers state whether its interval has
 * elapsed. The work macro and Second timers take their enabled flag from engine and connection
 * state on every pass, so they stop as soon as those flags clear. RestartMainWindowTimers clears
 * each timer's started flag so that every count begins afresh.
 */
#include "game/main_window_timers.h"

#include "core/clock.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"
#include "net/connection_state.h"
#include "protocol/movement_writers.h"
#include "protocol/game_window_actions.h"
#include "protocol/statistics_request.h"
#include "game/main_window_input.h"

namespace kal {

// The first check after enabling only records the time. For example, a 900 ms timer first checked
// at 1000 is due first at 1900. Both values are uint32_t, so now - last stays correct when the
// tick count wraps past zero.
bool WindowTimer::Due(uint32_t now) {
  if (!enabled) {
    started = false;
    return false;
  }
  if (!started) {
    started = true;
    last = now;
    return false;
  }
  if (now - last < interval) return false;
  last = now;
  return true;
}

MainWindowTimers& MainTimers() {
  static MainWindowTimers timers;
  return timers;
}

void WorkMacroTick() {
  const MainWindowEnvironment& env = MainEnvironment();
  // A missing AppActive callback counts as active, so only an empty item selection or a reported
  // inactive window stops the macro.
  if (MainInventory().SelectedItem() == 0 || (env.AppActive && !env.AppActive())) {
    DesactivarMacroTrabajo();
    return;
  }
  SessionState& s = Session();
  const uint8_t p = s.PendingAction;
  // A pending target action among these values is sent as a click on the current tile and then
  // cleared. Value 15 is sent only while frmHerrero is hidden.
  if (p == 12 || p == 9 || p == 13 || p == 88 || (p == 15 && !Forms().IsVisible(FormId::frmHerrero))) {
    WriteTargetClick(static_cast<uint8_t>(MainInput().TileX), static_cast<uint8_t>(MainInput().TileY), p);
    s.PendingAction = 0;
  }
  if (!Forms().IsVisible(FormId::frmCarp)) UseSelectedItem(0);
}

void RunMainWindowTimers() {
  MainWindowTimers& t = MainTimers();
  const uint32_t now = GetTickCount();
  // The work macro's switch is the engine's, so that the end of a game stops it too.
  t.macrotrabajo.enabled = Engine().WorkMacroRunning;
  if (t.macrotrabajo.Due(now)) WorkMacroTick();
  t.TimerF8.Due(now);  // the anti-macro key counters it clears are not kept by this client
  t.tSec.Due(now);
  t.Second.enabled = Connection().SecondTimerEnabled;
  if (t.Second.Due(now)) GuildDialogs().PassTimer();
  if (t.TimerPing.Due(now)) {
    ++t.PingTicks;
    // A sent ping is given up once more than two ping ticks have been counted, and the tick count
    // then starts again.
    if (Session().PingSentAt != 0 && t.PingTicks > 2) {
      Session().PingSentAt = 0;
      t.PingTicks = 0;
    }
  }
  CheckStatisticsTimeout();  // the character sheet's opening never waits for ever
}

void RestartMainWindowTimers() {
  MainWindowTimers& t = MainTimers();
  for (WindowTimer* timer : {&t.macrotrabajo, &t.TimerF8, &t.tSec, &t.Second, &t.TimerPing}) timer->started = false;
  t.PingTicks = 0;
}

}  // namespace kal
