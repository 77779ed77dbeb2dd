/*
 * Sends chat and notice messages from the server through the dispatcher and checks where they
 * land: the main, trade and guild consoles, the overhead dialogs, the support log and the message
 * boxes. The ChatConsole fixture first writes a small spell table and NPC table into the test
 * folder and loads them, so handlers that look up spell texts or NPC descriptions find entries.
 * Most tests feed messages as one read and then check the console's last line and the style of its
 * last run with ExpectLastLine. Many reads end with a harmless trailing message, which proves the
 * earlier one was consumed at its exact length.
 */
#include "core/game_tables_files.h"
#include "handler_fixture.h"
#include "engine/grh_tables_loader.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_world.h"
#include "protocol/ping_writer.h"
#include "support/fake_clock.h"

namespace kal::test {
namespace {

class ChatConsole : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Two spells of six texts each, after a single leading byte. The cases below rely on this
    // order: the name, a text, the magic words, then the lines shown to the caster about a target,
    // to the target, and to a caster who targets itself. For example, spell 1 with "Ana" gives
    // "Has lanzado dardo sobre Ana".
    std::string spells = {2};
    for (const char* s : {"Dardo", "d", "FUEGO NO", "Has lanzado dardo sobre", "te ha lanzado dardo",
                          "Te lanzaste dardo", "Curar", "d", "  SANA  ", "a", "b", "c"}) {
      PutText(spells, s);
    }
    WriteFile("INIT/Hechizos.dat", spells);
    ASSERT_TRUE(LoadSpellNames());
    // One NPC: a 16-bit count written low byte first, then its name and its description. The
    // description's outer spaces are trimmed when a description message shows it.
    std::string npcs = {1, 0};
    PutText(npcs, "Lobo");
    PutText(npcs, " Un lobo hambriento. ");
    WriteFile("INIT/NPC.dat", npcs);
    ASSERT_TRUE(LoadNpcNames());
    LoadableBodyTable().Reset(0, 1);
    LoadableHeadTable().Reset(0, 1);
  }
  // Creates character index on tile (10+index, 10+index), so characters 1 to 4 stand on different
  // tiles. The name may carry a " <Clan>" tag, which some notices keep and others cut.
  void Place(int16_t index, std::string name) {
    MsgCharacterCreate m;
    m.CharIndex = index;
    m.X = m.Y = static_cast<uint8_t>(10 + index);
    m.Name = std::move(name);
    Send(m);
  }
  // Compares only the text after the last CRLF, or the whole text when there is none, together
  // with the style of the last run. The console must therefore already hold at least one run.
  void ExpectLastLine(const std::string& text, uint32_t color, bool bold, bool italic) {
    const std::string all = MainConsole().Text();
    const size_t cut = all.rfind("\r\n");
    EXPECT_EQ(cut == std::string::npos ? all : all.substr(cut + 2), text);
    EXPECT_EQ(LastRun().color, color) << text;
    EXPECT_EQ(LastRun().bold, bold) << text;
    EXPECT_EQ(LastRun().italic, italic) << text;
  }
};

TEST_F(ChatConsole, ConsoleLineStyles) {
  struct Case { std::string text; uint8_t font; std::string shown; uint32_t color; bool bold, italic; };
  // When all five fields after the text are numbers, they replace the font's colour, bold and
  // italic. Values above 255 clamp: "Rojo~300" shows as red 255. Any non-zero flag counts as set,
  // so the italic field 5 in "Gris" turns italic on.
  const Case cases[] = {
      {"Hola", 7, "Hola", RGB(0, 255, 0), false, false},
      {"Azul", 2, "Azul", RGB(32, 51, 223), true, true},
      {"Rojo~300~0~0~1~0", 0, "Rojo", RGB(255, 0, 0), true, false},
      {"Gris~10~20~30~0~5", 29, "Gris", RGB(10, 20, 30), false, true},
      // Fields missing or not numbers: the text without its fields, in the message's font.
      {"Hola~255~0~0", 7, "Hola", RGB(0, 255, 0), false, false},
      {"jaja~rojo~0~0~1~0", 1, "jaja", RGB(255, 0, 0), true, false},
      {"a~1~2", 2, "a", RGB(32, 51, 223), true, true},
      {"neg~-5~0~0~0~0", 7, "neg", RGB(0, 255, 0), false, false},
      {"Hola~", 16, "Hola", RGB(255, 255, 255), false, true},
      {"~1~2~3~1~0~", 7, "", RGB(1, 2, 3), true, false},
      {"", 8, "", RGB(255, 255, 255), true, false},
  };
  // Every case appends to the same console, so only the last line and the last run are compared.
  for (const Case& c : cases) {
    Send(MsgConsoleLine{c.text, c.font});
    ExpectLastLine(c.shown, c.color, c.bold, c.italic);
  }
}

