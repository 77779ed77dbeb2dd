// frmSkills3: the opening waits for the server's replies without looping (and not for ever),
// free points go on and come off skills within the window's rules, and accept sends what
// this window added.
#include "core/views/misc_views.h"
#include "dialogs/dialogs_fixture.h"
#include "game/main_window_input.h"
#include "protocol/messages/client_status.h"
#include "net/wire.h"

namespace kal::test {
namespace {

class SkillsWindowTest : public DialogsTest {
 protected:
  // Skill i starts at i, so each slot is recognisable. Skill 4 at 100 tests the cap, and the level
  // and experience values make up Datos, "Nivel: 7 Experiencia: 120/400".
  void SetUp() override {
    DialogsTest::SetUp();
    SessionState& s = Session();
    for (int i = 1; i <= kSkillSlots; ++i) s.CharSkills[i] = static_cast<uint8_t>(i);
    s.CharSkills[4] = 100;
    s.UnassignedSkillPoints = 3;
    s.CharLevel = 7;
    s.ExpNow = 120;
    s.ExpToNextLevel = 400;
  }
  // The three replies, as their handlers report them.
  static void AllRepliesArrive() {
    // All three flags are set before the report; the window needs all of them.
    Session().SkillsReceived = Session().AttributesReceived = Session().FameReceived = true;
    StatisticsReplyArrived();
  }
  static void SkillsReplyArrives() {
    Session().SkillsReceived = true;
    StatisticsReplyArrived();
  }
  // Runs the exchange of the first test: the opening sends a request, the skills reply sends a
  // second one, and all three replies show the window.
  static void OpenWithReplies() {
    OpenSkillsWindow();
    SkillsReplyArrives();
    AllRepliesArrive();
  }
  // Element 0 of `added` is skill 1; the message carries one count per skill for 22 skills.
  static Bytes Assigned(std::array<uint8_t, 22> added) { return EncodeMessage(ClientSkillPointsAssign{added}); }
};

TEST_F(SkillsWindowTest, OpeningAsksTwiceAndShowsTheWindowWhenTheRepliesCame) {
  EXPECT_EQ(Captured(OpenSkillsWindow), Bytes{10});
  EXPECT_FALSE(Forms().IsVisible(FormId::frmSkills3));
  // While the first request is pending, a second opening sends nothing.
  EXPECT_EQ(Captured(OpenSkillsWindow), Bytes{});  // a click while waiting is ignored
  // Changed before the reply, to show that the window takes the values present when the replies
  // complete, not those at the click.
  Session().CharSkills[2] = 50;                      // the reply's values
  EXPECT_EQ(Captured(SkillsReplyArrives), (Bytes{25, 10, 6, 5}));
  EXPECT_FALSE(Forms().IsVisible(FormId::frmSkills3));
  AllRepliesArrive();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmSkills3));
  // The main input flag follows the window: it is set when the window shows and cleared by Unload.
  EXPECT_TRUE(MainInput().SkillsWindowOpen);
  EXPECT_EQ(SkillsWindow().Skill[2], 50);
  EXPECT_EQ(SkillsWindow().PointsLeft, 3);
  EXPECT_EQ(SkillsWindow().Datos, "Nivel: 7 Experiencia: 120/400");
  Forms().Unload(FormId::frmSkills3);
  EXPECT_FALSE(MainInput().SkillsWindowOpen);
}

TEST_F(SkillsWindowTest, ASilentServerStillGetsTheWindowOpenAfterTheWaits) {
  OpenSkillsWindow();
  // The first full wait brings no window; the second opens it with the values the session already
  // held (skill 3 is still 3).
  clock_.Advance(kStatisticsWaitMs);
  CheckStatisticsTimeout();
  EXPECT_FALSE(Forms().IsVisible(FormId::frmSkills3));
  clock_.Advance(kStatisticsWaitMs);
  CheckStatisticsTimeout();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmSkills3));
  EXPECT_EQ(SkillsWindow().Skill[3], 3);  // the values held
}

