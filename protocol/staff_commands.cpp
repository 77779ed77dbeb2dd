// The slash commands of staff members. The client sends them all; the server decides who
// may use them.
#include <string>
#include <vector>

#include "core/process_state.h"
#include "core/text_encoding.h"
#include "protocol/command_table.h"
#include "protocol/parser_console.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

// Shared by every malformed /TELEP form that has enough arguments; too few arguments print a
// separate message.
constexpr std::string_view kTelepUsage = "Valor incorrecto. Utilice /telep NICKNAME MAPA X Y.";

// Narrowing casts keep only the low bits: AsByte(300) is 44 and AsInteger(40000) is -25536. Every
// caller here passes a value already parsed by NumberArg or ParseNumberArg.
uint8_t AsByte(int64_t v) { return static_cast<uint8_t>(v); }
int16_t AsInteger(int64_t v) { return static_cast<int16_t>(v); }

// Prints the shared unknown-command text through the parser console. Handlers return it to stop
// after a bad argument.
void Unknown() { PrintParserText(kUnknownCommandText); }

// Splits at each '@' and keeps empty pieces. "a@b@c" gives three parts, "a@" gives "a" and an
// empty part, and text without '@' gives one part.
std::vector<std::string> SplitAtEveryAt(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find('@', start);
    // When no '@' is left, at is npos, so the length is huge and substr stops at the end of the
    // text.
    parts.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Two "@" parts: name and second part, else "Comando desconocido.".
CommandHandler NameAtText(void (*write)(std::string_view, std::string_view)) {
  return [write](const TypedLine& t) {
    if (const auto parts = SplitAtFirstAt(t.Rest)) {
      write(parts->first, parts->second);
    } else {
      Unknown();
    }
  };
}

// "/WORD NAME@NUMBER": the second part must fit a Byte.
CommandHandler NameAtByte(void (*write)(std::string_view, uint8_t), std::string_view badNumber) {
  return [write, badNumber](const TypedLine& t) {
    // A missing '@' and a bad number give different messages: the first prints the shared unknown
    // text, the second the per-command badNumber text.
    const auto parts = SplitAtFirstAt(t.Rest);
    if (!parts) return Unknown();
    const auto value = ParseNumberArg(parts->second, NumberKind::Byte);
    if (!value) return PrintParserText(badNumber);
    write(parts->first, AsByte(*value));
  };
}

// The first argument as one number of `kind`, else "Comando desconocido.".
template <class T>
CommandHandler FirstNumber(void (*write)(T), NumberKind kind) {
  return [write, kind](const TypedLine& t) {
    const auto value = NumberArg(t, 0, kind);
    if (!value) return Unknown();
    // static_cast<T> narrows the 64-bit parse result to the writer's parameter type, which is
    // uint8_t or int16_t in the registrations below.
    write(static_cast<T>(*value));
  };
}

// Two first arguments: a Byte, then an Integer.
CommandHandler ByteAndInteger(void (*write)(uint8_t, int16_t)) {
  return [write](const TypedLine& t) {
    const auto first = NumberArg(t, 0, NumberKind::Byte);
    const auto second = NumberArg(t, 1, NumberKind::Integer);
    // Both numbers are parsed before the count check. With fewer than two arguments the line still
    // ends as unknown, never as a partial send.
    if (!t.HasArgs || t.ArgCount < 2 || !first || !second) return Unknown();
    write(AsByte(*first), AsInteger(*second));
  };
}

// Accepts four forms: NICK MAP X Y; MAP X Y for the typist; NICK X Y on the current map; and X Y
// on the current map. The typist's forms send the literal name "YO".
void Telep(const TypedLine& t) {
  // Read once up front, so both forms without a map use the map the client is on when the line is
  // typed.
  const int16_t currentMap = Process().CurrentMap;
  // The helpers re-parse argument i on each call, so the checks and the sends below parse the same
  // text twice.
  const auto map = [&](size_t i) { return NumberArg(t, i, NumberKind::Integer); };
  const auto byte = [&](size_t i) { return NumberArg(t, i, NumberKind::Byte); };
  if (t.HasArgs && t.ArgCount >= 4) {
    if (!map(1) || !byte(2) || !byte(3)) return PrintParserText(kTelepUsage);
    WriteTelep(t.Args[0], AsInteger(*map(1)), AsByte(*byte(2)), AsByte(*byte(3)));
  } else if (t.ArgCount == 3) {
    // A numeric first argument is taken as a map, so "/telep 5 40 60" moves the typist to map 5
    // rather than a character named 5.
    if (map(0) && byte(1) && byte(2)) {
      WriteTelep("YO", AsInteger(*map(0)), AsByte(*byte(1)), AsByte(*byte(2)));
    } else if (byte(1) && byte(2)) {
      WriteTelep(t.Args[0], currentMap, AsByte(*byte(1)), AsByte(*byte(2)));
    } else {
      PrintParserText(kTelepUsage);
    }
  } else if (t.ArgCount == 2) {
    if (!byte(0) || !byte(1)) return PrintParserText(kTelepUsage);
    WriteTelep("YO", currentMap, AsByte(*byte(0)), AsByte(*byte(1)));
  } else {
    // Reached with zero or one argument.
    PrintParserText("Faltan parámetros. Utilice /telep NICKNAME MAPA X Y.");
  }
}

void Nene(const TypedLine& t) {
  if (!t.HasArgs) return WriteNene(Process().CurrentMap);
  // The whole Rest is parsed as one number, unlike /ONLINEMAP, which reads only its first
  // argument.
  const auto map = ParseNumberArg(t.Rest, NumberKind::Integer);
  if (!map) return PrintParserText("Mapa incorrecto. Utilice /nene MAPA.");
  WriteNene(AsInteger(*map));
}

void OnlineMap(const TypedLine& t) {
  if (!t.HasArgs) return WriteOnlineMap(Process().CurrentMap);
  const auto map = NumberArg(t, 0, NumberKind::Integer);
  if (!map) return PrintParserText("Mapa incorrecto.");
  WriteOnlineMap(AsInteger(*map));
}

void Show(const TypedLine& t) {
  if (!t.HasArgs) return;
  // Matching ignores case, so "sos" and "SOS" both request the SOS list. Any other word does
  // nothing and prints nothing.
  const std::string what = UpperCase(t.Args[0]);
  if (what == "SOS") {
    WriteShowSos();
  } else if (what == "INT") {
    WriteShowInt();
  }
}

void Borrar(const TypedLine& t) {
  // Only "SOS" as the first argument, in any case, sends; the rest of the line is ignored.
  if (t.ArgCount >= 1 && UpperCase(t.Args[0]) == "SOS") WriteBorrarSos();
}

void Carcel(const TypedLine& t) {
  // Expects NAME@REASON@MINUTES: "NICK@spam@30" sends NICK, spam and 30. A reason containing '@'
  // makes more than three parts and is refused.
  const std::vector<std::string> parts = SplitAtEveryAt(t.Rest);
  const auto minutes = parts.size() == 3 ? ParseNumberArg(parts[2], NumberKind::Byte) : std::nullopt;
  if (!t.HasArgs || !minutes) return Unknown();
  WriteCarcel(parts[0], parts[1], AsByte(*minutes));
}

void BorrarPena(const TypedLine& t) {
  // Expects NAME@PENALTY@TEXT. The first split takes the name; the second splits the remainder
  // into the Byte penalty and a final text part.
  const auto first = SplitAtFirstAt(t.Rest);
  const auto second = first ? SplitAtFirstAt(first->second) : std::nullopt;
  const auto penalty = second ? ParseNumberArg(second->first, NumberKind::Byte) : std::nullopt;
  if (!penalty) return Unknown();
  // first and second are both set here, because penalty can only be present when second, and so
  // first, was.
  WriteBorrarPena(first->first, AsByte(*penalty), second->second);
}

void Puntos(const TypedLine& t) {
  // Expects NAME@POINTS. The writer takes the points first and the name second.
  const auto parts = SplitAtFirstAt(t.Rest);
  const auto points = parts ? ParseNumberArg(parts->second, NumberKind::Integer) : std::nullopt;
  if (!points) return Unknown();
  WritePuntos(AsInteger(*points), parts->first);
}

// give is fixed per word: 0 for /BANDIAS and 1 for /DARDIOS. The text after '@' goes out unparsed
// as the amount.
CommandHandler Dias(uint8_t give) {
  return [give](const TypedLine& t) {
    const auto parts = SplitAtFirstAt(t.Rest);
    if (!parts) return Unknown();
    WriteDias(give, parts->first, parts->second);
  };
}

// "/WORD ADDRESS": Rest must be an address of four Byte parts.
CommandHandler AddressArg(void (*write)(std::string_view)) {
  return [write](const TypedLine& t) {
    // Rest is handed on as typed; WriteIP2Nick and WriteUnbanIP convert it to bytes again.
    if (!IsIpArg(t.Rest)) return Unknown();
    write(t.Rest);
  };
}

void BanIP(const TypedLine& t) {
  // At least two arguments are needed, so a ban always carries a reason.
  if (t.ArgCount < 2) return Unknown();
  const std::string& target = t.Args[0];
  // The reason is Rest after the target and one separator character, so it keeps its own spaces:
  // "NICK cheating again" gives "cheating again".
  const std::string_view reason = std::string_view(t.Rest).substr(target.size() + 1);
  // IsIpArg picks the form: a dotted address bans by address, anything else by character name.
  WriteBanIP(IsIpArg(target), target, reason);
}

void CT(const TypedLine& t) {
  const auto map = NumberArg(t, 0, NumberKind::Integer);
  const auto x = NumberArg(t, 1, NumberKind::Byte);
  const auto y = NumberArg(t, 2, NumberKind::Byte);
  if (!t.HasArgs || t.ArgCount < 3 || !map || !x || !y) return Unknown();
  // Radius is optional. Three arguments send radius 0; a fourth must parse as a Byte, or a /ct
  // usage line is printed.
  if (t.ArgCount == 3) return WriteCT(AsInteger(*map), AsByte(*x), AsByte(*y), 0);
  const auto radius = NumberArg(t, 3, NumberKind::Byte);
  if (!radius) return PrintParserText("Valor incorrecto. Utilice /ct MAPA X Y RADIO(Opcional).");
  WriteCT(AsInteger(*map), AsByte(*x), AsByte(*y), AsByte(*radius));
}

void CI(const TypedLine& t) {
  const auto object = NumberArg(t, 0, NumberKind::Integer);
  const auto amount = NumberArg(t, 1, NumberKind::Integer);
  // Both the object number and the amount are Integer-sized; extra arguments are ignored.
  if (!t.HasArgs || t.ArgCount < 2 || !object || !amount) return Unknown();
  WriteCI(AsInteger(*object), AsInteger(*amount));
}

void ForceMidiMap(const TypedLine& t) {
  // With no arguments the usage text is printed rather than the unknown-command text.
  if (!t.HasArgs) return PrintParserText("Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.");
  const auto midi = NumberArg(t, 0, NumberKind::Byte);
  // One argument sends map 0 with the midi. Two or more read the second as the map and ignore the
  // rest.
  if (t.ArgCount == 1) {
    if (!midi) return PrintParserText("Midi incorrecto. Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.");
    return WriteForceMidiMap(AsByte(*midi), 0);
  }
  const auto map = NumberArg(t, 1, NumberKind::Integer);
  if (!midi || !map) {
    return PrintParserText("Valor incorrecto. Utilice /forcemidimap MIDI MAPA, siendo el mapa opcional.");
  }
  WriteForceMidiMap(AsByte(*midi), AsInteger(*map));
}

void ForceWavMap(const TypedLine& t) {
  const auto wav = NumberArg(t, 0, NumberKind::Byte);
  const auto map = NumberArg(t, 1, NumberKind::Integer);
  const auto x = NumberArg(t, 2, NumberKind::Byte);
  const auto y = NumberArg(t, 3, NumberKind::Byte);
  // Only one or exactly four arguments are accepted; two or three, or any bad number, print the
  // usage text. One argument sends map 0 and position 0,0.
  if (t.ArgCount == 1 && wav) return WriteForceWavMap(AsByte(*wav), 0, 0, 0);
  if (t.ArgCount == 4 && wav && map && x && y) {
    return WriteForceWavMap(AsByte(*wav), AsInteger(*map), AsByte(*x), AsByte(*y));
  }
  PrintParserText("Utilice /forcewavmap WAV MAP X Y, siendo los últimos 3 opcionales.");
}

void Trigger(const TypedLine& t) {
  // No arguments sends a query instead of a value.
  if (!t.HasArgs) return WriteTriggerQuery();
  // Rest is parsed with the Trigger kind, not Byte, before AsByte narrows it.
  const auto trigger = ParseNumberArg(t.Rest, NumberKind::Trigger);
  if (!trigger) return PrintParserText("Numero incorrecto. Utilice /trigger NUMERO.");
  WriteTrigger(AsByte(*trigger));
}

void AEmail(const TypedLine& t) {
  // Expects NAME-EMAIL split at the first dash. Only an empty name is refused, so "NICK-" sends an
  // empty address.
  const auto [before, after] = SplitAtFirstDash(t.Rest);
  if (before.empty()) return Unknown();
  WriteAEmail(before, after);
}

void ChatColor(const TypedLine& t) {
  // No arguments sends 0,255,0 as the color.
  if (!t.HasArgs) return WriteChatColor(0, 255, 0);
  const auto red = NumberArg(t, 0, NumberKind::Byte);
  const auto green = NumberArg(t, 1, NumberKind::Byte);
  const auto blue = NumberArg(t, 2, NumberKind::Byte);
  // Only the first three arguments are read. Fewer than three, or any value that is not a Byte, is
  // unknown.
  if (t.ArgCount < 3 || !red || !green || !blue) return Unknown();
  WriteChatColor(AsByte(*red), AsByte(*green), AsByte(*blue));
}

void SetIniVar(const TypedLine& t) {
  // Exactly three arguments are needed, so a value with spaces must be typed with '+' instead.
  if (t.ArgCount != 3) return PrintParserText("Prámetros incorrectos. Utilice /SETINIVAR LLAVE CLAVE VALOR");
  std::string value = t.Args[2];
  // Each '+' becomes a space: "hola+mundo" is sent as "hola mundo".
  for (char& c : value) {
    if (c == '+') c = ' ';
  }
  WriteSetIniVar(t.Args[0], t.Args[1], value);
}

// A truth value typed as a number (other than 0 is true) or as the words true and false.
std::optional<bool> TruthValue(std::string_view text) {
  // "TRUE" and "True" also count. "2" is true, "0" is false, and "yes" gives nothing.
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  if (const auto number = ParseNumberArg(text, NumberKind::Long)) return *number != 0;
  return std::nullopt;
}

void ModMapInfo(const TypedLine& t) {
  // Takes KEYWORD VALUE. The keyword is matched in upper case and the value as typed, and only the
  // second argument is read as the value.
  if (t.ArgCount < 2) return Unknown();
  const std::string keyword = UpperCase(t.Args[0]);
  const std::string& value = t.Args[1];
  const struct {
    const char* keyword;
    void (*write)(bool);
  } flags[] = {
      {"PK", WriteMapInfoPK},
      {"BACKUP", WriteMapInfoBackup},
      {"ROBONPC", WriteMapInfoRoboNpc},
      {"OCULTARSINEFECTO", WriteMapInfoOcultarSinEfecto},
      {"INVOCARSINEFECTO", WriteMapInfoInvocarSinEfecto},
  };
  for (const auto& f : flags) {
    // These flags are true only for the exact text "1"; "true" or "2" send false.
    if (keyword == f.keyword) return f.write(value == "1");
  }
  const struct {
    const char* keyword;
    void (*write)(bool);
  } truths[] = {
      {"MAGIASINEFECTO", WriteMapInfoMagiaSinEfecto},
      {"INVISINEFECTO", WriteMapInfoInviSinEfecto},
      {"RESUSINEFECTO", WriteMapInfoResuSinEfecto},
  };
  for (const auto& f : truths) {
    if (keyword != f.keyword) continue;
    const auto truth = TruthValue(value);
    // A value that is neither a number nor true/false prints the unknown text instead of sending.
    if (!truth) return Unknown();
    return f.write(*truth);
  }
  const struct {
    const char* keyword;
    void (*write)(std::string_view);
  } texts[] = {
      {"RESTRINGIR", WriteMapInfoRestringir},
      {"TERRENO", WriteMapInfoTerreno},
      {"ZONA", WriteMapInfoZona},
  };
  for (const auto& f : texts) {
    // Text keywords send Args[1] unchanged. An unmatched keyword falls through to the end and does
    // nothing.
    if (keyword == f.keyword) return f.write(value);
  }
}

}  // namespace