TEST_F(ChatConsole, GraveAccentContinuesTheLine) {
  // A trailing grave accent is dropped from the shown text, and " dos" joins the line before it
  // instead of starting a new one. "tres" then starts a new line as usual.
  Feed(Join({Encode(MsgConsoleLine{"Uno", 0}), Encode(MsgConsoleLine{" dos`", 1}),
             Encode(MsgConsoleLine{"tres", 0})}));
  EXPECT_EQ(MainConsole().Text(), "Uno dos\r\ntres");
  // Run 1 is the joined " dos": it keeps the style of its own font 1, not the style of "Uno".
  EXPECT_TRUE(MainConsole().Runs()[1].bold);
}

TEST_F(ChatConsole, FontOutOfRangeFailsAndDispatchGoesOn) {
  // Font 30 lies past the last console font used above (29). Its message fails and is logged under
  // the dispatcher's name, and "y" in the same read is still shown.
  Feed(Join({Encode(MsgConsoleLine{"x", 30}), Encode(MsgConsoleLine{"y", 0})}));
  EXPECT_EQ(MainConsole().Text(), "y");
  EXPECT_NE(Log().find("HandleIncomingData"), std::string::npos);
}

TEST_F(ChatConsole, ClanChatGoesToGuildLinesWhileActive) {
  // A guild dialog reset by the fixture is active, so clan lines go there with their style fields
  // cut and nothing reaches the main console.
  Send(MsgClanChatLine{"Pepe> hola~1~2~3~0~0"});
  EXPECT_EQ(MainConsole().Text(), "");
  EXPECT_EQ(GuildDialogs().Lines()[0].Text, "Pepe> hola");
  // Once the dialog is inactive, clan lines go to the main console in the clan colour. Lines with
  // no fields or with incomplete fields show the same way, cut at the first tilde.
  GuildDialogs().Activo = false;
  Send(MsgClanChatLine{"Pepe> chau"});
  ExpectLastLine("Pepe> chau", RGB(228, 199, 27), false, false);
  Send(MsgClanChatLine{"Pepe> hola~255~0"});
  ExpectLastLine("Pepe> hola", RGB(228, 199, 27), false, false);
}

TEST_F(ChatConsole, TradeChatGoesToTheTradeConsole) {
  // In the trade console a trailing grave accent is kept as text and does not join lines.
  Send(MsgPlayerTradeChat{"oferta`", 7});
  EXPECT_EQ(PlayerTradeWindow().CommerceConsole.Text(), "oferta`");
  EXPECT_EQ(MainConsole().Text(), "");
  // A field that is not a number cuts the text at the first tilde and falls back to font 7's
  // green.
  Send(MsgPlayerTradeChat{"acepto~x~0~0~0~0", 7});
  EXPECT_EQ(PlayerTradeWindow().CommerceConsole.Text(), "oferta`\r\nacepto");
  EXPECT_EQ(PlayerTradeWindow().CommerceConsole.Runs().back().color, RGB(0, 255, 0));
}

