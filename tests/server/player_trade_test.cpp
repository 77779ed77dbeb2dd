// Trading between two players on the demo server: the request, offers checked against the
// characters, acceptances lifted by a change, the swap saved for both, and the ends that
// move nothing (cancel, rejection, a connection gone).
#include <gtest/gtest.h>

#include <algorithm>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_world.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_trade.h"
#include "server/player_trade_rules.h"
#include "server_fixture.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;
using server::CharacterRecord;
using server::OfferChange;
using server::TradeOffer;

// A new character: 100 gold, 5 red potions (slot 1), 5 blue (slot 2), an equipped dagger
// (slot 3), clothes (slot 4) and 3 apples (slot 5).
constexpr int16_t kRedPotion = 1, kBluePotion = 2, kApple = 5, kGold = 11;

// True when any console line heard equals the text exactly.
bool Said(const Messages& heard, const std::string& text) {
  for (const auto& m : ServerFixture::Only<MsgConsoleLine>(heard))
    if (m.Text == text) return true;
  return false;
}

template <class M>
size_t Count(const Messages& heard) {
  return ServerFixture::Only<M>(heard).size();
}

// Inventory is indexed from 0, while trade messages name slots from 1, so Inventory[0] is slot 1
// and the equipped dagger is slot 3.
CharacterRecord NewRecord() {
  CharacterRecord r;
  r.Gold = 100;
  r.Inventory[0] = {kRedPotion, 5, false};
  r.Inventory[1] = {kBluePotion, 5, false};
  r.Inventory[2] = {8, 1, true};
  r.Inventory[3] = {20, 1, true};
  r.Inventory[4] = {kApple, 3, false};
  return r;
}

TEST(PlayerTradeRules, EveryOfferChangeIsCheckedAgainstTheCharacter) {
  // slot is the inventory slot, with 26 standing for gold. offerSlot is the place in the offer:
  // item places start at 1, 21 is gold and 22 is out of range. A negative amount takes back from
  // the offer, and for items it must name inventory slot 0. Refused appears only for item offers
  // the character cannot back. Ignored covers every other failure, including gold beyond what is
  // carried.
  struct Case {
    const char* what;
    uint8_t slot;
    int32_t amount;
    uint8_t offerSlot;
    OfferChange expected;
  } cases[] = {
      {"potions", 1, 5, 1, OfferChange::Applied},
      {"more than held", 1, 6, 1, OfferChange::Refused},
      {"an equipped dagger", 3, 1, 1, OfferChange::Refused},
      {"an empty slot", 6, 1, 1, OfferChange::Refused},
      {"inventory slot past the inventory", 99, 1, 1, OfferChange::Ignored},
      {"offer slot 0", 1, 1, 0, OfferChange::Ignored},
      {"offer slot 22", 1, 1, 22, OfferChange::Ignored},
      {"no amount", 1, 0, 1, OfferChange::Ignored},
      {"a taking back that names a slot", 1, -1, 1, OfferChange::Ignored},
      {"taking back what is not offered", 0, -1, 2, OfferChange::Ignored},
      {"all the gold", 26, 100, 21, OfferChange::Applied},
      {"more gold than carried", 26, 101, 21, OfferChange::Ignored},
      {"gold into an item slot", 26, 5, 1, OfferChange::Ignored},
      {"an item into the gold slot", 1, 5, 21, OfferChange::Ignored},
      {"gold below nothing", 26, -1, 21, OfferChange::Ignored},
      {"the largest amount", 1, 2147483647, 1, OfferChange::Refused},
      {"the smallest amount", 0, -2147483647 - 1, 1, OfferChange::Ignored},
  };
  const CharacterRecord owner = NewRecord();
  for (const Case& c : cases) {
    TradeOffer offer;
    EXPECT_EQ(server::ChangeOffer(offer, owner, c.slot, c.amount, c.offerSlot), c.expected) << c.what;
    // A change that is not applied must leave the offer as it was. The gold and the first item
    // place are what get checked.
    if (c.expected != OfferChange::Applied) {
      EXPECT_EQ(offer.Gold, 0) << c.what;
      EXPECT_EQ(offer.Items[0].Amount, 0) << c.what;
    }
  }
}

