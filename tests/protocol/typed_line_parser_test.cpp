/*
 * Tests ProcessTypedLine and SplitTypedLine. Each table case applies a State, runs one typed line,
 * and compares two results: the bytes captured as outgoing, and the console output, which must
 * hold either nothing or exactly one expected run. SetUp builds a fixed scene with three
 * characters in view at indices 1, 5 and 9, and makes index 1 the user. Whispers and /PENAS
 * therefore have real names to resolve. The remaining tests check three things: staff-only panels
 * open only at a non-zero rank, the password window opens modally, and SplitTypedLine divides a
 * line into word, rest and arguments.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/console.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "protocol/account_data.h"
#include "protocol/outgoing_capture.h"
#include "protocol/typed_line.h"
#include "protocol/typed_line_parser.h"
#include "support/window_views.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

// Each style is expected to look a certain way: ColorOf gives its colour, and Check expects bold
// and italic together only for Alert.
enum class Style { Info, Usage, Alert };

// One expected console run, compared by exact text and by the look its style implies.
struct Printed {
  const char* text;
  Style style;
};

// The only session values a case controls. The defaults show up in expected bytes: map 7 is sent
// by /TELEP and /NENE when no map is typed, and 1234 gold is sent by /DEPOSITARTODO.
struct State {
  bool dead = false;
  bool paralysed = false;
  bool trading = false;
  // Written to character 1's Rank. At 0, staff commands such as /TELEP and /CERRARINVASION send
  // nothing, while kStaff's 2 lets them through.
  uint8_t rank = 0;
  uint8_t level = 50;
  int32_t gold = 1234;
  int16_t map = 7;
};

// An empty sent means no bytes may leave; a nullopt printed means the console must stay empty.
struct ParserCase {
  const char* line;
  State state;
  Bytes sent;
  std::optional<Printed> printed;
};

constexpr State kAlive{};
constexpr State kDead{.dead = true};
constexpr State kStaff{.rank = 2};

// Expected both for words like /VERP and /INFO and for many staff commands whose arguments fail to
// parse, such as a fourth @ part or an IP with three parts.
const Printed kUnknown{"Comando desconocido.", Style::Info};
// Printed instead of sending anything when a command that needs a living character is typed while
// dead.
const Printed kDeadText{"¡¡Estás muerto!!", Style::Info};

// The switch covers every Style, so the final return 0 is never reached by any of the three
// values.
uint32_t ColorOf(Style style) {
  switch (style) {
    case Style::Info:
      return RGB(65, 190, 156);
    case Style::Usage:
      return RGB(255, 255, 255);
    case Style::Alert:
      return RGB(32, 51, 223);
  }
  return 0;
}

class TypedLineParser : public ::testing::Test {
 protected:
  // Resets session, characters, account and forms, so every test starts from the same scene
  // whatever an earlier test left.
  void SetUp() override {
    ResetSessionState();
    ResetCharacters();
    Account() = AccountData{};
    Account().CharacterName = "Yo Mismo";
    // Starting with every form unloaded lets the later tests treat a visible form as one opened by
    // the typed line.
    Forms().UnloadAll();
    test::AssumeEveryWindowHasAView();
    // Characters in view: the user (1), two others, one with a clan tag.
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    CreateCharacter(5, 1, 1, 3, 51, 50, 0, 0, 0);
    CreateCharacter(9, 1, 1, 3, 52, 50, 0, 0, 0);
    CharacterAt(1).DisplayName = "Yo Mismo";
    // The accent, the ñ and the space in this name let "\\ñoño+pérez" prove two things: '+' stands
    // for a space, and matching folds case on accented letters.
    CharacterAt(5).DisplayName = "Ñoño Pérez";
    // The clan tag lets "\\GANDALF" prove that the tag is ignored when matching, while "\\Gand"
    // proves that a partial name finds nobody.
    CharacterAt(9).DisplayName = "Gandalf <Magos>";
    // Makes character 1 the user, which is why Apply writes the rank there.
    OwnCharIndex() = 1;
  }
  // Clears the console as well, so text left by the last case cannot reach the next test.
  void TearDown() override {
    ResetSessionState();
    ResetCharacters();
    MainConsole().Clear();
  }

  // Writes every State field on each call, so a case never inherits dead, paralysed, trading,
  // rank, level, gold or map from the case before it.
  void Apply(const State& s) {
    SessionState& session = Session();
    session.UserDead = s.dead;
    session.UserImmobilized = s.paralysed;
    session.Trading = s.trading;
    session.CharLevel = s.level;
    session.GoldCarried = s.gold;
    CharacterAt(1).Rank = s.rank;
    Process().CurrentMap = s.map;
  }

  // Apply runs before Clear, so anything the state change prints is discarded. Captured then
  // records only what ProcessTypedLine sends for this one line.
  void Check(const ParserCase& c) {
    Apply(c.state);
    MainConsole().Clear();
    EXPECT_EQ(Captured([&] { ProcessTypedLine(c.line); }), c.sent) << c.line;
    const auto& runs = MainConsole().Runs();
    if (!c.printed) {
      EXPECT_TRUE(runs.empty()) << c.line << " printed " << MainConsole().Text();
      return;
    }
    // Being an ASSERT, a count other than one leaves Check at once, so runs[0] is never read from
    // an empty list.
    ASSERT_EQ(runs.size(), 1u) << c.line;
    EXPECT_EQ(runs[0].text, c.printed->text) << c.line;
    EXPECT_EQ(runs[0].color, ColorOf(c.printed->style)) << c.line;
    const bool alert = c.printed->style == Style::Alert;
    EXPECT_EQ(runs[0].bold, alert) << c.line;
    EXPECT_EQ(runs[0].italic, alert) << c.line;
  }
};

TEST_F(TypedLineParser, LinesAndCommands) {
  // Several cases sit just past a range limit. /FIANZA 2147483648 is one more than the largest
  // int32 and is refused, while -5 is sent. /APOSTAR 32768 and /CI 10 70000 exceed an int16, and
  // /AI 256 and /LARRY Ana@256 exceed a byte. /CR 300 is also refused, and /ENCUESTA with a
  // trailing space prints usage instead of sending.
  const ParserCase cases[] = {
      // Talk, yell, whisper.
      {"hola a todos", kAlive, B{15}.S("hola a todos"), {}},
      {" /SEG", kAlive, B{15}.S(" /SEG"), {}},
      {"ñandú", kDead, B{15}.S("\xF1" "and\xFA"), {}},
      {"-auxilio!", kAlive, B{16}.S("auxilio!"), {}},
      {"-auxilio!", kDead, {}, kDeadText},
      {"\\ñoño+pérez que tal", kAlive, B{18}.I(5).S("que tal"), {}},
      {"\\GANDALF hola", kAlive, B{18}.I(9).S("hola"), {}},
      {"\\Gand hola", kAlive, {}, {}},
      {"\\Nadie hola", kAlive, {}, {}},
      {"\\ hola", kAlive, {}, {}},
      {"\\Gandalf hola", kDead, {}, kDeadText},
      // Words are upper-cased, accents included; unknown words do nothing.
      {"/seg", kAlive, B{22}, {}},
      {"/acompañar", kAlive, B{85}, {}},
      {"/ACOMPAÑAR", kDead, {}, kDeadText},
      {"/NOEXISTE", kAlive, {}, {}},
      {"/", kAlive, {}, {}},
      {"/ONLINE con basura", kAlive, B{78}, {}},
      {"/ROSTRO", kAlive, B{148}.I(-1), {}},
      {"/PENAS otro", kAlive, B{129}.S("Yo Mismo"), {}},
      // Text arguments.
      {"/BMSG", kAlive, {}, Printed{"Escriba un mensaje.", Style::Usage}},
      {"/BMSG    ", kAlive, {}, Printed{"Escriba un mensaje.", Style::Usage}},
      {"/BMSG  hola", kAlive, B{124}.S(" hola"), {}},
      {"/VERP", kAlive, {}, kUnknown},
      {"/CAPTIONS", kAlive, {}, {}},
      {"/NOMBRE", kAlive, {}, Printed{"Utiliza /NOMBRE nuevonick", Style::Info}},
      {"/DESC", kAlive, B{127}.I(0), {}},
      {"/DESC x", kDead, {}, kDeadText},
      {"/CMSG ", kAlive, B{119}.I(0), {}},
      {"/PMSG", kAlive, {}, Printed{"Escriba un mensaje.", Style::Usage}},
      // Own argument rules of the player commands.
      {"/SALIR", State{.paralysed = true}, {}, Printed{"No puedes salir estando paralizado.", Style::Alert}},
      {"/SALIR", kAlive, B{79}, {}},
      {"/FIANZA", kAlive, {}, Printed{"Faltan paramtetros. Utilice /Fianza CANTIDAD.", Style::Usage}},
      {"/FIANZA 10x", kAlive, {}, Printed{"Cantidad incorecta. Utilice /Fianza CANTIDAD.", Style::Usage}},
      {"/FIANZA 2147483648", kAlive, {}, Printed{"Cantidad incorecta. Utilice /Fianza CANTIDAD.", Style::Usage}},
      {"/FIANZA -5", kAlive, B{101}.L(-5), {}},
      {"/FIANZA 5", kDead, {}, kDeadText},
      {"/COMERCIAR", State{.trading = true}, {}, Printed{"Ya estás comerciando", Style::Info}},
      {"/COMERCIAR", kAlive, B{109}, {}},
      {"/ENCUESTA", kAlive, B{118}, {}},
      {"/ENCUESTA 3", kAlive, B{134, 3}, {}},
      {"/ENCUESTA ", kAlive, {},
       Printed{"Para votar una opcion, escribe /encuesta NUMERODEOPCION, por ejemplo para votar la opcion 1, "
               "escribe /encuesta 1.",
               Style::Usage}},
      {"/CENTINELA 40000", kAlive, {},
       Printed{"El código de verificación debe ser numerico. Utilice /centinela X, siendo X el código de "
               "verificación.",
               Style::Usage}},
      {"/CENTINELA -2", kAlive, B{121}.I(-2), {}},
      {"/APOSTAR", kDead, {}, kDeadText},
      {"/APOSTAR 32768", kAlive, {}, Printed{"Cantidad incorrecta. Utilice /apostar CANTIDAD.", Style::Usage}},
      {"/RETIRAR", kAlive, {}, {}},
      {"/RETIRAR mucho", kAlive, {}, Printed{"Cantidad incorrecta. Utilice /retirar CANTIDAD.", Style::Usage}},
      {"/RETIRARTODO", kAlive, B{136}.L(50000000), {}},
      {"/DEPOSITAR", kAlive, {}, Printed{"Faltan paramtetros. Utilice /depositar CANTIDAD.", Style::Usage}},
      {"/DEPOSITAR 100", kAlive, B{137}.L(100), {}},
      {"/DEPOSITARTODO", kDead, B{137}.L(1234), {}},
      {"/FUNDARCLAN", State{.level = 44}, {},
       Printed{"Para fundar un clan tenés que ser nivel 45, tener 90 skills en liderazgo y haber recolectado los "
               "3 amuletos de líder.",
               Style::Usage}},
      {"/FUNDARCLAN", kAlive, B{142}, {}},
      {"/CR 10", kAlive, B{94, 10}, {}},
      {"/CR 300", kAlive, {}, Printed{"Faltan parámetros. Utilice /CUENTAREGRESIVA TIEMPO (En segundos).", Style::Usage}},
      // Staff commands.
      {"/TELEP YO 1 50 50", kAlive, {}, {}},
      {"/TELEP YO 1 50 50", kStaff, B{92, 12}.S("YO").I(1).U({50, 50}), {}},
      {"/TELEP Ana 300 10 20", kStaff, B{92, 12}.S("Ana").I(300).U({10, 20}), {}},
      {"/TELEP 3 10 20", kStaff, B{92, 12}.S("YO").I(3).U({10, 20}), {}},
      {"/TELEP Ana 10 20", kStaff, B{92, 12}.S("Ana").I(7).U({10, 20}), {}},
      {"/TELEP 10 20", kStaff, B{92, 12}.S("YO").I(7).U({10, 20}), {}},
      {"/TELEP Ana 1 300 20", kStaff, {}, Printed{"Valor incorrecto. Utilice /telep NICKNAME MAPA X Y.", Style::Usage}},
      {"/TELEP Ana", kStaff, {}, Printed{"Faltan parámetros. Utilice /telep NICKNAME MAPA X Y.", Style::Usage}},
      {"/GMSG hola", kAlive, B{92, 1}.S("hola"), {}},
      {"/INFO", kAlive, {}, kUnknown},
      {"/NENE", kAlive, B{92, 10}.I(7), {}},
      {"/NENE x", kAlive, {}, Printed{"Mapa incorrecto. Utilice /nene MAPA.", Style::Usage}},
      {"/ONLINEMAP 99999", kAlive, {}, Printed{"Mapa incorrecto.", Style::Usage}},
      {"/SHOW sos", kAlive, B{92, 14}, {}},
      {"/SHOW int", kAlive, B{92, 121}, {}},
      {"/BORRAR Sos", kAlive, B{92, 120}, {}},
      {"/CARCEL Ana@spam@30", kAlive, B{92, 22}.S("Ana").S("spam").U({30}), {}},
      {"/CARCEL Ana@sp@am@30", kAlive, {}, kUnknown},
      {"/CARCEL Ana@spam@300", kAlive, {}, kUnknown},
      {"/BAN Ana@por bot@x", kAlive, B{92, 37}.S("Ana").S("por bot@x"), {}},
      {"/APASS Ana", kAlive, {}, kUnknown},
      {"/SLOT Ana@3", kAlive, B{92, 135}.S("Ana").U({3}), {}},
      {"/SLOT Ana@x", kAlive, {}, Printed{"Formato incorrecto. Utilice /slot NICK@SLOT.", Style::Usage}},
      {"/LARRY Ana@256", kAlive, {}, Printed{"Formato incorrecto. Utilice /LARRY NICK@TIPO.", Style::Usage}},
      {"/BORRARPENA Ana@2@texto@mas", kAlive, B{92, 83}.S("Ana").U({2}).S("texto@mas"), {}},
      {"/BORRARPENA Ana@x@texto", kAlive, {}, kUnknown},
      {"/PUNTOS Ana@-5", kAlive, B{92, 147}.I(-5).S("Ana"), {}},
      {"/DARDIOS Ana@30", kAlive, B{92, 146, 1}.S("Ana").S("30"), {}},
      {"/IP2NICK 1.2.3.4", kAlive, B{92, 48, 1, 2, 3, 4}, {}},
      {"/IP2NICK 1.2.3", kAlive, {}, kUnknown},
      {"/BANIP 1.2.3.4 bot", kAlive, B{92, 75, 1, 1, 2, 3, 4}.S("bot"), {}},
      {"/BANIP 1.2.3.4.5 bot  x", kAlive, B{92, 75, 0}.S("1.2.3.4.5").S("bot  x"), {}},
      {"/BANIP Ana", kAlive, {}, kUnknown},
      {"/UNBANIP", kAlive, {}, kUnknown},
      {"/CT 1 50 60", kAlive, B{92, 50}.I(1).U({50, 60, 0}), {}},
      {"/CT 1 50 60 3", kAlive, B{92, 50}.I(1).U({50, 60, 3}), {}},
      {"/CT 1 50 60 x", kAlive, {}, Printed{"Valor incorrecto. Utilice /ct MAPA X Y RADIO(Opcional).", Style::Usage}},
      {"/CT 1 50", kAlive, {}, kUnknown},
      {"/CI 10 5", kAlive, B{92, 77}.I(10).I(5), {}},
      {"/CI 10 70000", kAlive, {}, kUnknown},
      {"/FORCEMIDI 5", kAlive, B{92, 81, 5}, {}},
      {"/FORCEMIDI", kAlive, {}, kUnknown},
      {"/ACC -3", kAlive, B{92, 89}.I(-3), {}},
      {"/AI 1 2", kAlive, B{92, 91, 1}.I(2), {}},
      {"/AI 256 2", kAlive, {}, kUnknown},
      {"/FORCEMIDIMAP", kAlive, {}, Printed{"Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.", Style::Usage}},
      {"/FORCEMIDIMAP 3", kAlive, B{92, 54, 3}.I(0), {}},
      {"/FORCEMIDIMAP x", kAlive, {},
       Printed{"Midi incorrecto. Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.", Style::Usage}},
      {"/FORCEMIDIMAP 3 x", kAlive, {},
       Printed{"Valor incorrecto. Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.", Style::Usage}},
      {"/FORCEWAVMAP 4", kAlive, B{92, 55, 4}.I(0).U({0, 0}), {}},
      {"/FORCEWAVMAP 4 2 10 11", kAlive, B{92, 55, 4}.I(2).U({10, 11}), {}},
      {"/FORCEWAVMAP 4 2", kAlive, {},
       Printed{"Utilice /forcewavmap WAV MAP X Y, siendo los últimos 3 opcionales.", Style::Usage}},
      {"/TRIGGER", kAlive, B{92, 70}, {}},
      {"/TRIGGER 3", kAlive, B{92, 69, 3}, {}},
      {"/TRIGGER 7", kAlive, {}, Printed{"Numero incorrecto. Utilice /trigger NUMERO.", Style::Usage}},
      {"/AEMAIL Ana-a@b.c", kAlive, B{92, 102}.S("Ana").S("a@b.c"), {}},
      {"/AEMAIL a@b.c", kAlive, {}, kUnknown},
      {"/MODMAPINFO pk 1", kAlive, B{92, 108, 1}, {}},
      {"/MODMAPINFO BACKUP 2", kAlive, B{92, 109, 0}, {}},
      {"/MODMAPINFO MAGIASINEFECTO 2", kAlive, B{92, 111, 1}, {}},
      {"/MODMAPINFO INVISINEFECTO False", kAlive, B{92, 112, 0}, {}},
      {"/MODMAPINFO RESUSINEFECTO quizas", kAlive, {}, kUnknown},
      {"/MODMAPINFO ZONA segura", kAlive, B{92, 115}.S("segura"), {}},
      {"/MODMAPINFO OTRA 1", kAlive, {}, {}},
      {"/MODMAPINFO PK", kAlive, {}, kUnknown},
      {"/CHATCOLOR", kAlive, B{92, 130, 0, 255, 0}, {}},
      {"/CHATCOLOR 1 2 3", kAlive, B{92, 130, 1, 2, 3}, {}},
      {"/CHATCOLOR 1 2", kAlive, {}, kUnknown},
      {"/SETINIVAR A B c+d", kAlive, B{92, 136}.S("A").S("B").S("c d"), {}},
      {"/SETINIVAR A B", kAlive, {},
       Printed{"Prámetros incorrectos. Utilice /SETINIVAR LLAVE CLAVE VALOR", Style::Usage}},
      // Clans, duels, events and bets.
      {"/FUNDARCLANGM", kAlive, B{143, 3}, {}},
      {"/ACEPTAR ñoño", kAlive, B{12, 1}.S("\xD1O\xD1O"), {}},
      {"/ACEPTAR", kAlive, {}, Printed{"Tipea /ACEPTAR seguido del nombre del personaje.", Style::Info}},
      {"/CVC", kAlive, {}, Printed{"Escribe /CVC seguido del nombre del clan que deseas retar.", Style::Info}},
      {"/INGRESAR DM", kAlive, B{164, 5}.S("DM"), {}},
      {"/SALIRRETO", kAlive, B{12, 2}, {}},
      {"/DISOLVERCLAN", kAlive, B{165, 0}, {}},
      {"/APUESTAS", kAlive, B{179, 6}, {}},
      {"/CERRARINVASION", kAlive, {}, {}},
      {"/CERRARINVASION", kStaff, B{92, 149}, {}},
  };
  // Cases run in table order through one fixture, so console and state are reset by Check and
  // Apply, not by SetUp. A leading space, as in " /SEG", makes the line speech rather than a
  // command.
  for (const ParserCase& c : cases) Check(c);
}

// Rank 0 must leave both panels hidden. After kStaff, the lower-case "/eventos" still opens its
// panel, which shows that the word is upper-cased before it is matched.
TEST_F(TypedLineParser, StaffPanelsOpenOnlyForStaff) {
  Apply(kAlive);
  ProcessTypedLine("/EVENTOS");
  ProcessTypedLine("/PANELAPUESTAS");
  EXPECT_FALSE(Forms().IsVisible(FormId::frmPanelTorneo));
  EXPECT_FALSE(Forms().IsVisible(FormId::FrmApuestasGM));
  Apply(kStaff);
  ProcessTypedLine("/eventos");
  ProcessTypedLine("/PANELAPUESTAS");
  EXPECT_TRUE(Forms().IsVisible(FormId::frmPanelTorneo));
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmApuestasGM));
}

// No Apply is called, so the SetUp defaults hold, and the lower-case word with ñ still matches
// once upper-cased.
TEST_F(TypedLineParser, PasswordWindowShowsModally) {
  ProcessTypedLine("/contraseña");
  ASSERT_TRUE(Forms().IsVisible(FormId::frmNewPassword));
  EXPECT_TRUE(Forms().Find(FormId::frmNewPassword)->modal);
}

// ArgCount counts the space-separated pieces after the word, including empty ones. "/encuesta "
// therefore has ArgCount 1 yet HasArgs false, and the double space in "/ct  1 2" yields a leading
// empty argument. A line that starts with a space takes " " as its word, which is why such lines
// are spoken rather than run.
TEST(TypedLine, Split) {
  const TypedLine a = SplitTypedLine("/encuesta ");
  EXPECT_EQ(a.Word, "/ENCUESTA");
  EXPECT_EQ(a.Rest, "");
  EXPECT_FALSE(a.HasArgs);
  EXPECT_EQ(a.ArgCount, 1u);
  const TypedLine b = SplitTypedLine("/ct  1 2");
  EXPECT_EQ(b.Args, (std::vector<std::string>{"", "1", "2"}));
  EXPECT_TRUE(b.HasArgs);
  const TypedLine c = SplitTypedLine(" x");
  EXPECT_EQ(c.Word, " ");
  EXPECT_EQ(c.Rest, "x");
  const TypedLine d = SplitTypedLine("/SEG");
  EXPECT_EQ(d.ArgCount, 0u);
  EXPECT_EQ(d.Rest, "");
}

}  // namespace
}  // namespace kal
