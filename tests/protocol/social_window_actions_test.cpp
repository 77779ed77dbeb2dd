// The work of the party, quest, ranking and travel windows: what each button sends, and
// what it refuses before sending anything.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/outgoing_capture.h"
#include "protocol/party_window_actions.h"
#include "protocol/quest_window_actions.h"
#include "protocol/ranking_travel_actions.h"
#include "support/social_windows_test.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

// Every test writes the window state straight into SocialWindows() before pressing a button.
// Captured joins flushed and queued bytes, so an expected empty list means the button sent nothing
// at all.
class SocialWindowActions : public test::SocialWindowsTest {
 protected:
  // The share columns hold captions (text), not numbers: five rows of experience in lblExp and
  // five of gold in lblOro. AskPartyShare and SavePartyShares read these strings, so tests seed
  // them as the player would see them.
  static void SetShares(const std::array<std::string, 5>& experience, const std::array<std::string, 5>& gold) {
    SocialWindows().Party.lblExp = experience;
    SocialWindows().Party.lblOro = gold;
  }
};

// ShareCaption trims spaces (" 30 " gives "30") and keeps a minus sign ("-5"). Text that is not
// wholly a whole number becomes "0": "12abc", "7.5", empty input and a number as long as
// "99999999999" all do. "300" passes unchanged, so range checks are left to the save step.
TEST_F(SocialWindowActions, ATypedShareBecomesItsWholeNumberOrZero) {
  const std::pair<const char*, const char*> cases[] = {
      {"50", "50"}, {" 30 ", "30"}, {"0", "0"}, {"abc", "0"}, {"", "0"}, {"12abc", "0"}, {"7.5", "0"}, {"-5", "-5"},
      {"300", "300"}, {"99999999999", "0"},
  };
  for (const auto& [answer, caption] : cases) EXPECT_EQ(ShareCaption(answer), caption) << '"' << answer << '"';
}

// Row 2 is reset to "25" in both columns before each case, so the box's default text is that row's
// current caption. A typed answer is run through ShareCaption, so non-numeric text gives "0". A
// nullopt answer leaves "25" as it was.
TEST_F(SocialWindowActions, TheSharePromptsAskWithTheCaptionAndChangeItOnlyWhenAnswered) {
  struct Case {
    PartyShare share;
    const char* prompt;
    std::optional<std::string> answer;
    const char* caption;  // afterwards
  };
  const Case cases[] = {
      {PartyShare::Experience, "Elige el porcentaje de experiencia que deseas para este personaje", "40", "40"},
      {PartyShare::Gold, "Elige el porcentaje  de oro que deseas para este personaje", "no s\xC3\xA9", "0"},
      {PartyShare::Gold, "Elige el porcentaje  de oro que deseas para este personaje", std::nullopt, "25"},
  };
  for (const Case& c : cases) {
    // Reset inside the loop because the previous case's answer has already changed row 2.
    SetShares({"0", "0", "25", "0", "0"}, {"0", "0", "25", "0", "0"});
    AskPartyShare(c.share, 2);
    const InputBoxRequest* box = Dialogs().TopInput();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Grupos Kalvoria: Edici\xC3\xB3n de porcentaje");
    EXPECT_EQ(box->prompt, c.prompt);
    EXPECT_EQ(box->defaultText, "25");
    Dialogs().AnswerInput(c.answer);
    const PartyView& v = SocialWindows().Party;
    EXPECT_EQ(c.share == PartyShare::Experience ? v.lblExp[2] : v.lblOro[2], c.caption);
    // Only the asked column may change; the other keeps the seeded "25".
    EXPECT_EQ(c.share == PartyShare::Experience ? v.lblOro[2] : v.lblExp[2], "25") << "the other column untouched";
  }
}

