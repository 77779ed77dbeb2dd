/*
 * Turns each player slash command into its client message. Argumentless writers send an empty
 * message of their type. The others copy their one argument into the message's single field, and
 * string_view arguments become owned std::string values. No writer checks its argument; presence,
 * parsing and range checks happen in the command handlers before the call.
 */
#include "protocol/player_command_writers.h"

#include <string>

#include "net/outgoing.h"
#include "protocol/messages/client_commands.h"

namespace kal {

// The argumentless writers differ only in the message type; each call queues one message.
void WriteEntrenar() { SendMessage(ClientEntrenar{}); }
void WriteDescansar() { SendMessage(ClientDescansar{}); }
void WriteOnline() { SendMessage(ClientOnline{}); }
void WriteSalir() { SendMessage(ClientSalir{}); }
void WriteBalance() { SendMessage(ClientBalance{}); }
void WriteQuieto() { SendMessage(ClientQuieto{}); }
void WriteAcompanar() { SendMessage(ClientAcompanar{}); }
void WriteLiberar() { SendMessage(ClientLiberar{}); }
void WriteOro() { SendMessage(ClientOro{}); }
void WritePlata() { SendMessage(ClientPlata{}); }
void WriteBronce() { SendMessage(ClientBronce{}); }
void WriteActivarGlobal() { SendMessage(ClientActivarGlobal{}); }
void WriteLevel() { SendMessage(ClientLevel{}); }
void WriteReset() { SendMessage(ClientReset{}); }
void WriteCaer() { SendMessage(ClientCaer{}); }
void WriteResucitar() { SendMessage(ClientResucitar{}); }
void WriteCurar() { SendMessage(ClientCurar{}); }
void WriteAyuda() { SendMessage(ClientAyuda{}); }
void WriteEst() { SendMessage(ClientEst{}); }
void WriteComerciar() { SendMessage(ClientComerciar{}); }
void WriteBoveda() { SendMessage(ClientBoveda{}); }
void WriteEnlistar() { SendMessage(ClientEnlistar{}); }
void WriteInformacion() { SendMessage(ClientInformacion{}); }
void WriteRecompensa() { SendMessage(ClientRecompensa{}); }
void WriteUptime() { SendMessage(ClientUptime{}); }
void WriteEncuesta() { SendMessage(ClientEncuesta{}); }
void WriteOnlineClan() { SendMessage(ClientOnlineClan{}); }
void WriteGM() { SendMessage(ClientGM{}); }
void WriteAbandonar() { SendMessage(ClientAbandonar{}); }
void WriteSubirCanje() { SendMessage(ClientSubirCanje{}); }
void WriteHogar() { SendMessage(ClientHogar{}); }
void WriteCompartirNpc() { SendMessage(ClientCompartirNpc{}); }
void WriteNoCompartirNpc() { SendMessage(ClientNoCompartirNpc{}); }
void WriteConsulta() { SendMessage(ClientConsulta{}); }
void WritePoder() { SendMessage(ClientPoder{}); }
void WritePremium() { SendMessage(ClientPremium{}); }
void WriteSubirFama() { SendMessage(ClientSubirFama{}); }

// Takes a byte, so a count above 255 must be refused by the caller; /CR parses it as a Byte first.
void WriteCuentaRegresiva(uint8_t seconds) { SendMessage(ClientCuentaRegresiva{seconds}); }
// The message owns a copy of the name, independent of the caller's buffer.
void WriteVerPenas(std::string_view name) { SendMessage(ClientVerPenas{std::string(name)}); }
// 32-bit amount; /FIANZA parses a Long before narrowing to this type.
void WriteFianza(int32_t amount) { SendMessage(ClientFianza{amount}); }
// 16-bit code; /CENTINELA parses it as NumberKind::Integer before the call.
void WriteCentinela(int16_t code) { SendMessage(ClientCentinela{code}); }
void WriteRol(std::string_view question) { SendMessage(ClientRol{std::string(question)}); }
// The description is sent as received, even when empty.
void WriteDesc(std::string_view description) { SendMessage(ClientDesc{std::string(description)}); }
void WriteVoto(std::string_view name) { SendMessage(ClientVoto{std::string(name)}); }
void WritePenas(std::string_view name) { SendMessage(ClientPenas{std::string(name)}); }
void WriteEncuestaVoto(uint8_t option) { SendMessage(ClientEncuestaVoto{option}); }
void WriteDenunciar(std::string_view text) { SendMessage(ClientDenunciar{std::string(text)}); }
// 16-bit amount; /APOSTAR parses it as NumberKind::Integer before the call.
void WriteApostar(int16_t amount) { SendMessage(ClientApostar{amount}); }
void WriteSolicitud(std::string_view text) { SendMessage(ClientSolicitud{std::string(text)}); }

}  // namespace kal