TEST_F(ChatConsole, ShortMessagesWithTheirExtraFields) {
  // Character 1 must exist so that the rename message after each case is handled and not failed.
  Place(1, "Pepe");
  struct Case { MsgShortMsj m; std::string text; };
  // The second field is fixed at 3. Which of spell, count, amount and name a message uses depends
  // on its number n.
  auto make = [](int16_t n, int16_t spell, int16_t count, int32_t amount, std::string name) {
    return MsgShortMsj{n, 3, spell, count, amount, std::move(name)};
  };
  // Number 1 without a name falls back to "alguien.". Numbers 19 and 20 put count in as minutes,
  // while 54 and 59 put amount in as gold. Number 77 adds an empty line.
  const Case cases[] = {
      {make(0, 1, 0, 0, "Ana"), "Has lanzado dardo sobre Ana"},
      {make(1, 1, 0, 0, ""), "Has lanzado dardo sobre alguien."},
      {make(2, 1, 0, 0, "Ana"), "Ana te ha lanzado dardo"},
      {make(3, 1, 0, 0, ""), "Te lanzaste dardo"},
      {make(19, 0, 5, 0, ""), "Has sido encarcelado, deberás permanecer en la cárcel 5 minutos."},
      {make(20, 0, 7, 0, "GM"), "GM te ha encarcelado, deberás permanecer en la cárcel 7 minutos."},
      {make(29, 0, 1, 0, "Torneo"), "Torneo» Las inscripciones abren en 1 minuto."},
      {make(32, 0, 3, 0, ""), "Cuenta» 3"},
      {make(54, 0, 0, 1500, ""), "Felicitaciones, has recibido 1500 monedas de oro por haber ganado el evento!"},
      {make(59, 0, 0, 20, "Ana"), "Has recibido 20 por haber aniquilado a Ana"},
      {make(69, 0, 9, 0, "Ana"), "Usuario Unstoppable» El ganador del evento es Ana con 9 asesinatos. Se lleva 500.000 monedas de oro y un punto de torneo."},
      {make(70, 0, 0, 0, ""), ">Bienvenido a Kalvoria MO noble aventurero."},
      {make(77, 0, 0, 0, ""), ""},
  };
  for (const Case& c : cases) {
    // Each message is followed by another in the same read: its length must be exact.
    Feed(Join({Encode(c.m), Encode(MsgCharacterRename{1, "Pepe"})}));
    // Every short message uses the colour (65,190,156), with neither bold nor italic.
    ExpectLastLine(c.text, RGB(65, 190, 156), false, false);
    // An empty queue shows that the short message and the rename after it were both consumed in
    // full.
    EXPECT_EQ(IncomingQueue().Length(), 0) << c.m.Number;
  }
}

TEST_F(ChatConsole, ShortMessageWithUnknownSpellLogsItsOwnLine) {
  // Only two spells are loaded, so spell 9 makes number 4 fail. The handler logs its own line,
  // naming itself and a line tag, and the console line in the same read is still shown.
  Feed(Join({Encode(MsgShortMsj{4, 0, 9, 0, 0, ""}), Encode(MsgConsoleLine{"sigue", 0})}));
  EXPECT_EQ(MainConsole().Text(), "sigue");
  EXPECT_NE(Log().find("Error en HandleShortMsj. Número 9 Descripción: "), std::string::npos);
  EXPECT_NE(Log().find(" en linea 2"), std::string::npos);
}

TEST_F(ChatConsole, CombatNotices) {
  Place(4, "Ana <Clan>");
  struct Case { MsgCombatNotice m; std::string text; uint32_t color; bool bold; };
  const uint32_t red = RGB(255, 0, 0);
  // Notices 16 and 21 print the placed name with its " <Clan>" tag, while 17 and 18 cut it to
  // "Ana". The third field picks the body part (1 head, 6 torso, 2 left leg), and amounts come
  // from the fourth or fifth field. Notice 25 is white and not bold; every other case here is red.
  const Case cases[] = {
      {{1, 0, 0, 0, 0, ""}, "¡¡¡La criatura falló el golpe!!!", red, true},
      {{13, 0, 0, 0, 0, ""}, "¡Estás meditando! Debes dejar de meditar para usar objetos.", red, false},
      {{14, 0, 1, 35, 0, ""}, "¡¡La criatura te ha pegado en la cabeza por 35!!", red, true},
      {{15, 0, 0, 0, 1234, ""}, "¡¡Le has pegado a la criatura por 1234!!", red, true},
      {{16, 4, 0, 0, 0, ""}, "¡¡Ana <Clan> te atacó y falló!!", red, true},
      {{17, 4, 6, 12, 0, ""}, "¡¡Ana te ha pegado en el torso por 12!!", red, true},
      {{18, 4, 2, 8, 0, ""}, "¡¡Le has pegado a Ana en la pierna izquierda por 8!!", red, true},
      {{21, 4, 0, 0, 0, ""}, "Ana <Clan> te ha matado!", red, true},
      {{22, 0, 0, 0, 70, ""}, "Has ganado 70 puntos de experiencia.", red, true},
      {{23, 0, 3, 60, 0, "Ullathorpe"}, "Estás a 3 mapas de distancia de Ullathorpe, este viaje durará 60 segundos.", red, true},
      {{25, 0, 0, 0, 0, ""}, "Has llegado a tu hogar. El viaje ha finalizado.", RGB(255, 255, 255), false},
  };
  for (const Case& c : cases) {
    Feed(Join({Encode(c.m), Encode(MsgCharacterRename{4, "Ana <Clan>"})}));
    ExpectLastLine(c.text, c.color, c.bold, false);
    EXPECT_EQ(IncomingQueue().Length(), 0) << int(c.m.SubType);
  }
  // Notice 23 started a trip and notice 25 ended it, so no trip is left at the end.
  EXPECT_FALSE(Session().Traveling);
}

