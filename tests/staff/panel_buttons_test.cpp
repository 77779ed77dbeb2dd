// Every kind of panel button, from the press through its boxes to the bytes sent.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "net/wire.h"
#include "protocol/messages/client_commands.h"

#include "staff/panel_buttons.h"
#include "staff_fixture.h"

namespace kal::test {
namespace {

// Short names for the two box answers used in the cases' answer lists.
constexpr MsgBoxResult Yes = MsgBoxResult::Yes;
constexpr MsgBoxResult No = MsgBoxResult::No;

// Describes one press of a captioned button: the user box contents, the answers given in order to
// the boxes it opens, the exact bytes expected (an empty B{} meaning nothing is sent), and
// optionally the boxes' titles and texts to compare.
struct ButtonCase {
  const char* name;
  const char* caption;
  std::string user;  // the panel's user box
  std::vector<BoxAnswer> answers;
  Bytes expected;
  std::vector<std::string> boxes = {};  // "title|text" of the boxes, when the case checks them
};

// Searches the buttons by caption and returns the first match, or nullptr; the test asserts on
// that, so a renamed button fails at once.
const PanelButton* Find(std::string_view caption) {
  for (const PanelButton& b : PanelButtons())
    if (b.caption == caption) return &b;
  return nullptr;
}

class PanelButtons_ : public StaffTest {};

// Cases are grouped by what a button asks before sending: nothing, the user box, a text, a
// confirmation, or command lines parsed into numbers and addresses. A refused confirmation, an
// empty or @-bearing text, a blank or @ in the name, or an out-of-range number sends nothing.
TEST_F(PanelButtons_, EachButtonSendsItsBytes) {
  const ButtonCase cases[] = {
      // Direct.
      {"hour", "/HORA", "", {}, B{92, 8}},
      {"online on the user's map", "/ONLINEMAP", "", {}, B{92, 33}.I(7)},
      {"refresh asks at once", "Actualizar", "", {}, B{92, 19}},
      {"query", "/CONSULTA", "", {}, EncodeMessage(ClientConsulta{})},
      {"rain", "/LLUVIA", "", {}, B{92, 52}},
      {"message of the day: a caption only", "/MOTDCAMBIA", "", {}, B{}},
      // The user.
      {"go to", "/IRA", "Ana", {}, B{92, 16}.S("Ana")},
      {"summon", "/SUM", "Ana", {}, B{92, 40}.S("Ana")},
      {"no user: nothing", "/IRA", "", {}, B{}},
      {"penalties", "/PENAS", "Ana", {}, EncodeMessage(ClientPenas{"Ana"})},
      {"execute, confirmed", "/EJECUTAR", "Ana", {Yes}, B{92, 36}.S("Ana"),
       {"Atencion!|¿Seguro desea ejecutar a Ana?"}},
      {"execute, refused", "/EJECUTAR", "Ana", {No}, B{}},
      {"faction reset", "/RAJAR", "Ana", {Yes}, B{92, 98}.S("Ana"),
       {"Atencion!|¿Seguro desea resetear la facción de Ana?"}},
      {"out of the dark legion", "/NOCAOS", "Ana", {Yes}, B{92, 79}.S("Ana"),
       {"Atencion!|¿Seguro desea expulsar a Ana de la legión oscura?"}},
      // A text.
      {"console message", "/GMSG", "", {std::string("hola")}, B{92, 1}.S("hola"),
       {"Mensaje por consola de GM|Escriba el mensaje."}},
      {"role-master message", "/RMSG", "", {std::string("rol")}, B{92, 45}.S("rol")},
      {"empty message: nothing", "/SMSG", "", {std::string("")}, B{}},
      {"clan ban, confirmed", "/BANCLAN", "", {std::string("Lobos"), Yes}, B{92, 74}.S("Lobos"),
       {"Banear clan|Escriba el nombre del clan.", "Atencion!|¿Seguro desea banear al clan Lobos?"}},
      // A confirmation.
      {"clear help requests", "/BORRAR SOS", "", {Yes}, B{92, 120}},
      {"destroy portal, refused", "/DT", "", {No}, B{}},
      // Command lines.
      {"enemies of a map", "/NENE", "", {std::string("5")}, B{92, 10}.I(5),
       {"Número de NPCs enemigos.|Indique el mapa."}},
      {"ban", "/BAN", "Ana", {std::string("bot"), Yes}, B{92, 37}.S("Ana").S("bot"),
       {"BAN a Ana|Escriba el motivo del ban.", "Atencion!|¿Seguro desea banear a Ana?"}},
      {"jail", "/CARCEL", "Ana", {std::string("spam"), std::string("30")}, B{92, 22}.S("Ana").S("spam").U({30}),
       {"Carcel a Ana|Escriba el motivo de la pena.",
        "Carcel a Ana|Indique el tiempo de condena (entre 0 y 60 minutos)."}},
      {"jail, an @ in the reason sends nothing", "/CARCEL", "Ana", {std::string("sp@m"), std::string("30")}, B{}},
      {"jail, an @ in the minutes", "/CARCEL", "Ana", {std::string("spam"), std::string("3@0")}, B{}},
      {"jail, 300 minutes: the parser refuses", "/CARCEL", "Ana", {std::string("spam"), std::string("300")}, B{}},
      {"warn", "/ADVERTENCIA", "Ana", {std::string("insultos")}, B{92, 24}.S("Ana").S("insultos")},
      {"warn, an @ in the name", "/ADVERTENCIA", "Ana@x", {std::string("insultos")}, B{}},
      {"teleport", "/TELEP", "Ana", {std::string("1 50 60")}, B{92, 12}.S("Ana").I(1).U({50, 60}),
       {"Transportar a Ana|Indique la posición (MAPA X Y)."}},
      {"teleport, a blank in the name", "/TELEP", "Ana Maria", {std::string("1 50 60")}, B{}},
      {"remove a penalty", "/BORRARPENA", "Ana", {std::string("2"), Yes}, B{92, 83}.S("Ana").U({2}).S(""),
       {"Borrar pena|Indique el número de la pena a borrar.",
        "Atencion!|¿Seguro desea borrar la pena 2 a Ana?"}},
      {"chat colour, empty is the default", "/CHATCOLOR", "", {std::string("")}, B{92, 130, 0, 255, 0}},
      {"chat colour", "/CHATCOLOR", "", {std::string("1 2 3")}, B{92, 130, 1, 2, 3}},
      {"portal", "/CT", "", {std::string("1 50 50")}, B{92, 50}.I(1).U({50, 50, 0})},
      {"create object", "/CI", "", {std::string("1020 5"), Yes}, B{92, 77}.I(1020).I(5),
       {"Crear Objeto|Indique el número del objeto a crear.",
        "Atencion!|¿Seguro desea crear el objeto 1020 5?"}},
      {"address to name", "/IP2NICK", "", {std::string("10.0.0.1")}, B{92, 48, 10, 0, 0, 1}},
      {"ban an address", "/BANIP", "", {std::string("1.2.3.4"), std::string("bot"), Yes},
       B{92, 75, 1, 1, 2, 3, 4}.S("bot"),
       {"Banear IP|Escriba el ip o el nick del PJ.", "Banear IP|Escriba el motivo del ban.",
        "Atencion!|¿Seguro desea banear la ip 1.2.3.4?"}},
      {"ban an address, nothing typed: both asked, nothing sent", "/BANIP", "",
       {std::string(""), std::string("bot"), Yes}, B{},
       {"Banear IP|Escriba el ip o el nick del PJ.", "Banear IP|Escriba el motivo del ban.", "(no box)"}},
      {"unban an address", "/UNBANIP", "", {std::string("1.2.3.4"), Yes}, B{92, 76, 1, 2, 3, 4}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelButton* button = Find(c.caption);
    ASSERT_NE(button, nullptr);
    // Set for every case, since buttons that act on a user read this box and an earlier case's
    // name must not carry over.
    StaffWindows().PanelGm.UserText = c.user;
    std::vector<std::string> seen;
    // The answers are given inside the capture, so bytes sent only after the last box is answered
    // are still counted.
    const Bytes sent = Captured([&] {
      button->press();
      // Answer returns each box as "title|text"; in the last address-ban case the third answer
      // finds no box, listed as "(no box)".
      seen = Answer(c.answers);
    });
    EXPECT_EQ(sent, c.expected);
    // Cases without boxes listed leave the boxes unchecked, and only their bytes are compared.
    if (!c.boxes.empty()) {
      EXPECT_EQ(seen, c.boxes);
    }
    // No box may stay open after the answers, and clearing afterwards keeps a failed case from
    // leaking into the next.
    EXPECT_TRUE(Dialogs().Empty());
    Dialogs().Clear();
  }
}

TEST_F(PanelButtons_, RefreshIsSentAtOnce) {
  // The refresh must be pushed out during the call, not left queued.
  EXPECT_TRUE(Flushed([] { RefreshPanelUsers(); }));
}

TEST_F(PanelButtons_, EveryTabHasButtonsAndCaptionsAreUnique) {
  // Counts buttons per tab by the tab's index, which must be below kPanelTabCount.
  std::vector<int> perTab(kPanelTabCount, 0);
  std::set<std::string_view> captions;
  for (const PanelButton& b : PanelButtons()) {
    ++perTab[static_cast<int>(b.tab)];
    // A repeated caption would let Find reach only the first of the two buttons.
    EXPECT_TRUE(captions.insert(b.caption).second) << b.caption;
  }
  for (int n : perTab) EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace kal::test
