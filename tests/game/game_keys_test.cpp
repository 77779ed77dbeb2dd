// The game's key state: what the game sees of a held key and which events reach its
// listener while a text box has the keyboard.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/game_keys.h"

namespace kal {
namespace {

// The key table and the listener are process-wide, so each test starts and ends with every key
// released, text input off, no preview predicate and no listener.
class GameKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    GameKeys().ReleaseAll();
    GameKeys().SetTextInputActive(false);
    GameKeys().SetTextInputPreviewed(nullptr);
    SetGameKeyListener(nullptr);
  }
};

TEST_F(GameKeysTest, AHeldKeyReachesTheGameUnlessATextBoxKeepsIt) {
  const struct {
    const char* what;
    bool textInput;
    bool previewed;
    bool seen;
  } cases[] = {
      {"no text box", false, false, true},
      {"a text box has the keyboard", true, false, false},
      {"a text box that lets its window see keys first", true, true, true},
  };
  // Each case starts from a reset state and installs its own listener, which records each
  // dispatched key and its direction.
  for (const auto& c : cases) {
    Reset();
    std::vector<std::pair<int, bool>> heard;
    SetGameKeyListener([&](int vk, bool down) { heard.emplace_back(vk, down); });
    const bool previewed = c.previewed;
    // The preview flag is captured by value, so the predicate answers for this case only.
    GameKeys().SetTextInputPreviewed([previewed] { return previewed; });
    GameKeys().SetTextInputActive(c.textInput);
    // The key is recorded as held in every case; only what IsKeyDown reports and what the listener
    // hears depend on the text box.
    GameKeys().SetKeyDown('W', true);
    DispatchGameKey('W', true);
    EXPECT_EQ(GameKeys().IsKeyDown('W'), c.seen) << c.what;
    EXPECT_EQ(heard.size(), c.seen ? 1u : 0u) << c.what;
    GameKeys().SetTextInputActive(false);
    // Turning text input off shows the key again, so the earlier SetKeyDown kept it even while it
    // was hidden.
    EXPECT_TRUE(GameKeys().IsKeyDown('W')) << c.what << ": still held once the box lets go";
  }
}

// 0, -1, 256 and 1000 are neither stored nor dispatched, while 255 is stored and ReleaseAll clears
// it.
TEST_F(GameKeysTest, CodesOutsideTheTableAreNeitherHeldNorHeard) {
  int heard = 0;
  SetGameKeyListener([&](int, bool) { ++heard; });
  for (int vk : {0, -1, 256, 1000}) {
    GameKeys().SetKeyDown(vk, true);
    EXPECT_FALSE(GameKeys().IsKeyDown(vk)) << vk;
    DispatchGameKey(vk, true);
  }
  EXPECT_EQ(heard, 0);
  GameKeys().SetKeyDown(255, true);
  EXPECT_TRUE(GameKeys().IsKeyDown(255));
  GameKeys().ReleaseAll();
  EXPECT_FALSE(GameKeys().IsKeyDown(255));
}

}  // namespace
}  // namespace kal
