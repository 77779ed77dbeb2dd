/*
 * Turns each staff command into one outgoing message: every writer builds the matching Staff
 * message struct from its arguments and passes it to SendMessage. Text arguments arrive as
 * string_view and are copied into std::string fields, so each message owns its text. Most writers
 * send unconditionally. WriteTelep also checks the game-master flag, and the address writers drop
 * the message when the text does not convert to bytes.
 */
#include "protocol/staff_writers.h"

#include <string>

#include "engine/characters.h"
#include "net/outgoing.h"
#include "protocol/argument_checks.h"
#include "protocol/messages/client_staff.h"

namespace kal {

// There is no check on the text; an empty message is sent as an empty string field.
void WriteGMsg(std::string_view message) {
  SendMessage(StaffGMsg{std::string(message)});
}
// Fieldless messages like this one carry only their type.
void WriteShowName() { SendMessage(StaffShowName{}); }
void WriteOnlineReal() { SendMessage(StaffOnlineReal{}); }
void WriteOnlineCaos() { SendMessage(StaffOnlineCaos{}); }
void WriteIrCerca(std::string_view userName) {
  SendMessage(StaffIrCerca{std::string(userName)});
}
void WriteSeBusca(std::string_view userName) {
  SendMessage(StaffSeBusca{std::string(userName)});
}
void WriteRem(std::string_view comment) {
  SendMessage(StaffRem{std::string(comment)});
}
void WriteHora() { SendMessage(StaffHora{}); }
void WriteDonde(std::string_view userName) {
  SendMessage(StaffDonde{std::string(userName)});
}
// map is the value chosen by the /NENE handler, either typed or the current map.
void WriteNene(int16_t map) {
  SendMessage(StaffNene{map});
}
void WriteTelepLoc() { SendMessage(StaffTelepLoc{}); }
// Field order in StaffTelep is name, map, x, y, as typed in /telep NICK MAP X Y.
void WriteTelep(std::string_view userName, int16_t map, uint8_t x, uint8_t y) {
  // A typist without the game-master flag sends nothing and sees no message, even though the
  // /TELEP handler has already parsed the line.
  if (!IsUserGameMaster()) return;
  SendMessage(StaffTelep{std::string(userName), map, x, y});
}
void WriteSilenciar(std::string_view userName) {
  SendMessage(StaffSilenciar{std::string(userName)});
}
void WriteShowSos() { SendMessage(StaffShowSos{}); }
// Sends a single name, unlike WriteBorrarSos, which sends a message without fields.
void WriteSosRemove(std::string_view userName) {
  SendMessage(StaffSosRemove{std::string(userName)});
}
void WriteIrA(std::string_view userName) {
  SendMessage(StaffIrA{std::string(userName)});
}
void WriteInvisible() { SendMessage(StaffInvisible{}); }
void WritePanelGM() { SendMessage(StaffPanelGM{}); }
void WritePlayerNamesRequest() { SendMessage(StaffPlayerNamesRequest{}); }
void WriteTrabajando() { SendMessage(StaffTrabajando{}); }
void WriteOcultando() { SendMessage(StaffOcultando{}); }
// minutes fits in one byte because of the uint8_t parameter; /CARCEL parses it with
// NumberKind::Byte before narrowing.
void WriteCarcel(std::string_view userName, std::string_view reason, uint8_t minutes) {
  SendMessage(StaffCarcel{std::string(userName), std::string(reason), minutes});
}
void WriteRMata() { SendMessage(StaffRMata{}); }
// Name and reason are the two '@' parts from /ADVERTENCIA, in that order.
void WriteAdvertencia(std::string_view userName, std::string_view reason) {
  SendMessage(StaffAdvertencia{std::string(userName), std::string(reason)});
}
void WriteInfo(std::string_view userName) {
  SendMessage(StaffInfo{std::string(userName)});
}
void WriteStat(std::string_view userName) {
  SendMessage(StaffStat{std::string(userName)});
}
void WriteBal(std::string_view userName) {
  SendMessage(StaffBal{std::string(userName)});
}
void WriteInv(std::string_view userName) {
  SendMessage(StaffInv{std::string(userName)});
}
void WriteBov(std::string_view userName) {
  SendMessage(StaffBov{std::string(userName)});
}
void WriteSkills(std::string_view userName) {
  SendMessage(StaffSkills{std::string(userName)});
}
void WriteRevivir(std::string_view userName) {
  SendMessage(StaffRevivir{std::string(userName)});
}
void WriteOnlineGM() { SendMessage(StaffOnlineGM{}); }
// Same map field as WriteNene, filled with the current map when /ONLINEMAP has no argument.
void WriteOnlineMap(int16_t map) {
  SendMessage(StaffOnlineMap{map});
}
void WritePerdon(std::string_view userName) {
  SendMessage(StaffPerdon{std::string(userName)});
}
void WriteEchar(std::string_view userName) {
  SendMessage(StaffEchar{std::string(userName)});
}
void WriteEjecutar(std::string_view userName) {
  SendMessage(StaffEjecutar{std::string(userName)});
}
// Sends the name and reason separately, unlike WriteBanIP, which chooses between a name and an
// address.
void WriteBan(std::string_view userName, std::string_view reason) {
  SendMessage(StaffBan{std::string(userName), std::string(reason)});
}
void WriteUnban(std::string_view userName) {
  SendMessage(StaffUnban{std::string(userName)});
}
void WriteSeguir() { SendMessage(StaffSeguir{}); }
void WriteSum(std::string_view userName) {
  SendMessage(StaffSum{std::string(userName)});
}
void WriteCC() { SendMessage(StaffCC{}); }
void WriteSummonPick(int16_t creature) {
  SendMessage(StaffSummonPick{creature});
}
void WriteResetInv() { SendMessage(StaffResetInv{}); }
void WriteLimpiar() { SendMessage(StaffLimpiar{}); }
void WriteGMRol(std::string_view message) {
  SendMessage(StaffGMRol{std::string(message)});
}
void WriteRMsg(std::string_view message) {
  SendMessage(StaffRMsg{std::string(message)});
}
// Looks up by name; the reverse lookup from an address is WriteIP2Nick.
void WriteNick2IP(std::string_view userName) {
  SendMessage(StaffNick2IP{std::string(userName)});
}
// Converts the dotted text to its bytes first. Text that does not convert sends nothing and prints
// nothing.
void WriteIP2Nick(std::string_view address) {
  const auto bytes = IpToBytes(address);
  if (!bytes) return;
  SendMessage(StaffIP2Nick{*bytes});
}
void WriteOnClan(std::string_view clanName) {
  SendMessage(StaffOnClan{std::string(clanName)});
}
// Radius 0 is what /CT sends when no radius is typed.
void WriteCT(int16_t map, uint8_t x, uint8_t y, uint8_t radius) {
  SendMessage(StaffCT{map, x, y, radius});
}
void WriteDT() { SendMessage(StaffDT{}); }
void WriteLluvia() { SendMessage(StaffLluvia{}); }
void WriteSetDesc(std::string_view description) {
  SendMessage(StaffSetDesc{std::string(description)});
}
// Map 0 is what /FORCEMIDIMAP sends when only the midi is typed.
void WriteForceMidiMap(uint8_t midi, int16_t map) {
  SendMessage(StaffForceMidiMap{midi, map});
}
// /FORCEWAVMAP sends map, x and y all as 0 when only the wav is typed.
void WriteForceWavMap(uint8_t wav, int16_t map, uint8_t x, uint8_t y) {
  SendMessage(StaffForceWavMap{wav, map, x, y});
}
// The faction and alignment broadcasts differ only in message type; each carries one text field.
void WriteRealMsg(std::string_view message) {
  SendMessage(StaffRealMsg{std::string(message)});
}
void WriteCaosMsg(std::string_view message) {
  SendMessage(StaffCaosMsg{std::string(message)});
}
void WriteCiuMsg(std::string_view message) {
  SendMessage(StaffCiuMsg{std::string(message)});
}
void WriteCriMsg(std::string_view message) {
  SendMessage(StaffCriMsg{std::string(message)});
}
void WriteTalkAs(std::string_view message) {
  SendMessage(StaffTalkAs{std::string(message)});
}
void WriteMassDest() { SendMessage(StaffMassDest{}); }
void WriteAceptConse(std::string_view userName) {
  SendMessage(StaffAceptConse{std::string(userName)});
}
void WriteAceptConseCaos(std::string_view userName) {
  SendMessage(StaffAceptConseCaos{std::string(userName)});
}
void WritePiso() { SendMessage(StaffPiso{}); }
void WriteEstupido(std::string_view userName) {
  SendMessage(StaffEstupido{std::string(userName)});
}
void WriteNoEstupido(std::string_view userName) {
  SendMessage(StaffNoEstupido{std::string(userName)});
}
void WriteDumpSecurity() { SendMessage(StaffDumpSecurity{}); }
void WriteKickConse(std::string_view userName) {
  SendMessage(StaffKickConse{std::string(userName)});
}
// The value arrives already narrowed from a NumberKind::Trigger parse.
void WriteTrigger(uint8_t trigger) {
  SendMessage(StaffTrigger{trigger});
}
// Sent when /TRIGGER has no arguments, as a separate message rather than a trigger of 0.
void WriteTriggerQuery() { SendMessage(StaffTriggerQuery{}); }
void WriteBanIPList() { SendMessage(StaffBanIPList{}); }
void WriteBanIPReload() { SendMessage(StaffBanIPReload{}); }
void WriteMiembrosClan(std::string_view clanName) {
  SendMessage(StaffMiembrosClan{std::string(clanName)});
}
void WriteBanClan(std::string_view clanName) {
  SendMessage(StaffBanClan{std::string(clanName)});
}
// Only one of Address and UserName is filled, matching ByAddress; the other keeps its default.
void WriteBanIP(bool byAddress, std::string_view target, std::string_view reason) {
  StaffBanIP m;
  m.ByAddress = byAddress;
  // Reason is set before the address is converted, but a failed conversion returns before sending,
  // so no partial message goes out.
  m.Reason = reason;
  if (byAddress) {
    const auto bytes = IpToBytes(target);
    if (!bytes) return;
    m.Address = *bytes;
  } else {
    m.UserName = target;
  }
  SendMessage(m);
}
// Same conversion and silent drop as WriteIP2Nick.
void WriteUnbanIP(std::string_view address) {
  const auto bytes = IpToBytes(address);
  if (!bytes) return;
  SendMessage(StaffUnbanIP{*bytes});
}
// Both values are Integer-sized; /CI sends the object number first.
void WriteCI(int16_t objectNumber, int16_t amount) {
  SendMessage(StaffCI{objectNumber, amount});
}
void WriteDest() { SendMessage(StaffDest{}); }
void WriteNoCaos(std::string_view userName) {
  SendMessage(StaffNoCaos{std::string(userName)});
}
void WriteNoReal(std::string_view userName) {
  SendMessage(StaffNoReal{std::string(userName)});
}
void WriteForceMidi(uint8_t midi) {
  SendMessage(StaffForceMidi{midi});
}
void WriteForceWav(uint8_t wav) {
  SendMessage(StaffForceWav{wav});
}
// Field order follows the typed line NAME@PENALTY@TEXT: name, the Byte penalty, then the final
// text.
void WriteBorrarPena(std::string_view userName, uint8_t penalty, std::string_view thirdPart) {
  SendMessage(StaffBorrarPena{std::string(userName), penalty, std::string(thirdPart)});
}
void WriteBloq() { SendMessage(StaffBloq{}); }
void WriteMata() { SendMessage(StaffMata{}); }
void WriteMassKill() { SendMessage(StaffMassKill{}); }
void WriteLastIP(std::string_view userName) {
  SendMessage(StaffLastIP{std::string(userName)});
}
void WriteSMsg(std::string_view message) {
  SendMessage(StaffSMsg{std::string(message)});
}
// /ACC and /RACC each send one Integer-sized number.
void WriteAcc(int16_t number) {
  SendMessage(StaffAcc{number});
}
void WriteRAcc(int16_t number) {
  SendMessage(StaffRAcc{number});
}
// Field order is the Byte, then the Integer, as /AI and /AC read them.
void WriteAI(uint8_t first, int16_t second) {
  SendMessage(StaffAI{first, second});
}
void WriteAC(uint8_t first, int16_t second) {
  SendMessage(StaffAC{first, second});
}
void WriteNave() { SendMessage(StaffNave{}); }
void WriteHabilitar() { SendMessage(StaffHabilitar{}); }
void WriteApagar() { SendMessage(StaffApagar{}); }
void WriteConden(std::string_view userName) {
  SendMessage(StaffConden{std::string(userName)});
}
void WritePerdonarCaos(std::string_view userName) {
  SendMessage(StaffPerdonarCaos{std::string(userName)});
}
void WritePerdonarReal(std::string_view userName) {
  SendMessage(StaffPerdonarReal{std::string(userName)});
}
void WriteRajarClan(std::string_view userName) {
  SendMessage(StaffRajarClan{std::string(userName)});
}
void WriteLastEmail(std::string_view userName) {
  SendMessage(StaffLastEmail{std::string(userName)});
}
void WriteAPass(std::string_view first, std::string_view second) {
  SendMessage(StaffAPass{std::string(first), std::string(second)});
}
// email may be empty, because /AEMAIL refuses only an empty name.
void WriteAEmail(std::string_view userName, std::string_view email) {
  SendMessage(StaffAEmail{std::string(userName), std::string(email)});
}
// First the current name, then the new one: the two '@' parts of /ANAME.
void WriteAName(std::string_view userName, std::string_view newName) {
  SendMessage(StaffAName{std::string(userName), std::string(newName)});
}
void WriteCentinelaActivado() { SendMessage(StaffCentinelaActivado{}); }
void WriteDoBackup() { SendMessage(StaffDoBackup{}); }
void WriteShowCMsg(std::string_view clanName) {
  SendMessage(StaffShowCMsg{std::string(clanName)});
}
void WriteGuardaMapa() { SendMessage(StaffGuardaMapa{}); }
// The bool comes from /MODMAPINFO PK, where only "1" is true.
void WriteMapInfoPK(bool value) {
  SendMessage(StaffMapInfoPK{value});
}
void WriteMapInfoBackup(bool value) {
  SendMessage(StaffMapInfoBackup{value});
}
void WriteMapInfoRestringir(std::string_view value) {
  SendMessage(StaffMapInfoRestringir{std::string(value)});
}
// Unlike the PK-style flags, this bool comes from TruthValue, so "true" and any non-zero number
// set it.
void WriteMapInfoMagiaSinEfecto(bool value) {
  SendMessage(StaffMapInfoMagiaSinEfecto{value});
}
void WriteMapInfoInviSinEfecto(bool value) {
  SendMessage(StaffMapInfoInviSinEfecto{value});
}
void WriteMapInfoResuSinEfecto(bool value) {
  SendMessage(StaffMapInfoResuSinEfecto{value});
}
// The value text is sent as typed, without being checked against any list of terrains.
void WriteMapInfoTerreno(std::string_view value) {
  SendMessage(StaffMapInfoTerreno{std::string(value)});
}
void WriteMapInfoZona(std::string_view value) {
  SendMessage(StaffMapInfoZona{std::string(value)});
}
void WriteMapInfoRoboNpc(bool value) {
  SendMessage(StaffMapInfoRoboNpc{value});
}
void WriteMapInfoOcultarSinEfecto(bool value) {
  SendMessage(StaffMapInfoOcultarSinEfecto{value});
}
void WriteMapInfoInvocarSinEfecto(bool value) {
  SendMessage(StaffMapInfoInvocarSinEfecto{value});
}
void WriteGrabar() { SendMessage(StaffGrabar{}); }
void WriteBorrarSos() { SendMessage(StaffBorrarSos{}); }
void WriteShowInt() { SendMessage(StaffShowInt{}); }
void WriteNoche() { SendMessage(StaffNoche{}); }
void WriteEcharTodosPjs() { SendMessage(StaffEcharTodosPjs{}); }
void WriteReloadNpcs() { SendMessage(StaffReloadNpcs{}); }
void WriteReloadSini() { SendMessage(StaffReloadSini{}); }
void WriteReloadHechizos() { SendMessage(StaffReloadHechizos{}); }
void WriteReloadObj() { SendMessage(StaffReloadObj{}); }
void WriteReiniciar() { SendMessage(StaffReiniciar{}); }
void WriteAutoUpdate() { SendMessage(StaffAutoUpdate{}); }
// Each channel is one byte; /CHATCOLOR with no arguments sends 0, 255, 0.
void WriteChatColor(uint8_t red, uint8_t green, uint8_t blue) {
  SendMessage(StaffChatColor{red, green, blue});
}
void WriteIgnorado() { SendMessage(StaffIgnorado{}); }
// slot is the Byte part after '@' in /SLOT NICK@SLOT.
void WriteSlot(std::string_view userName, uint8_t slot) {
  SendMessage(StaffSlot{std::string(userName), slot});
}
// /SETINIVAR has already turned '+' into spaces in value; section and key go out as typed.
void WriteSetIniVar(std::string_view section, std::string_view key, std::string_view value) {
  SendMessage(StaffSetIniVar{std::string(section), std::string(key), std::string(value)});
}
void WriteSeguimiento(std::string_view userName) {
  SendMessage(StaffSeguimiento{std::string(userName)});
}
void WriteVerHD(std::string_view userName) {
  SendMessage(StaffVerHD{std::string(userName)});
}
void WriteBanHD(std::string_view userName) {
  SendMessage(StaffBanHD{std::string(userName)});
}
void WriteUnbanHD(std::string_view userName) {
  SendMessage(StaffUnbanHD{std::string(userName)});
}
void WriteMapMsg(std::string_view message) {
  SendMessage(StaffMapMsg{std::string(message)});
}
void WriteImpersonar() { SendMessage(StaffImpersonar{}); }
void WriteMimetizar() { SendMessage(StaffMimetizar{}); }
// Two names in typed order: the two '@' parts of /INTERCAMBIAR.
void WriteIntercambiar(std::string_view firstName, std::string_view secondName) {
  SendMessage(StaffIntercambiar{std::string(firstName), std::string(secondName)});
}
// kind is the Byte after '@' in /LARRY NICK@TIPO.
void WriteLarry(std::string_view userName, uint8_t kind) {
  SendMessage(StaffLarry{std::string(userName), kind});
}
// give selects the direction: 0 from /BANDIAS, 1 from /DARDIOS. amount stays text, so the client
// does no number check on it.
void WriteDias(uint8_t give, std::string_view userName, std::string_view amount) {
  SendMessage(StaffDias{give, std::string(userName), std::string(amount)});
}
// Points go first, then the name, the reverse of the typed NAME@POINTS.
void WritePuntos(int16_t points, std::string_view userName) {
  SendMessage(StaffPuntos{points, std::string(userName)});
}
// Name and description are text, kind is a Byte and map is Integer-sized, in that field order.
void WriteCreateInvasion(std::string_view name, std::string_view description, uint8_t kind, int16_t map) {
  SendMessage(StaffCreateInvasion{std::string(name), std::string(description), kind, map});
}
// When reached from /CERRARINVASION, the game-master check in the social-command handler has
// already passed.
void WriteCloseInvasion() { SendMessage(StaffCloseInvasion{}); }
// fragment is sent as given, with no length or emptiness check.
void WriteSearchNpc(std::string_view fragment) {
  SendMessage(StaffSearchNpc{std::string(fragment)});
}
void WriteSearchObj(std::string_view fragment) {
  SendMessage(StaffSearchObj{std::string(fragment)});
}
// Sent by /BUSCADOR with no fields.
void WriteBuscador() { SendMessage(StaffBuscador{}); }

}  // namespace kal
