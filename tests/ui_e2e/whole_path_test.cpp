// The client's windows, headless, against the real demo server on its own thread and the
// demo world: a new account, a login, a new character that enters at once, leaving, the
// account list showing it at the next login, playing it, and one step that the server
// takes for good.
#include <optional>
#include <string>
#include <vector>

#include "core/views/account_creation.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "protocol/ping_writer.h"
#include "support/support_log.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

constexpr const char* kAccount = "viajera";
constexpr const char* kCharacter = "Ana";

class WholePathTest : public GameE2eTest {
 protected:
  // Account, Tab, password, Enter in the connect window, then the account window.
  static void LogIn() {
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect); }));
    Frames(2);  // the account box takes the keyboard
    Type(kAccount);
    Tap(SDLK_TAB, SDL_SCANCODE_TAB);
    Type(kPassword);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCuenta); }));
  }

  // The game window with the map of the server's choice and the own character on it.
  static void ExpectStandingInTheWorld() {
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMain) && OwnCharIndex() != 0; }));
    for (int i = 0; i < 5; ++i) Pass();  // the rest of the entry messages
    EXPECT_EQ(Process().CurrentMap, 1);
    EXPECT_FALSE(Session().MapName.empty());
    const TilePosition at = Session().UserPosition;
    ASSERT_TRUE(IsInsideMap(at.X, at.Y));
    EXPECT_EQ(MapTiles()(at.X, at.Y).CharIndex, OwnCharIndex());
    EXPECT_NE(MapTiles()(at.X, at.Y).Layers[1].GrhIndex, 0) << "the map file was not loaded";
    EXPECT_EQ(CharacterAt(OwnCharIndex()).TileX, at.X);
    EXPECT_EQ(CharacterAt(OwnCharIndex()).TileY, at.Y);
  }
};