// The wire form interleaves the rows: 117, then experience and gold for row 0, then row 1, and so
// on. So the first case sends 50,100 and 50,0, then zeros. Each column must sum to exactly 100.
// "110" with "-10" sums to 100 and is still refused. All-zero rows, which is what X leaves behind,
// sum to 0 and send nothing.
TEST_F(SocialWindowActions, SharesAreSavedOnlyWhenEachColumnMakesExactly100) {
  struct Case {
    const char* name;
    std::array<std::string, 5> experience, gold;
    Bytes sent;
  };
  const Case cases[] = {
      {"50/50 and 100", {"50", "50", "0", "0", "0"}, {"100", "0", "0", "0", "0"}, B{117, 50, 100, 50, 0, 0, 0, 0, 0, 0, 0}},
      {"spread", {"20", "20", "20", "20", "20"}, {"0", "0", "0", "1", "99"}, B{117, 20, 0, 20, 0, 20, 0, 20, 1, 20, 99}},
      {"experience makes 110", {"60", "50", "0", "0", "0"}, {"100", "0", "0", "0", "0"}, {}},
      {"gold makes 90", {"100", "0", "0", "0", "0"}, {"90", "0", "0", "0", "0"}, {}},
      {"a negative share", {"110", "-10", "0", "0", "0"}, {"100", "0", "0", "0", "0"}, {}},
      {"a share above a byte", {"300", "0", "0", "0", "0"}, {"100", "0", "0", "0", "0"}, {}},
      {"the empty rows of X", {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetShares(c.experience, c.gold);
    bool sent = false;
    // SavePartyShares' return value must agree with whether any bytes were produced.
    EXPECT_EQ(Captured([&] { sent = SavePartyShares(); }), c.sent);
    EXPECT_EQ(sent, !c.sent.empty());
  }
}

// Every case starts on the Requests face with "Ana" and "Bruno" listed and nothing selected. The
// face buttons send 115 with 2, 3 or 4; "back" only switches the face. Answering with no selection
// does nothing. Otherwise it sends 116, the answer code (1 accept, 2 reject) and the name at the
// selected index of lstRequest, then closes the window on the Members face.
TEST_F(SocialWindowActions, PartyButtonsSendTheirActionAndSwitchOrCloseTheWindow) {
  struct Case {
    const char* name;
    std::function<void()> press;
    Bytes sent;
    bool open;  // afterwards
    PartyFace face;
  };
  const Case cases[] = {
      {"requests", ShowPartyRequests, B{115, 2}, true, PartyFace::Requests},
      {"reward", ShowPartyTotals, B{115, 3}, true, PartyFace::Totals},
      {"back", ShowPartyMembers, B{}, true, PartyFace::Members},
      {"leave", LeaveParty, B{115, 4}, false, PartyFace::Members},
      {"accept, nothing selected", [] { AnswerPartyRequest(1); }, B{}, true, PartyFace::Requests},
      {"accept Bruno", [] { SocialWindows().Party.SelectedRequest = 1; AnswerPartyRequest(1); },
       B{116, 1}.S("Bruno"), false, PartyFace::Members},
      {"reject Ana", [] { SocialWindows().Party.SelectedRequest = 0; AnswerPartyRequest(2); },
       B{116, 2}.S("Ana"), false, PartyFace::Members},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Show again each time, because leave and answers hide the window and change its face.
    Forms().Show(FormId::frmParty);
    SocialWindows().Party.Face = PartyFace::Requests;
    SocialWindows().Party.SelectedRequest = -1;
    SocialWindows().Party.lstRequest = {"Ana", "Bruno"};
    EXPECT_EQ(Captured(c.press), c.sent);
    EXPECT_EQ(Forms().IsVisible(FormId::frmParty), c.open);
    EXPECT_EQ(SocialWindows().Party.Face, c.face);
  }
}

// X resets all five rows to "<Vacio>" with "0" shares. It unloads the form rather than only hiding
// it, and sends nothing.
TEST_F(SocialWindowActions, XEmptiesTheRowsAndClosesWithoutSending) {
  Forms().Show(FormId::frmParty);
  SocialWindows().Party.lblUser = {"Ana", "Bruno", "", "", ""};
  SetShares({"50", "50", "0", "0", "0"}, {"100", "0", "0", "0", "0"});
  EXPECT_EQ(Captured(ClosePartyWindow), Bytes{});
  const PartyView& v = SocialWindows().Party;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(v.lblUser[i], "<Vacio>");
    EXPECT_EQ(v.lblExp[i], "0");
    EXPECT_EQ(v.lblOro[i], "0");
  }
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmParty));
}

// AbandonSelectedQuest only opens an exclamation box; any bytes come from answering it. An empty
// list or no selection gives an OK box and never sends. A Yes on selected index 1 sends 170 with
// 2, so the quest number is the index plus one. The dialog stack must be empty afterwards.
TEST_F(SocialWindowActions, AbandoningAQuestRefusesOrAsksFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> quests;
    int selected;
    const char* text;
    MsgBoxButtons buttons;
    MsgBoxResult answer;
    Bytes sent;
  };
  const Case cases[] = {
      {"empty list", {}, -1, "\xC2\xA1No tienes ninguna misi\xC3\xB3n!", MsgBoxButtons::OK, MsgBoxResult::OK, {}},
      {"nothing selected", {"Lobos"}, -1, "\xC2\xA1Primero debes seleccionar una misi\xC3\xB3n!", MsgBoxButtons::OK,
       MsgBoxResult::OK, {}},
      {"second quest, yes", {"Lobos", "Setas"}, 1,
       "\xC2\xBF" "Est\xC3\xA1s seguro que deseas abandonar la misi\xC3\xB3n?", MsgBoxButtons::YesNo, MsgBoxResult::Yes,
       B{170, 2}},
      {"first quest, no", {"Lobos", "Setas"}, 0,
       "\xC2\xBF" "Est\xC3\xA1s seguro que deseas abandonar la misi\xC3\xB3n?", MsgBoxButtons::YesNo, MsgBoxResult::No, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SocialWindows().Quests.lstQuests = c.quests;
    SocialWindows().Quests.Selected = c.selected;
    EXPECT_EQ(Captured(AbandonSelectedQuest), Bytes{}) << "nothing before the answer";
    const MessageBoxRequest* box = Dialogs().TopMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, c.text);
    EXPECT_EQ(box->buttons, c.buttons);
    EXPECT_EQ(box->icon, MsgBoxIcon::Exclamation);
    EXPECT_EQ(Captured([&] { Dialogs().Answer(c.answer); }), c.sent);
    EXPECT_TRUE(Dialogs().Empty());
  }
}

