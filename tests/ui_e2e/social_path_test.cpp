// The party, quest, ranking, profile, travel and tip windows, headless, against the demo
// server and the demo world: a scripted second player joins the party and his kill shares
// its experience as the leader set; a quest is accepted, finished and leaves the list; the
// ranking opens; the boatman takes the player to the forest; and the tip window, unticked
// at the first login, stays hidden at the next. Each window's picture is kept as an
// artefact under the build folder.
#include <chrono>
#include <thread>

#include "core/console.h"
#include "core/views/misc_views.h"
#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "protocol/chat_writers.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "protocol/messages/client_status.h"
#include "protocol/movement_writers.h"
#include "protocol/party_duel_writers.h"
#include "protocol/status_writers.h"
#include "server/loopback_client.h"
#include "support/support_log.h"
#include "tools/data/demo_world_table.h"
#include "ui_e2e/game_e2e_fixture.h"
#include "ui_e2e/second_player.h"

namespace kal::test {
namespace {

constexpr const char* kAccount = "viajera";
// Ana stands by the fisherman on the town's pier with the fare to the forest; Bruno, the
// second player, next to her.
constexpr uint8_t kAnaX = 50, kAnaY = 77, kBrunoX = 47, kBrunoY = 77;

class SocialPathTest : public GameE2eTest {
 protected:
  void SetUp() override {
    GameE2eTest::SetUp();
    LoadableTipTable().Reset(1, 1);
    *LoadableTipTable().Find(1) = "Pulsa F7 para formar un grupo con tus amigos.";
  }

  // An account with one character where a past session left it.
  void StoreCharacter(const std::string& account, const std::string& name, uint8_t x, uint8_t y, int32_t gold) {
    server::CharacterRecord r = NewCharacter(name, x, y);
    r.Class = 2;
    r.Gold = gold;
    GameE2eTest::StoreCharacter(account, r);
  }

