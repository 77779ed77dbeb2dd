// The slash commands of ordinary players.
#include <string>

#include "core/forms.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "protocol/account_data.h"
#include "engine/tile_engine.h"
#include "protocol/chat_writers.h"
#include "protocol/guild_writers.h"
#include "protocol/command_table.h"
#include "protocol/integrity_writers.h"
#include "protocol/parser_console.h"
#include "protocol/ping_writer.h"
#include "protocol/player_command_writers.h"
#include "protocol/status_writers.h"
#include "protocol/trade_writers.h"
#include "protocol/typed_line_parser.h"
#include "protocol/game_window_actions.h"

namespace kal {
namespace {

// Only this level is checked locally; the other requirements named in the refusal text are not
// tested here.
constexpr int kClanFoundingLevel = 45;

// Usage when the line has no argument, the other text when Rest is not a number of `kind`.
template <class T>
CommandHandler AmountArg(void (*write)(T), NumberKind kind, std::string_view missing,
                         std::string_view invalid, WhileDead dead) {
  // The handler keeps copies of write, kind, both texts and dead. The texts are string_views, so
  // they must outlive the table, as the string literals passed in do.
  return [=](const TypedLine& t) {
    // The checks run in order: dead, then missing argument, then parse. A dead user therefore sees
    // only the dead message.
    if (dead == WhileDead::Refused && RefusedWhileDead()) return;
    if (!t.HasArgs) {
      // An empty missing text makes a bare command silent.
      if (!missing.empty()) PrintParserText(missing);
      return;
    }
    const auto value = ParseNumberArg(t.Rest, kind);
    if (!value) {
      PrintParserText(invalid);
      return;
    }
    // Narrows the parsed value to the writer's parameter type, e.g. int32_t for /FIANZA.
    write(static_cast<T>(*value));
  };
}

void Salir(const TypedLine&) {
  // Refused before the work macro is touched, so a refused /SALIR leaves the macro running.
  if (Session().UserImmobilized) {
    PrintParserText("No puedes salir estando paralizado.", ConsoleStyle::Alert);
    return;
  }
  // The macro stops before the quit message is queued.
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
  WriteSalir();
}

void Comerciar(const TypedLine&) {
  if (RefusedWhileDead()) return;
  // Tested after the dead check, so a dead user who is trading sees only the dead message.
  if (Session().Trading) {
    PrintParserText("Ya estás comerciando", ConsoleStyle::Info);
    return;
  }
  WriteComerciar();
}

void Encuesta(const TypedLine& t) {
  // Uses ArgCount, not HasArgs: /ENCUESTA alone asks for the poll, while any argument is read as a
  // Byte option number.
  if (t.ArgCount == 0) {
    WriteEncuesta();
  } else if (const auto option = ParseNumberArg(t.Rest, NumberKind::Byte)) {
    WriteEncuestaVoto(static_cast<uint8_t>(*option));
  } else {
    PrintParserText(
        "Para votar una opcion, escribe /encuesta NUMERODEOPCION, por ejemplo para votar la "
        "opcion 1, escribe /encuesta 1.");
  }
}

void CuentaRegresiva(const TypedLine& t) {
  constexpr std::string_view kUsage = "Faltan parámetros. Utilice /CUENTAREGRESIVA TIEMPO (En segundos).";
  // A missing argument and an unparseable one give the same usage text.
  const auto seconds = t.HasArgs ? ParseNumberArg(t.Rest, NumberKind::Byte) : std::nullopt;
  if (!seconds) {
    PrintParserText(kUsage);
    return;
  }
  WriteCuentaRegresiva(static_cast<uint8_t>(*seconds));
}

void Desc(const TypedLine& t) {
  if (RefusedWhileDead()) return;
  // Rest is sent with no presence check.
  WriteDesc(t.Rest);
}

// Clan and party chat: at least one argument, even an empty one.
CommandHandler ChatArg(void (*write)(std::string_view)) {
  return [write](const TypedLine& t) {
    if (t.ArgCount >= 1) {
      write(t.Rest);
    } else {
      PrintParserText("Escriba un mensaje.");
    }
  };
}

void Retirar(const TypedLine& t) {
  // A bare /RETIRAR prints nothing, unlike /DEPOSITAR, which prints its usage.
  if (RefusedWhileDead() || !t.HasArgs) return;
  const auto gold = ParseNumberArg(t.Rest, NumberKind::Long);
  if (!gold) {
    PrintParserText("Cantidad incorrecta. Utilice /retirar CANTIDAD.");
    return;
  }
  // Parsed as Long, then narrowed to the int32_t gold field.
  WriteRetirar(static_cast<int32_t>(*gold));
}

void FundarClan(const TypedLine&) {
  // Example: level 44 prints the requirements and sends nothing; level 45 sends.
  if (Session().CharLevel < kClanFoundingLevel) {
    PrintParserText(
        "Para fundar un clan tenés que ser nivel 45, tener 90 skills en liderazgo y haber "
        "recolectado los 3 amuletos de líder.");
    return;
  }
  WriteFundarClan();
}

}  // namespace

void AddPlayerCommands(CommandTable& table) {
  // Shorthand for the tables below; Allowed rows work for a dead user too.
  const auto dead = WhileDead::Refused;
  // Each row pairs a command word with an argumentless writer and its rule for a dead user.
  const struct {
    const char* word;
    void (*write)();
    WhileDead whileDead;
  } noArgs[] = {
      {"/CAER", WriteCaer, WhileDead::Allowed},
      {"/SEG", WriteSafeModeToggle, WhileDead::Allowed},
      {"/ONLINE", WriteOnline, WhileDead::Allowed},
      {"/SUBIRFAMA", WriteSubirFama, dead},
      {"/PREMIUM", WritePremium, dead},
      {"/ORO", WriteOro, dead},
      {"/PLATA", WritePlata, dead},
      {"/BRONCE", WriteBronce, dead},
      {"/BALANCE", WriteBalance, dead},
      {"/QUIETO", WriteQuieto, dead},
      {"/ACOMPAÑAR", WriteAcompanar, dead},
      {"/LIBERAR", WriteLiberar, dead},
      {"/ENTRENAR", WriteEntrenar, dead},
      {"/DESCANSAR", WriteDescansar, dead},
      {"/MEDITAR", WriteMeditar, dead},
      {"/CONSULTA", WriteConsulta, WhileDead::Allowed},
      {"/RESUCITAR", WriteResucitar, WhileDead::Allowed},
      {"/CURAR", WriteCurar, WhileDead::Allowed},
      {"/EST", WriteEst, WhileDead::Allowed},
      {"/AYUDA", WriteAyuda, WhileDead::Allowed},
      {"/BOVEDA", WriteBoveda, dead},
      {"/ENLISTAR", WriteEnlistar, WhileDead::Allowed},
      {"/INFORMACION", WriteInformacion, WhileDead::Allowed},
      {"/RECOMPENSA", WriteRecompensa, WhileDead::Allowed},
      {"/UPTIME", WriteUptime, WhileDead::Allowed},
      {"/COMPARTIRNPC", WriteCompartirNpc, dead},
      {"/NOCOMPARTIRNPC", WriteNoCompartirNpc, dead},
      {"/ONLINECLAN", WriteOnlineClan, WhileDead::Allowed},
      {"/GM", WriteGM, WhileDead::Allowed},
      {"/ABANDONAR", WriteAbandonar, dead},
      {"/LEVEL", WriteLevel, WhileDead::Allowed},
      {"/RESET", WriteReset, WhileDead::Allowed},
      {"/ACTIVARGLOBAL", WriteActivarGlobal, WhileDead::Allowed},
      {"/SUBIRCANJE", WriteSubirCanje, WhileDead::Allowed},
      {"/PODER", WritePoder, WhileDead::Allowed},
      {"/QUEST", WriteQuestList, WhileDead::Allowed},
      {"/INFOQUEST", WriteQuestInfo, WhileDead::Allowed},
      {"/HOGAR", WriteHogar, WhileDead::Allowed},
      {"/PING", WritePing, WhileDead::Allowed},
  };
  // Assignment by word replaces any earlier handler for the same word, so a later registration
  // wins.
  for (const auto& c : noArgs) table[c.word] = NoArgs(c.write, c.whileDead);

  // Each row gives a text writer, the text printed for a bare command and that text's console
  // style.
  const struct {
    const char* word;
    void (*write)(std::string_view);
    std::string_view usage;
    ConsoleStyle style;
  } textArgs[] = {
      {"/VERP", WriteVerProceso, kUnknownCommandText, ConsoleStyle::Info},
      {"/CAPTIONS", WriteVerCaptions, "", ConsoleStyle::Usage},
      {"/VERPENAS", WriteVerPenas, "Faltan parámetros. Utilice /penas NICKNAME.", ConsoleStyle::Usage},
      {"/BMSG", WriteBMsg, "Escriba un mensaje.", ConsoleStyle::Usage},
      {"/ROL", WriteRol, "Escriba una pregunta.", ConsoleStyle::Usage},
      {"/VOTO", WriteVoto, "Faltan parámetros. Utilice /voto NICKNAME.", ConsoleStyle::Usage},
      {"/DENUNCIAR", WriteDenunciar, "Formule su denuncia.", ConsoleStyle::Usage},
      {"/SOLICITUD", WriteSolicitud, "Formule su solicitud.", ConsoleStyle::Usage},
      {"/GLOBAL", WriteGlobal, "Escriba un mensaje.", ConsoleStyle::Usage},
      {"/NOMBRE", WriteChangeNick, "Utiliza /NOMBRE nuevonick", ConsoleStyle::Info},
  };
  // /CAPTIONS has an empty usage text, and /VERP answers a bare call with the unknown-command
  // text.
  for (const auto& c : textArgs) table[c.word] = TextArg(c.write, c.usage, c.style);

  // The handlers registered one by one each need checks the tables above cannot express.
  table["/DESC"] = Desc;
  table["/CMSG"] = ChatArg(WriteCMsg);
  table["/PMSG"] = ChatArg(WritePMsg);
  table["/SALIR"] = Salir;
  table["/COMERCIAR"] = Comerciar;
  table["/ENCUESTA"] = Encuesta;
  table["/CR"] = CuentaRegresiva;
  table["/FIANZA"] = AmountArg(WriteFianza, NumberKind::Long, "Faltan paramtetros. Utilice /Fianza CANTIDAD.",
                               "Cantidad incorecta. Utilice /Fianza CANTIDAD.", dead);
  table["/CENTINELA"] = AmountArg(
      WriteCentinela, NumberKind::Integer,
      "Faltan parámetros. Utilice /centinela X, siendo X el código de verificación.",
      "El código de verificación debe ser numerico. Utilice /centinela X, siendo X el código de "
      "verificación.",
      WhileDead::Allowed);
  table["/APOSTAR"] = AmountArg(WriteApostar, NumberKind::Integer, "Faltan parámetros. Utilice /apostar CANTIDAD.",
                                "Cantidad incorrecta. Utilice /apostar CANTIDAD.", dead);
  table["/DEPOSITAR"] = AmountArg(WriteDepositar, NumberKind::Long,
                                  "Faltan paramtetros. Utilice /depositar CANTIDAD.",
                                  "Cantidad incorecta. Utilice /depositar CANTIDAD.", dead);
  table["/RETIRAR"] = Retirar;
  // Re-enters the parser with a fixed amount, so Retirar's dead check and parse still apply.
  table["/RETIRARTODO"] = [](const TypedLine&) { ProcessTypedLine("/RETIRAR 50000000"); };
  // Deposits GoldCarried as read now, with no dead check, unlike /DEPOSITAR.
  table["/DEPOSITARTODO"] = [](const TypedLine&) { WriteDepositar(Session().GoldCarried); };
  // Asks for the sanctions of the logged-in character's own name; typed arguments are ignored.
  table["/PENAS"] = [](const TypedLine&) { WritePenas(Account().CharacterName); };
  // Opens the password window modally over frmMain; nothing is sent.
  table["/CONTRASEÑA"] = [](const TypedLine&) { Forms().ShowModal(FormId::frmNewPassword, FormId::frmMain); };
  table["/FUNDARCLAN"] = FundarClan;
  // -1 is the ClientChangeHead value that asks for the head window.
  table["/ROSTRO"] = [](const TypedLine&) { WriteChangeHead(-1); };
}

}  // namespace kal
