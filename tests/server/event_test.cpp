// The exchange, duels, bets and the read-only character market on the demo server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_session.h"
#include "protocol/messages/client_event_bet.h"
#include "protocol/messages/client_exchange_market.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

// True when any console line in the batch equals the text exactly.
bool Said(const Messages& heard, const std::string& text) {
  for (const auto& m : ServerFixture::Only<MsgConsoleLine>(heard))
    if (m.Text == text) return true;
  return false;
}

class ServerEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // The high message rate keeps the many commands of these tests from being throttled.
    f_.Start(server::ServerLimits{.MaxMessagesPerSecond = 100000});
    f_.Advance(10);  // the townsfolk take their places
  }
  ServerFixture f_;
};

TEST_F(ServerEvents, TheCanjeadorShowsHisCatalogueAndSellsForPointsAndRequirements) {
  // Clicking the tile at (54, 47) opens the exchange window with its catalogue and the player's
  // points.
  const int ana = f_.PlayStored("ana", "Ana", 0, {.Object = 29, .Amount = 3});  // three iron ores
  f_.Say(ana, ClientLeftClick{.X = 54, .Y = 47});
  const Messages opened = f_.Heard(ana);
  const auto catalogue = ServerFixture::Only<MsgExchangeWindowOpen>(opened);
  ASSERT_EQ(catalogue.size(), 1u);
  ASSERT_EQ(catalogue[0].Offers.size(), data::kDemoExchange.size());
  EXPECT_EQ(catalogue[0].Offers[3].ObjIndex, 22);
  EXPECT_EQ(catalogue[0].Offers[3].Requirements.size(), 2u);
  // Offers[3] carries Echo 4, and the buy cases below pass 4 for that armour, so buys name the
  // entry by its Echo number.
  EXPECT_EQ(catalogue[0].Offers[3].Echo, 4);
  EXPECT_EQ(ServerFixture::Only<MsgExchangePointsSet>(opened).at(0).Points, data::kDemoExchangePoints);

  // Selecting an entry answers with its price: 40 points for the iron shield.
  f_.Say(ana, ClientCanjeSelect{16, 0, 2});
  const auto info = ServerFixture::Only<MsgExchangeInfo>(f_.Heard(ana));
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].Points, 40);

  struct Case {
    const char* name;
    ClientCanjeBuy buy;
    std::string line;  // the console's answer
    int32_t points;    // left afterwards
  };
  // An empty line means the server must stay silent; the points follow the buys: 100 minus 10 is
  // 90, two shields at 40 leave 50 and then 10, and a third shield at 40 is refused.
  const Case cases[] = {
      {"five yellow potions", {3, 0, 1}, "¡Has canjeado Poción amarilla por 10 puntos!", 90},
      {"an entry that names another object", {9, 0, 1}, "", 90},
      {"an entry beyond the catalogue", {3, 0, 9}, "", 90},
      {"the hat without its scroll", {19, 30, 3}, "No tienes los objetos que pide el canje.", 90},
      {"the armour without the logs", {22, 29, 4}, "No tienes los objetos que pide el canje.", 90},
      {"the iron shield", {16, 0, 2}, "¡Has canjeado Escudo de hierro por 40 puntos!", 50},
      {"a second shield", {16, 0, 2}, "¡Has canjeado Escudo de hierro por 40 puntos!", 10},
      {"a third one, short of points", {16, 0, 2}, "No tienes suficientes puntos de canje.", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f_.Say(ana, c.buy);
    const Messages heard = f_.Heard(ana);
    if (c.line.empty()) {
      EXPECT_TRUE(heard.empty());
    } else {
      EXPECT_TRUE(Said(heard, c.line));
    }
    // Clicking the exchange again sends the points once more, which is how the remaining total is
    // read after each case.
    f_.Say(ana, ClientLeftClick{.X = 54, .Y = 47});
    EXPECT_EQ(ServerFixture::Only<MsgExchangePointsSet>(f_.Heard(ana)).at(0).Points, c.points);
  }
}

// With two scrolls in slot 1, buying the hat leaves one scroll there, and the last slot update
// holds the hat.
TEST_F(ServerEvents, ExchangeRequirementsAreTakenFromTheInventory) {
  const int ana = f_.PlayStored("ana", "Ana", 0, {.Object = 30, .Amount = 2});  // two rune scrolls
  f_.Say(ana, ClientCanjeBuy{19, 30, 3});
  const auto slots = ServerFixture::Only<MsgInventorySlotSet>(f_.Heard(ana));
  ASSERT_GE(slots.size(), 2u);
  EXPECT_EQ(slots[0].Slot, 1);
  EXPECT_EQ(slots[0].Amount, 1) << "one scroll taken";
  EXPECT_EQ(slots.back().ObjIndex, 19) << "the wizard's hat given";
}

