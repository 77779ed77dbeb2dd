/*
 * Declares one writer per player slash command; each call queues one whole message. The first
 * group takes no argument. The second passes one value whose type (byte, 16-bit, 32-bit or text)
 * is the type of its message's single field.
 */
#pragma once
// Writers of the player commands typed as slash commands.
#include <cstdint>
#include <string_view>

namespace kal {

void WriteEntrenar();
void WriteDescansar();
void WriteOnline();
void WriteSalir();
void WriteBalance();
void WriteQuieto();
void WriteAcompanar();
void WriteLiberar();
void WriteOro();
void WritePlata();
void WriteBronce();
void WriteActivarGlobal();
void WriteLevel();
void WriteReset();
void WriteCaer();
void WriteResucitar();
void WriteCurar();
void WriteAyuda();
void WriteEst();
void WriteComerciar();
void WriteBoveda();
void WriteEnlistar();
void WriteInformacion();
void WriteRecompensa();
void WriteUptime();
void WriteEncuesta();
void WriteOnlineClan();
void WriteGM();
void WriteAbandonar();
void WriteSubirCanje();
void WriteHogar();
void WriteCompartirNpc();
void WriteNoCompartirNpc();
void WriteConsulta();
void WritePoder();
void WritePremium();
void WriteSubirFama();

// Callers must fit numbers to these parameter types before calling; no writer narrows or checks
// them.
void WriteCuentaRegresiva(uint8_t seconds);
void WriteVerPenas(std::string_view name);
void WriteFianza(int32_t amount);
void WriteCentinela(int16_t code);
void WriteRol(std::string_view question);
void WriteDesc(std::string_view description);
void WriteVoto(std::string_view name);
void WritePenas(std::string_view name);
void WriteEncuestaVoto(uint8_t option);
void WriteDenunciar(std::string_view text);
void WriteApostar(int16_t amount);
void WriteSolicitud(std::string_view text);

}  // namespace kal
