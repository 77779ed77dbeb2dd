// What a bot holds as acknowledged is what the server has: a step counts once the ping
// behind it is answered, a refused step is undone by the position sync, and the state
// line a load run compares with the database says both.
#include "tools/bots/bot_character.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kal::bots {
namespace {

const std::string kEmptySlots = [] {
  std::string s = "0:0";
  for (int i = 1; i < kBotInventorySlots; ++i) s += " 0:0";
  return s;
}();

TEST(BotCharacter, StateLineHoldsTheAcknowledgedTileAndTheStepUnderWay) {
  struct Case {
    const char* name;
    std::function<void(BotCharacter&)> play;  // after entering map 1 at 50 53
    std::string line;
  };
  const Case cases[] = {
      {"just entered", [](BotCharacter&) {}, "bot a\t1 50 53\t-\t0\t" + kEmptySlots},
      {"a step sent, not yet answered", [](BotCharacter& c) { c.StepSent(2); },
       "bot a\t1 50 53\t51,53\t0\t" + kEmptySlots},
      {"a step answered", [](BotCharacter& c) { c.StepSent(1); c.StepAcknowledged(); },
       "bot a\t1 50 52\t-\t0\t" + kEmptySlots},
      {"a step refused: the sync puts it back", [](BotCharacter& c) { c.StepSent(4); c.Placed({50, 53}); c.StepAcknowledged(); },
       "bot a\t1 50 53\t-\t0\t" + kEmptySlots},
      {"the server places it elsewhere", [](BotCharacter& c) { c.StepSent(3); c.Placed({60, 61}); },
       "bot a\t1 60 61\t-\t0\t" + kEmptySlots},
      {"gold and goods as last sent", [](BotCharacter& c) {
         c.GoldIs(100);
         c.SlotIs(1, 5, 3, false);
         c.SlotIs(2, 8, 1, true);
         c.SlotIs(2, 0, 0, false);  // emptied
         c.GoldIs(97);
       },
       "bot a\t1 50 53\t-\t97\t5:3 " + kEmptySlots.substr(4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotCharacter character;
    character.Entered(1, {50, 53});
    c.play(character);
    EXPECT_EQ(character.StateLine("bot a"), c.line);
  }
}

TEST(BotCharacter, SpareSlotSkipsEquippedAndEmptySlots) {
  BotCharacter c;
  EXPECT_EQ(c.SpareSlot(), 0);
  c.SlotIs(1, 8, 1, true);
  EXPECT_EQ(c.SpareSlot(), 0);
  c.SlotIs(3, 1, 5, false);
  EXPECT_EQ(c.SpareSlot(), 3);
}

TEST(BotCharacter, GoodsAddUpOverCharacters) {
  BotCharacter a, b;
  a.GoldIs(100);
  a.SlotIs(1, 1, 5, false);
  a.SlotIs(2, 1, 2, false);
  b.GoldIs(7);
  b.SlotIs(4, 1, 1, false);
  b.SlotIs(5, 8, 1, true);
  GoodsTotals totals;
  totals.Add(a);
  totals.Add(b);
  EXPECT_EQ(totals.gold, 107);
  EXPECT_EQ(totals.items, (std::map<int16_t, int64_t>{{1, 8}, {8, 1}}));
  EXPECT_EQ(FormatGoods(totals), "107 de oro, 8 × objeto 1, 1 × objeto 8");
}

}  // namespace
}  // namespace kal::bots