TEST_F(SkillsWindowTest, PlusAndMinusFollowTheRules) {
  struct Case {
    const char* what;
    int16_t points;
    // Clicks are read two characters at a time. For example, "+b+b-b" with 3 points takes skill 2
    // from 2 to 4 and back to 3, leaving 2 points. In "+c+c+c" with 2 points the third plus is
    // refused at 5.
    const char* clicks;  // '+' or '-' then a skill letter a..v (a = 1)
    int skill;
    int expectedSkill;
    int16_t expectedLeft;
  } cases[] = {
      {"no free points: plus does nothing", 0, "+b", 2, 2, 0},
      {"a skill at 100 does not go up", 3, "+d", 4, 100, 3},
      {"minus never goes below the opening value", 3, "-b", 2, 2, 3},
      {"plus, plus, minus", 3, "+b+b-b", 2, 3, 2},
      {"points run out", 2, "+c+c+c", 3, 5, 0},
      {"minus on another skill gives nothing back", 3, "+b-c", 3, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Unloaded so that each case opens a fresh window with its own free points.
    Forms().UnloadAll();
    Session().UnassignedSkillPoints = c.points;
    OpenWithReplies();
    for (const char* p = c.clicks; *p; p += 2) {
      const int skill = p[1] - 'a' + 1;
      if (*p == '+') SkillPlus(skill);
      else SkillMinus(skill);
    }
    EXPECT_EQ(SkillsWindow().Skill[c.skill], c.expectedSkill);
    EXPECT_EQ(SkillsWindow().PointsLeft, c.expectedLeft);
  }
}

TEST_F(SkillsWindowTest, ClassLocks) {
  struct Case {
    uint8_t charClass;
    std::vector<int> locked;
  } cases[] = {
      {3, {1, 5}}, {5, {1, 5}}, {9, {1, 5}}, {10, {1, 5}}, {11, {1, 5, 11}}, {1, {11, 18}}, {7, {11, 18}},
      {2, {}},     {12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.charClass));
    for (int skill = 1; skill <= kSkillSlots; ++skill)
      EXPECT_EQ(SkillLockedForClass(c.charClass, skill),
                std::find(c.locked.begin(), c.locked.end(), skill) != c.locked.end())
          << skill;
  }
  // Class 3 has skill 1 locked, so the plus changes neither the skill nor the 3 free points.
  Session().CharClass = 3;  // a warrior cannot put points on magic
  OpenWithReplies();
  SkillPlus(1);
  EXPECT_EQ(SkillsWindow().Skill[1], 1);
  EXPECT_EQ(SkillsWindow().PointsLeft, 3);
}

TEST_F(SkillsWindowTest, AcceptSendsThePointsThisWindowAdded) {
  OpenWithReplies();
  // Accept with nothing spent still sends the message, 22 zeros, and closes the window.
  EXPECT_EQ(Captured(SkillsAccept), Assigned({}));  // nothing spent: 22 zeros
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmSkills3));

  OpenWithReplies();
  SkillPlus(2);
  SkillPlus(2);
  SkillPlus(6);
  // A reply that arrives while the window is open changes the stored skill under it.
  Session().CharSkills[2] = 40;
  std::array<uint8_t, 22> added{};
  added[1] = 2;
  added[5] = 1;
  EXPECT_EQ(Captured(SkillsAccept), Assigned(added));
  EXPECT_EQ(Session().UnassignedSkillPoints, 0);
  EXPECT_EQ(Session().CharSkills[2], 42);
  EXPECT_EQ(Session().CharSkills[6], 7);
}

TEST_F(SkillsWindowTest, ClosingWithoutAcceptForgetsTheSpentPoints) {
  OpenWithReplies();
  SkillPlus(2);
  // Closing without accept sends nothing and leaves the free points and skill 2 as they were.
  EXPECT_EQ(Captured([] { Forms().Unload(FormId::frmSkills3); }), Bytes{});
  EXPECT_EQ(Session().UnassignedSkillPoints, 3);
  EXPECT_EQ(Session().CharSkills[2], 2);
}

TEST_F(SkillsWindowTest, StatusLine) {
  EXPECT_STREQ(SkillsStatusLine(-1).text, "Status: CRIMINAL");
  // Each colour is written as three byte parts, the lowest byte first and each next one multiplied
  // by 256 and 65536.
  EXPECT_EQ(SkillsStatusLine(-1).color, 255u + 256u * 128 + 65536u * 128);
  EXPECT_STREQ(SkillsStatusLine(0).text, "Status: Ciudadano");
  EXPECT_EQ(SkillsStatusLine(0).color, 256u * 192 + 65536u * 192);
}

}  // namespace
}  // namespace kal::test