  static void EnterAsAna() { EnterTheWorld(kAccount, "Ana"); }
};

uint8_t HeadingTowards(int dx, int dy) {
  if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 2 : 4;
  return dy > 0 ? 3 : 1;
}

// Bruno walks towards the rat (it wanders, and comes to bite) and hits it from beside it
// until it dies; Ana's client keeps running meanwhile.
bool HuntTheRat(SecondPlayer& bruno) {
  int16_t rat = 0;
  int ratX = 20, ratY = 80, x = kBrunoX, y = kBrunoY;
  for (int round = 0; round < 800; ++round) {
    for (const auto& m : bruno.Client().Drain()) {
      if (auto c = As<MsgCharacterCreate>(m); c && c->Body == data::kBodyRat) {
        rat = c->CharIndex;
        ratX = c->X;
        ratY = c->Y;
      }
      if (auto s = As<MsgCharacterStep>(m); s && rat != 0 && s->CharIndex == rat) {
        ratX = s->X;
        ratY = s->Y;
      }
      if (auto e = As<MsgCharacterErase>(m); e && rat != 0 && e->CharIndex == rat) return true;
      if (auto p = As<MsgPositionSync>(m)) {
        x = p->X;
        y = p->Y;
      }
    }
    const int dx = ratX - x, dy = ratY - y;
    const uint8_t heading = HeadingTowards(dx, dy);
    if (std::abs(dx) + std::abs(dy) == 1) {
      bruno.Say(ClientTurn{.Heading = heading});
      bruno.Say(ClientAttack{});
    } else {
      bruno.Say(ClientWalk{.Heading = heading});
      x += heading == 2 ? 1 : heading == 4 ? -1 : 0;
      y += heading == 3 ? 1 : heading == 1 ? -1 : 0;
    }
    SocialPathTest::Pass();
  }
  return false;
}

TEST_F(SocialPathTest, PartyQuestRankingProfileTravelAndTips) {
  StoreCharacter(kAccount, "Ana", kAnaX, kAnaY, 9000);
  StoreCharacter("bruno", "Bruno", kBrunoX, kBrunoY, 0);
  Process().TipsEnabled = "1";
  Process().FirstLoginPending = true;

  // The first login of the run shows a tip; unticked and accepted, tips are off.
  EnterAsAna();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmtip));
  EXPECT_EQ(TipWindow().Text, "Pulsa F7 para formar un grupo con tus amigos.");
  EXPECT_TRUE(TipWindow().ShowNextTime);
  KeepPicture("social_frmtip", FormId::frmtip);
  ClickIn(FormId::frmtip, float(tip_layout::kShowNextTime.x + 8), float(tip_layout::kShowNextTime.y + 8));
  EXPECT_FALSE(TipWindow().ShowNextTime);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmtip));
  ExpectNothingLeftOverTheWorld("frmtip closed");
  EXPECT_EQ(Process().TipsEnabled, "0");
  EXPECT_EQ(MainInput().OpenBox, TalkBox::None) << "Enter was the tip window's";
  // The first click on the map after it is the map's.
  const ImVec2 ana = TileOnScreen(Session().UserPosition.X, Session().UserPosition.Y);
  Click(ana.x, ana.y);
  EXPECT_TRUE(PassUntil([] { return MainConsole().Text().find("Ves a Ana.") != std::string::npos; }));

  // A party: Ana founds it, Bruno asks, Ana accepts him from the requests view.
  SecondPlayer bruno(server_->Port());
  ASSERT_TRUE(bruno.Enter("bruno", "Bruno", kPassword));
  WritePartyAction(1);  // the party icon
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmParty); }));
  EXPECT_EQ(SocialWindows().Party.lblUser[0], "Ana");
  bruno.Say(ClientPartyAction{5});
  Frames(4);
  ClickOn(FormId::frmParty, party_layout::kRequests);
  ASSERT_TRUE(PassUntil([] { return SocialWindows().Party.lstRequest.size() == 1; }));
  EXPECT_EQ(SocialWindows().Party.Face, PartyFace::Requests);
  KeepPicture("social_frmParty_solicitudes", FormId::frmParty);
  ClickIn(FormId::frmParty, float(party_layout::kRequestList.x + 40), float(party_layout::kRequestList.y + 8));
  EXPECT_EQ(SocialWindows().Party.SelectedRequest, 0);
  ClickOn(FormId::frmParty, party_layout::kAccept);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmParty) && SocialWindows().Party.lblUser[1] == "Bruno"; }));
  EXPECT_EQ(SocialWindows().Party.Face, PartyFace::Members);

  // Shares typed in the prompts: a quarter of the experience for Ana, the rest for Bruno.
  for (const auto& [row, share] : {std::pair{0, "25"}, {1, "75"}}) {
    ClickIn(FormId::frmParty, float(party_layout::kExpLeft + 10),
            float(party_layout::kRowTop + row * party_layout::kRowStep + 8));
    ASSERT_NE(Dialogs().TopInput(), nullptr);
    EXPECT_EQ(Dialogs().TopInput()->title, "Grupos Kalvoria: Edici\xC3\xB3n de porcentaje");
    Dialogs().AnswerInput(std::string(share));
  }
  EXPECT_EQ(SocialWindows().Party.lblExp[0], "25");
  EXPECT_EQ(SocialWindows().Party.lblExp[1], "75");
  KeepPicture("social_frmParty", FormId::frmParty);
  ClickOn(FormId::frmParty, party_layout::kSave);
  // Bruno's window hears the shares the server kept.
  bool kept = false;
  ASSERT_TRUE(PassUntil([&] {
    for (const auto& m : bruno.Client().Drain())
      if (auto members = As<MsgPartyMembers>(m))
        kept = members->Members[0].ExperienceShare == 25 && members->Members[1].ExperienceShare == 75;
    return kept;
  }));

  // Bruno hunts the rat west of the pier: a quarter of its experience is Ana's.
  const int32_t expBefore = Session().ExpNow;
  bruno.Say(ClientCombatModeToggle{});
  ASSERT_TRUE(HuntTheRat(bruno));
  ASSERT_TRUE(PassUntil([&] { return Session().ExpNow != expBefore; }));
  EXPECT_EQ(Session().ExpNow - expBefore, 12 * 3 * 25 / 100) << "the rat's experience, Ana's share";
  // "X" empties the rows and closes; the party goes on.
  ClickOn(FormId::frmParty, party_layout::kClose);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmParty));
  ExpectNothingLeftOverTheWorld("frmParty closed");
  EXPECT_EQ(SocialWindows().Party.lblUser[1], "<Vacio>");

  // A quest: offered, accepted from its window, in the list, finished beside the fisherman.
  WriteQuestList();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmQuestInfo); }));
  EXPECT_NE(SocialWindows().QuestInfo.txtInfo.find("Misi\xC3\xB3n: Saludos al pescador"), std::string::npos);
  KeepPicture("social_frmQuestInfo", FormId::frmQuestInfo);
  ClickOn(FormId::frmQuestInfo, quest_info_layout::kAccept);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmQuestInfo));
  ExpectNothingLeftOverTheWorld("frmQuestInfo closed");
  WriteQuestInfo();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmQuests) && !SocialWindows().Quests.txtInfo.empty(); }));
  EXPECT_EQ(SocialWindows().Quests.lstQuests, std::vector<std::string>{"Saludos al pescador"});
  KeepPicture("social_frmQuests", FormId::frmQuests);
  WriteTalk("Saludos del sacerdote");
  ASSERT_TRUE(PassUntil([] { return SocialWindows().Quests.lstQuests.empty(); }));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmQuests));
  ClickOn(FormId::frmQuests, quests_layout::kClose);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmQuests));
  ExpectNothingLeftOverTheWorld("frmQuests closed");

  // The ranking by level, from the records.
  Forms().Show(FormId::FrmRanking, FormId::frmMain);
  Frames(2);
  KeepPicture("social_FrmRanking", FormId::FrmRanking);
  ClickIn(FormId::FrmRanking, float(ranking_layout::kButtonLeft + 20),
          float(ranking_layout::kButtonTop + 5 * ranking_layout::kButtonStep + 10));  // Nivel
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmRanking2); }));
  EXPECT_EQ(SocialWindows().Ranking.Background, "\\Recursos\\CiudadanosMatados.jpg");
  EXPECT_EQ(SocialWindows().Ranking.Label1[2], "<Vacante>");
  EXPECT_NE(SocialWindows().Ranking.Label1[0].find(" : "), std::string::npos);
  KeepPicture("social_FrmRanking2", FormId::FrmRanking2);
  ClickOn(FormId::FrmRanking2, ranking_layout::kResultClose);
  ClickOn(FormId::FrmRanking, ranking_layout::kClose);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmRanking2));
  ExpectNothingLeftOverTheWorld("FrmRanking2 closed");
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmRanking));
  ExpectNothingLeftOverTheWorld("FrmRanking closed");

  // Ana's own profile, the pointer on the founder's achievement.
  WriteRightClick(Session().UserPosition.X, Session().UserPosition.Y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmPerfil); }));
  EXPECT_EQ(SocialWindows().Perfil.lblName, "Ana");
  EXPECT_FALSE(SocialWindows().Perfil.PicLogroVisible[0]) << "registered: not covered";
  const WindowSlot founder = profile_layout::Achievement(2);
  const ImGuiWindow* profile = ImGui::FindWindowByName("frmPerfil");
  ASSERT_NE(profile, nullptr);
  Pointer(profile->Pos.x + float(founder.x + 10), profile->Pos.y + float(founder.y + 10));
  KeepPicture("social_frmPerfil", FormId::frmPerfil);
  SetBeforeUiFrame(nullptr);
  ClickOn(FormId::frmPerfil, profile_layout::kClose);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPerfil));
  ExpectNothingLeftOverTheWorld("frmPerfil closed");

  // The boatman: the forest's pier for 7.000.
  WriteLeftClick(52, 80);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmViajes); }));
  ClickIn(FormId::FrmViajes, float(travel_layout::kList.x + 40), float(travel_layout::kList.y + 4 + 1.5f * ImGui::GetTextLineHeightWithSpacing()));
  EXPECT_EQ(SocialWindows().Viajes.Selected, 1);
  EXPECT_EQ(SocialWindows().Viajes.LblPrecio, "7.000");
  KeepPicture("social_FrmViajes", FormId::FrmViajes);
  ClickOn(FormId::FrmViajes, travel_layout::kTravel);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmViajes));
  ExpectNothingLeftOverTheWorld("FrmViajes closed");
  ASSERT_TRUE(PassUntil([] { return Process().CurrentMap == 2; }));
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 9000 + 50 - 7000; }));

  // The next start: tips stay off.
  Tap(SDLK_F4, SDL_SCANCODE_F4);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect) && !Forms().IsVisible(FormId::frmMain); }));
  Process().FirstLoginPending = true;
  EnterAsAna();
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmtip));
  ExpectNothingLeftOverTheWorld("frmtip closed");
  EXPECT_EQ(SupportLogFaults(DemoWorldFolder::Get().Path()), "");
}

}  // namespace
}  // namespace kal::test
