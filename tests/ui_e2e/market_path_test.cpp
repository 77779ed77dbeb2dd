// The exchange, duel, bet and character-market windows, headless, against the demo server
// and the demo world: the player buys from the Canjeador with points and can use items and
// talk again once the exchange is closed; challenges a scripted second player, who accepts,
// and the server fights the duel out; opens the bets on it; and browses the market's
// publications, one of them, a character's sheet and the offers. Each window's picture is
// kept as an artefact under the build folder.
#include <chrono>
#include <thread>

#include "core/console.h"
#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "game/main_window_input.h"
#include "net/messages/server_chat.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "net/messages/server_session.h"
#include "tools/data/demo_world_table.h"
#include "ui_e2e/game_e2e_fixture.h"
#include "ui_e2e/second_player.h"

namespace kal::test {
namespace {

// Ana stands in the plaza with both traders in sight; Bruno, the second player, beside her.
constexpr uint8_t kAnaX = 50, kAnaY = 48, kBrunoX = 52, kBrunoY = 48;
constexpr int kExchangerX = 54, kExchangerY = 47, kAuctioneerX = 46, kAuctioneerY = 47;

class MarketPathTest : public GameE2eTest {
 protected:
  void StoreCharacter(const std::string& account, const std::string& name, uint8_t x, uint8_t y, int32_t gold) {
    server::CharacterRecord r = NewCharacter(name, x, y);
    r.Gold = gold;
    GameE2eTest::StoreCharacter(account, r);
  }
  static bool ConsoleSays(const std::string& text) { return MainConsole().Text().find(text) != std::string::npos; }
  static void ClickTile(int x, int y) {
    const ImVec2 at = TileOnScreen(x, y);
    Click(at.x, at.y);
  }
  // Two clicks close together, as a double click, after a pause that keeps it apart from
  // the clicks before.
  static void DoubleClickIn(FormId form, const WindowSlot& list, int row) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Frames(1);
    const ImGuiWindow* w = ImGui::FindWindowByName(std::string(FormName(form)).c_str());
    ASSERT_NE(w, nullptr) << FormName(form);
    const float x = w->Pos.x + float(list.x + 30), y = w->Pos.y + float(list.y + 8 + row * 17);
    Pointer(x, y);
    Pointer(x, y, true);
    Pointer(x, y);
    Pointer(x, y, true);
    Pointer(x, y);
    SetBeforeUiFrame(nullptr);
    Frames(2);
  }
  // A line typed in the talk box: Enter, the text, Enter.
  static void SayLine(const char* text) {
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_EQ(MainInput().OpenBox, TalkBox::Talk);
    Frames(2);
    Type(text);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  }
  // Types into a box of a window, after what it holds.
  static void TypeIn(FormId form, const WindowSlot& box, const char* text) {
    ClickOn(form, box);
    Frames(1);
    Type(text);
  }
};

TEST_F(MarketPathTest, ExchangeDuelBetsAndMarket) {
  StoreCharacter("canjera", "Ana", kAnaX, kAnaY, 1000);
  StoreCharacter("bruno", "Bruno", kBrunoX, kBrunoY, 500);
  EnterTheWorld("canjera", "Ana");

  // The exchange: the Canjeador's catalogue, the first entry's details, Yes to buying it.
  ClickTile(kExchangerX, kExchangerY);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCanje); }));
  EXPECT_TRUE(EventWindows().Canje.ExchangeOpen);
  EXPECT_EQ(EventWindows().Canje.ExchangeItemCount, int(data::kDemoExchange.size()));
  EXPECT_EQ(Session().ExchangePoints, data::kDemoExchangePoints);
  ClickIn(FormId::FrmCanje, float(canje_layout::kGrid.x + 3 * 32 + 16), float(canje_layout::kGrid.y + 16));
  ASSERT_TRUE(PassUntil([] { return EventWindows().Canje.lblPuntos == "60"; }));
  EXPECT_EQ(EventWindows().Canje.lblRequired, "Mineral de hierro (x3)\r\nLe\xC3\xB1" "a (x2)");
  KeepPicture("market_FrmCanje", FormId::FrmCanje);
  ClickIn(FormId::FrmCanje, float(canje_layout::kGrid.x + 16), float(canje_layout::kGrid.y + 16));
  ASSERT_TRUE(PassUntil([] { return EventWindows().Canje.lblPuntos == "10"; }));
  ClickOn(FormId::FrmCanje, canje_layout::kCanje);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  KeepPictureOfBox("market_FrmCanje_pregunta");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);  // Yes, the default
  Frames(2);
  EXPECT_EQ(MainInput().OpenBox, TalkBox::None) << "the Enter was the question's";
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCanje));
  ExpectNothingLeftOverTheWorld("FrmCanje closed");
  EXPECT_FALSE(EventWindows().Canje.ExchangeOpen);
  ASSERT_TRUE(PassUntil([] { return Session().Inventory.Item(1).ObjIndex == 3 && Session().ExchangePoints == 90; }));
  EXPECT_EQ(Session().Inventory.Item(1).Amount, 5);

  // Items and the talk box work again.
  Click(float(main_layout::kInventory.x + 16), float(main_layout::kInventory.y + 16));
  ASSERT_EQ(MainInventory().SelectedItem(), 1);
  Tap(SDLK_u, SDL_SCANCODE_U);
  ASSERT_TRUE(PassUntil([] { return Session().Inventory.Item(1).Amount == 4; }));
  EXPECT_TRUE(ConsoleSays("Te sientes renovado."));
  SayLine("/APUESTAS");
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("No hay ning\xC3\xBAn duelo en curso para apostar."); }));

  // The duel window (F5 asks for the best duellists), a refusal, then the challenge.
  SecondPlayer bruno(server_->Port());
  ASSERT_TRUE(bruno.Enter("bruno", "Bruno", kPassword));
  Tap(SDLK_F5, SDL_SCANCODE_F5);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmDuelos); }));
  TypeIn(FormId::FrmDuelos, duelos_layout::kEnemy, "bruno-carla");
  ClickOn(FormId::FrmDuelos, duelos_layout::kSend);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Si lo que buscas es realizar un enfrentamiento 1vs1 no hace falta poner el '-'");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EventWindows().Duelos.txtEnemy.clear();  // the player empties the box
  TypeIn(FormId::FrmDuelos, duelos_layout::kEnemy, "bruno");
  EventWindows().Duelos.txtOro.clear();
  TypeIn(FormId::FrmDuelos, duelos_layout::kOro, "100");
  Tap(SDLK_TAB, SDL_SCANCODE_TAB);  // on to the red-potion limit
  Frames(1);
  Type("5");
  EXPECT_EQ(EventWindows().Duelos.txtRojas, "5") << "Tab selects the box's text, as typing replaces it";
  KeepPicture("market_FrmDuelos", FormId::FrmDuelos);
  ClickOn(FormId::FrmDuelos, duelos_layout::kSend);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmDuelos)) << (Dialogs().TopMessage() ? Dialogs().TopMessage()->text : "");
  ExpectNothingLeftOverTheWorld("FrmDuelos closed");
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("Has retado a Bruno. Espera a que acepte."); }));
  ASSERT_TRUE(bruno.Client().WaitFor<MsgConsoleLine>([](const MsgConsoleLine& m) {
    return m.Text.find("te ha retado a un duelo") != std::string::npos;
  }));
  bruno.Say(ClientDuelAccept{"ANA"});
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("\xC2\xA1" "Comienza el duelo entre Ana y Bruno!"); }));

  // The bets on it, then Bruno fights it out from the arena's north tile, facing Ana.
  SayLine("/APUESTAS");
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmApuestas); }));
  EXPECT_EQ(EventWindows().Apuestas.lstApuestas, (std::vector<std::string>{"Ana", "Bruno"}));
  KeepPicture("market_FrmApuestas", FormId::FrmApuestas);
  ClickOn(FormId::FrmApuestas, apuestas_layout::kBet);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Selecciona a quien quieres realizarle la apuesta");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmApuestas));
  ExpectNothingLeftOverTheWorld("FrmApuestas closed");
  for (int i = 0; i < 200 && !ConsoleSays("ha ganado el duelo"); ++i) {
    bruno.Say(ClientAttack{});
    Pass();
  }
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("\xC2\xA1" "Bruno ha ganado el duelo contra Ana!"); }));
  ASSERT_TRUE(PassUntil([] { return Session().UserPosition.X == kAnaX && Session().UserPosition.Y == kAnaY; }));
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 900; })) << "the stake lost";

  // The market: the publications, one of them, a character's sheet, back, the offers.
  ClickTile(kAuctioneerX, kAuctioneerY);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmPjsMmo); }));
  ASSERT_EQ(EventWindows().PjsMmo.lstMercado.size(), data::kDemoPublications.size());
  EXPECT_EQ(EventWindows().PjsMmo.lstPjs, std::vector<std::string>{"Ana"});
  DoubleClickIn(FormId::FrmPjsMmo, pjs_mmo_layout::kPjs, 0);
  DoubleClickIn(FormId::FrmPjsMmo, pjs_mmo_layout::kPjs, 0);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "El personaje ya est\xC3\xA1 agregado");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(EventWindows().PjsMmo.lstCopyPjs, std::vector<std::string>{"Ana"});
  KeepPicture("market_FrmPjsMmo", FormId::FrmPjsMmo);
  ClickIn(FormId::FrmPjsMmo, float(pjs_mmo_layout::kMercado.x + 30), float(pjs_mmo_layout::kMercado.y + 8));
  ClickOn(FormId::FrmPjsMmo, pjs_mmo_layout::kInfo);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmInfoMmo); }));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmPjsMmo));
  ExpectNothingLeftOverTheWorld("FrmPjsMmo closed");
  EXPECT_EQ(EventWindows().InfoMmo.lstPjs, std::vector<std::string>{"Brandor"});
  KeepPicture("market_FrmInfoMmo", FormId::FrmInfoMmo);
  DoubleClickIn(FormId::FrmInfoMmo, info_mmo_layout::kPjs, 0);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmInfoMmoPjs); }));
  EXPECT_EQ(EventWindows().InfoMmoPjs.lblName, "BRANDOR");
  EXPECT_EQ(EventWindows().InfoMmoPjs.lblLvl, "30");
  KeepPicture("market_FrmInfoMmoPjs", FormId::FrmInfoMmoPjs);
  ClickOn(FormId::FrmInfoMmoPjs, info_mmo_pjs_layout::kBack);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmInfoMmoPjs));
  ExpectNothingLeftOverTheWorld("FrmInfoMmoPjs closed");
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmInfoMmo));
  ClickOn(FormId::FrmInfoMmo, info_mmo_layout::kConfirm);
  ASSERT_TRUE(PassUntil([] {
    return ConsoleSays("Publicar, ofertar y comprar personajes no est\xC3\xA1 disponible en este servidor.");
  }));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmInfoMmo));
  ExpectNothingLeftOverTheWorld("FrmInfoMmo closed");
  ClickTile(kAuctioneerX, kAuctioneerY);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmPjsMmo); }));
  ClickOn(FormId::FrmPjsMmo, pjs_mmo_layout::kOffer);
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmOfferMmo));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmPjsMmo));
  ExpectNothingLeftOverTheWorld("FrmPjsMmo closed");
  KeepPicture("market_FrmOfferMmo", FormId::FrmOfferMmo);
  ClickOn(FormId::FrmOfferMmo, offer_mmo_layout::kUnload);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmOfferMmo));
  ExpectNothingLeftOverTheWorld("FrmOfferMmo closed");
}

}  // namespace
}  // namespace kal::test
