#pragma once
// Client messages of the player commands typed as slash commands.
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientEntrenar = NoFieldMessage<75>;
using ClientDescansar = NoFieldMessage<76>;
using ClientOnline = NoFieldMessage<78>;
using ClientSalir = NoFieldMessage<79>;
using ClientBalance = NoFieldMessage<81>;
using ClientQuieto = NoFieldMessage<83>;
using ClientAcompanar = NoFieldMessage<85>;
using ClientLiberar = NoFieldMessage<86>;
using ClientOro = NoFieldMessage<87>;
using ClientPlata = NoFieldMessage<88>;
using ClientBronce = NoFieldMessage<89>;
using ClientActivarGlobal = NoFieldMessage<93>;
using ClientLevel = NoFieldMessage<95>;
using ClientReset = NoFieldMessage<96>;
using ClientCaer = NoFieldMessage<100>;
using ClientResucitar = NoFieldMessage<105>;
using ClientCurar = NoFieldMessage<106>;
using ClientAyuda = NoFieldMessage<107>;
using ClientEst = NoFieldMessage<108>;
using ClientComerciar = NoFieldMessage<109>;
using ClientBoveda = NoFieldMessage<110>;
using ClientEnlistar = NoFieldMessage<111>;
using ClientInformacion = NoFieldMessage<112>;
using ClientRecompensa = NoFieldMessage<113>;
using ClientUptime = NoFieldMessage<114>;
using ClientEncuesta = NoFieldMessage<118>;
using ClientOnlineClan = NoFieldMessage<122>;
using ClientGM = NoFieldMessage<126>;
using ClientAbandonar = NoFieldMessage<135>;
using ClientSubirCanje = NoFieldMessage<139>;
using ClientHogar = NoFieldMessage<152>;
using ClientCompartirNpc = NoFieldMessage<155>;
using ClientNoCompartirNpc = NoFieldMessage<156>;
using ClientConsulta = NoFieldMessage<157>;
using ClientPoder = NoFieldMessage<160>;
using ClientPremium = NoFieldMessage<161>;
using ClientSubirFama = NoFieldMessage<178>;

using ClientCuentaRegresiva = NumberMessage<94, uint8_t>;  // seconds
using ClientVerPenas = NameMessage<99>;
using ClientFianza = NumberMessage<101, int32_t>;  // amount
using ClientCentinela = NumberMessage<121, int16_t>;  // code
using ClientRol = TextMessage<125>;  // question
using ClientDesc = TextMessage<127>;  // description
using ClientVoto = NameMessage<128>;
using ClientPenas = NameMessage<129>;
using ClientEncuestaVoto = NumberMessage<134, uint8_t>;  // option
using ClientDenunciar = TextMessage<138>;
using ClientApostar = NumberMessage<141, int16_t>;  // amount
using ClientSolicitud = TextMessage<159>;
using ClientPing = NoFieldMessage<147>;

}  // namespace kal