// Ana, with 1000 gold, challenges Bruno, with 500; Carla bets on Ana and Dario on Bruno.
class ServerDuels : public ServerEvents {
 protected:
  // Ana holds 1000 gold, Bruno 500, Carla and Dario 300 each; their login output is discarded.
  void SetUp() override {
    ServerEvents::SetUp();
    ana_ = f_.PlayStored("ana", "Ana", 1000);
    bruno_ = f_.PlayStored("bruno", "Bruno", 500);
    carla_ = f_.PlayStored("carla", "Carla", 300);
    dario_ = f_.PlayStored("dario", "Dario", 300);
    for (int conn : {ana_, bruno_, carla_, dario_}) f_.Heard(conn);
  }
  // Only Ana challenges; the opponents are named in upper case and joined by a dash when there are
  // several.
  void Challenge(int32_t gold, int32_t kvp, const char* opponents) {
    f_.Say(ana_, ClientDuelRequest{gold, kvp, 0, opponents});
  }
  int ana_ = 0, bruno_ = 0, carla_ = 0, dario_ = 0;
};

// Each refusal reaches only Ana: more than one opponent, an offline name, herself, a nonzero KvP
// stake, and 1001 gold when she holds 1000.
TEST_F(ServerDuels, AChallengeIsRefusedUnlessItIsOneAgainstOneForGoldTheChallengerHas) {
  const std::pair<const char*, std::string> cases[] = {
      {"BRUNO-CARLA", "En este servidor solo se juegan duelos de uno contra uno."},
      {"NADIE", "El usuario no está conectado."},
      {"ANA", "No puedes retarte a ti mismo."},
  };
  for (const auto& [opponents, line] : cases) {
    Challenge(0, 0, opponents);
    EXPECT_TRUE(Said(f_.Heard(ana_), line)) << opponents;
  }
  Challenge(0, 5, "BRUNO");
  EXPECT_TRUE(Said(f_.Heard(ana_), "En este servidor no se apuestan KvP."));
  Challenge(1001, 0, "BRUNO");
  EXPECT_TRUE(Said(f_.Heard(ana_), "No tienes suficiente oro para esa apuesta."));
  EXPECT_TRUE(f_.Heard(bruno_).empty()) << "nothing reached the opponent";
  // Accepting without a pending challenge is refused.
  f_.Say(bruno_, ClientDuelAccept{"ANA"});
  EXPECT_TRUE(Said(f_.Heard(bruno_), "Nadie con ese nombre te ha retado."));
}