TEST_F(ChatConsole, CombatNoticeSwitchesTravelAndScreenshots) {
  Place(2, "Lobo");
  Settings().options.ScreenshotOnKill = Settings().options.FragShooter = true;
  Settings().options.KillScreenshotLevel = 50;
  // Four notices in one read: 6 turns the safe on, 11 shows nothing, 23 starts a trip to "Nix",
  // and 20 reports killing character 2 with an amount of 100.
  Feed(Join({Encode(MsgCombatNotice{6, 0, 0, 0, 0, ""}), Encode(MsgCombatNotice{11, 0, 0, 0, 0, ""}),
             Encode(MsgCombatNotice{23, 0, 1, 5, 0, "Nix"}), Encode(MsgCombatNotice{20, 2, 0, 0, 100, ""})}));
  // 6 turns the safe on; 11 (the status indicator) shows nothing.
  EXPECT_EQ(MainConsole().Runs().front().text, "SEGURO ACTIVADO");
  EXPECT_TRUE(Session().Traveling);
  EXPECT_FALSE(Session().TakeScreenshot);  // half of 100 is not above 50
  // 102 halved is 51, which is above the level of 50, so a screenshot is requested.
  Send(MsgCombatNotice{20, 2, 0, 0, 102, ""});
  EXPECT_TRUE(Session().TakeScreenshot);
  // Unknown body part and character index fail, and the stream goes on.
  Feed(Join({Encode(MsgCombatNotice{14, 0, 7, 1, 0, ""}), Encode(MsgCombatNotice{16, 0, 0, 0, 0, ""}),
             Encode(MsgCombatNotice{24, 0, 0, 0, 0, ""})}));
  EXPECT_FALSE(Session().Traveling);
  ExpectLastLine("Tu viaje ha sido cancelado.", RGB(255, 0, 0), true, false);
}

TEST_F(ChatConsole, PingReport) {
  // The ping is written at 4850 and answered at 5000, giving 5000 - 4850 = 150 ms.
  FakeClock clock(4850);
  WritePing();
  clock.Set(5000);
  Send(MsgPingReply{});
  ExpectLastLine("El ping es de 150 ms (0.15 Seg) LAG: Bajo", RGB(0, 255, 0), true, false);
  // The reply clears the sent time, so a second reply finds no ping outstanding and adds no line.
  EXPECT_EQ(Session().PingSentAt, 0u);
  Send(MsgPingReply{});  // none outstanding
  EXPECT_EQ(MainConsole().Text(), "El ping es de 150 ms (0.15 Seg) LAG: Bajo");
  // Seconds are the milliseconds over 1000 with trailing zeros dropped: 100 ms shows as 0.1 and
  // 1000 ms as 1. Each case also checks the quality word for that time.
  const std::pair<uint32_t, const char*> qualities[] = {
      {100, "100 ms (0.1 Seg) LAG: Jugable"}, {201, "201 ms (0.201 Seg) LAG: Medio"},
      {1000, "1000 ms (1 Seg) LAG: Alto"}, {1001, "1001 ms (1.001 Seg) LAG: Injugable"}};
  for (auto [ms, text] : qualities) {
    // Each ping is written ms before 5000 and answered at 5000, so the report shows exactly ms.
    clock.Set(5000 - ms);
    WritePing();
    clock.Set(5000);
    Send(MsgPingReply{});
    ExpectLastLine(std::string("El ping es de ") + text, RGB(0, 255, 0), true, false);
  }
}

