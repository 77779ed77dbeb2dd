/*
 * Tests the photo-report collector: near the player's position it finds characters whose overhead
 * text holds a report word and joins them into one report string, and only a non-empty report
 * starts the one-minute wait on the tick clock. The fixture clears characters, session and
 * dialogs, sets MinWalkX 9 and MinWalkY 7, places the player at 50,50 and re-initialises the
 * collector, while the fake clock starts at 500000.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture/photo_reports.h"
#include "core/session_state.h"
#include "core/text_encoding.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/tile_engine.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

class PhotoReports : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCharacters();
    ResetSessionState();
    OverheadDialogs().RemoveAllDialogs();
    Engine().MinWalkX = 9;
    Engine().MinWalkY = 7;
    Session().UserPosition = {50, 50};
    InitPhotoReports();
  }

  // A named character at (x, y) whose overhead text is `speech`.
  static void Speaker(int index, const std::string& name, int x, int y, const std::string& speech) {
    Character& c = CharacterAt(index);
    c.InUse = 1;
    c.TileX = x;
    c.TileY = y;
    c.DisplayName = name;
    if (index > HighestCharIndex()) HighestCharIndex() = static_cast<int16_t>(index);
    OverheadDialogs().CreateDialog(speech, index, 0xFFFFFF);
  }

  test::FakeClock clock_{500000};
};

TEST_F(PhotoReports, WordsAreUpperCaseAndNoneIsEmpty) {
  ASSERT_EQ(ReportWords().size(), 36u);
  EXPECT_EQ(ReportWords().front(), "PT");
  EXPECT_EQ(ReportWords().back(), "PENE");
  // An empty word would match every text.
  for (std::string_view word : ReportWords()) {
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(UpperCase(word), word);
  }
  EXPECT_EQ(LastReportTick(), 60001);
}

TEST_F(PhotoReports, CollectsInsultsOfCharactersInViewRange) {
  const struct {
    const char* what;
    int dx, dy;
    const char* speech;
    const char* expected;
  } cases[] = {
      {"5 tiles away", 5, 0, "sos un manco", ",Pedro : sos un manco"},
      {"10 columns away", 10, 0, "sos un manco", ""},
      {"7 rows away", 0, 7, "sos un manco", ""},
      {"a word inside another", 2, 2, "escabeche", ",Pedro : escabeche"},
      {"accented text upper-cased", -3, 1, "qu\xC3\xA9 asco", ",Pedro : qu\xC3\xA9 asco"},
      {"nothing offensive", 1, 0, "hola", ""},
  };
  for (const auto& c : cases) {
    ResetCharacters();
    InitPhotoReports();
    // Each case starts from fresh characters and collector state, so no earlier case's speaker is
    // still in view.
    Speaker(4, "Pedro", 50 + c.dx, 50 + c.dy, c.speech);
    EXPECT_EQ(CollectReport(), c.expected) << c.what;
  }
}

TEST_F(PhotoReports, SeveralSpeakersInSlotOrderAndOnlyWhileTheirTextIsShown) {
  Speaker(9, "Ana <Clan>", 52, 50, "pt");
  Speaker(3, "Luis", 48, 51, "TU MADRE");
  Speaker(5, "Juan", 49, 49, "buenas");
  // Entries come in slot order, 3 before 9, whatever order they were added in, each written as
  // ",name : text". Slot 5 is left out because its text holds no report word.
  EXPECT_EQ(CollectReport(), ",Luis : TU MADRE,Ana <Clan> : pt");
  OverheadDialogs().RemoveDialog(3);
  InitPhotoReports();
  EXPECT_EQ(CollectReport(), ",Ana <Clan> : pt");
  // The server clears every overhead text at once.
  OverheadDialogs().RemoveAllDialogs();
  EXPECT_EQ(CollectReport(), "");
}

TEST_F(PhotoReports, OnlyANonEmptyReportStartsTheMinute) {
  EXPECT_TRUE(CanSendReport());
  EXPECT_EQ(CollectReport(), "");  // nobody insulting
  EXPECT_TRUE(CanSendReport());

  Speaker(2, "Pedro", 51, 50, "manco");
  EXPECT_FALSE(CollectReport().empty());
  // A non-empty collection stores the current tick, here 500000, as the start of the minute.
  EXPECT_EQ(LastReportTick(), 500000);
  clock_.Advance(30000);
  EXPECT_FALSE(CanSendReport());
  clock_.Advance(30000);
  EXPECT_FALSE(CanSendReport());  // exactly a minute is not more than a minute
  clock_.Advance(1);
  EXPECT_TRUE(CanSendReport());
}

TEST_F(PhotoReports, TheMinuteHoldsAcrossTheTickWrap) {
  clock_.Set(0xFFFFFFFFu - 1000);
  Speaker(2, "Pedro", 51, 50, "manco");
  ASSERT_FALSE(CollectReport().empty());
  clock_.Advance(30000);
  EXPECT_FALSE(CanSendReport());
  // The clock now reads less than the stored tick, yet the 61000 elapsed ticks must still count as
  // more than a minute.
  clock_.Advance(31000);
  EXPECT_TRUE(CanSendReport());
}

}  // namespace
}  // namespace kal
