// Every window a server message opens, drawn with every field of the message at its
// extreme, in game against a scripted peer: the client draws on and plays on. (The
// connection faults themselves are tested headless, in net_faults, where the sanitizer
// build runs them.)
#include <set>
#include <string>

#include "support/peer_session_test.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

using ExtremeWindowsTest = PeerSessionTest<GameE2eTest>;

TEST_F(ExtremeWindowsTest, EveryWindowDrawsMessagesWithEveryFieldAtItsExtreme) {
  EnterGame();
  // Whatever a message opened is drawn with its values, then the game window alone.
  const std::set<std::string> ended = PlayEveryMessageAtItsExtremes([] { Frames(2); });
  // The three crafting lists: a negative count leaves the message's end unknown.
  EXPECT_EQ(ended, (std::set<std::string>{"62 lowest", "63 lowest", "64 lowest"}));
}

}  // namespace
}  // namespace kal::test
