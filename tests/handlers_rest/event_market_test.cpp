/*
 * Exercises handlers for the duel, gambling, tournament, exchange, market and party windows
 * through RestHandlerTest by sending or feeding encoded messages and checking the labels and lists
 * of the views they fill. Many tests join a message with the one after it, so an empty queue or a
 * correctly filled second view proves the first consumed exactly its own bytes. LoadObjects writes
 * a three-name object file and loads it, so objects 1, 2 and 3 read Espada, Escudo and Oro.
 * ShownOwned checks that a handler showed its form.
 */
#include <string>

#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/session_state.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_rest_social.h"
#include "rest_fixture.h"

namespace kal::test {
namespace {

using namespace std::string_literals;

class EventsMarket : public RestHandlerTest {
 protected:
  // The file's order gives the numbers: object 1 Espada, 2 Escudo, 3 Oro.
  void LoadObjects() {
    WriteFile("INIT/Obj.dat", EncodeObjectTable({"Espada", "Escudo", "Oro"}));
    ASSERT_TRUE(LoadObjectNames());
  }
};

TEST_F(EventsMarket, DuelPlacesInCapitalsMissingOnesEmpty) {
  // Places are dash-separated and upper-cased. A missing third place leaves its label empty.
  Send(MsgSendRetos{"ana-bruno"});
  EXPECT_EQ(EventWindows().Duelos.lblPrimer, "ANA");
  EXPECT_EQ(EventWindows().Duelos.lblSegundo, "BRUNO");
  EXPECT_EQ(EventWindows().Duelos.lblTercer, "");
  EXPECT_TRUE(ShownOwned(FormId::FrmDuelos));
}

TEST_F(EventsMarket, GambleKindsReadTheirOwnFields) {
  MsgPacketGambleSv users;
  users.Kind = 0;
  users.Users = "a-b";
  MsgPacketGambleSv stakes;
  stakes.Kind = 1;
  stakes.PremiumStake = 3;
  stakes.GoldStake = 1000;
  MsgPacketGambleSv bets;
  bets.Kind = 2;
  bets.Bets = "x,y";
  // Kind selects which fields a gamble message carries. Two raw bytes sit between the stakes and
  // the bets, and the bets still land with the queue empty, so those bytes form a complete message
  // of their own.
  Feed(Join({Encode(users), Encode(stakes), Bytes{1, 7}, Encode(bets)}));
  const EventWindowsView& v = EventWindows();
  EXPECT_EQ(v.ApuestasGM.lstUsers, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(v.ApuestasGM.lblKvp, "Kvp: 3");
  EXPECT_EQ(v.ApuestasGM.lblGld, "Oro: 1000");
  EXPECT_EQ(v.Apuestas.lstApuestas, (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(ShownOwned(FormId::FrmApuestas));
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

TEST_F(EventsMarket, TournamentPanel) {
  MsgTournamentPanel modes;
  modes.Kind = 1;
  // Modality 0 shows as "Vacio" in this list, and 11 has no name, so it shows as an empty item.
  modes.Modalities = {0, 1, 10, 11, 3};
  Send(modes);
  EXPECT_EQ(EventWindows().PanelTorneo.cmbModalityCurso,
            (std::vector<std::string>{"Vacio", "CastleMode", "Enfrentamientos", "", "DeathMatch"}));
  MsgTournamentPanel now;
  now.Kind = 2;
  now.Inscribed = 3;
  now.Places = 8;
  now.MinLevel = 10;
  now.MaxLevel = 50;
  now.Gold = 500;
  now.Premium = 2;
  now.Users = "ana-bruno";
  Send(now);
  const TournamentView& v = EventWindows().PanelTorneo;
  EXPECT_EQ(v.lblQuotasCurso, "Inscriptos/Cupos: 3/8");
  EXPECT_EQ(v.lblNivelCurso, "Nivel mínimo/máximo: 10/50");
  EXPECT_EQ(v.lblOroCurso, "Oro acumulado: 500");
  EXPECT_EQ(v.lstUsers, (std::vector<std::string>{"ANA", "BRUNO"}));
}

TEST_F(EventsMarket, ExchangeCountZeroStoresZeroAndOpensNothing) {
  EventWindows().Canje.ExchangeItemCount = 5;
  // Raw bytes give a count of zero with nothing after it. The stored count must be overwritten
  // from 5 to 0 without opening the window.
  Feed(Bytes{18, 0});
  EXPECT_EQ(EventWindows().Canje.ExchangeItemCount, 0);
  EXPECT_FALSE(EventWindows().Canje.ExchangeOpen);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCanje));
}

TEST_F(EventsMarket, ExchangeOffersFillSlotsAndInfoListsRequirements) {
  LoadObjects();
  MsgExchangeWindowOpen m;
  m.Count = 2;
  m.Offers.resize(2);
  // Fields are requirement count, requirements as object and amount pairs, object, amount, graphic
  // and echo. Object 1 with graphic 77 fills slot 1 as Espada.
  m.Offers[0] = {2, {{2, 1}, {3, 500}}, 1, 1, 77, 9};
  m.Offers[1] = {0, {}, 2, 4, 0, 0};  // no graphic: kept, but no slot
  Send(m);
  ExchangeView& v = EventWindows().Canje;
  EXPECT_EQ(v.ExchangeItemCount, 2);
  EXPECT_TRUE(v.ExchangeOpen);
  EXPECT_EQ(v.PicCanje.SlotCount(), kExchangeSlots);
  EXPECT_EQ(v.PicCanje.Item(1).Name, "Espada");
  EXPECT_EQ(v.PicCanje.Item(1).GrhIndex, 77);
  EXPECT_EQ(v.PicCanje.Item(2).ObjIndex, 0);
  EXPECT_EQ(v.ExchangeItems[2].Amount, 4);
  EXPECT_EQ(v.ExchangeItems[1].Echo, 9);
  EXPECT_TRUE(ShownOwned(FormId::FrmCanje));

  v.SelectedSlot = 1;
  // The stats pair up into "a/b" labels: 1 and 2 give lblDef, 5 and 6 give lblAtaqueFisico. The
  // last field 0 shows "SI" and 1 shows "NO".
  Send(MsgExchangeInfo{{1, 2, 3, 4, 5, 6}, 30, 0});
  EXPECT_EQ(v.lblDef, "1/2");
  EXPECT_EQ(v.lblAtaqueFisico, "5/6");
  EXPECT_EQ(v.lblSeCae, "SI");
  // The selected slot's requirements are joined with CRLF as "name (xamount)".
  EXPECT_EQ(v.lblRequired, "Escudo (x1)\r\nOro (x500)");
  v.SelectedSlot = 40;  // a slot with no offer behind it
  Send(MsgExchangeInfo{{}, 0, 1});
  EXPECT_EQ(v.lblRequired, "");
  EXPECT_EQ(v.lblSeCae, "NO");
}

TEST_F(EventsMarket, ExchangeOffersBeyondTheSlotsAreReadAndDropped) {
  LoadObjects();
  MsgExchangeWindowOpen m;
  m.Count = kExchangeSlots + 5;
  // Offer i has amount i, so the last offer kept has amount kExchangeSlots. Offers past the slots
  // are still read, which the party totals behind them prove.
  for (int16_t i = 1; i <= m.Count; ++i) m.Offers.push_back({1, {{3, i}}, 1, i, 77, i});
  Feed(Join({Encode(m), Encode(MsgPartyTotals{1, 2})}));
  ExchangeView& v = EventWindows().Canje;
  EXPECT_TRUE(v.ExchangeOpen);
  EXPECT_EQ(v.ExchangeItemCount, kExchangeSlots);
  EXPECT_EQ(v.ExchangeItems[kExchangeSlots].Amount, kExchangeSlots);
  EXPECT_EQ(SocialWindows().Party.lblOroObtenido, "2");
  EXPECT_EQ(IncomingQueue().Length(), 0);
  EXPECT_EQ(Log(), "");
}

TEST_F(EventsMarket, MarketListsTexts) {
  Session().AccountCharacterList[0].Name = "Pepe";
  Session().AccountCharacterList[1].Name = "0";
  // Items are split on NUL. Within an offer, "|" separates the account from its dash-separated
  // characters, and an entry with no characters or no "|" gets a different sentence.
  Send(MsgMarketLists{"Uno\0\0Tres"s, "cta1|a-b\0cta2|"s, "cta3|c\0cta4"s});
  EXPECT_EQ(EventWindows().PjsMmo.lstMercado, (std::vector<std::string>{"Uno", "(Vacio)", "Tres"}));
  // Account slots named "0" are left out of the character list.
  EXPECT_EQ(EventWindows().PjsMmo.lstPjs, std::vector<std::string>{"Pepe"});
  EXPECT_EQ(EventWindows().OfferMmo.lstOfferSend,
            (std::vector<std::string>{"A cuenta cta1 ofreciste a pjs a-b+ Kvp + Oro",
                                      "A cuenta cta2solo das kvp+oro que pide la publicación"}));
  EXPECT_EQ(EventWindows().OfferMmo.lstOfferReceive,
            (std::vector<std::string>{"La cuenta cta3 te ofrece pjs c+ Kvp + Oro",
                                      "La cuenta cta4 te ofrece comprarlo solo por Kvp+Oro publicado."}));
  // An all-empty message clears the lists rather than leaving one empty item.
  Send(MsgMarketLists{"", "", ""});
  EXPECT_TRUE(EventWindows().PjsMmo.lstMercado.empty());
  EXPECT_TRUE(EventWindows().OfferMmo.lstOfferSend.empty());
  EXPECT_TRUE(ShownOwned(FormId::FrmPjsMmo));
}

TEST_F(EventsMarket, MarketAccountNumbersGrouped) {
  Send(MsgMarketAccountInfo{"Venta", "a-b", 1234567, 0, 0});
  const MarketAccountView& v = EventWindows().InfoMmo;
  // Gold is grouped in thousands with commas, keeping the minus sign. A premium value of 0 leaves
  // its label empty.
  EXPECT_EQ(v.lblGld, "1,234,567");
  EXPECT_EQ(v.lblKvp, "");
  EXPECT_EQ(v.lstPjs, (std::vector<std::string>{"a", "b"}));
  Send(MsgMarketAccountInfo{"", "", -1500, 999, 0});
  EXPECT_EQ(v.lblGld, "-1,500");
  EXPECT_EQ(v.lblKvp, "999");
}

TEST_F(EventsMarket, MarketCharacterInfoWaitsForItsWholeLayout) {
  LoadObjects();
  // Skill names come from the constant tables, which the skill list below uses.
  InitConstantTables();
  MsgMarketCharacterInfo m;
  m.Level = 30;
  m.Criminal = true;
  m.ColourFlag = false;
  m.HasGold = 1;
  m.Inventory[0] = {1, 5, 10};
  m.Bank[39] = {3, 100, 11};
  m.Skills[0] = 90;
  m.Attributes[4] = 18;
  const Bytes bytes = Encode(m);
  // Forty bytes are not the whole layout, so the handler must leave them queued and read nothing.
  Feed(Bytes(bytes.begin(), bytes.begin() + 40));  // more than a short check would accept
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmInfoMmoPjs));
  EXPECT_EQ(IncomingQueue().Length(), 40);
  Feed(Bytes(bytes.begin() + 40, bytes.end()));
  EXPECT_EQ(IncomingQueue().Length(), 0);
  const MarketCharacterView& v = EventWindows().InfoMmoPjs;
  EXPECT_EQ(v.lblLvl, "30");
  EXPECT_EQ(v.lblStatus, "CRIMINAL");
  // A criminal with ColourFlag false is shown in this colour.
  EXPECT_EQ(v.lblStatusColour, (Rgb{0, 192, 192}));
  EXPECT_EQ(v.lblUserOro, "SI");
  EXPECT_EQ(v.lblUserPremium, "NO");
  EXPECT_EQ(v.picInv.SlotCount(), 25);
  EXPECT_EQ(v.picInv.Item(1).Name, "Espada");
  EXPECT_EQ(v.picInv.Item(2).Name, "(Vacio)");
  // Bank entry 39 is the window's slot 40, and attribute index 4 fills lblAT[5].
  EXPECT_EQ(v.PicBancoInv.Item(40).Name, "Oro");
  ASSERT_EQ(v.lstSkill.size(), 22u);
  EXPECT_EQ(v.lstSkill[0], SkillName(1) + ": 90");
  ASSERT_EQ(v.lstSpell.size(), 35u);
  EXPECT_EQ(v.lstSpell[0], "(Vacio)");
  EXPECT_EQ(v.lblAT[5], "18");
}

TEST_F(EventsMarket, MarketPriceExchangeCarriesNoPrice) {
  // These two raw bytes set the exchange-only label and nothing more, since the party totals after
  // them are read correctly.
  Feed(Join({Bytes{134, 1}, Encode(MsgPartyTotals{3, 4})}));
  EXPECT_EQ(EventWindows().PjsMmo.lblValor, "X CAMBIO");
  EXPECT_EQ(SocialWindows().Party.lblExpObtenida, "3");
  Send(MsgMarketPrice{false, 100, 2});
  EXPECT_EQ(EventWindows().PjsMmo.lblValor, "ORO: 100, KVP: 2");
  EXPECT_TRUE(ShownOwned(FormId::FrmPjsMmo));
}

}  // namespace
}  // namespace kal::test
