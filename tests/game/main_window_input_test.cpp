// Walking and the talk-box filter, checked as the bytes they queue.
#include <gtest/gtest.h>

#include "core/action_timer.h"
#include "core/custom_keys.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "engine/characters.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/game_window_actions.h"
#include "support/fake_clock.h"
#include "game/main_window_input.h"
#include "game/main_window_timers.h"

namespace kal {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes TakeQueued() {
  Bytes out;
  OutgoingQueue().ReadBlock(out, OutgoingQueue().Length());
  return out;
}

TEST(MainWindowInput, NoWalkWhileTalkingLetsBlankBoxesWalk) {
  test::FakeClock clock;
  const struct {
    const char* box;
    bool walks;
  } cases[] = {{"", true}, {" ", true}, {"  ", true}, {"   ", false}, {"a", false}};
  Settings().walkClick.NoWalkWhileTalking = true;
  for (const auto& c : cases) {
    TakeQueued();
    Session() = SessionState{};
    Session().UserPosition = {50, 50};
    MapTiles().Clear();
    ResetCharacters();
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    OwnCharIndex() = 1;
    Engine().ViewScrolling = false;
    MainInput() = MainWindowInput{};
    MainInput().OpenBox = TalkBox::Talk;
    MainInput().BoxText = c.box;
    WalkInDirection(1);
    EXPECT_EQ(TakeQueued(), c.walks ? EncodeMessage(ClientWalk{1}) : Bytes{}) << '"' << c.box << '"';
  }
  Settings().walkClick.NoWalkWhileTalking = false;
  MainInput() = MainWindowInput{};
}

TEST(MainWindowInput, TalkBoxFilter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ma\xC3\xB1" "ana", "ma\xC3\xB1" "ana"},             // 241 stays
      {"a\xC3\xBB" "b\xC3\xBF" "c", "abc"},                 // 251 and 255 go
      {"x\ty\x01z", "xyz"},                                 // controls go
      {"\xE2\x82\xAC" "5", "5"},                            // beyond 250
  };
  for (const auto& c : cases) EXPECT_EQ(FilterTalkText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

TEST(MainWindowTimers, WorkMacroAimsThenUsesAndStopsWithoutASelection) {
  test::FakeClock clock;
  TakeQueued();
  Session() = SessionState{};
  MainInput() = MainWindowInput{};
  MainEnvironment().AppActive = [] { return true; };
  InitActionTimers(ActionTimers());
  MainInventory().Initialize(kInventorySlots, {});
  MainInventory().MouseUp(PointerButton::Left, 40, 0, true);  // slot 2
  MainInput().TileX = 30;
  MainInput().TileY = 40;
  ActivarMacroTrabajo();
  RunMainWindowTimers();  // starts counting
  clock.Advance(500);
  RunMainWindowTimers();
  EXPECT_EQ(TakeQueued(), Bytes{});
  Session().PendingAction = 12;
  clock.Advance(400);
  RunMainWindowTimers();
  const Bytes queued = TakeQueued();
  const Bytes target = EncodeMessage(ClientTargetClick{30, 40, 12});
  ASSERT_GE(queued.size(), target.size());
  EXPECT_EQ(Bytes(queued.begin(), queued.begin() + static_cast<long>(target.size())), target);
  EXPECT_EQ(queued[target.size()], ClientUseItem::kId);
  EXPECT_EQ(Session().PendingAction, 0);

  MainInventory().MouseUp(PointerButton::Left, 5, 32 * 40, true);  // nothing selected
  clock.Advance(900);
  RunMainWindowTimers();
  EXPECT_FALSE(Engine().WorkMacroRunning);
  EXPECT_EQ(TakeQueued(), Bytes{});
}

TEST(MainWindowTimers, PingTimerFreesAnUnansweredPing) {
  test::FakeClock clock;
  MainTimers() = MainWindowTimers{};
  Session().PingSentAt = 1234;
  RunMainWindowTimers();
  for (int i = 0; i < 2; ++i) {
    clock.Advance(1010);
    RunMainWindowTimers();
  }
  EXPECT_EQ(Session().PingSentAt, 1234u);
  clock.Advance(1010);
  RunMainWindowTimers();
  EXPECT_EQ(Session().PingSentAt, 0u);
}

}  // namespace
}  // namespace kal
