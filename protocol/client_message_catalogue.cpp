/*
 * Works out how many bytes the client message at the front of a buffer takes, by decoding it with
 * the decoder registered for its key. The first byte is the id, and for a few multiplexed ids the
 * second byte is a sub-id. Account messages are keyed instead by an operation name read from their
 * header, and they go through a second table. A short buffer shows up as a NotEnoughData exception
 * and is reported as nullopt. An unknown id, sub-id or operation throws BadMessage to the caller.
 * DeclaredClientMessages exposes the keys of the main table.
 */
#include "protocol/client_message_catalogue.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/messages/client_account.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_event_bet.h"
#include "protocol/messages/client_exchange_market.h"
#include "protocol/messages/client_guild.h"
#include "protocol/messages/client_integrity.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "protocol/messages/client_staff.h"
#include "protocol/messages/client_status.h"
#include "protocol/messages/client_trade.h"

namespace kal {
namespace {

using Decoder = void (*)(WireReader&);

// Key of a message: its id, and its sub-id for the families that carry one.
using Key = std::pair<uint8_t, int>;

// Builds one table row from a message type: its kId, its kSub when HasSubId<M> holds and -1
// otherwise, and a capture-less lambda that converts to the plain Decoder pointer. For example, a
// type with kId 12 and kSub 5 yields key {12, 5}; one without kSub yields {kId, -1}.
template <class M>
std::pair<Key, Decoder> Entry() {
  int sub = -1;
  if constexpr (HasSubId<M>) sub = M::kSub;
  return {Key{M::kId, sub}, [](WireReader& r) { DecodeMessage<M>(r); }};
}

// Built once, on the first call, by the immediately invoked lambda; later calls return the same
// map.
const std::map<Key, Decoder>& Decoders() {
  static const std::map<Key, Decoder> decoders = [] {
    std::map<Key, Decoder> table;
    // The order of the entries does not affect lookups, since the map sorts by key.
    for (const auto& [key, decoder] : {
      Entry<ClientDiceRoll>(),
      Entry<ClientPasswordChange>(),
      Entry<ClientPinChange>(),
      Entry<ClientTalk>(),
      Entry<ClientYell>(),
      Entry<ClientCMsg>(),
      Entry<ClientPMsg>(),
      Entry<ClientBMsg>(),
      Entry<ClientGlobal>(),
      Entry<ClientPlayerTradeChat>(),
      Entry<ClientWhisper>(),
      Entry<ClientEntrenar>(),
      Entry<ClientDescansar>(),
      Entry<ClientOnline>(),
      Entry<ClientSalir>(),
      Entry<ClientBalance>(),
      Entry<ClientQuieto>(),
      Entry<ClientAcompanar>(),
      Entry<ClientLiberar>(),
      Entry<ClientOro>(),
      Entry<ClientPlata>(),
      Entry<ClientBronce>(),
      Entry<ClientActivarGlobal>(),
      Entry<ClientLevel>(),
      Entry<ClientReset>(),
      Entry<ClientCaer>(),
      Entry<ClientResucitar>(),
      Entry<ClientCurar>(),
      Entry<ClientAyuda>(),
      Entry<ClientEst>(),
      Entry<ClientComerciar>(),
      Entry<ClientBoveda>(),
      Entry<ClientEnlistar>(),
      Entry<ClientInformacion>(),
      Entry<ClientRecompensa>(),
      Entry<ClientUptime>(),
      Entry<ClientEncuesta>(),
      Entry<ClientOnlineClan>(),
      Entry<ClientGM>(),
      Entry<ClientAbandonar>(),
      Entry<ClientSubirCanje>(),
      Entry<ClientHogar>(),
      Entry<ClientCompartirNpc>(),
      Entry<ClientNoCompartirNpc>(),
      Entry<ClientConsulta>(),
      Entry<ClientPoder>(),
      Entry<ClientPremium>(),
      Entry<ClientSubirFama>(),
      Entry<ClientCuentaRegresiva>(),
      Entry<ClientVerPenas>(),
      Entry<ClientFianza>(),
      Entry<ClientCentinela>(),
      Entry<ClientRol>(),
      Entry<ClientDesc>(),
      Entry<ClientVoto>(),
      Entry<ClientPenas>(),
      Entry<ClientEncuestaVoto>(),
      Entry<ClientDenunciar>(),
      Entry<ClientApostar>(),
      Entry<ClientSolicitud>(),
      Entry<ClientPing>(),
      Entry<ClientInfoEvento>(),
      Entry<ClientIngresarEvento>(),
      Entry<ClientSalirEvento>(),
      Entry<ClientEventListRequest>(),
      Entry<ClientEventSelect>(),
      Entry<ClientEventClose>(),
      Entry<ClientEventCreate>(),
      Entry<ClientBetCreate>(),
      Entry<ClientBetCancel>(),
      Entry<ClientBetRefresh>(),
      Entry<ClientBetAward>(),
      Entry<ClientBetPlace>(),
      Entry<ClientApuestas>(),
      Entry<ClientCanjeSelect>(),
      Entry<ClientCanjeBuy>(),
      Entry<ClientMarketPublish>(),
      Entry<ClientMarketInfo>(),
      Entry<ClientMarketCharInfo>(),
      Entry<ClientMarketOfferConfirm>(),
      Entry<ClientMarketAcceptOffer>(),
      Entry<ClientMarketOffersClose>(),
      Entry<ClientQuitarPj>(),
      Entry<ClientClanWindowRequest>(),
      Entry<ClientFundarClan>(),
      Entry<ClientClanAlignment>(),
      Entry<ClientClanFound>(),
      Entry<ClientClanRulesUpdate>(),
      Entry<ClientClanNewsUpdate>(),
      Entry<ClientClanWebAddress>(),
      Entry<ClientClanNewsRequest>(),
      Entry<ClientClanDetailsRequest>(),
      Entry<ClientClanMemberDetails>(),
      Entry<ClientClanApplicantDetails>(),
      Entry<ClientClanMemberAccept>(),
      Entry<ClientClanMemberExpel>(),
      Entry<ClientClanMemberReject>(),
      Entry<ClientClanApply>(),
      Entry<ClientClanElections>(),
      Entry<ClientClanWar>(),
      Entry<ClientClanPeaceOffer>(),
      Entry<ClientClanAllianceOffer>(),
      Entry<ClientClanPeaceOffersRequest>(),
      Entry<ClientClanPeaceText>(),
      Entry<ClientClanAllianceText>(),
      Entry<ClientClanPeaceAccept>(),
      Entry<ClientClanAllianceAccept>(),
      Entry<ClientClanPeaceReject>(),
      Entry<ClientClanAllianceReject>(),
      Entry<ClientSalirClan>(),
      Entry<ClientDisolverClan>(),
      Entry<ClientReanudarClan>(),
      Entry<ClientVerProceso>(),
      Entry<ClientVerCaptions>(),
      Entry<ClientProcessReport>(),
      Entry<ClientCaptionsReport>(),
      Entry<ClientCheatReport>(),
      Entry<ClientPatternReport>(),
      Entry<ClientUseItem>(),
      Entry<ClientEquipItem>(),
      Entry<ClientDrop>(),
      Entry<ClientDropAt>(),
      Entry<ClientMoveItem>(),
      Entry<ClientPanelSwitch>(),
      Entry<ClientSpellDescription>(),
      Entry<ClientSpellReorder>(),
      Entry<ClientWalk>(),
      Entry<ClientTurn>(),
      Entry<ClientAttack>(),
      Entry<ClientLeftClick>(),
      Entry<ClientDoubleClick>(),
      Entry<ClientRightClick>(),
      Entry<ClientTargetClick>(),
      Entry<ClientSkillUse>(),
      Entry<ClientCastSpell>(),
      Entry<ClientCastClickCount>(),
      Entry<ClientKeyActionL>(),
      Entry<ClientKeyActionA>(),
      Entry<ClientPartyAction>(),
      Entry<ClientPartyAnswer>(),
      Entry<ClientPartySetPercentages>(),
      Entry<ClientDuelRequest>(),
      Entry<ClientDuelAccept>(),
      Entry<ClientDuelLeave>(),
      Entry<ClientClanDuelRequest>(),
      Entry<ClientClanDuelChallenge>(),
      Entry<ClientDuelKey>(),
      Entry<StaffGMsg>(),
      Entry<StaffShowName>(),
      Entry<StaffOnlineReal>(),
      Entry<StaffOnlineCaos>(),
      Entry<StaffIrCerca>(),
      Entry<StaffSeBusca>(),
      Entry<StaffRem>(),
      Entry<StaffHora>(),
      Entry<StaffDonde>(),
      Entry<StaffNene>(),
      Entry<StaffTelepLoc>(),
      Entry<StaffTelep>(),
      Entry<StaffSilenciar>(),
      Entry<StaffShowSos>(),
      Entry<StaffSosRemove>(),
      Entry<StaffIrA>(),
      Entry<StaffInvisible>(),
      Entry<StaffPanelGM>(),
      Entry<StaffPlayerNamesRequest>(),
      Entry<StaffTrabajando>(),
      Entry<StaffOcultando>(),
      Entry<StaffCarcel>(),
      Entry<StaffRMata>(),
      Entry<StaffAdvertencia>(),
      Entry<StaffInfo>(),
      Entry<StaffStat>(),
      Entry<StaffBal>(),
      Entry<StaffInv>(),
      Entry<StaffBov>(),
      Entry<StaffSkills>(),
      Entry<StaffRevivir>(),
      Entry<StaffOnlineGM>(),
      Entry<StaffOnlineMap>(),
      Entry<StaffPerdon>(),
      Entry<StaffEchar>(),
      Entry<StaffEjecutar>(),
      Entry<StaffBan>(),
      Entry<StaffUnban>(),
      Entry<StaffSeguir>(),
      Entry<StaffSum>(),
      Entry<StaffCC>(),
      Entry<StaffSummonPick>(),
      Entry<StaffResetInv>(),
      Entry<StaffLimpiar>(),
      Entry<StaffGMRol>(),
      Entry<StaffRMsg>(),
      Entry<StaffNick2IP>(),
      Entry<StaffIP2Nick>(),
      Entry<StaffOnClan>(),
      Entry<StaffCT>(),
      Entry<StaffDT>(),
      Entry<StaffLluvia>(),
      Entry<StaffSetDesc>(),
      Entry<StaffForceMidiMap>(),
      Entry<StaffForceWavMap>(),
      Entry<StaffRealMsg>(),
      Entry<StaffCaosMsg>(),
      Entry<StaffCiuMsg>(),
      Entry<StaffCriMsg>(),
      Entry<StaffTalkAs>(),
      Entry<StaffMassDest>(),
      Entry<StaffAceptConse>(),
      Entry<StaffAceptConseCaos>(),
      Entry<StaffPiso>(),
      Entry<StaffEstupido>(),
      Entry<StaffNoEstupido>(),
      Entry<StaffDumpSecurity>(),
      Entry<StaffKickConse>(),
      Entry<StaffTrigger>(),
      Entry<StaffTriggerQuery>(),
      Entry<StaffBanIPList>(),
      Entry<StaffBanIPReload>(),
      Entry<StaffMiembrosClan>(),
      Entry<StaffBanClan>(),
      Entry<StaffBanIP>(),
      Entry<StaffUnbanIP>(),
      Entry<StaffCI>(),
      Entry<StaffDest>(),
      Entry<StaffNoCaos>(),
      Entry<StaffNoReal>(),
      Entry<StaffForceMidi>(),
      Entry<StaffForceWav>(),
      Entry<StaffBorrarPena>(),
      Entry<StaffBloq>(),
      Entry<StaffMata>(),
      Entry<StaffMassKill>(),
      Entry<StaffLastIP>(),
      Entry<StaffSMsg>(),
      Entry<StaffAcc>(),
      Entry<StaffRAcc>(),
      Entry<StaffAI>(),
      Entry<StaffAC>(),
      Entry<StaffNave>(),
      Entry<StaffHabilitar>(),
      Entry<StaffApagar>(),
      Entry<StaffConden>(),
      Entry<StaffPerdonarCaos>(),
      Entry<StaffPerdonarReal>(),
      Entry<StaffRajarClan>(),
      Entry<StaffLastEmail>(),
      Entry<StaffAPass>(),
      Entry<StaffAEmail>(),
      Entry<StaffAName>(),
      Entry<StaffCentinelaActivado>(),
      Entry<StaffDoBackup>(),
      Entry<StaffShowCMsg>(),
      Entry<StaffGuardaMapa>(),
      Entry<StaffMapInfoPK>(),
      Entry<StaffMapInfoBackup>(),
      Entry<StaffMapInfoRestringir>(),
      Entry<StaffMapInfoMagiaSinEfecto>(),
      Entry<StaffMapInfoInviSinEfecto>(),
      Entry<StaffMapInfoResuSinEfecto>(),
      Entry<StaffMapInfoTerreno>(),
      Entry<StaffMapInfoZona>(),
      Entry<StaffMapInfoRoboNpc>(),
      Entry<StaffMapInfoOcultarSinEfecto>(),
      Entry<StaffMapInfoInvocarSinEfecto>(),
      Entry<StaffGrabar>(),
      Entry<StaffBorrarSos>(),
      Entry<StaffShowInt>(),
      Entry<StaffNoche>(),
      Entry<StaffEcharTodosPjs>(),
      Entry<StaffReloadNpcs>(),
      Entry<StaffReloadSini>(),
      Entry<StaffReloadHechizos>(),
      Entry<StaffReloadObj>(),
      Entry<StaffReiniciar>(),
      Entry<StaffAutoUpdate>(),
      Entry<StaffChatColor>(),
      Entry<StaffIgnorado>(),
      Entry<StaffSlot>(),
      Entry<StaffSetIniVar>(),
      Entry<StaffSeguimiento>(),
      Entry<StaffVerHD>(),
      Entry<StaffBanHD>(),
      Entry<StaffUnbanHD>(),
      Entry<StaffMapMsg>(),
      Entry<StaffImpersonar>(),
      Entry<StaffMimetizar>(),
      Entry<StaffIntercambiar>(),
      Entry<StaffLarry>(),
      Entry<StaffDias>(),
      Entry<StaffPuntos>(),
      Entry<StaffCreateInvasion>(),
      Entry<StaffCloseInvasion>(),
      Entry<StaffSearchNpc>(),
      Entry<StaffSearchObj>(),
      Entry<StaffBuscador>(),
      Entry<ClientCombatModeToggle>(),
      Entry<ClientSafeModeToggle>(),
      Entry<ClientDragSafeToggle>(),
      Entry<ClientStatusToggle>(),
      Entry<ClientClanModeToggle>(),
      Entry<ClientMeditar>(),
      Entry<ClientSkillPointsAssign>(),
      Entry<ClientSkillsRequest>(),
      Entry<ClientStatsRequestA>(),
      Entry<ClientStatsRequestB>(),
      Entry<ClientStatsRequestC>(),
      Entry<ClientChangeNick>(),
      Entry<ClientChangeHead>(),
      Entry<ClientQuestList>(),
      Entry<ClientQuestInfo>(),
      Entry<ClientQuestAccept>(),
      Entry<ClientQuestDetails>(),
      Entry<ClientQuestAbandon>(),
      Entry<ClientRequestRanking>(),
      Entry<ClientTravel>(),
      Entry<ClientMerchantBuy>(),
      Entry<ClientMerchantSell>(),
      Entry<ClientMerchantClose>(),
      Entry<ClientBankTakeItem>(),
      Entry<ClientBankPutItem>(),
      Entry<ClientBankClose>(),
      Entry<ClientRetirar>(),
      Entry<ClientDepositar>(),
      Entry<ClientSmithCraft>(),
      Entry<ClientCarpenterCraft>(),
      Entry<ClientTrainerPick>(),
      Entry<ClientPlayerTradeOffer>(),
      Entry<ClientPlayerTradeConfirm>(),
      Entry<ClientPlayerTradeAccept>(),
      Entry<ClientPlayerTradeReject>(),
      Entry<ClientPlayerTradeClose>(),
         }) {
      // emplace leaves an existing key untouched and returns false, so two message types sharing
      // id and sub-id stop construction with logic_error at the first call. An initialiser that
      // throws leaves the static uninitialised, so each later call of Decoders tries again and
      // throws again.
      if (!table.emplace(key, decoder).second) throw std::logic_error("Dos mensajes con un mismo identificador");
    }
    return table;
  }();
  return decoders;
}

// Like Entry, but keyed by the operation name M::kOperation instead of by id.
template <class M>
std::pair<std::string_view, Decoder> Operation() {
  return {M::kOperation, [](WireReader& r) { DecodeMessage<M>(r); }};
}

// The length of a whole account operation, or nothing when it is incomplete.
std::optional<size_t> AccountOperationLength(std::string_view operation, const uint8_t* data, size_t size) {
  // Reached only for kAccountMessageId, where the operation name, not a sub-id byte, picks the
  // decoder.
  static const std::map<std::string_view, Decoder> operations = {
      Operation<ClientCreateAccount>(), Operation<ClientLoginAccount>(),
      Operation<ClientLoginChar>(),     Operation<ClientCreateChar>(),
      Operation<ClientRemoveChar>(),    Operation<ClientRecoverAccount>(),
      Operation<ClientChangePasswdAccount>(),
  };
  const auto decoder = operations.find(operation);
  // The header decoded but named no known operation, so the buffer is rejected rather than waited
  // on.
  if (decoder == operations.end()) throw BadMessage("Operación desconocida");
  // A fresh reader over the same bytes, starting again at data[0]. The returned position is
  // measured from there, so it counts the header that the caller already decoded.
  WireReader r(data, size);
  decoder->second(r);
  // This is always a value; an incomplete buffer leaves by NotEnoughData, which
  // ClientMessageLength turns into nullopt.
  return r.Position();
}

// These ids take their sub-id from the second byte. Each message type of these families needs a
// kSub: a type without one is keyed with -1, which a lookup using data[1] (0..255) never matches.
// Conversely, an id left out here is looked up with -1, so its kSub entries are never found.
bool IsMultiplexed(uint8_t id) {
  return id == 12 || id == kStaffMessageId || id == 164 || id == 165 || id == 179;
}

}  // namespace

// Measures only the first message in data; bytes after it are left for the next call.
std::optional<size_t> ClientMessageLength(const uint8_t* data, size_t size) {
  // An empty buffer is incomplete, not bad.
  if (size == 0) return std::nullopt;
  const uint8_t id = data[0];
  try {
    WireReader r(data, size);
    // The header is decoded through r only to learn the operation name; the length comes from a
    // second, full decode in AccountOperationLength.
    if (id == kAccountMessageId) {
      const std::string operation = DecodeMessage<AccountOperationHeader>(r).Operation;
      return AccountOperationLength(operation, data, size);
    }
    int sub = -1;
    if (IsMultiplexed(id)) {
      // A multiplexed id alone cannot be looked up yet, so the caller waits for the sub-id byte.
      if (size < 2) return std::nullopt;
      sub = data[1];
    }
    // r has read nothing on this path, so the position after decoding is measured from the id byte
    // at data[0].
    const auto decoder = Decoders().find(Key{id, sub});
    // An unknown key throws instead of returning nullopt, since waiting for more bytes could never
    // make it known.
    if (decoder == Decoders().end()) throw BadMessage("Mensaje desconocido");
    decoder->second(r);
    return r.Position();
  } catch (const NotEnoughData&) {
    return std::nullopt;
  }
}

// Keys come out in map order: ascending id, then sub-id, with -1 first for an id that has it.
std::vector<std::pair<uint8_t, int>> DeclaredClientMessages() {
  std::vector<std::pair<uint8_t, int>> keys;
  for (const auto& entry : Decoders()) keys.push_back(entry.first);
  return keys;
}

}  // namespace kal
