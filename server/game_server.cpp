/*
 * Runs the game for every connection, keeping a Client per connection number in a map. The network
 * side calls Open on connect, Receive with incoming bytes, Tick periodically, TakeOutput and
 * WantsClose to flush and decide on closing, and Close when the connection ends. Pump cuts whole
 * messages out of the buffered bytes with the catalogue's length function, applies the rate limit
 * and passes each to HandleMessage, which dispatches on the first byte. Drop only marks a client
 * closing. Tick releases delayed clients, runs creatures and saves all player characters together.
 */
#include "server/game_server.h"

#include "server/decode_whole.h"
#include "server/server_log.h"

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "core/game_tables_fixed.h"
#include "protocol/client_message_catalogue.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_event_bet.h"
#include "protocol/messages/client_exchange_market.h"
#include "protocol/messages/client_guild.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "protocol/messages/client_status.h"
#include "protocol/messages/client_trade.h"

namespace kal::server {

// A seed of 0 takes one from std::random_device, so rolls differ between runs; any other seed
// makes them repeatable. The clan tables go into the account store's own database file.
GameServer::GameServer(AccountStore& store, WorldMaps maps, ServerLimits limits, uint32_t seed)
    : store_(store), clans_(store.Database()), maps_(std::move(maps)), limits_(limits),
      rng_(seed ? seed : std::random_device{}()) {
  InitHeadTables();
  // The two demo clans are added only when the clan table is empty.
  clans_.SeedDemoClans();
}

bool GameServer::Open(int conn, const std::string& address, uint32_t now) {
  now_ = now;
  // The count is checked before the entry is made, so with MaxConnections at 100 the 101st
  // simultaneous connection is refused.
  if (clients_.size() >= limits_.MaxConnections) return false;
  Client& c = clients_[conn];
  // Resetting the entry means a connection number seen before starts with no leftover buffers or
  // character.
  c = Client{};
  c.Id = conn;
  c.Address = address;
  c.RateWindowStart = now;
  return true;
}

GameServer::Client* GameServer::ClientOf(int conn) {
  auto it = clients_.find(conn);
  return it == clients_.end() ? nullptr : &it->second;
}

void GameServer::Drop(Client& c, const char* why) {
  ServerLog() << "conexión " << c.Id << " (" << c.Address << ") cerrada: " << why << "\n";
  // Clearing the input stops Pump from parsing anything more, and Closing makes Receive ignore
  // later bytes and WantsClose report the client. The entry stays until Close, so output already
  // queued can still be taken.
  c.In.clear();
  c.Closing = true;
}

void GameServer::Receive(int conn, std::span<const uint8_t> bytes, uint32_t now) {
  now_ = now;
  Client* c = ClientOf(conn);
  // Bytes for an unknown or closing connection are discarded.
  if (!c || c->Closing) return;
  c->In.insert(c->In.end(), bytes.begin(), bytes.end());
  Pump(*c);
}

void GameServer::Pump(Client& client) {
  // The connection number is kept so the client can be looked up again after each handler, and now
  // is read once for the whole batch.
  const int conn = client.Id;
  const uint32_t now = now_;
  Client* c = &client;
  // A delayed client's messages are not parsed, but its bytes still pile up in In; once they pass
  // MaxPendingBytes the client is dropped.
  if (c->Delayed && c->In.size() > limits_.MaxPendingBytes) Drop(*c, "demasiados datos en espera");
  while (!c->In.empty() && !c->Closing && !c->Delayed) {
    std::optional<size_t> length;
    try {
      // This returns nothing while In holds only part of a message, and throws BadMessage for
      // input it cannot size.
      length = ClientMessageLength(c->In.data(), c->In.size());
    } catch (const BadMessage&) {
      Drop(*c, "mensaje desconocido");
      return;
    }
    if (!length) {
      // An incomplete message waits for more bytes unless the buffer already exceeds
      // MaxPendingBytes, which caps how long one message may be.
      if (c->In.size() > limits_.MaxPendingBytes) Drop(*c, "mensaje demasiado largo");
      return;
    }
    // The window is a fixed second from RateWindowStart, reset only when a message arrives after
    // it ends; unsigned subtraction stays correct when the millisecond clock wraps. With
    // MaxMessagesPerSecond at 20, the 21st message in one window drops the client before it is
    // handled.
    if (now - c->RateWindowStart >= 1000) {
      c->RateWindowStart = now;
      c->RateCount = 0;
    }
    if (++c->RateCount > limits_.MaxMessagesPerSecond) {
      Drop(*c, "demasiados mensajes");
      return;
    }
    // The message is copied out and removed from In before handling, so it is consumed even if its
    // handler throws, and the handler never sees the buffer shift under it.
    const std::vector<uint8_t> message(c->In.begin(), c->In.begin() + std::ptrdiff_t(*length));
    c->In.erase(c->In.begin(), c->In.begin() + std::ptrdiff_t(*length));
    // A decoding error from any handler ends the connection. Messages decoded through DecodeWhole
    // or DecodeThen throw before their action runs.
    try {
      HandleMessage(*c, message.data(), message.size());
    } catch (const BadMessage&) {
      Drop(*c, "mensaje mal formado");
    } catch (const NotEnoughData&) {
      Drop(*c, "mensaje mal formado");
    }
    c = ClientOf(conn);  // a handler never erases, but stay safe
    if (!c) return;
  }
}

void GameServer::HandleMessage(Client& c, const uint8_t* data, size_t size) {
  const uint8_t id = data[0];
  // These checks come before the character test, so account, dice, ping, password and PIN messages
  // work before a character has entered the world.
  if (id == kAccountMessageId) return HandleAccount(c, data, size);
  if (id == ClientDiceRoll::kId) return RollDice(c);
  if (id == ClientPing::kId) return Send(c, MsgPingReply{});
  if (id == ClientPasswordChange::kId)
    return DecodeThen<ClientPasswordChange>(data, size,
                                            [&](const auto& m) { ChangeSecretInGame(c, m.Current, m.New, false); });
  if (id == ClientPinChange::kId)
    return DecodeThen<ClientPinChange>(data, size,
                                       [&](const auto& m) { ChangeSecretInGame(c, m.Current, m.New, true); });
  if (c.CharIndex == 0) return;  // world messages before entering the world are ignored
  // These families are handed the raw bytes and decode them inside their own handlers.
  if (id == kStaffMessageId) return StaffCommand(c, data, size);
  if (id == ClientGM::kId) return AskForHelp(c);
  if (id == ClientEventCreate::kId) return EventCommand(c, data, size);
  if (id == ClientBetCreate::kId) return BetMessage(c, data, size);  // the bet family
  switch (id) {
    // Each case decodes the whole message, so bytes left over after its fields make it malformed
    // and end the connection.
    case ClientWalk::kId: return Walk(c, DecodeWhole<ClientWalk>(data, size).Heading);
    case ClientTurn::kId: return Turn(c, DecodeWhole<ClientTurn>(data, size).Heading);
    case ClientTalk::kId: return Talk(c, DecodeWhole<ClientTalk>(data, size).Text, false);
    case ClientYell::kId: return Talk(c, DecodeWhole<ClientYell>(data, size).Text, true);
    case ClientWhisper::kId:
      return DecodeThen<ClientWhisper>(data, size, [&](const auto& m) { Whisper(c, m.CharIndex, m.Text); });
    case ClientOnline::kId: return Online(c);
    case ClientSalir::kId: return LeaveWorld(c, true);
    case ClientAttack::kId: return Attack(c);
    case ClientCombatModeToggle::kId:
      // Nothing happens when the connection has no player actor.
      if (Actor* a = PlayerOf(c)) a->CombatMode = !a->CombatMode;
      return;
    case ClientCastSpell::kId: return CastSpell(c, DecodeWhole<ClientCastSpell>(data, size).SpellSlot);
    case ClientSkillUse::kId:
      // The message is decoded even when nothing is sent, so a malformed one still ends the
      // connection. Skill 1 with a pending spell asks the client to pick a target.
      if (DecodeWhole<ClientSkillUse>(data, size).Skill == 1 && c.PendingSpell > 0) {
        Send(c, MsgSkillTargetRequest{.Action = 1});
      }
      return;
    case ClientTargetClick::kId:
      return DecodeThen<ClientTargetClick>(data, size,
                                           [&](const auto& m) { TargetClick(c, m.X, m.Y, m.PendingAction); });
    case ClientUseItem::kId: return UseItem(c, DecodeWhole<ClientUseItem>(data, size).Slot);
    case ClientEquipItem::kId: return EquipItem(c, DecodeWhole<ClientEquipItem>(data, size).Slot);
    case ClientDrop::kId:
      return DecodeThen<ClientDrop>(data, size, [&](const auto& m) { DropItem(c, m.Slot, m.Amount); });
    case ClientDropAt::kId:
      return DecodeThen<ClientDropAt>(data, size, [&](const auto& m) { DropAt(c, m.X, m.Y, m.Slot, m.Amount); });
    case ClientKeyActionA::kId: return PickUp(c);
    case ClientLeftClick::kId:
      return DecodeThen<ClientLeftClick>(data, size, [&](const auto& m) { LeftClick(c, m.X, m.Y); });
    case ClientComerciar::kId: return Comerciar(c);
    case ClientBoveda::kId: return OpenCounter(c, Counter::Bank);
    case ClientMerchantBuy::kId:
      return DecodeThen<ClientMerchantBuy>(data, size, [&](const auto& m) { MerchantBuy(c, m.Slot, m.Amount); });
    case ClientMerchantSell::kId:
      return DecodeThen<ClientMerchantSell>(data, size, [&](const auto& m) { MerchantSell(c, m.Slot, m.Amount); });
    case ClientMerchantClose::kId: return CloseCounter(c, Counter::Merchant);
    case ClientBankTakeItem::kId:
      return DecodeThen<ClientBankTakeItem>(data, size, [&](const auto& m) { BankTake(c, m.Slot, m.Amount); });
    case ClientBankPutItem::kId:
      return DecodeThen<ClientBankPutItem>(data, size, [&](const auto& m) { BankPut(c, m.Slot, m.Amount); });
    case ClientDepositar::kId: return BankGold(c, DecodeWhole<ClientDepositar>(data, size).Gold, true);
    case ClientRetirar::kId: return BankGold(c, DecodeWhole<ClientRetirar>(data, size).Gold, false);
    case ClientBankClose::kId: return CloseCounter(c, Counter::Bank);
    case ClientPlayerTradeOffer::kId:
      return DecodeThen<ClientPlayerTradeOffer>(
          data, size, [&](const auto& m) { ChangePlayerOffer(c, m.InventorySlot, m.Amount, m.OfferSlot); });
    case ClientPlayerTradeConfirm::kId: return ConfirmPlayerOffer(c);
    case ClientPlayerTradeAccept::kId: return AcceptPlayerOffer(c);
    case ClientPlayerTradeReject::kId: return RejectPlayerOffer(c);
    case ClientPlayerTradeClose::kId: return CancelPlayerTrade(c);
    case ClientPlayerTradeChat::kId: return PlayerTradeChat(c, DecodeWhole<ClientPlayerTradeChat>(data, size).Text);
    case ClientKeyActionL::kId:  // the client's position refresh key
      if (Actor* a = PlayerOf(c)) Send(c, MsgPositionSync{.X = a->X, .Y = a->Y});
      return;
    case ClientQuestList::kId: return OfferQuest(c);
    case ClientQuestAccept::kId: return AcceptQuest(c);
    case ClientQuestInfo::kId: return SendQuestList(c);
    case ClientQuestDetails::kId: return SendQuestDetails(c, DecodeWhole<ClientQuestDetails>(data, size).Quest);
    case ClientQuestAbandon::kId: return AbandonQuest(c, DecodeWhole<ClientQuestAbandon>(data, size).Quest);
    case ClientRequestRanking::kId: return SendRanking(c, DecodeWhole<ClientRequestRanking>(data, size).Kind);
    case ClientTravel::kId: return TravelTo(c, DecodeWhole<ClientTravel>(data, size).Destination);
    case ClientRightClick::kId:
      return DecodeThen<ClientRightClick>(data, size, [&](const auto& m) { SendProfile(c, m.X, m.Y); });
    case ClientPartyAction::kId: return PartyAction(c, DecodeWhole<ClientPartyAction>(data, size).Action);
    case ClientPartyAnswer::kId:
      return DecodeThen<ClientPartyAnswer>(data, size,
                                           [&](const auto& m) { PartyAnswer(c, m.Answer, m.CharacterName); });
    case ClientPartySetPercentages::kId:
      return DecodeThen<ClientPartySetPercentages>(data, size,
                                                   [&](const auto& m) { SetPartyShares(c, m.Experience, m.Gold); });
    case ClientSkillsRequest::kId:
    case ClientStatsRequestA::kId:
    case ClientStatsRequestB::kId:
    // Four requests share one handler, which receives the id to tell them apart.
    case ClientStatsRequestC::kId: return AnswerStatistics(c, id);
    case ClientSkillPointsAssign::kId:
      return AssignSkillPoints(c, DecodeWhole<ClientSkillPointsAssign>(data, size).Added);
    case ClientSmithCraft::kId: return Craft(c, DecodeWhole<ClientSmithCraft>(data, size).ObjectNumber, true);
    case ClientCarpenterCraft::kId: return Craft(c, DecodeWhole<ClientCarpenterCraft>(data, size).ObjectNumber, false);
    case ClientTrainerPick::kId: return TrainerPick(c, DecodeWhole<ClientTrainerPick>(data, size).Creature);
    case ClientResucitar::kId: return Heal(c, true);
    case ClientCurar::kId: return Heal(c, false);
    case ClientCanjeSelect::kId:
      return DecodeThen<ClientCanjeSelect>(data, size,
                                           [&](const auto& m) { ExchangeSelect(c, m.ObjectNumber, m.LastValue); });
    case ClientCanjeBuy::kId:
      return DecodeThen<ClientCanjeBuy>(data, size,
                                        [&](const auto& m) { ExchangeBuy(c, m.ObjectNumber, m.LastValue); });
    case ClientDuelRequest::kId: return DuelMessage(c, data, size);  // the duel family
    case ClientMarketInfo::kId: return SendPublication(c, DecodeWhole<ClientMarketInfo>(data, size).Publication);
    case ClientMarketCharInfo::kId:
      return DecodeThen<ClientMarketCharInfo>(
          data, size, [&](const auto& m) { SendMarketCharacter(c, m.CharacterName, m.Publication); });
    case ClientMarketPublish::kId:
    case ClientMarketOfferConfirm::kId:
    case ClientMarketAcceptOffer::kId:
      // Character market actions are answered with a console line instead of being carried out.
      return SendConsole(c, "Publicar, ofertar y comprar personajes no está disponible en este servidor.", 7);
    // Any id not matched here goes on to the clan switch.
    default: return HandleClanMessage(c, data, size);
  }
}

void GameServer::HandleClanMessage(Client& c, const uint8_t* data, size_t size) {
  // Clan messages are dispatched the same way; ids matched by neither switch are ignored without
  // error.
  switch (data[0]) {
    case ClientClanWindowRequest::kId: return ClanWindow(c);
    case ClientFundarClan::kId: return StartClanFoundation(c);
    case ClientClanAlignment::kId: return ChooseClanAlignment(c, DecodeWhole<ClientClanAlignment>(data, size).Alignment);
    case ClientClanFound::kId:
      return DecodeThen<ClientClanFound>(
          data, size, [&](const auto& m) { FoundClan(c, m.Description, m.ClanName, m.WebAddress, m.Codex); });
    case ClientClanRulesUpdate::kId:
      return DecodeThen<ClientClanRulesUpdate>(data, size,
                                               [&](const auto& m) { UpdateClanRules(c, m.Description, m.Codex); });
    case ClientClanNewsUpdate::kId: return UpdateClanNews(c, DecodeWhole<ClientClanNewsUpdate>(data, size).News);
    case ClientClanWebAddress::kId: return UpdateClanWeb(c, DecodeWhole<ClientClanWebAddress>(data, size).WebAddress);
    case ClientClanNewsRequest::kId: return SendClanNews(c);
    case ClientClanDetailsRequest::kId:
      return SendClanDetails(c, DecodeWhole<ClientClanDetailsRequest>(data, size).ClanName);
    case ClientClanMemberDetails::kId:
      return SendClanSheet(c, DecodeWhole<ClientClanMemberDetails>(data, size).CharacterName);
    case ClientClanApplicantDetails::kId:
      return SendApplication(c, DecodeWhole<ClientClanApplicantDetails>(data, size).CharacterName);
    case ClientClanMemberAccept::kId:
      return AcceptApplicant(c, DecodeWhole<ClientClanMemberAccept>(data, size).CharacterName);
    case ClientClanMemberExpel::kId: return ExpelMember(c, DecodeWhole<ClientClanMemberExpel>(data, size).CharacterName);
    case ClientClanMemberReject::kId:
      return DecodeThen<ClientClanMemberReject>(data, size,
                                                [&](const auto& m) { RejectApplicant(c, m.CharacterName, m.Reason); });
    case ClientClanApply::kId:
      return DecodeThen<ClientClanApply>(data, size, [&](const auto& m) { ApplyToClan(c, m.ClanName, m.Text); });
    case ClientClanElections::kId: return OpenClanElections(c);
    case ClientVoto::kId: return VoteInClan(c, DecodeWhole<ClientVoto>(data, size).Name);
    case ClientClanWar::kId: return DeclareWar(c, DecodeWhole<ClientClanWar>(data, size).ClanName);
    case ClientClanPeaceOffer::kId:
      return DecodeThen<ClientClanPeaceOffer>(
          data, size, [&](const auto& m) { OfferToClan(c, m.ClanName, m.Text, ClanOffer::Peace); });
    case ClientClanAllianceOffer::kId:
      return DecodeThen<ClientClanAllianceOffer>(
          data, size, [&](const auto& m) { OfferToClan(c, m.ClanName, m.Text, ClanOffer::Alliance); });
    case ClientClanPeaceOffersRequest::kId: return SendOffers(c);
    case ClientClanPeaceText::kId:
      return SendOfferText(c, DecodeWhole<ClientClanPeaceText>(data, size).ClanName, ClanOffer::Peace);
    case ClientClanAllianceText::kId:
      return SendOfferText(c, DecodeWhole<ClientClanAllianceText>(data, size).ClanName, ClanOffer::Alliance);
    case ClientClanPeaceAccept::kId:
      return AnswerOffer(c, DecodeWhole<ClientClanPeaceAccept>(data, size).ClanName, ClanOffer::Peace, true);
    case ClientClanAllianceAccept::kId:
      return AnswerOffer(c, DecodeWhole<ClientClanAllianceAccept>(data, size).ClanName, ClanOffer::Alliance, true);
    case ClientClanPeaceReject::kId:
      return AnswerOffer(c, DecodeWhole<ClientClanPeaceReject>(data, size).ClanName, ClanOffer::Peace, false);
    case ClientClanAllianceReject::kId:
      return AnswerOffer(c, DecodeWhole<ClientClanAllianceReject>(data, size).ClanName, ClanOffer::Alliance, false);
    case ClientSalirClan::kId: return LeaveClan(c);
    case ClientCMsg::kId: return ClanChat(c, DecodeWhole<ClientCMsg>(data, size).Text);
    default: return;  // understood by the catalogue, not played by this server
  }
}

void GameServer::SendError(Client& c, const std::string& text) { Send(c, MsgErrorWindow{.Text = text}); }

void GameServer::SendConsole(Client& c, const std::string& text, uint8_t font) {
  Send(c, MsgConsoleLine{.Text = text, .Font = font});
}

void GameServer::Close(int conn) {
  Client* c = ClientOf(conn);
  if (!c) return;
  // A client still in the world leaves it before its entry is erased; after that, ClientOf returns
  // null for the number.
  if (c->CharIndex != 0) LeaveWorld(*c, false);
  clients_.erase(conn);
}

std::vector<uint8_t> GameServer::TakeOutput(int conn) {
  Client* c = ClientOf(conn);
  if (!c) return {};
  std::vector<uint8_t> out;
  // Swapping hands over every queued byte and leaves Out empty for later messages; an unknown
  // connection gives nothing.
  out.swap(c->Out);
  return out;
}

bool GameServer::WantsClose(int conn) const {
  auto it = clients_.find(conn);
  // An unknown connection always reads as closable. A dropped client that is still delayed stays
  // open until Tick releases it, which first moves its withheld output into Out.
  return it == clients_.end() || (it->second.Closing && !it->second.Delayed);
}

void GameServer::Tick(uint32_t now) {
  now_ = now;
  for (auto& [id, c] : clients_) {
    // The signed cast compares across clock wraparound: with ReleaseAt at 0xFFFFFFFE and now at 5,
    // the difference is 7, so the client is released.
    if (c.Delayed && int32_t(now - c.ReleaseAt) >= 0) {
      c.Delayed = false;
      // Withheld output is appended to Out, then Pump parses the input that arrived during the
      // delay.
      c.Out.insert(c.Out.end(), c.DelayedOut.begin(), c.DelayedOut.end());
      c.DelayedOut.clear();
      Pump(c);
    }
  }
  SpawnCreatures(now);
  MoveCreatures(now);
  // A save happens once SaveIntervalMs has passed since the last one; the check runs only when
  // Tick does.
  if (now - lastSave_ >= limits_.SaveIntervalMs) {
    lastSave_ = now;
    SaveAll();
  }
}

void GameServer::SaveAll() {
  std::vector<const CharacterRecord*> records;
  for (auto& [index, a] : actors_) {
    if (!a.IsPlayer()) continue;
    // Position, heading and health live on the actor during play, so they are copied into the
    // record before it is written.
    a.Record.Map = a.Map;
    a.Record.X = a.X;
    a.Record.Y = a.Y;
    a.Record.Heading = a.Heading;
    a.Record.Health = a.Health;
    records.push_back(&a.Record);
  }
  // All players go in one call, so the store writes them as a single all-or-nothing batch.
  store_.SaveCharacters(records);
}

size_t GameServer::PlayersOnline() const {
  size_t n = 0;
  // Only player actors are counted, so connections without a character in the world are not
  // included.
  for (const auto& [index, a] : actors_) n += a.IsPlayer() ? 1 : 0;
  return n;
}

// Both bounds are inclusive, so Roll(1, 6) gives 1 through 6; each call builds a fresh
// distribution over the shared generator.
int GameServer::Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

}  // namespace kal::server