TEST_F(WholePathTest, NewAccountNewCharacterBackThroughTheListThenOneStepTheServerKeeps) {
  // A new account: the server's confirmation, then its (empty) character list.
  Forms().Show(FormId::frmConnect);
  Frames(1);
  OpenNewAccountWindow();
  ASSERT_TRUE(Forms().IsVisible(FormId::FrmNuevaCuenta));
  NewAccountWindow() = NewAccountView{kAccount, {kPassword, kPassword}, "viajera@correo.com", "4321"};
  CreateAccount();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMensaje) && Forms().IsVisible(FormId::FrmCuenta); }));
  EXPECT_EQ(MessageWindowView().Text, "\xC2\xA1La cuenta fue creada con \xC3\xA9xito!");
  EXPECT_TRUE(Dialogs().Empty());
  Frames(1);
  EXPECT_GT(Forms().Get(FormId::frmMensaje).zOrder, Forms().Get(FormId::FrmCuenta).zOrder) << "the message stays in front";
  // While it is up, a click on the account window behind it does nothing; Enter answers it.
  ClickIn(FormId::FrmCuenta, 360 + 85, 176 + 15);  // "Crear personaje"
  EXPECT_FALSE(Forms().IsVisible(FormId::frmCrearPersonaje));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmMensaje));
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(1);
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMensaje));
  LeaveAccountWindow();

  LogIn();
  EXPECT_EQ(AccountWindow().Characters, std::vector<std::string>(8, "(Vacio)"));

  // A new character: the server's dice fill the window, the creation enters the world.
  OpenCharacterCreation();
  ASSERT_TRUE(Forms().IsVisible(FormId::frmCrearPersonaje));
  for (size_t i = 1; i <= 5; ++i) CharacterCreationWindow().Attributes[i].clear();
  ASSERT_TRUE(PassUntil([] {
    for (size_t i = 1; i <= 5; ++i)
      if (CharacterCreationWindow().Attributes[i].empty()) return false;
    return true;
  }));
  for (size_t i = 1; i <= 5; ++i) {
    const int rolled = std::stoi(CharacterCreationWindow().Attributes[i]);
    EXPECT_GE(rolled, 6);
    EXPECT_LE(rolled, 18);
  }
  CreationWindowState().txtNombre = kCharacter;
  SelectCreationClass(0);   // Mago
  SelectCreationRace(1);    // Elfo
  SelectCreationGender(1);  // Mujer
  Frames(1);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(std::stoi(CreationWindowState().lblAtributoFinal[i]),
              std::stoi(CharacterCreationWindow().Attributes[i + 1]) +
                  ModifierValue(CreationWindowState().lblModRaza[i]));
  }
  CreateCharacter();
  EXPECT_TRUE(Dialogs().Empty());
  ExpectStandingInTheWorld();
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCrearPersonaje));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCuenta));

  // Leaving with the quit key: the server ends the game, the connect window is back.
  Tap(SDLK_F4, SDL_SCANCODE_F4);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect) && !Forms().IsVisible(FormId::frmMain); }));

  LogIn();
  std::vector<std::string> listed(8, "(Vacio)");
  listed[0] = kCharacter;
  EXPECT_EQ(AccountWindow().Characters, listed);
  SelectAccountCharacter(0);
  EXPECT_EQ(AccountWindowState().lblClase, "Clase: Mago");
  EXPECT_EQ(AccountWindowState().lblRaza, "Raza: Elfo");
  EXPECT_EQ(AccountWindowState().lblNivel, "Nivel: 1");
  PlaySelectedCharacter();
  ASSERT_NE(Dialogs().TopInput(), nullptr);
  Frames(2);  // the input box's field takes the keyboard
  Type(kCharacter);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ExpectStandingInTheWorld();

  // One step on the first free side, by the movement key; shown at once.
  const TilePosition start = Session().UserPosition;
  int heading = 0;
  for (int h = 1; h <= 4 && heading == 0; ++h) {
    const HeadingDelta d = DeltaOfHeading(h);
    if (CanWalkTo(start.X + d.dx, start.Y + d.dy)) heading = h;
  }
  ASSERT_NE(heading, 0) << "no free tile around " << start.X << "," << start.Y;
  static constexpr std::pair<SDL_Keycode, SDL_Scancode> kArrows[] = {
      {SDLK_UP, SDL_SCANCODE_UP}, {SDLK_RIGHT, SDL_SCANCODE_RIGHT},
      {SDLK_DOWN, SDL_SCANCODE_DOWN}, {SDLK_LEFT, SDL_SCANCODE_LEFT}};
  const auto [key, code] = kArrows[heading - 1];
  PushKey(key, code, true);
  const bool stepped = PassUntil([&] {
    return Session().UserPosition.X != start.X || Session().UserPosition.Y != start.Y;
  });
  PushKey(key, code, false);
  Frames(2);
  ASSERT_TRUE(stepped);
  const HeadingDelta d = DeltaOfHeading(heading);
  const TilePosition target{start.X + d.dx, start.Y + d.dy};
  EXPECT_EQ(Session().UserPosition.X, target.X);
  EXPECT_EQ(Session().UserPosition.Y, target.Y);

  // The position key asks the server where the character stands; the ping's reply comes
  // after that answer on the same stream.
  Tap(SDLK_l, SDL_SCANCODE_L);
  WritePing();
  ASSERT_TRUE(PassUntil([] { return Session().PingSentAt == 0; }));
  EXPECT_EQ(Session().UserPosition.X, target.X);
  EXPECT_EQ(Session().UserPosition.Y, target.Y);
  EXPECT_EQ(MapTiles()(target.X, target.Y).CharIndex, OwnCharIndex());

  server_->Stop();
  const std::optional<server::AccountRow> account = server_->Store().FindAccount(kAccount);
  ASSERT_TRUE(account);
  const std::vector<server::CharacterRecord> characters = server_->Store().Characters(account->Id);
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].X, target.X);
  EXPECT_EQ(characters[0].Y, target.Y);
  EXPECT_EQ(characters[0].Heading, heading);
  // Nothing the server sent made the client log a fault.
  EXPECT_EQ(SupportLogFaults(DemoWorldFolder::Get().Path()), "");
}

TEST_F(WholePathTest, AWrongPasswordBringsTheServersRefusalAndEndsTheConnection) {
  // A second connection to the server's file, as another process would have.
  ASSERT_TRUE(server::AccountStore(folder_ / "cuentas.db", 1000).CreateAccount(kAccount, kPassword, "4321", "a@b.cd"));
  Forms().Show(FormId::frmConnect);
  Frames(2);
  Type(kAccount);
  Tap(SDLK_TAB, SDL_SCANCODE_TAB);
  Type("otra-clave");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(PassUntil([] { return Dialogs().TopMessage() != nullptr; }));
  EXPECT_EQ(Dialogs().TopMessage()->text, "Nombre de cuenta o contrase\xC3\xB1" "a incorrectos.");
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCuenta));
  Frames(2);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_TRUE(PassUntil([] { return !GameSocket()->IsConnected(); }));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
}

}  // namespace
}  // namespace kal::test