TEST(PlayerTradeRules, OffersAddUpAcrossSlotsAndCannotChangeOnceConfirmed) {
  const CharacterRecord owner = NewRecord();
  TradeOffer offer;
  // Trace: 3 red potions go into place 1. Putting 3 more into place 2 would make 6 of the 5 held,
  // so that change is refused and place 2 stays empty. 2 more make 5 in all and pass.
  EXPECT_EQ(server::ChangeOffer(offer, owner, 1, 3, 1), OfferChange::Applied);
  EXPECT_EQ(server::ChangeOffer(offer, owner, 1, 3, 2), OfferChange::Refused) << "6 of 5 potions";
  EXPECT_EQ(offer.Items[1].Amount, 0);
  EXPECT_EQ(server::ChangeOffer(offer, owner, 1, 2, 2), OfferChange::Applied);
  // Blue potions put into a place that holds red are refused, and the refusal also clears place 1.
  EXPECT_EQ(server::ChangeOffer(offer, owner, 2, 1, 1), OfferChange::Refused) << "blue on red";
  EXPECT_EQ(offer.Items[0].Amount, 0) << "a refused slot is emptied, as the client empties it";
  // Taking back 2 from place 2, which held exactly 2, empties it.
  EXPECT_EQ(server::ChangeOffer(offer, owner, 0, -2, 2), OfferChange::Applied);
  EXPECT_EQ(offer.Items[1].Object, 0);
  EXPECT_EQ(server::ChangeOffer(offer, owner, 26, 40, 21), OfferChange::Applied);
  EXPECT_EQ(server::ChangeOffer(offer, owner, 26, -10, 21), OfferChange::Applied);
  // 40 gold is offered and then 10 is taken back, which leaves 30.
  EXPECT_EQ(offer.Gold, 30);
  offer.Confirmed = true;
  // Once Confirmed is set, even a valid gold change is ignored.
  EXPECT_EQ(server::ChangeOffer(offer, owner, 26, 1, 21), OfferChange::Ignored);
}

TEST(PlayerTradeRules, TheSwapMovesBothOffersAndSpillsWhatFindsNoRoom) {
  CharacterRecord a = NewRecord(), b = NewRecord();
  // Every slot of b from index 5 on is filled, so b's only free slot will be the apples' slot once
  // the apples leave.
  for (int i = 5; i < server::kInventorySlots; ++i) b.Inventory[size_t(i)] = {28, 10000, false};
  b.Gold = 1'999'999'990;
  TradeOffer fromA, fromB;
  ASSERT_EQ(server::ChangeOffer(fromA, a, 1, 5, 1), OfferChange::Applied);
  ASSERT_EQ(server::ChangeOffer(fromA, a, 2, 4, 2), OfferChange::Applied);
  ASSERT_EQ(server::ChangeOffer(fromA, a, 26, 50, 21), OfferChange::Applied);
  ASSERT_EQ(server::ChangeOffer(fromB, b, 5, 3, 1), OfferChange::Applied);
  // Replacing b's blue stack after the offers are made leaves the incoming blue potions nothing to
  // stack on.
  b.Inventory[1] = {29, 10000, false};  // no more room for blue potions
  std::vector<server::Spilled> atA, atB;
  // Trace for b: the 5 red potions join his 5 for 10, and the 4 blue potions land in index 4,
  // freed by his 3 apples. His gold of 1,999,999,990 + 50 would pass 2,000,000,000, so he keeps
  // 2,000,000,000 and the other 40 are listed in atB. For a: the 3 apples stack on hers for 6, and
  // her gold is 100 - 50 = 50.
  server::SwapOffers(a, fromA, b, fromB, atA, atB);
  EXPECT_EQ(a.Inventory[0].Object, 0) << "all the red potions went";
  EXPECT_EQ(a.Inventory[1].Amount, 1);
  EXPECT_EQ(a.Inventory[4].Amount, 6) << "the apples stack";
  EXPECT_EQ(a.Gold, 50);
  EXPECT_EQ(b.Inventory[0].Amount, 10);
  EXPECT_EQ(b.Inventory[4].Object, kBluePotion) << "the apples' slot, freed, takes the blue potions";
  EXPECT_EQ(b.Gold, 2'000'000'000);
  EXPECT_TRUE(atA.empty());
  ASSERT_EQ(atB.size(), 1u);
  EXPECT_EQ(atB[0].Object, kGold);
  EXPECT_EQ(atB[0].Amount, 40);
}

TEST(PlayerTradeRules, AnOfferNoLongerHeldIsNotCovered) {
  CharacterRecord owner = NewRecord();
  TradeOffer offer;
  ASSERT_EQ(server::ChangeOffer(offer, owner, 1, 5, 1), OfferChange::Applied);
  ASSERT_EQ(server::ChangeOffer(offer, owner, 26, 100, 21), OfferChange::Applied);
  // OfferCovered checks the offer against the character as it is now. Being one gold short, or
  // having the offered potions equipped, is enough to fail.
  EXPECT_TRUE(server::OfferCovered(offer, owner));
  owner.Gold = 99;
  EXPECT_FALSE(server::OfferCovered(offer, owner));
  owner.Gold = 100;
  owner.Inventory[0].Equipped = true;
  EXPECT_FALSE(server::OfferCovered(offer, owner));
}

class ServerPlayerTradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The message rate limit is set high because these tests send many messages without moving the
    // fake clock.
    f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
    ana = f.NewPlayer("ana", "Ana");
    bruno = f.NewPlayer("bruno", "Bruno");
    // The tick lets each player hear the other's MsgCharacterCreate, and the click positions are
    // read from it. An x of 0 means the other player never appeared.
    f.Advance(10);
    for (const auto& m : ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana)))
      if (m.Name == "Bruno") brunoAt = {m.X, m.Y};
    for (const auto& m : ServerFixture::Only<MsgCharacterCreate>(f.Heard(bruno)))
      if (m.Name == "Ana") anaAt = {m.X, m.Y};
    ASSERT_NE(anaAt.first, 0);
    ASSERT_NE(brunoAt.first, 0);
  }

  // Each side clicks the other and asks to trade. The second request opens the window, and exactly
  // one open message must reach each side. Heard drains what it reads, so later checks see only
  // newer messages.
  void Open() {
    f.Say(ana, ClientLeftClick{brunoAt.first, brunoAt.second});
    f.Say(ana, ClientComerciar{});
    f.Say(bruno, ClientLeftClick{anaAt.first, anaAt.second});
    f.Say(bruno, ClientComerciar{});
    ASSERT_EQ(Count<MsgPlayerTradeOpen>(f.Heard(ana)), 1u);
    ASSERT_EQ(Count<MsgPlayerTradeOpen>(f.Heard(bruno)), 1u);
  }
  // The first character of the account as the store holds it, so it shows only what has already
  // been saved.
  CharacterRecord Saved(const char* account) { return f.Store().Characters(f.Store().FindAccount(account)->Id).at(0); }

  ServerFixture f;
  int ana = 0, bruno = 0;
  std::pair<uint8_t, uint8_t> anaAt, brunoAt;
};

