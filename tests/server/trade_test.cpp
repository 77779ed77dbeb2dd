// The Comerciante and the Banquero of the demo town: reached by a click or a command,
// trading checked on the server, the bank kept with the character.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_world.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_trade.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

// The demo town's merchant at 66,35 and banker at 32,35; a new character starts at 50,53
// with 100 gold, 5 red potions (slot 1), 5 blue (slot 2), an equipped dagger (slot 3),
// clothes (slot 4) and 3 apples (slot 5).
constexpr uint8_t kMerchantX = 66, kMerchantY = 35, kBankerX = 32, kBankerY = 35;

// Each test starts from a fresh server with its creatures placed and Ana in the game. Walk,
// Console and Saved all act on her connection, and every Heard or Console call consumes what was
// queued for her, so a test reads only the replies to its latest requests.
class ServerTradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Start();
    f.Advance(10);  // the creatures appear
    ana = f.NewPlayer("ana", "Ana");
    // Discards the entering messages, so the first read in a test holds only replies to that
    // test's requests.
    f.Heard(ana);
  }

  // Walks in steps of one heading, a second's worth of messages at a time.
  void Walk(uint8_t heading, int steps) {
    // All steps are queued with no time passing, then the clock moves 1000 units (a second, per
    // the comment above), so the next call starts in a new second.
    for (int i = 0; i < steps; ++i) f.Say(ana, ClientWalk{.Heading = heading});
    f.Advance(1000);
  }
  void WalkToMerchant() {
    // From the start at 50,53, 16 steps east reach 66,53 and 14 north reach 66,39, four tiles
    // below the merchant at 66,35.
    Walk(2, 16);
    Walk(1, 14);  // 66,39
  }
  void WalkToBanker() {
    WalkToMerchant();
    // 34 steps west along row 39 take 66,39 to 32,39, four tiles below the banker at 32,35.
    Walk(4, 34);  // 32,39
  }
  std::vector<std::string> Console() {
    std::vector<std::string> lines;
    // Keeps only console lines. Because Heard consumes the queue, any other message in the same
    // batch is lost to later reads.
    for (const auto& m : ServerFixture::Only<MsgConsoleLine>(f.Heard(ana))) lines.push_back(m.Text);
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  server::CharacterRecord Saved() {
    const auto account = f.Store().FindAccount("ana");
    // Reads the account's first character from the store, not from the live game, so the tests
    // close the connection first to see what was written on leaving; at(0) throws if the account
    // has none.
    return f.Store().Characters(account->Id).at(0);
  }

  ServerFixture f;
  int ana = 0;
};

TEST_F(ServerTradeTest, AClickOnTheMerchantOpensHisWindowWithHisStock) {
  f.Say(ana, ClientLeftClick{kMerchantX, kMerchantY});
  // The click comes from the start at 50,53, far from 66,35, so it opens nothing and only draws
  // the distance refusal.
  EXPECT_TRUE(Has(Console(), "Estás demasiado lejos."));
  WalkToMerchant();
  f.Say(ana, ClientLeftClick{kMerchantX, kMerchantY});
  const Messages heard = f.Heard(ana);
  const auto slots = ServerFixture::Only<MsgMerchantSlotSet>(heard);
  // There is one slot message per entry of the demo stock; the first is object 1 at 20 gold, the
  // price the sale below halves.
  ASSERT_EQ(slots.size(), data::kDemoMerchantStock.size());
  EXPECT_EQ(slots[0].ObjIndex, 1);
  EXPECT_FLOAT_EQ(slots[0].Value, 20.0f);
  EXPECT_EQ(ServerFixture::Only<MsgMerchantOpen>(heard).size(), 1u);
  // The first byte of a message is its id, so this checks that the window opens only after every
  // stock slot was sent.
  EXPECT_EQ(heard.back()[0], MsgMerchantOpen::kId) << "the stock comes before the window";
}