// The ping timer lets a new ping go when the reply is slow; the late reply still answers
// the ping it belongs to, and each is reported with its own time.
TEST_F(ChatConsole, ALateReplyIsReportedWithTheTimeOfItsOwnPing) {
  // Ping at 1000; the clock reaches 4030 when the timer clears the sent time, and the reply comes
  // at 5000. The report is 5000 - 1000 = 4000 ms, taken from the ping's own time and not from the
  // cleared field.
  FakeClock clock(1000);
  WritePing();
  clock.Advance(3030);
  Session().PingSentAt = 0;  // as the ping timer leaves it after its third 1010 ms tick
  clock.Advance(970);
  Send(MsgPingReply{});
  ExpectLastLine("El ping es de 4000 ms (4 Seg) LAG: Injugable", RGB(0, 255, 0), true, false);
  MainConsole().Clear();

  // Ping A at 5000; at 8030 the timer clears the sent time and ping B goes out.
  clock.Set(5000);
  WritePing();
  clock.Advance(3030);
  Session().PingSentAt = 0;  // as the ping timer leaves it after its third 1010 ms tick
  WritePing();
  clock.Advance(470);
  // The first reply, at 8500, answers ping A: 8500 - 5000 = 3500 ms.
  Send(MsgPingReply{});
  ExpectLastLine("El ping es de 3500 ms (3.5 Seg) LAG: Injugable", RGB(0, 255, 0), true, false);
  clock.Advance(100);
  // The second reply, at 8600, answers ping B: 8600 - 8030 = 570 ms. Replies therefore match pings
  // in the order they were sent.
  Send(MsgPingReply{});
  ExpectLastLine("El ping es de 570 ms (0.57 Seg) LAG: Alto", RGB(0, 255, 0), true, false);
  Send(MsgPingReply{});  // answers nothing of ours
  EXPECT_EQ(MainConsole().Text(),
            "El ping es de 3500 ms (3.5 Seg) LAG: Injugable\r\nEl ping es de 570 ms (0.57 Seg) LAG: Alto");
}

TEST_F(ChatConsole, OverheadTexts) {
  FakeClock clock;
  Place(3, "Lobo");
  // Characters 9 and -1 were never placed, so their speech is dropped and only character 3's
  // dialog remains.
  Feed(Join({Encode(MsgOverheadSpeech{"  hola  ", 3, 1, 2, 3}), Encode(MsgOverheadSpeech{"x", 9, 0, 0, 0}),
             Encode(MsgOverheadSpeech{"x", -1, 0, 0, 0})}));
  ASSERT_EQ(OverheadDialogs().Items().size(), 1u);
  EXPECT_EQ(OverheadDialogs().Find(3)->Color, RGB(1, 2, 3));
  // The speech is stored with its outer spaces trimmed.
  EXPECT_EQ(CharacterAt(3).LastSpeech, "hola");
  // Magic words of spell 2 over character 3, taken from the third text in the spell table.
  Send(MsgPalabrasMagicas{3, 2, 0, 0, 0});
  EXPECT_EQ(OverheadDialogs().Find(3)->Lines[0], "        SANA");
  // The trimmed description of NPC 1 is shown as character 3's speech, and that character is
  // remembered.
  Send(MsgDescNpcs{3, 1});
  EXPECT_EQ(CharacterAt(3).LastSpeech, "Un lobo hambriento.");
  EXPECT_EQ(Session().LastNpcDescChar, 3);
  // Only one NPC is loaded, so NPC 2 fails and its handler logs the error.
  Send(MsgDescNpcs{3, 2});
  EXPECT_NE(Log().find("Error en HandleDescNpcs. Número 9"), std::string::npos);
  Send(MsgClearCharOverheadText{3});
  EXPECT_TRUE(OverheadDialogs().Items().empty());
}

TEST_F(ChatConsole, MessageAndErrorWindows) {
  // The message window opens as the active modal form.
  Send(MsgMessageWindow{"Bienvenido"});
  EXPECT_EQ(MessageWindowView().Text, "Bienvenido");
  EXPECT_TRUE(Forms().IsVisible(FormId::frmMensaje));
  EXPECT_EQ(Forms().ActiveModal(), FormId::frmMensaje) << "it takes every key and click until answered";

  // The disconnect waits for the box and runs only while the connect window shows.
  for (bool connectShown : {false, true}) {
    OutgoingQueue().Clear();
    OutgoingQueue().WriteByte(1);
    if (connectShown) Forms().Show(FormId::frmConnect);
    else Forms().Hide(FormId::frmConnect);
    Send(MsgErrorWindow{"Cuenta inexistente"});
    ASSERT_NE(Dialogs().TopMessage(), nullptr);
    EXPECT_EQ(Dialogs().TopMessage()->text, "Cuenta inexistente");
    // While the box is still unanswered, nothing has been disconnected yet.
    EXPECT_EQ(OutgoingQueue().Length(), 1);
    Dialogs().Answer(MsgBoxResult::OK);
    EXPECT_EQ(OutgoingQueue().Length(), connectShown ? 0 : 1);
  }
}

}  // namespace
}  // namespace kal::test