TEST_F(ServerPlayerTradeTest, TheSecondRequestOpensTheWindowOnBothSides) {
  f.Say(ana, ClientLeftClick{brunoAt.first, brunoAt.second});
  f.Say(ana, ClientComerciar{});
  EXPECT_TRUE(Said(f.Heard(ana), "Le has pedido a Bruno comerciar."));
  // The first request only asks: the partner is told how to answer, and no window opens.
  const Messages asked = f.Heard(bruno);
  EXPECT_TRUE(Said(asked, "Ana desea comerciar contigo. Haz click sobre Ana y escribe /COMERCIAR."));
  EXPECT_EQ(Count<MsgPlayerTradeOpen>(asked), 0u);
  f.Say(bruno, ClientLeftClick{anaAt.first, anaAt.second});
  f.Say(bruno, ClientComerciar{});
  const auto brunoOpen = ServerFixture::Only<MsgPlayerTradeOpen>(f.Heard(bruno));
  const auto anaOpen = ServerFixture::Only<MsgPlayerTradeOpen>(f.Heard(ana));
  ASSERT_EQ(brunoOpen.size(), 1u);
  ASSERT_EQ(anaOpen.size(), 1u);
  EXPECT_EQ(brunoOpen[0].PartnerName, "Ana");
  EXPECT_EQ(anaOpen[0].PartnerName, "Bruno");
  // A request made while already trading is answered with a notice.
  f.Say(ana, ClientComerciar{});
  EXPECT_TRUE(Said(f.Heard(ana), "Ya estás comerciando."));
}

TEST_F(ServerPlayerTradeTest, AFarPlayerIsNotAsked) {
  // Eight steps in heading 3 plus a second of fake time take Ana out of range. The Heard call
  // throws away what the walk produced.
  for (int i = 0; i < 8; ++i) f.Say(ana, ClientWalk{.Heading = 3});
  f.Advance(1000);
  f.Heard(ana);
  f.Say(ana, ClientLeftClick{brunoAt.first, brunoAt.second});
  f.Say(ana, ClientComerciar{});
  EXPECT_TRUE(Said(f.Heard(ana), "Estás demasiado lejos."));
  EXPECT_FALSE(Said(f.Heard(bruno), "Ana desea comerciar contigo. Haz click sobre Ana y escribe /COMERCIAR."));
}