TEST_F(ServerTradeTest, BuyingAndSellingMoveItemsAndGold) {
  WalkToMerchant();
  f.Say(ana, ClientLeftClick{kMerchantX, kMerchantY});
  f.Heard(ana);
  // Buying three from the merchant's slot 1 at 20 each turns the 5 red potions into 8 and the 100
  // gold into 100 − 3 × 20 = 40.
  f.Say(ana, ClientMerchantBuy{1, 3});
  Messages heard = f.Heard(ana);
  ASSERT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard)[0].Amount, 8);
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(heard).at(0).Gold, 40);
  EXPECT_EQ(ServerFixture::Only<MsgMerchantRefresh>(heard).size(), 1u);

  f.Say(ana, ClientMerchantSell{1, 1});  // a red potion: half of 20
  heard = f.Heard(ana);
  // 40 + 10 = 50 gold, and the 8 potions drop to 7.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(heard).at(0).Gold, 50);
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard).at(0).Amount, 7);
  // The items the client shows carry what the merchant pays for them.
  EXPECT_FLOAT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard).at(0).Value, 10.0f);

  const struct {
    const char* what;
    std::vector<uint8_t> request;
    const char* answer;
  } refusals[] = {
      {"too dear", EncodeMessage(ClientMerchantBuy{7, 1}), "No tienes suficiente oro."},  // the long sword, 300
      {"not sold here", EncodeMessage(ClientMerchantBuy{40, 1}), "El comerciante no vende eso."},
      {"no amount", EncodeMessage(ClientMerchantBuy{1, 0}), "Cantidad inválida."},
      {"an equipped item", EncodeMessage(ClientMerchantSell{3, 1}), "No puedes vender un objeto equipado."},
      {"more than held", EncodeMessage(ClientMerchantSell{5, 4}), "No tienes esa cantidad."},
      {"an empty slot", EncodeMessage(ClientMerchantSell{20, 1}), "No tienes ese objeto."},
  };
  // Each refused request is sent as raw bytes. It must be answered on the console while the
  // connection stays open.
  for (const auto& r : refusals) {
    f.Raw(ana, r.request);
    EXPECT_TRUE(Has(Console(), r.answer)) << r.what;
    EXPECT_FALSE(f.Game().WantsClose(ana)) << r.what;
  }
  f.Say(ana, ClientMerchantClose{});
  EXPECT_EQ(ServerFixture::Only<MsgMerchantClose>(f.Heard(ana)).size(), 1u);
  // With the window closed, the same purchase that worked above changes no gold.
  f.Say(ana, ClientMerchantBuy{1, 1});
  EXPECT_TRUE(ServerFixture::Only<MsgSetGold>(f.Heard(ana)).empty()) << "no buying once the window closed";
  // Closing the connection stores the character; Inventory[0] is the protocol's slot 1, the red
  // potions.
  f.Game().Close(ana);
  EXPECT_EQ(Saved().Gold, 50);
  EXPECT_EQ(Saved().Inventory[0].Amount, 7);
}

TEST_F(ServerTradeTest, TheCommandsOpenTheClickedCounterOnly) {
  WalkToMerchant();
  // Standing next to the merchant is not enough: the command needs him to have been clicked first.
  f.Say(ana, ClientComerciar{});
  EXPECT_TRUE(Has(Console(), "Primero haz click izquierdo sobre el personaje."));
  f.Say(ana, ClientLeftClick{kMerchantX, kMerchantY});
  // Closing the window leaves him as the clicked character. So the banker command still refuses,
  // while the trade command reopens his window without a new click.
  f.Say(ana, ClientMerchantClose{});
  f.Heard(ana);
  f.Say(ana, ClientBoveda{});
  EXPECT_TRUE(Has(Console(), "Primero haz click izquierdo sobre el personaje.")) << "he is no banker";
  f.Say(ana, ClientComerciar{});
  EXPECT_EQ(ServerFixture::Only<MsgMerchantOpen>(f.Heard(ana)).size(), 1u);
}

TEST_F(ServerTradeTest, TheBankKeepsItemsAndGoldWithTheCharacter) {
  WalkToBanker();
  f.Say(ana, ClientLeftClick{kBankerX, kBankerY});
  Messages heard = f.Heard(ana);
  // Forty bank slot messages arrive, and the window opens with no bank gold, as a new character
  // keeps nothing there.
  EXPECT_EQ(ServerFixture::Only<MsgBankSlotSet>(heard).size(), 40u);
  ASSERT_EQ(ServerFixture::Only<MsgBankOpen>(heard).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgBankOpen>(heard)[0].Gold, 0);

  f.Say(ana, ClientBankPutItem{2, 2});  // two blue potions
  heard = f.Heard(ana);
  ASSERT_EQ(ServerFixture::Only<MsgBankSlotSet>(heard).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgBankSlotSet>(heard)[0].ObjIndex, 2);
  EXPECT_EQ(ServerFixture::Only<MsgBankSlotSet>(heard)[0].Amount, 2);
  // Inventory slot 2 falls from 5 blue potions to 3, and the bank's first slot now holds the two
  // taken out.
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard).at(0).Amount, 3);
  EXPECT_EQ(ServerFixture::Only<MsgBankRefresh>(heard).size(), 1u);

  f.Say(ana, ClientDepositar{50});
  heard = f.Heard(ana);
  // Depositing 50 of the 100 carried leaves 50 on hand and 50 kept; withdrawing 20 then leaves 30
  // kept and 70 carried.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(heard).at(0).Gold, 50);
  EXPECT_EQ(ServerFixture::Only<MsgSetBankGold>(heard).at(0).Gold, 50);
  f.Say(ana, ClientRetirar{20});
  EXPECT_EQ(ServerFixture::Only<MsgSetBankGold>(f.Heard(ana)).at(0).Gold, 30);
  // Taking one of the two kept potions leaves 1 in the bank and 4 in the inventory.
  f.Say(ana, ClientBankTakeItem{1, 1});
  EXPECT_EQ(ServerFixture::Only<MsgBankSlotSet>(f.Heard(ana)).at(0).Amount, 1);

  const struct {
    const char* what;
    std::vector<uint8_t> request;
    const char* answer;
  } refusals[] = {
      {"more gold than carried", EncodeMessage(ClientDepositar{71}), "No tienes esa cantidad de oro."},
      {"more gold than kept", EncodeMessage(ClientRetirar{31}), "No tienes esa cantidad de oro en la bóveda."},
      {"more than kept", EncodeMessage(ClientBankTakeItem{1, 2}), "No tienes esa cantidad."},
      {"an empty bank slot", EncodeMessage(ClientBankTakeItem{7, 1}), "No tienes ese objeto en la bóveda."},
      {"an equipped item", EncodeMessage(ClientBankPutItem{3, 1}), "No puedes depositar un objeto equipado."},
  };
  // Each limit follows from the state above: 70 carried, 30 kept, one potion in bank slot 1, bank
  // slot 7 empty and the dagger equipped in slot 3.
  for (const auto& r : refusals) {
    f.Raw(ana, r.request);
    EXPECT_TRUE(Has(Console(), r.answer)) << r.what;
  }
  f.Say(ana, ClientBankClose{});
  EXPECT_EQ(ServerFixture::Only<MsgBankClose>(f.Heard(ana)).size(), 1u);
  // The stored values must match the live ones: 30 kept, 70 carried, one blue potion (object 2) in
  // the bank's first slot and four in the inventory's second.
  f.Game().Close(ana);
  const server::CharacterRecord saved = Saved();
  EXPECT_EQ(saved.BankGold, 30);
  EXPECT_EQ(saved.Gold, 70);
  EXPECT_EQ(saved.Bank[0].Object, 2);
  EXPECT_EQ(saved.Bank[0].Amount, 1);
  EXPECT_EQ(saved.Inventory[1].Amount, 4);
}