// Fills the table in groups: writers without arguments, writers taking the rest of the line as
// text, and hand-written or wrapped parsers for the remaining words.
void AddStaffCommands(CommandTable& table) {
  const struct {
    const char* word;
    void (*write)();
  } noArgs[] = {
      {"/BUSCADOR", WriteBuscador},        {"/SHOWNAME", WriteShowName},
      {"/ONLINEREAL", WriteOnlineReal},    {"/ONLINECAOS", WriteOnlineCaos},
      {"/HORA", WriteHora},                {"/TELEPLOC", WriteTelepLoc},
      {"/INVISIBLE", WriteInvisible},      {"/PANELGM", WritePanelGM},
      {"/TRABAJANDO", WriteTrabajando},    {"/OCULTANDO", WriteOcultando},
      {"/RMATA", WriteRMata},              {"/ONLINEGM", WriteOnlineGM},
      {"/SEGUIR", WriteSeguir},            {"/CC", WriteCC},
      {"/RESETINV", WriteResetInv},        {"/LIMPIAR", WriteLimpiar},
      {"/DT", WriteDT},                    {"/LLUVIA", WriteLluvia},
      {"/MASSDEST", WriteMassDest},        {"/PISO", WritePiso},
      {"/DUMPSECURITY", WriteDumpSecurity}, {"/BANIPLIST", WriteBanIPList},
      {"/BANIPRELOAD", WriteBanIPReload},  {"/DEST", WriteDest},
      {"/BLOQ", WriteBloq},                {"/MATA", WriteMata},
      {"/MASSKILL", WriteMassKill},        {"/NAVE", WriteNave},
      {"/HABILITAR", WriteHabilitar},      {"/APAGAR", WriteApagar},
      {"/CENTINELAACTIVADO", WriteCentinelaActivado}, {"/DOBACKUP", WriteDoBackup},
      {"/GUARDAMAPA", WriteGuardaMapa},    {"/GRABAR", WriteGrabar},
      {"/NOCHE", WriteNoche},              {"/ECHARTODOSPJS", WriteEcharTodosPjs},
      {"/RELOADNPCS", WriteReloadNpcs},    {"/RELOADSINI", WriteReloadSini},
      {"/RELOADHECHIZOS", WriteReloadHechizos}, {"/RELOADOBJ", WriteReloadObj},
      {"/REINICIAR", WriteReiniciar},      {"/AUTOUPDATE", WriteAutoUpdate},
      {"/IMPERSONAR", WriteImpersonar},    {"/MIMETIZAR", WriteMimetizar},
      {"/IGNORADO", WriteIgnorado},
  };
  // Each writer takes no value, so any text typed after the word has nothing to go to.
  for (const auto& c : noArgs) table[c.word] = NoArgs(c.write);

  constexpr std::string_view kMessage = "Escriba un mensaje.";
  const struct {
    const char* word;
    void (*write)(std::string_view);
    std::string_view usage;
  } textArgs[] = {
      {"/GMSG", WriteGMsg, kMessage},
      {"/IRCERCA", WriteIrCerca, "Faltan parámetros. Utilice /ircerca NICKNAME."},
      {"/SEBUSCA", WriteSeBusca, "Faltan parámetros. Utilice /SeBusca NICKNAME."},
      {"/REM", WriteRem, "Escriba un comentario."},
      {"/DONDE", WriteDonde, "Faltan parámetros. Utilice /donde NICKNAME."},
      {"/SILENCIAR", WriteSilenciar, "Faltan parámetros. Utilice /silenciar NICKNAME."},
      {"/IRA", WriteIrA, kUnknownCommandText},
      {"/INFO", WriteInfo, kUnknownCommandText},
      {"/STAT", WriteStat, kUnknownCommandText},
      {"/BAL", WriteBal, kUnknownCommandText},
      {"/INV", WriteInv, kUnknownCommandText},
      {"/BOV", WriteBov, kUnknownCommandText},
      {"/SKILLS", WriteSkills, kUnknownCommandText},
      {"/REVIVIR", WriteRevivir, kUnknownCommandText},
      {"/PERDON", WritePerdon, kUnknownCommandText},
      {"/ECHAR", WriteEchar, kUnknownCommandText},
      {"/EJECUTAR", WriteEjecutar, kUnknownCommandText},
      {"/UNBAN", WriteUnban, kUnknownCommandText},
      {"/SUM", WriteSum, kUnknownCommandText},
      {"/GMROL", WriteGMRol, kUnknownCommandText},
      {"/RMSG", WriteRMsg, kUnknownCommandText},
      {"/SEGUIMIENTO", WriteSeguimiento, ""},
      {"/MAPMSG", WriteMapMsg, kMessage},
      {"/NICK2IP", WriteNick2IP, kUnknownCommandText},
      {"/ONCLAN", WriteOnClan, "Utilice /onclan nombre del clan."},
      {"/REALMSG", WriteRealMsg, kMessage},
      {"/CAOSMSG", WriteCaosMsg, kMessage},
      {"/CIUMSG", WriteCiuMsg, kMessage},
      {"/CRIMSG", WriteCriMsg, kMessage},
      {"/TALKAS", WriteTalkAs, kMessage},
      {"/ACEPTCONSE", WriteAceptConse, kUnknownCommandText},
      {"/ACEPTCONSECAOS", WriteAceptConseCaos, kUnknownCommandText},
      {"/ESTUPIDO", WriteEstupido, kUnknownCommandText},
      {"/NOESTUPIDO", WriteNoEstupido, kUnknownCommandText},
      {"/KICKCONSE", WriteKickConse, kUnknownCommandText},
      {"/VERHD", WriteVerHD, kUnknownCommandText},
      {"/BANHD", WriteBanHD, kUnknownCommandText},
      {"/UNBANHD", WriteUnbanHD, kUnknownCommandText},
      {"/MIEMBROSCLAN", WriteMiembrosClan, kUnknownCommandText},
      {"/BANCLAN", WriteBanClan, kUnknownCommandText},
      {"/NOCAOS", WriteNoCaos, kUnknownCommandText},
      {"/NOREAL", WriteNoReal, kUnknownCommandText},
      {"/LASTIP", WriteLastIP, kUnknownCommandText},
      {"/SMSG", WriteSMsg, kMessage},
      {"/CONDEN", WriteConden, kUnknownCommandText},
      {"/PERDONARCAOS", WritePerdonarCaos, kUnknownCommandText},
      {"/PERDONARREAL", WritePerdonarReal, kUnknownCommandText},
      {"/RAJARCLAN", WriteRajarClan, kUnknownCommandText},
      {"/LASTEMAIL", WriteLastEmail, kUnknownCommandText},
      {"/SHOWCMSG", WriteShowCMsg, kUnknownCommandText},
  };
  // Each usage text is handed to TextArg with its default console style, unlike the Info style
  // used for the social words.
  for (const auto& c : textArgs) table[c.word] = TextArg(c.write, c.usage);

  // /SETDESC passes Rest with no check, so an empty line sends an empty description.
  table["/SETDESC"] = [](const TypedLine& t) { WriteSetDesc(t.Rest); };
  table["/TELEP"] = Telep;
  table["/NENE"] = Nene;
  table["/ONLINEMAP"] = OnlineMap;
  table["/SHOW"] = Show;
  table["/BORRAR"] = Borrar;
  table["/CARCEL"] = Carcel;
  table["/ADVERTENCIA"] = NameAtText(WriteAdvertencia);
  table["/BAN"] = NameAtText(WriteBan);
  table["/APASS"] = NameAtText(WriteAPass);
  table["/ANAME"] = NameAtText(WriteAName);
  table["/INTERCAMBIAR"] = NameAtText(WriteIntercambiar);
  // The second argument is the text printed when the part after '@' is not a Byte.
  table["/SLOT"] = NameAtByte(WriteSlot, "Formato incorrecto. Utilice /slot NICK@SLOT.");
  table["/LARRY"] = NameAtByte(WriteLarry, "Formato incorrecto. Utilice /LARRY NICK@TIPO.");
  table["/BORRARPENA"] = BorrarPena;
  table["/PUNTOS"] = Puntos;
  table["/BANDIAS"] = Dias(0);
  table["/DARDIOS"] = Dias(1);
  table["/IP2NICK"] = AddressArg(WriteIP2Nick);
  table["/UNBANIP"] = AddressArg(WriteUnbanIP);
  table["/BANIP"] = BanIP;
  table["/CT"] = CT;
  table["/CI"] = CI;
  // FirstNumber deduces T from the writer: uint8_t here, and int16_t for /ACC and /RACC.
  table["/FORCEMIDI"] = FirstNumber(WriteForceMidi, NumberKind::Byte);
  table["/FORCEWAV"] = FirstNumber(WriteForceWav, NumberKind::Byte);
  table["/ACC"] = FirstNumber(WriteAcc, NumberKind::Integer);
  table["/RACC"] = FirstNumber(WriteRAcc, NumberKind::Integer);
  table["/AI"] = ByteAndInteger(WriteAI);
  table["/AC"] = ByteAndInteger(WriteAC);
  table["/FORCEMIDIMAP"] = ForceMidiMap;
  table["/FORCEWAVMAP"] = ForceWavMap;
  table["/TRIGGER"] = Trigger;
  table["/AEMAIL"] = AEmail;
  table["/CHATCOLOR"] = ChatColor;
  table["/SETINIVAR"] = SetIniVar;
  table["/MODMAPINFO"] = ModMapInfo;
}

}  // namespace kal