TEST_F(ServerPlayerTradeTest, BothAcceptedOffersSwapAndAreSavedForBoth) {
  Open();
  // Ana offers 2 red potions in place 1 and 30 gold in place 21, and Bruno sees one slot message
  // for each.
  f.Say(ana, ClientPlayerTradeOffer{1, 2, 1});
  f.Say(ana, ClientPlayerTradeOffer{26, 30, 21});
  const auto shown = ServerFixture::Only<MsgPlayerTradeSlot>(f.Heard(bruno));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Slot, 1);
  EXPECT_EQ(shown[0].ObjIndex, kRedPotion);
  EXPECT_EQ(shown[0].Amount, 2);
  EXPECT_EQ(shown[1].Slot, 21);
  EXPECT_EQ(shown[1].ObjIndex, kGold);
  EXPECT_EQ(shown[1].Amount, 30);
  f.Say(bruno, ClientPlayerTradeOffer{5, 3, 1});
  f.Say(bruno, ClientPlayerTradeOffer{26, 10, 21});
  f.Say(ana, ClientPlayerTradeAccept{});  // Bruno has not confirmed: nothing
  f.Say(ana, ClientPlayerTradeConfirm{});
  EXPECT_EQ(Count<MsgPlayerTradeConfirmed>(f.Heard(bruno)), 1u);
  f.Say(bruno, ClientPlayerTradeConfirm{});
  EXPECT_EQ(Count<MsgPlayerTradeConfirmed>(f.Heard(ana)), 1u);
  f.Say(ana, ClientPlayerTradeAccept{});
  // Ana's acceptance alone does not close the trade. It waits for Bruno's.
  EXPECT_EQ(Count<MsgPlayerTradeClose>(f.Heard(ana)), 0u);
  f.Say(bruno, ClientPlayerTradeAccept{});
  const Messages anaEnd = f.Heard(ana);
  EXPECT_EQ(Count<MsgPlayerTradeClose>(anaEnd), 1u);
  EXPECT_TRUE(Said(anaEnd, "¡El comercio se ha realizado!"));
  // Ana's gold is 100 - 30 + 10 = 80. Bruno's is 100 - 10 + 30 = 120.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(anaEnd).back().Gold, 80);
  EXPECT_EQ(Count<MsgPlayerTradeClose>(f.Heard(bruno)), 1u);

  // The store holds the result here before any SaveAll, so the swap is saved as it happens. Ana
  // has 5 - 2 = 3 red potions, Bruno has 5 + 2 = 7, and Bruno's apple slot is empty.
  const CharacterRecord a = Saved("ana"), b = Saved("bruno");
  EXPECT_EQ(a.Inventory[0].Amount, 3);
  EXPECT_EQ(a.Inventory[4].Amount, 6) << "Bruno's apples on Ana's";
  EXPECT_EQ(a.Gold, 80);
  EXPECT_EQ(b.Inventory[0].Amount, 7);
  EXPECT_EQ(b.Inventory[4].Object, 0);
  EXPECT_EQ(b.Gold, 120);
  f.Say(ana, ClientPlayerTradeAccept{});  // the trade is over: nothing moves twice
  // Saving everything after a late accept must not apply the swap a second time.
  f.Game().SaveAll();
  EXPECT_EQ(Saved("ana").Gold, 80);
}

TEST_F(ServerPlayerTradeTest, AChangeLiftsTheAcceptanceAlreadyGiven) {
  Open();
  f.Say(ana, ClientPlayerTradeOffer{26, 30, 21});
  f.Say(ana, ClientPlayerTradeConfirm{});
  f.Say(bruno, ClientPlayerTradeAccept{});  // Bruno accepts Ana's offer before confirming his own
  // Bruno's change to his offer lifts the acceptance he just gave, so Ana's acceptance below finds
  // no acceptance from her partner.
  f.Say(bruno, ClientPlayerTradeOffer{5, 1, 1});
  f.Say(bruno, ClientPlayerTradeConfirm{});
  f.Say(ana, ClientPlayerTradeAccept{});
  EXPECT_EQ(Count<MsgPlayerTradeClose>(f.Heard(ana)), 0u) << "Bruno's acceptance went with his change";
  f.Heard(bruno);
  // Ana's offer is confirmed, so this change is dropped without Bruno being told, and the 30 gold
  // stands.
  f.Say(ana, ClientPlayerTradeOffer{26, 10, 21});
  EXPECT_EQ(Count<MsgPlayerTradeSlot>(f.Heard(bruno)), 0u) << "a confirmed offer does not change";
  f.Say(bruno, ClientPlayerTradeAccept{});
  EXPECT_EQ(Count<MsgPlayerTradeClose>(f.Heard(ana)), 1u);
  // Only the 30 gold moved: Ana has 100 - 30 = 70 and Bruno has 100 + 30 = 130.
  EXPECT_EQ(Saved("ana").Gold, 70);
  EXPECT_EQ(Saved("bruno").Gold, 130);
}

