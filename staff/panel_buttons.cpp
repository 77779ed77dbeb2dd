/*
 * Builds the GM panel's button list from six tables, one per kind of action, and gives each entry
 * a press function: direct writers, user actions with an optional Yes/No, text prompts,
 * confirmations, question flows run through RunStaffFlow, and captions that do nothing. The list
 * is built once, sorted by tab with each tab keeping the tables' order, and kept for the program's
 * life. Presses that need the panel's user read its box when pressed, so a change of the box
 * between presses is seen.
 */
#include "staff/panel_buttons.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/dialogs.h"
#include "core/process_state.h"
#include "core/views/staff_windows.h"
#include "net/connection_send.h"
#include "protocol/player_command_writers.h"
#include "protocol/staff_line.h"
#include "protocol/staff_writers.h"
#include "protocol/typed_line_parser.h"
#include "staff/staff_flow.h"

namespace kal {
namespace {

using T = PanelTab;
using A = StaffAnswers;

// --- Buttons that send at once --------------------------------------------------------

void WriteOnlineMapHere() { WriteOnlineMap(Process().CurrentMap); }

// A button whose press calls a writer with no arguments and asks nothing.
struct DirectButton {
  std::string_view caption;
  PanelTab tab;
  void (*write)();
};

// Each entry keeps its own tab; /HORA is the only one on the Message tab.
constexpr DirectButton kDirectButtons[] = {
    {"/HORA", T::Message, WriteHora},
    {"/SHOW SOS", T::Info, WriteShowSos},
    {"/TRABAJANDO", T::Info, WriteTrabajando},
    {"/OCULTANDO", T::Info, WriteOcultando},
    {"/ONLINEGM", T::Info, WriteOnlineGM},
    {"/ONLINEREAL", T::Info, WriteOnlineReal},
    {"/ONLINECAOS", T::Info, WriteOnlineCaos},
    {"/ONLINEMAP", T::Info, WriteOnlineMapHere},
    {"Actualizar", T::Player, RefreshPanelUsers},
    {"/CONSULTA", T::Player, WriteConsulta},
    {"/INVISIBLE", T::Me, WriteInvisible},
    {"/SHOWNAME", T::Me, WriteShowName},
    {"/NAVE", T::Me, WriteNave},
    {"/IGNORADO", T::Me, WriteIgnorado},
    {"/LLUVIA", T::World, WriteLluvia},
    {"/LIMPIAR", T::World, WriteLimpiar},
    {"/CC", T::World, WriteCC},
    {"/PISO", T::World, WritePiso},
    {"/BANIPLIST", T::Admin, WriteBanIPList},
    {"/BANIPRELOAD", T::Admin, WriteBanIPReload},
};

// --- Buttons that act on the panel's user ---------------------------------------------

struct UserButton {
  std::string_view caption;
  // Called with the text of the panel's user box, and only when that box is not empty.
  void (*write)(std::string_view);
  // The question before the user's name and after it; no question when empty.
  std::string_view askBefore = {}, askAfter = {};
};

// Every entry lands on the Player tab; the first twenty send at once, and the last ten put the
// name between askBefore and askAfter in a Yes/No first.
constexpr UserButton kUserButtons[] = {
    {"/IRCERCA", WriteIrCerca},
    {"/DONDE", WriteDonde},
    {"/SILENCIAR", WriteSilenciar},
    {"/IRA", WriteIrA},
    {"/INFO", WriteInfo},
    {"/STAT", WriteStat},
    {"/BAL", WriteBal},
    {"/INV", WriteInv},
    {"/BOV", WriteBov},
    {"/SKILLS", WriteSkills},
    {"/REVIVIR", WriteRevivir},
    {"/PERDON", WritePerdon},
    {"/ECHAR", WriteEchar},
    {"/SUM", WriteSum},
    {"/NICK2IP", WriteNick2IP},
    {"/ESTUPIDO", WriteEstupido},
    {"/NOESTUPIDO", WriteNoEstupido},
    {"/LASTIP", WriteLastIP},
    {"/LASTEMAIL", WriteLastEmail},
    {"/PENAS", WritePenas},
    {"/EJECUTAR", WriteEjecutar, "¿Seguro desea ejecutar a ", "?"},
    {"/UNBAN", WriteUnban, "¿Seguro desea unbanear a ", "?"},
    {"/CONDEN", WriteConden, "¿Seguro desea volver criminal a ", "?"},
    {"/RAJAR", WritePerdonarReal, "¿Seguro desea resetear la facción de ", "?"},
    {"/NOREAL", WriteNoReal, "¿Seguro desea expulsar a ", " de la armada real?"},
    {"/NOCAOS", WriteNoCaos, "¿Seguro desea expulsar a ", " de la legión oscura?"},
    {"/RAJARCLAN", WriteRajarClan, "¿Seguro desea expulsar a ", " de su clan?"},
    {"/ACEPTCONSE", WriteAceptConse, "¿Seguro desea aceptar a ", " como consejero real?"},
    {"/ACEPTCONSECAOS", WriteAceptConseCaos, "¿Seguro desea aceptar a ", " como consejero del caos?"},
    {"/KICKCONSE", WriteKickConse, "¿Seguro desea destituir a ", " de su cargo de consejero?"},
};

// --- Buttons that ask for a text --------------------------------------------------------

struct TextButton {
  std::string_view caption;
  PanelTab tab;
  // Handed to the input box as its prompt and its window title.
  std::string_view prompt, title;
  void (*write)(std::string_view);
  std::string_view askBefore = {}, askAfter = {};  // a question naming the answer
};

// Only /BANCLAN asks again before sending, naming the typed clan.
constexpr TextButton kTextButtons[] = {
    {"/GMSG", T::Message, "Escriba el mensaje.", "Mensaje por consola de GM", WriteGMsg},
    {"/RMSG", T::Message, "Escriba el mensaje.", "Mensaje por consola de RoleMaster", WriteGMRol},
    {"/REALMSG", T::Message, "Escriba un Mensaje.", "Mensaje por consola ArmadaReal", WriteRealMsg},
    {"/CAOSMSG", T::Message, "Escriba un Mensaje.", "Mensaje por consola LegionOscura", WriteCaosMsg},
    {"/CIUMSG", T::Message, "Escriba un Mensaje.", "Mensaje por consola Ciudadanos", WriteCiuMsg},
    {"/TALKAS", T::Message, "Escriba un Mensaje.", "Hablar por NPC", WriteTalkAs},
    {"/SMSG", T::Message, "Escriba el mensaje.", "Mensaje de sistema", WriteSMsg},
    {"/REM", T::Me, "Escriba el comentario.", "Comentario en el logGM", WriteRem},
    {"/SETDESC", T::Me, "Escriba una DESC.", "Set Description", WriteSetDesc},
    {"/SHOWCMSG", T::Admin, "Escriba el nombre del clan que desea escuchar.", "Escuchar los mensajes del clan",
     WriteShowCMsg},
    {"/MIEMBROSCLAN", T::Admin, "Escriba el nombre del clan.", "Lista de miembros del clan", WriteMiembrosClan},
    {"/BANCLAN", T::Admin, "Escriba el nombre del clan.", "Banear clan", WriteBanClan, "¿Seguro desea banear al clan ",
     "?"},
};

// --- Buttons that ask for a confirmation ----------------------------------------------

struct ConfirmButton {
  std::string_view caption;
  PanelTab tab;
  // The fixed Yes/No text; write runs only on Yes.
  std::string_view question;
  void (*write)();
};

constexpr ConfirmButton kConfirmButtons[] = {
    {"/BORRAR SOS", T::Info, "¿Seguro desea borrar el SOS?", WriteBorrarSos},
    {"/DT", T::World, "¿Seguro desea destruir el portal?", WriteDT},
    {"/DEST", T::World, "¿Seguro desea destruir el objeto sobre el que esta parado?", WriteDest},
    {"/MASSDEST", T::World, "¿Seguro desea destruir todos los items del mapa?", WriteMassDest},
};

// --- Buttons that build a command line --------------------------------------------------
// Typed text never shifts a field: a line whose fields would run into each other is not
// sent at all (BuildStaffLine).

void Parse(std::optional<std::string> line) {
  // BuildStaffLine gives nothing for a line it will not build, and then nothing reaches the
  // parser.
  if (line) ProcessTypedLine(*line);
}

// A button run through the shared question flow, which holds its questions, its confirmation and
// its work.
struct LineButton {
  std::string_view caption;
  PanelTab tab;
  StaffFlow flow;
};

// An empty prompt, so the flow skips this input box.
constexpr StaffQuestion kNoQuestion{};
// needsUser is true only for the five Player-tab lines, which read the panel's user and stop when
// it is empty; /CARCEL asks two boxes, and /BANIP's empty address still lets the reason be asked
// before the flow stops.
constexpr LineButton kLineButtons[] = {
    {"/NENE", T::Info,
     {false, {"Indique el mapa.", "Número de NPCs enemigos."}, kNoQuestion, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/NENE", {a.first}, ' ')); }}},
    {"/BAN", T::Player,
     {true, {"Escriba el motivo del ban.", "BAN a ", true}, kNoQuestion,
      [](const A& a) { return "¿Seguro desea banear a " + a.user + "?"; },
      [](const A& a) { Parse(BuildStaffLine("/BAN", {a.user, a.first}, '@')); }}},
    {"/CARCEL", T::Player,
     {true, {"Escriba el motivo de la pena.", "Carcel a ", true},
      {"Indique el tiempo de condena (entre 0 y 60 minutos).", "Carcel a ", true}, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/CARCEL", {a.user, a.first, a.second}, '@')); }}},
    {"/ADVERTENCIA", T::Player,
     {true, {"Escriba el motivo de la advertencia.", "Advertir a ", true}, kNoQuestion, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/ADVERTENCIA", {a.user, a.first}, '@')); }}},
    {"/TELEP", T::Player,
     {true, {"Indique la posición (MAPA X Y).", "Transportar a ", true}, kNoQuestion, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/TELEP", {a.user, a.first}, ' ')); }}},
    // The parser takes the name, the penalty's number and a third part, left empty here.
    {"/BORRARPENA", T::Player,
     {true, {"Indique el número de la pena a borrar.", "Borrar pena"}, kNoQuestion,
      [](const A& a) { return "¿Seguro desea borrar la pena " + a.first + " a " + a.user + "?"; },
      [](const A& a) { Parse(BuildStaffLine("/BORRARPENA", {a.user, a.first, ""}, '@')); }}},
    // An empty colour selects the default one.
    {"/CHATCOLOR", T::Me,
     {false,
      {"Defina el color (R G B). Deje en blanco para usar el default.", "Cambiar color del chat", false,
       EmptyAnswer::Allowed},
      kNoQuestion, nullptr, [](const A& a) { Parse(BuildStaffLine("/CHATCOLOR", {a.first}, ' ')); }}},
    {"/CT", T::World,
     {false, {"Indique la posición donde lleva el portal (MAPA X Y).", "Crear Portal"}, kNoQuestion, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/CT", {a.first}, ' ')); }}},
    {"/CI", T::World,
     {false, {"Indique el número del objeto a crear.", "Crear Objeto"}, kNoQuestion,
      [](const A& a) { return "¿Seguro desea crear el objeto " + a.first + "?"; },
      [](const A& a) { Parse(BuildStaffLine("/CI", {a.first}, ' ')); }}},
    {"/IP2NICK", T::Admin,
     {false, {"Escriba la ip.", "IP to Nick"}, kNoQuestion, nullptr,
      [](const A& a) { Parse(BuildStaffLine("/IP2NICK", {a.first}, ' ')); }}},
    {"/BANIP", T::Admin,
     {false, {"Escriba el ip o el nick del PJ.", "Banear IP", false, EmptyAnswer::StopsAfterAll},
      {"Escriba el motivo del ban.", "Banear IP", false, EmptyAnswer::Allowed},
      [](const A& a) { return "¿Seguro desea banear la ip " + a.first + "?"; },
      [](const A& a) { Parse(BuildStaffLine("/BANIP", {a.first, a.second}, ' ')); }}},
    {"/UNBANIP", T::Admin,
     {false, {"Escriba el ip.", "Unbanear IP"}, kNoQuestion,
      [](const A& a) { return "¿Seguro desea unbanear la ip " + a.first + "?"; },
      [](const A& a) { Parse(BuildStaffLine("/UNBANIP", {a.first}, ' ')); }}},
};

// --- Buttons the panel shows without an action -----------------------------------------
// The message-of-the-day change has always been a caption only; a press sends nothing.

struct InertButton {
  std::string_view caption;
  PanelTab tab;
};

// Listed so the caption still appears on its tab.
constexpr InertButton kInertButtons[] = {
    {"/MOTDCAMBIA", T::Message},
};

// --- The panel's list ------------------------------------------------------------------

std::string PanelUser() { return StaffWindows().PanelGm.UserText; }

// For /RAJARCLAN on user "abc" this gives "¿Seguro desea expulsar a abc de su clan?".
std::string AskAbout(std::string_view before, const std::string& subject, std::string_view after) {
  return std::string(before) + subject + std::string(after);
}

void Press(const UserButton& b) {
  // Read when pressed and copied into the Yes/No callback, so a Yes acts on the name the question
  // showed even if the box changes meanwhile.
  const std::string user = PanelUser();
  if (user.empty()) return;
  // A button without a question sends at once.
  if (b.askBefore.empty()) return b.write(user);
  MsgBox(AskAbout(b.askBefore, user, b.askAfter), MsgBoxButtons::YesNo, MsgBoxIcon::Question, kStaffConfirmTitle,
         [write = b.write, user](MsgBoxResult r) {
           if (r == MsgBoxResult::Yes) write(user);
         });
}

void Press(const TextButton& b) {
  // Capturing b by reference holds because b is an entry of a static table; no text or an empty
  // text sends nothing.
  InputBox(std::string(b.prompt), std::string(b.title), "", false, [&b](std::optional<std::string> text) {
    if (!text || text->empty()) return;
    if (b.askBefore.empty()) return b.write(*text);
    MsgBox(AskAbout(b.askBefore, *text, b.askAfter), MsgBoxButtons::YesNo, MsgBoxIcon::Question, kStaffConfirmTitle,
           [&b, answer = *text](MsgBoxResult r) {
             if (r == MsgBoxResult::Yes) b.write(answer);
           });
  });
}

void Press(const ConfirmButton& b) {
  // Only Yes runs the writer; any other result does nothing.
  MsgBox(std::string(b.question), MsgBoxButtons::YesNo, MsgBoxIcon::Question, kStaffConfirmTitle,
         [write = b.write](MsgBoxResult r) {
           if (r == MsgBoxResult::Yes) write();
         });
}

// Each lambda keeps a reference to its table entry, which lives as long as the program, so the
// press functions stay valid after this returns.
std::vector<PanelButton> BuildPanelButtons() {
  std::vector<PanelButton> all;
  for (const DirectButton& b : kDirectButtons) all.push_back({b.caption, b.tab, b.write});
  // User buttons have no tab field and all go to Player.
  for (const UserButton& b : kUserButtons) all.push_back({b.caption, T::Player, [&b] { Press(b); }});
  for (const TextButton& b : kTextButtons) all.push_back({b.caption, b.tab, [&b] { Press(b); }});
  for (const ConfirmButton& b : kConfirmButtons) all.push_back({b.caption, b.tab, [&b] { Press(b); }});
  for (const LineButton& b : kLineButtons)
    all.push_back({b.caption, b.tab, [&b] { RunStaffFlow(b.flow, b.flow.needsUser ? PanelUser() : std::string()); }});
  for (const InertButton& b : kInertButtons) all.push_back({b.caption, b.tab, [] {}});
  // stable_sort keeps the insertion order inside a tab, so the Message tab shows /HORA, the seven
  // text buttons from /GMSG to /SMSG, then /MOTDCAMBIA.
  std::stable_sort(all.begin(), all.end(), [](const PanelButton& x, const PanelButton& y) { return x.tab < y.tab; });
  return all;
}

}  // namespace

const std::vector<PanelButton>& PanelButtons() {
  // Built on the first call and shared after that.
  static const std::vector<PanelButton> all = BuildPanelButtons();
  return all;
}

void RefreshPanelUsers() {
  // Flushing sends the request now instead of leaving it in the outgoing queue.
  WritePlayerNamesRequest();
  FlushOutgoingQueue();
}

}  // namespace kal
