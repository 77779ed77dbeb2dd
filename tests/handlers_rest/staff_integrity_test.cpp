/*
 * Checks the staff-panel and integrity handlers: how they fill StaffWindows, when they show forms
 * over frmMain, and what they send back through the outgoing queue. Some tests depend on the order
 * of messages, such as showing the panel before a player list is accepted. Others feed joined raw
 * bytes to prove that a measure and the messages after it are each read exactly, with nothing left
 * over and nothing logged.
 */
#include <string>

#include "net/messages/server_rest_social.h"
#include "net/messages/server_rest_staff.h"
#include "protocol/messages/client_integrity.h"
#include "rest_fixture.h"

namespace kal::test {
namespace {

using namespace std::string_literals;

class StaffIntegrity : public RestHandlerTest {};

TEST_F(StaffIntegrity, PlayerListOnlyWhilePanelShown) {
  // Sent before the panel is shown, the name list is dropped.
  Send(MsgPlayerNameList{"ana\0bruno"s});
  EXPECT_TRUE(StaffWindows().PanelGm.cboListaUsus.empty());
  Send(MsgStaffPanelWindow{});
  EXPECT_TRUE(ShownOwned(FormId::frmPanelGm));
  // Once the panel is shown, the names are sorted, and the first becomes the selected user and its
  // text.
  Send(MsgPlayerNameList{"bruno\0Ana\0carla"s});
  EXPECT_EQ(StaffWindows().PanelGm.cboListaUsus, (std::vector<std::string>{"Ana", "bruno", "carla"}));
  EXPECT_EQ(StaffWindows().PanelGm.SelectedUser, 0);
  EXPECT_EQ(StaffWindows().PanelGm.UserText, "Ana");
}

TEST_F(StaffIntegrity, ListsAppendAndSearchResults) {
  // Summon lists append across messages.
  Send(MsgSummonList{"Lobo"});
  Send(MsgSummonList{"Oso\0Troll"s});
  EXPECT_EQ(StaffWindows().SpawnList.lstCriaturas, (std::vector<std::string>{"Lobo", "Oso", "Troll"}));
  EXPECT_TRUE(ShownOwned(FormId::frmSpawnList));
  Send(MsgHelpRequestsWindow{"ayuda"});
  EXPECT_TRUE(ShownOwned(FormId::frmMSG));

  // The flag sends each result's number to the object list or the creature list, and zero goes to
  // neither. Every result's text still lands in List1.
  Send(MsgSearchResult{12, true, "12 - Espada"});
  Send(MsgSearchResult{7, false, "7 - Lobo"});
  Send(MsgSearchResult{0, true, "Sin resultados"});
  const SearchView& v = StaffWindows().Buscar;
  EXPECT_EQ(v.ListCrearObj, std::vector<std::string>{"12"});
  EXPECT_EQ(v.ListCrearNpcs, std::vector<std::string>{"7"});
  EXPECT_EQ(v.List1.size(), 3u);
}

TEST_F(StaffIntegrity, FollowPanelBarsShowTheLabelsRatioWithinTheirLength) {
  Send(MsgFollowPanelToggle{true});
  EXPECT_TRUE(ShownOwned(FormId::frmPanelSeguimiento));
  // Each width scales the first value over the second against 1400, capped at a full bar: 100/50
  // gives 1400 and 20/40 gives 700.
  Send(MsgFollowPanelStats{100, 50, 20, 40});
  FollowPanelView& v = StaffWindows().Seguimiento;
  EXPECT_EQ(v.lblVida, "100/50");
  EXPECT_EQ(v.lblMana, "20/40");
  EXPECT_EQ(v.ImgVidaWidth, 1400);  // more than the whole: a full bar, not a longer one
  EXPECT_EQ(v.ImgManaWidth, 700);
  // A negative value gives an empty bar, and a zero second value leaves the mana width at its
  // previous 700.
  Send(MsgFollowPanelStats{-5, 50, 7, 0});
  EXPECT_EQ(v.ImgVidaWidth, 0);
  EXPECT_EQ(v.ImgManaWidth, 700);  // a zero whole leaves the bar
  // The label and Values keep the raw numbers, even though the bar is empty.
  Send(MsgFollowPanelStats{0, 50, 0, 0});
  EXPECT_EQ(v.ImgVidaWidth, 0);
  EXPECT_EQ(v.lblVida, "0/50");
  EXPECT_EQ(v.Values[1], 50);
  Send(MsgFollowPanelToggle{false});
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPanelSeguimiento));
}

TEST_F(StaffIntegrity, RequestsAnsweredWithEmptyReports) {
  // Both requests are answered at once with empty reports.
  Send(MsgCaptionsRequest{});
  EXPECT_EQ(Outgoing(), EncodeMessage(ClientCaptionsReport{"", 0}));
  OutgoingQueue().Clear();
  Send(MsgIdentityRequest{});
  EXPECT_EQ(Outgoing(), EncodeMessage(ClientProcessReport{""}));
}

TEST_F(StaffIntegrity, ReportShownAndMeasuresConsumeExactly) {
  // The NUL-separated report is stored whole together with its count.
  Send(MsgShowCaptions{"Bloc de notas\0Juego"s, 2});
  EXPECT_EQ(StaffWindows().Integrity.Report, "Bloc de notas\0Juego"s);
  EXPECT_EQ(StaffWindows().Integrity.Count, 2);
  EXPECT_TRUE(ShownOwned(FormId::frmCaptions));

  // The measure's byte, then messages read without use, then one that shows itself.
  Feed(Join({Bytes{126, 3}, Encode(MsgIgnoredNotice{"x", 5}), Bytes{76},
             Encode(MsgIgnoredBoolean{true}), Encode(MsgPartyTotals{9, 9})}));
  // The measure's byte becomes LastPunishment and counts one punishment. The empty log and the
  // empty queue show that every byte after it was consumed without error.
  EXPECT_EQ(StaffWindows().Integrity.LastPunishment, 3);
  EXPECT_EQ(StaffWindows().Integrity.PunishmentsReceived, 1);
  EXPECT_EQ(SocialWindows().Party.lblOroObtenido, "9");
  EXPECT_EQ(IncomingQueue().Length(), 0);
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace kal::test