TEST_F(ServerPlayerTradeTest, ARefusedItemIsToldToItsOwnerOnly) {
  Open();
  f.Say(ana, ClientPlayerTradeOffer{3, 1, 4});  // the equipped dagger
  // Only Ana hears the refusal, and it names offer place 4.
  const auto refused = ServerFixture::Only<MsgOfferItemRefused>(f.Heard(ana));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Slot, 4);
  const auto shown = ServerFixture::Only<MsgPlayerTradeSlot>(f.Heard(bruno));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].ObjIndex, 0) << "the other side sees the slot empty";
}

TEST_F(ServerPlayerTradeTest, ChatReachesBothSides) {
  Open();
  f.Say(ana, ClientPlayerTradeChat{"¿te sirven?"});
  for (int conn : {ana, bruno}) {
    const auto lines = ServerFixture::Only<MsgPlayerTradeChat>(f.Heard(conn));
    ASSERT_EQ(lines.size(), 1u);
    // The line is prefixed with the speaker's name and sent to both sides, the speaker included.
    EXPECT_EQ(lines[0].Text, "Ana> ¿te sirven?");
  }
  f.Say(ana, ClientPlayerTradeChat{std::string(161, 'a')});
  // A 161-character line does not reach Bruno.
  EXPECT_EQ(Count<MsgPlayerTradeChat>(f.Heard(bruno)), 0u);
}

// One way the trade can end from Bruno's side. It holds a name for the test, the action Bruno
// takes, and the console line Ana must then hear.
struct TradeEnd {
  const char* what;
  void (*end)(ServerFixture&, int bruno);
  const char* toAna;
};

class ServerPlayerTradeEndTest : public ServerPlayerTradeTest, public ::testing::WithParamInterface<TradeEnd> {};

TEST_P(ServerPlayerTradeEndTest, ClosesBothWindowsAndMovesNothing) {
  // Before the end, Ana has offered all 5 red potions and all 100 gold and has confirmed and
  // accepted. Bruno has offered 5 blue potions without confirming.
  Open();
  f.Say(ana, ClientPlayerTradeOffer{1, 5, 1});
  f.Say(ana, ClientPlayerTradeOffer{26, 100, 21});
  f.Say(ana, ClientPlayerTradeConfirm{});
  f.Say(bruno, ClientPlayerTradeOffer{2, 5, 1});
  f.Say(ana, ClientPlayerTradeAccept{});
  GetParam().end(f, bruno);
  const Messages heard = f.Heard(ana);
  EXPECT_EQ(Count<MsgPlayerTradeClose>(heard), 1u);
  EXPECT_TRUE(Said(heard, GetParam().toAna));
  // After saving, every item and all the gold are where they began.
  f.Game().SaveAll();
  EXPECT_EQ(Saved("ana").Gold, 100);
  EXPECT_EQ(Saved("ana").Inventory[0].Amount, 5);
  EXPECT_EQ(Saved("bruno").Inventory[1].Amount, 5);
  // Trade messages sent after the end produce no output at all.
  f.Say(ana, ClientPlayerTradeAccept{});
  f.Say(ana, ClientPlayerTradeOffer{26, 1, 21});
  EXPECT_TRUE(f.Heard(ana).empty()) << "the trade is over";
}

// The last argument names each case after its what field, so the cases run as cancel, reject and
// disconnect.
INSTANTIATE_TEST_SUITE_P(
    Ends, ServerPlayerTradeEndTest,
    ::testing::Values(
        TradeEnd{"cancel", [](ServerFixture& f, int b) { f.Say(b, ClientPlayerTradeClose{}); },
                 "Bruno ha cancelado el comercio."},
        TradeEnd{"reject", [](ServerFixture& f, int b) { f.Say(b, ClientPlayerTradeReject{}); },
                 "Bruno ha rechazado tu oferta."},
        TradeEnd{"disconnect", [](ServerFixture& f, int b) { f.Game().Close(b); }, "Bruno ha cancelado el comercio."}),
    [](const ::testing::TestParamInfo<TradeEnd>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kal::test
