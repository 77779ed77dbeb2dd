// Every window a server message opens, drawn with every field of the message at its
// extreme, in game against a scripted peer: the client draws on and plays on. (The
// connection faults themselves are tested headless, in net_faults, where the sanitizer
// build runs them.)
#include <set>
#include <string>

#include "net/messages/server_catalogue.h"
#include "support/extreme_fill.h"
#include "support/peer_session_test.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

using ExtremeWindowsTest = PeerSessionTest<GameE2eTest>;

TEST_F(ExtremeWindowsTest, EveryWindowDrawsMessagesWithEveryFieldAtItsExtreme) {
  EnterGame();
  std::set<std::string> ended;
  ForEachMessage(ServerMessagesWithFields{}, [&]<class M>() {
    for (Extreme extreme : {Extreme::Highest, Extreme::Lowest}) {
      const std::string name = std::to_string(M::kId) + (extreme == Extreme::Highest ? " highest" : " lowest");
      SCOPED_TRACE(name);
      Bytes bytes = ExtremeMessage<M>(extreme);
      const Bytes probe = Probe();
      bytes.insert(bytes.end(), probe.begin(), probe.end());
      SendWhilePassing(bytes);
      EXPECT_TRUE(PassUntil([&] { return ProbeArrived() || GameSocket()->IsClosed(); }));
      Frames(2);  // whatever the message opened, drawn with its values
      while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
      while (Dialogs().TopInput()) Dialogs().AnswerInput("");
      if (!Playing()) {
        ended.insert(name);
        EnterGame();
      }
      ExpectStillPlaying();
      Forms().UnloadAllExcept({FormId::frmMain});
      Frames(1);
    }
  });
  // The three crafting lists: a negative count leaves the message's end unknown.
  EXPECT_EQ(ended, (std::set<std::string>{"62 lowest", "63 lowest", "64 lowest"}));
}

}  // namespace
}  // namespace kal::test