TEST_F(ServerTradeTest, ADropOnATileLiesThereForOthersToSee) {
  const int bea = f.NewPlayer("bea", "Bea");
  f.Heard(bea);
  // Drops 2 of the 3 apples in slot 5 onto 53,55, near the start at 50,53; Bea, a second player,
  // must see them appear on that tile.
  f.Say(ana, ClientDropAt{53, 55, 5, 2});
  const auto seen = ServerFixture::Only<MsgGroundObjectPut>(f.Heard(bea));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].X, 53);
  EXPECT_EQ(seen[0].Y, 55);
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(f.Heard(ana)).at(0).Amount, 1);
  // 50,90 lies 37 rows south of the start, so this drop is refused as too far.
  f.Say(ana, ClientDropAt{50, 90, 5, 1});
  EXPECT_TRUE(Has(Console(), "Estás demasiado lejos."));
}

// Builds the tables without the bank and skill point columns, then lets the server open that file.
// The old gold must survive and the new fields must read as zero; after saving and starting again,
// the saved values must come back.
TEST(ServerStore, AnOlderDatabaseGainsTheBankAndSkillPointColumns) {
  ServerFixture f;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(f.Database().c_str(), &db), SQLITE_OK);
    const char* old = R"sql(
      CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE,
        email TEXT NOT NULL, password_hash TEXT NOT NULL, pin_hash TEXT NOT NULL);
      CREATE TABLE characters (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, slot INTEGER NOT NULL,
        name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, class INTEGER, race INTEGER, gender INTEGER,
        head INTEGER, level INTEGER, exp INTEGER, map INTEGER, x INTEGER, y INTEGER, heading INTEGER,
        health INTEGER, mana INTEGER, stamina INTEGER, gold INTEGER, dead INTEGER,
        attributes TEXT, skills TEXT, inventory TEXT, spells TEXT);
      INSERT INTO accounts VALUES (1, 'ana', 'ana', 'a@b.c', 'x', 'y');
      INSERT INTO characters (account_id, slot, name, name_key, gold, inventory) VALUES (1, 1, 'Ana', 'ana', 77, '1:5:0');
    )sql";
    // The schema is written straight through SQLite before Start, so the server meets a database
    // that already holds data.
    ASSERT_EQ(sqlite3_exec(db, old, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  f.Start();
  std::vector<server::CharacterRecord> characters = f.Store().Characters(1);
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].Gold, 77);
  EXPECT_EQ(characters[0].BankGold, 0);
  EXPECT_EQ(characters[0].Bank[0].Object, 0);
  EXPECT_EQ(characters[0].FreeSkillPoints, 0);
  characters[0].BankGold = 12;
  characters[0].FreeSkillPoints = 4;
  characters[0].Bank[3] = {5, 2, false};
  f.Store().SaveCharacter(characters[0]);
  // Starting a second time on the upgraded file must find the columns already present and keep the
  // saved values.
  f.Start();  // opened again: nothing to add twice
  const server::CharacterRecord again = f.Store().Characters(1).at(0);
  EXPECT_EQ(again.BankGold, 12);
  EXPECT_EQ(again.Bank[3].Object, 5);
  EXPECT_EQ(again.Bank[3].Amount, 2);
  EXPECT_EQ(again.FreeSkillPoints, 4);
}

}  // namespace
}  // namespace kal::test