// SelectQuest takes a zero-based index and sends 169 with the index plus one (index 2 sends 3).
// Index 3 on a three-entry list sends nothing and keeps the previous selection. Accepting an offer
// sends 167 and unloads the info form; rejecting unloads it silently.
TEST_F(SocialWindowActions, QuestListAndOfferButtons) {
  SocialWindows().Quests.lstQuests = {"Lobos", "Setas", "Carta"};
  EXPECT_EQ(Captured([] { SelectQuest(2); }), Bytes(B{169, 3}));
  EXPECT_EQ(SocialWindows().Quests.Selected, 2);
  EXPECT_EQ(Captured([] { SelectQuest(3); }), Bytes{}) << "past the list";
  EXPECT_EQ(SocialWindows().Quests.Selected, 2);

  Forms().Show(FormId::frmQuestInfo);
  EXPECT_EQ(Captured(AcceptQuestOffer), Bytes(B{167}));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmQuestInfo));
  Forms().Show(FormId::frmQuestInfo);
  EXPECT_EQ(Captured(RejectQuestOffer), Bytes{});
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmQuestInfo));
}

// The kind codes do not follow the button order: buttons 0..5 ask for kinds 1, 6, 4, 5, 2 and 3.
// The size assertion keeps this table aligned with RankingButtons(). ChooseRanking(i) sends 158
// with its code and sets the matching background path.
TEST_F(SocialWindowActions, EachRankingButtonSetsTheResultBackgroundAndAsksForItsKind) {
  const std::pair<const char*, uint8_t> expected[] = {
      {"\\Recursos\\RankingFrags.jpg", 1}, {"\\Recursos\\CriminalesMatados.jpg", 6}, {"\\Recursos\\RankingOro.jpg", 4},
      {"\\Recursos\\RankingRetos.jpg", 5}, {"\\Recursos\\RankingTorneos.jpg", 2}, {"\\Recursos\\CiudadanosMatados.jpg", 3},
  };
  ASSERT_EQ(RankingButtons().size(), std::size(expected));
  for (size_t i = 0; i < RankingButtons().size(); ++i) {
    SCOPED_TRACE(RankingButtons()[i].normal);
    EXPECT_EQ(Captured([i] { ChooseRanking(i); }), Bytes(B{158, expected[i].second}));
    EXPECT_EQ(SocialWindows().Ranking.Background, expected[i].first);
  }
}

// Positions 0..4 are the five destinations. Selecting one shows its price with dot thousands
// separators, and travelling sends 149 with the zero-based position, then closes the window.
// Position -1 or 5 leaves the price empty, sends nothing and keeps the window open. The name
// checks pin which destination sits at positions 2 and 4.
TEST_F(SocialWindowActions, ATravelDestinationShowsItsPriceAndIsAskedForByPosition) {
  struct Case {
    int position;
    const char* price;  // shown afterwards
    Bytes sent;
    bool open;
  };
  const Case cases[] = {
      {-1, "", {}, true},  // nothing selected: nothing sent, the window stays
      {0, "10.000", B{149, 0}, false},
      {1, "7.000", B{149, 1}, false},
      {2, "15.000", B{149, 2}, false},
      {3, "15.000", B{149, 3}, false},  // Banderbill costs as much as Arghâl
      {4, "350.000", B{149, 4}, false},
      {5, "", {}, true},
  };
  EXPECT_EQ(TravelDestinations()[2].name, std::string("Muelle de Argh\xC3\xA2l"));
  EXPECT_EQ(TravelDestinations()[4].name, std::string("Fortaleza del Rey Pretoriano"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Forms().Show(FormId::FrmViajes);
    // A fresh TravelView keeps the previous case's price and selection from carrying over.
    SocialWindows().Viajes = TravelView{};
    SelectTravelDestination(c.position);
    EXPECT_EQ(SocialWindows().Viajes.LblPrecio, c.price);
    EXPECT_EQ(Captured(TravelToSelected), c.sent);
    EXPECT_EQ(Forms().IsVisible(FormId::FrmViajes), c.open);
  }
  Forms().Show(FormId::FrmViajes);
  // Closing the travel window unloads it without sending.
  EXPECT_EQ(Captured(CloseTravelWindow), Bytes{});
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmViajes));
}

}  // namespace
}  // namespace kal