TEST_F(ServerDuels, AnAcceptedDuelIsFoughtInThePlazaAndPaysTheWinnerAndHisBackers) {
  Challenge(100, 0, "BRUNO");
  EXPECT_TRUE(Said(f_.Heard(ana_), "Has retado a Bruno. Espera a que acepte."));
  EXPECT_TRUE(Said(f_.Heard(bruno_),
                   "Ana te ha retado a un duelo por 100 monedas de oro. Tipea /ACEPTAR Ana para aceptar."));
  // Bets open only once the duel is accepted.
  f_.Say(carla_, ClientApuestas{});
  EXPECT_TRUE(Said(f_.Heard(carla_), "No hay ningún duelo en curso para apostar."));

  f_.Say(bruno_, ClientDuelAccept{"ANA"});
  EXPECT_TRUE(Said(f_.Heard(ana_), "¡Comienza el duelo entre Ana y Bruno!"));
  f_.Heard(bruno_);
  EXPECT_TRUE(Said(f_.Heard(carla_), "Duelo: Ana contra Bruno. Tipea /APUESTAS para apostar."));
  f_.Say(carla_, ClientApuestas{});
  const auto offered = ServerFixture::Only<MsgPacketGambleSv>(f_.Heard(carla_));
  ASSERT_EQ(offered.size(), 1u);
  // The bet index follows this list: 0 backs Ana and 1 backs Bruno.
  EXPECT_EQ(offered[0].Bets, "Ana,Bruno");
  f_.Say(carla_, ClientBetPlace{0, 100, 0});
  EXPECT_TRUE(Said(f_.Heard(carla_), "Apostaste 100 monedas de oro por Ana."));
  f_.Say(dario_, ClientBetPlace{1, 50, 0});
  f_.Heard(dario_);
  f_.Say(ana_, ClientBetPlace{1, 50, 0});
  EXPECT_TRUE(Said(f_.Heard(ana_), "No puedes apostar en tu propio duelo."));

  Messages fight;
  // The winning line may come after several attacks, so every reply is collected until it appears,
  // for at most 100 attacks.
  for (int i = 0; i < 100 && !Said(fight, "¡Ana ha ganado el duelo contra Bruno!"); ++i) {
    f_.Say(ana_, ClientAttack{});
    const Messages heard = f_.Heard(ana_);
    fight.insert(fight.end(), heard.begin(), heard.end());
  }
  ASSERT_TRUE(Said(fight, "¡Ana ha ganado el duelo contra Bruno!"));
  // The 100-gold stake moves from loser to winner: Ana ends with 1100 and Bruno with 400.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(fight).back().Gold, 1100);
  const Messages lost = f_.Heard(bruno_);
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(lost).back().Gold, 400);
  EXPECT_GT(ServerFixture::Only<MsgSetHealth>(lost).back().Value, 0) << "a duel kills nobody";
  // Carla staked 100 on the winner and is paid 200; Dario loses his 50.
  EXPECT_TRUE(Said(f_.Heard(carla_), "¡Ganaste 200 monedas de oro con tu apuesta!"));
  EXPECT_TRUE(Said(f_.Heard(dario_), "Perdiste tu apuesta de 50 monedas de oro."));

  // The duel ranking then lists Ana.
  f_.Say(carla_, ClientDuelKey{});
  const auto best = ServerFixture::Only<MsgSendRetos>(f_.Heard(carla_));
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].Names, "Ana");
}

// Leaving before acceptance cancels the challenge; leaving after acceptance loses the duel.
TEST_F(ServerDuels, LeavingADuelLosesItAndLeavingAChallengeCancelsIt) {
  Challenge(100, 0, "BRUNO");
  f_.Say(ana_, ClientDuelLeave{});
  EXPECT_TRUE(Said(f_.Heard(bruno_), "El reto con Ana se ha cancelado."));
  Challenge(100, 0, "BRUNO");
  f_.Say(bruno_, ClientDuelAccept{"Ana"});
  f_.Heard(ana_);
  f_.Say(bruno_, ClientDuelLeave{});
  EXPECT_TRUE(Said(f_.Heard(ana_), "¡Ana ha ganado el duelo contra Bruno!"));
}

TEST_F(ServerEvents, TheMarketListsTheSeededPublicationsAndRefusesTrading) {
  const int ana = f_.PlayStored("ana", "Ana", 0);
  // The market opens at (46, 47) and lists the seeded publications separated by NUL, so one NUL
  // means two of them.
  f_.Say(ana, ClientLeftClick{.X = 46, .Y = 47});
  const auto lists = ServerFixture::Only<MsgMarketLists>(f_.Heard(ana));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(std::count(lists[0].Entries.begin(), lists[0].Entries.end(), '\0'), 1) << "two publications";

  f_.Say(ana, ClientMarketInfo{2});
  const auto publication = ServerFixture::Only<MsgMarketAccountInfo>(f_.Heard(ana));
  ASSERT_EQ(publication.size(), 1u);
  EXPECT_EQ(publication[0].Characters, "Ilwen-Sorel");
  EXPECT_EQ(publication[0].Gold, 180000);

  // Characters are found by name regardless of case, but only within the publication asked for.
  f_.Say(ana, ClientMarketCharInfo{"SOREL", 2});
  const auto sheet = ServerFixture::Only<MsgMarketCharacterInfo>(f_.Heard(ana));
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(sheet[0].Level, 18);
  EXPECT_EQ(sheet[0].Inventory[0].ObjIndex, 8);

  f_.Say(ana, ClientMarketCharInfo{"Sorel", 1});
  EXPECT_TRUE(Said(f_.Heard(ana), "Ese personaje no está en la publicación."));
  f_.Say(ana, ClientMarketInfo{3});
  EXPECT_TRUE(Said(f_.Heard(ana), "Esa publicación no existe."));
  // Publishing, offering and buying are all refused with one line.
  f_.Say(ana, ClientMarketPublish{0, 0, "Ana", "Vendo a Ana ya mismo", 0});
  EXPECT_TRUE(Said(f_.Heard(ana), "Publicar, ofertar y comprar personajes no está disponible en este servidor."));
}

}  // namespace
}  // namespace kal::test
