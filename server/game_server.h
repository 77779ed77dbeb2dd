#pragma once
// The demo game: connections, accounts, the world's characters and creatures. It knows no
// sockets: the network loop hands it bytes and takes its answers, and passes the time in.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <string>
#include <vector>

#include "net/messages/server_world.h"
#include "net/wire.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_event_bet.h"
#include "protocol/messages/client_staff.h"
#include "server/account_store.h"
#include "server/character_record.h"
#include "server/clan_store.h"
#include "server/login_throttle.h"
#include "server/player_trade_rules.h"
#include "server/world_maps.h"

namespace kal::server {

struct ServerLimits {
  size_t MaxConnections = 64;
  size_t MaxPendingBytes = 4096;     // an unfinished client message longer than this ends it
  int MaxMessagesPerSecond = 80;
  uint32_t SaveIntervalMs = 5000;  // a killed server loses at most this much play
  uint8_t ClanFoundingLevel = 45;  // the demo may let lower characters found a clan
};

class GameServer {
 public:
  GameServer(AccountStore& store, WorldMaps maps, ServerLimits limits = {}, uint32_t seed = 0);

  // A new connection; false when the server is full (the caller closes it).
  bool Open(int conn, const std::string& address, uint32_t now);
  void Receive(int conn, std::span<const uint8_t> bytes, uint32_t now);
  // The connection is gone: its character is saved and leaves the world.
  void Close(int conn);
  void Tick(uint32_t now);
  // Bytes due to the connection, removed from its queue.
  std::vector<uint8_t> TakeOutput(int conn);
  // True once the connection should be closed after its output is sent.
  bool WantsClose(int conn) const;
  void SaveAll();
  size_t PlayersOnline() const;

 private:
  struct Client;
  struct Actor;

  // --- connections (game_server.cpp) ---
  void Pump(Client& c);
  void HandleMessage(Client& c, const uint8_t* data, size_t size);
  void HandleClanMessage(Client& c, const uint8_t* data, size_t size);  // world_clans.cpp plays them
  void Drop(Client& c, const char* why);
  template <class M>
  void Send(Client& c, M message) {
    const std::vector<uint8_t> bytes = EncodeMessage(std::move(message));
    c.Out.insert(c.Out.end(), bytes.begin(), bytes.end());
  }
  void SendError(Client& c, const std::string& text);
  void SendConsole(Client& c, const std::string& text, uint8_t font);
  Client* ClientOf(int conn);

  // --- accounts (account_requests.cpp) ---
  void HandleAccount(Client& c, const uint8_t* data, size_t size);
  void SendCharacterList(Client& c, int64_t accountId);
  bool CheckAccount(Client& c, const std::string& name, const std::string& password);
  void LoginRefused(Client& c, const std::string& account);
  void CreateAccount(Client& c, const CreateAccountFields& f);
  void CreateCharacter(Client& c, const CreateCharFields& f);
  void LoginCharacter(Client& c, const LoginCharFields& f);
  void RemoveCharacter(Client& c, const RemoveCharFields& f);
  void RecoverAccount(Client& c, const RecoverAccountFields& f);
  void ChangePassword(Client& c, const ChangePasswdAccountFields& f);
  void RollDice(Client& c);
  void ChangeSecretInGame(Client& c, const std::string& current, const std::string& next, bool pin);

  // --- entering and leaving the world (world_session.cpp) ---
  void EnterWorld(Client& c, CharacterRecord record);
  void LeaveWorld(Client& c, bool sendGameEnd);
  void SendFullState(Client& c, Actor& a);
  void SendStats(Client& c, const Actor& a);
  void SendInventorySlot(Client& c, const Actor& a, int slot);
  void ApplyLook(Actor& a);

  // --- the map and what is seen (world_view.cpp) ---
  int16_t NewCharIndex();
  Actor* ActorAt(int16_t map, int x, int y);
  Actor* FindActor(int16_t index);
  Actor* PlayerOf(Client& c);
  bool Sees(const Actor& viewer, int x, int y) const;
  void ShowArea(Client& c, Actor& a);
  void PlaceActor(Actor& a);  // sends its creation to every viewer
  void RemoveActor(Actor& a);  // sends its erasure to every viewer, frees the index
  void MoveActor(Actor& a, uint8_t x, uint8_t y);
  void SendLookToViewers(const Actor& a);
  template <class M>
  void SendToViewers(const Actor& about, const M& message, bool includeSelf);
  template <class M>
  void SendToViewersOfTile(int16_t map, int x, int y, const M& message);
  MsgCharacterCreate CreateMessage(const Actor& a) const;
  static uint8_t PrivilegeByte(const Actor& a);

  // --- moving, talking (world_actions.cpp) ---
  void Walk(Client& c, uint8_t heading);
  void Turn(Client& c, uint8_t heading);
  void ChangeMap(Client& c, Actor& a, int16_t map, uint8_t x, uint8_t y);
  void Talk(Client& c, const std::string& text, bool yell);
  void Whisper(Client& c, int16_t target, const std::string& text);
  void Online(Client& c);

  // --- fighting, spells, items (world_combat.cpp, world_items.cpp) ---
  void Attack(Client& c);
  void CastSpell(Client& c, uint8_t slot);
  void TargetClick(Client& c, uint8_t x, uint8_t y, uint8_t action);
  void DamageCreature(Actor& attacker, Actor& creature, int amount);
  void DamagePlayer(Actor& player, int amount, Actor* attacker);
  void KillPlayer(Actor& player);
  void Resurrect(Actor& player);
  void GainExp(Actor& player, int amount);
  void Heal(Client& c, bool nearPriestOnly);
  void UseItem(Client& c, uint8_t slot);
  void EquipItem(Client& c, uint8_t slot);
  void DropItem(Client& c, uint8_t slot, int16_t amount);
  void PickUp(Client& c);
  void DropAt(Client& c, int x, int y, uint8_t slot, int16_t amount);
  bool GiveItem(Actor& a, int16_t object, int16_t amount);
  void PutOnGround(int16_t map, int x, int y, int16_t object, int32_t amount);

  // --- quests (world_quests.cpp) ---
  void OfferQuest(Client& c);
  void AcceptQuest(Client& c);
  void SendQuestList(Client& c);
  void SendQuestDetails(Client& c, uint8_t position);  // 1-based in the list
  void AbandonQuest(Client& c, uint8_t position);
  void QuestKill(Actor& player, int16_t npc);
  void QuestTalk(Actor& player);
  void CheckQuests(Actor& player);  // pays and removes the quests whose goal is met

  // --- parties (world_party.cpp) ---
  struct Party;
  Party* PartyOf(const Actor& a);
  void SendPartyMembers(const Party& p);
  void PartyAction(Client& c, uint8_t action);
  void AskToJoin(Client& c, Actor& a);
  void PartyAnswer(Client& c, uint8_t answer, const std::string& name);
  void SetPartyShares(Client& c, const std::array<uint8_t, 5>& exp, const std::array<uint8_t, 5>& gold);
  void LeaveParty(Actor& a);
  void ShareKillExp(Actor& killer, int exp);

  // --- ranking, travel, profile (world_social.cpp) ---
  void SendRanking(Client& c, uint8_t kind);
  void OfferTravel(Client& c, const Actor& a, const Actor& boatman);
  void TravelTo(Client& c, uint8_t destination);
  void SendProfile(Client& c, uint8_t x, uint8_t y);

  // --- the exchange (world_exchange.cpp) ---
  void OpenExchange(Client& c);
  void ExchangeSelect(Client& c, int16_t object, int16_t entry);
  void ExchangeBuy(Client& c, int16_t object, int16_t entry);
  // --- duels and the bets on them (world_duels.cpp) ---
  struct Duel;
  void DuelMessage(Client& c, const uint8_t* data, size_t size);  // family 12
  void BetMessage(Client& c, const uint8_t* data, size_t size);   // family 179: players', then the staff's
  void Challenge(Client& c, int32_t gold, int32_t kvp, const std::string& opponents);
  void AcceptDuel(Client& c, const std::string& challenger);
  void LeaveDuel(Actor& a);  // a duellist gives up, leaves or is challenged no more
  bool DuelHit(Actor& attacker, Actor& target);  // false when the two are not duelling
  void EndDuel(Actor& winner, Actor& loser);
  void SendBestDuellists(Client& c);
  void OfferBets(Client& c);
  void PlaceBet(Client& c, uint8_t option, int32_t gold, int32_t kvp);
  // --- the character market, read-only (world_market.cpp) ---
  void OpenMarket(Client& c);
  void SendPublication(Client& c, uint8_t publication);
  void SendMarketCharacter(Client& c, const std::string& name, uint8_t publication);
  // --- clans (world_clans.cpp) ---
  Actor* OnlinePlayer(const std::string& name);
  void TellPlayer(const std::string& name, const std::string& text);
  void TellClan(int64_t clan, const std::string& text);
  std::string ClanTagOf(const std::string& character);
  // The tag the character's name carries from its next appearance on.
  void RetagPlayer(const std::string& character);
  // The clan the client's character leads; nothing, with the refusal said, otherwise.
  std::optional<ClanRow> LedClan(Client& c);
  void ClanWindow(Client& c);
  void StartClanFoundation(Client& c);
  void ChooseClanAlignment(Client& c, uint8_t alignment);
  void FoundClan(Client& c, const std::string& description, const std::string& name, const std::string& web,
                 const std::string& codex);
  void UpdateClanRules(Client& c, const std::string& description, const std::string& codex);
  void UpdateClanNews(Client& c, const std::string& news);
  void UpdateClanWeb(Client& c, const std::string& web);
  void SendClanNews(Client& c);
  void SendClanDetails(Client& c, const std::string& name);
  void SendClanSheet(Client& c, const std::string& name);
  void SendApplication(Client& c, const std::string& name);
  void AcceptApplicant(Client& c, const std::string& name);
  void ExpelMember(Client& c, const std::string& name);
  void RejectApplicant(Client& c, const std::string& name, const std::string& reason);
  void ApplyToClan(Client& c, const std::string& name, const std::string& text);
  void LeaveClan(Client& c);
  void OpenClanElections(Client& c);
  void VoteInClan(Client& c, const std::string& candidate);
  void DeclareWar(Client& c, const std::string& name);
  void OfferToClan(Client& c, const std::string& name, const std::string& text, ClanOffer kind);
  void SendOffers(Client& c);
  void SendOfferText(Client& c, const std::string& name, ClanOffer kind);
  void AnswerOffer(Client& c, const std::string& name, ClanOffer kind, bool accept);
  void ClanChat(Client& c, const std::string& text);

  // --- the merchant and the bank (world_trade.cpp) ---
  enum class Counter { None, Merchant, Bank, Player };
  void LeftClick(Client& c, uint8_t x, uint8_t y);
  void OpenCounter(Client& c, Counter wanted);  // "/COMERCIAR", "/BOVEDA" on the clicked creature
  void OpenMerchant(Client& c);
  void OpenBank(Client& c, const Actor& a);
  void CloseCounter(Client& c, Counter closing);
  void MerchantBuy(Client& c, uint8_t slot, int16_t amount);
  void MerchantSell(Client& c, uint8_t slot, int16_t amount);
  void BankTake(Client& c, uint8_t slot, int16_t amount);
  void BankPut(Client& c, uint8_t slot, int16_t amount);
  void BankGold(Client& c, int32_t gold, bool deposit);
  void SendBankSlot(Client& c, const Actor& a, int slot);
  Actor* CounterPlayer(Client& c, Counter expected);

  // --- trading between two players (world_player_trade.cpp) ---
  void Comerciar(Client& c);  // "/COMERCIAR": the clicked creature's counter, or the clicked player
  void AskPlayerTrade(Client& c, Actor& a, Actor& other);
  void OpenPlayerTrade(Client& c, Actor& a, Client& oc, Actor& other);
  Client* TradePartner(Client& c);
  void ChangePlayerOffer(Client& c, uint8_t inventorySlot, int32_t amount, uint8_t offerSlot);
  void SendOfferSlot(Client& to, const TradeOffer& offer, uint8_t offerSlot);
  void ConfirmPlayerOffer(Client& c);
  void AcceptPlayerOffer(Client& c);
  void RejectPlayerOffer(Client& c);
  void PlayerTradeChat(Client& c, const std::string& text);
  void CancelPlayerTrade(Client& c);  // the cancel button, or the connection gone
  // Ends the trade for both sides, nothing moved; `toPartner` tells the other side why.
  void EndPlayerTrade(Client& c, const std::string& toSelf, const std::string& toPartner);
  void SwapPlayerOffers(Client& c, Client& oc);

  // --- the character sheet (world_stats.cpp) ---
  void SendSkills(Client& c, const Actor& a);
  void SendAttributes(Client& c, const Actor& a);
  void SendFame(Client& c, const Actor& a);
  void SendKillCounts(Client& c, const Actor& a);
  // The sheet's four requests: skills (10), attributes (25), fame (6), kill counts (5).
  void AnswerStatistics(Client& c, uint8_t request);
  void AssignSkillPoints(Client& c, const std::array<uint8_t, 22>& added);
  void GrantSkillPoints(Actor& a, int points);

  // --- the smith, the carpenter and the trainer (world_craft.cpp) ---
  void OpenSmith(Client& c);
  void OpenCarpenter(Client& c);
  void OfferTrainerCreatures(Client& c);
  void Craft(Client& c, int16_t object, bool smith);
  void TrainerPick(Client& c, uint8_t position);  // 1-based in the trainer's list
  // The player, when he stands near the creature he clicked last and it is `npc`.
  Actor* PlayerNear(Client& c, int16_t npc);

  // --- creatures (world_creatures.cpp) ---
  void SpawnCreatures(uint32_t now);
  void SpawnCreature(size_t spawnIndex, uint32_t now);
  void MoveCreatures(uint32_t now);
  void CreatureTurn(Actor& creature, uint32_t now);
  Actor MakeCreature(int16_t npc, int16_t map, int x, int y, int heading);
  // A creature placed on a free tile beside (x, y) that does not come back when it dies;
  // false when there is no room.
  bool SummonBeside(int16_t npc, int16_t map, int x, int y);

  // --- staff commands and help requests (world_staff.cpp) ---
  static bool IsStaff(const Actor& a);
  Actor* PlayerNamed(const std::string& name);
  void AskForHelp(Client& c);
  void StaffCommand(Client& c, const uint8_t* data, size_t size);
  void SendPlayerNames(Client& c);
  void SendHelpRequests(Client& c);
  void RemoveHelpRequest(const std::string& name);
  void GoToPlayer(Client& c, Actor& staff, const std::string& name);
  void BringPlayer(Client& c, Actor& staff, const std::string& name);
  void Teleport(Client& c, Actor& staff, const StaffTelep& m);
  void SearchCreatures(Client& c, const std::string& fragment);
  void SearchObjects(Client& c, const std::string& fragment);
  void SendSummonList(Client& c);
  void SummonCreature(Client& c, Actor& staff, int16_t place);
  void Follow(Client& c, const std::string& name);
  void Jail(Client& c, Actor& staff, const std::string& name, uint8_t minutes);
  void Warn(Client& c, Actor& staff, const std::string& name, const std::string& reason);

  // --- staff-run events and bets (world_events.cpp) ---
  bool StaffOnly(Client& c, Actor& a, uint8_t id, uint8_t sub);
  void EventCommand(Client& c, const uint8_t* data, size_t size);
  void CreateEvent(Client& c, const ClientEventCreate& m);
  void SendEventList(Client& c);
  void SendEventDetails(Client& c, uint8_t place);  // 1-based
  void CloseEvent(Client& c, uint8_t place);
  void BetCommand(Client& c, const uint8_t* data, size_t size);

  int Roll(int low, int high);

  struct Client {
    int Id = 0;
    std::string Address;
    std::vector<uint8_t> In, Out;
    bool Closing = false;
    uint32_t RateWindowStart = 0;
    int RateCount = 0;
    // A refused login's answer waits here until its due time; input waits with it.
    bool Delayed = false;
    uint32_t ReleaseAt = 0;
    std::vector<uint8_t> DelayedOut;
    std::array<uint8_t, 5> Rolled{};
    bool HasRolled = false;
    int16_t CharIndex = 0;  // the character in the world, 0 before entering
    int16_t PendingSpell = 0;
    int16_t Target = 0;  // the creature or player last clicked
    Counter Trading = Counter::None;
    int16_t TradeAsked = 0;    // the player this one asked to trade with
    int16_t TradePartner = 0;  // while trading with a player, his character
    TradeOffer Offer;
    bool FoundingClan = false;   // the foundation window was opened for this character
    int FoundingAlignment = -1;  // chosen in it, -1 before
  };

  struct Duel {
    int16_t Challenger = 0, Opponent = 0;  // character indexes
    int32_t Gold = 0;                      // each one's stake
    bool Fighting = false;                 // false while the challenge waits for /ACEPTAR
    // Where each stood before the arena.
    int16_t ChallengerMap = 0, OpponentMap = 0;
    uint8_t ChallengerX = 0, ChallengerY = 0, OpponentX = 0, OpponentY = 0;
    struct Bet {
      int16_t Bettor = 0;
      uint8_t Option = 0;  // 0 the challenger, 1 the opponent
      int32_t Gold = 0;
    };
    std::vector<Bet> Bets;
  };
  struct Party {
    std::vector<int16_t> Members;  // the leader first
    std::array<uint8_t, 5> Exp{}, Gold{};  // shares by member, each list adding up to 100
    std::vector<std::string> Requests;    // names asking to join
    int32_t ExpGained = 0, GoldGained = 0;
  };

 public:
  struct QuestProgress {
    size_t Quest = 0;  // in the demo quest table
    int16_t Done = 0;  // creatures killed, or 1 once spoken
  };

 private:
  struct GroundItem {
    int16_t Object = 0;
    int32_t Amount = 0;
  };

  struct Actor {
    int16_t Index = 0;
    int16_t Map = 1;
    uint8_t X = 50, Y = 50, Heading = 3;
    int16_t Body = 1, Head = 0, Weapon = 2, Shield = 2, Helmet = 2;
    std::string Name;
    std::string ClanTag;  // " <clan>" after a player's name while in a clan
    int16_t Health = 1, MaxHealth = 1;
    // A player's client and record; creatures have Conn -1.
    int Conn = -1;
    CharacterRecord Record;
    uint8_t AreaX = 0, AreaY = 0;  // where the client's area was last set
    // Creatures.
    int16_t Npc = 0;
    bool Hostile = false;
    size_t Spawn = 0;
    bool Summoned = false;  // by staff or the trainer: it has no spawn point and does not come back
    uint8_t HomeX = 50, HomeY = 50;  // it wanders near here
    uint32_t NextAction = 0;
    int16_t Target = 0;
    bool CombatMode = false;  // players: the client flips its own flag and tells
    // Players, for this session: quests under way, finished and on offer, and the party.
    std::vector<QuestProgress> Quests;
    std::vector<size_t> QuestsFinished;
    int OfferedQuest = -1;
    int16_t PartyLeader = 0;  // the leader's index, 0 outside a party
    int32_t ExchangePoints = 0;  // set on entering the world
    bool IsPlayer() const { return Conn >= 0; }
  };

  AccountStore& store_;
  ClanStore clans_;
  std::map<int64_t, std::map<std::string, std::string>> votes_;  // by clan: voter -> candidate
  WorldMaps maps_;
  ServerLimits limits_;
  LoginThrottle throttle_;
  std::mt19937 rng_;
  uint32_t now_ = 0;
  uint32_t lastSave_ = 0;
  std::map<int, Client> clients_;
  std::map<int16_t, Actor> actors_;
  std::map<int16_t, Party> parties_;  // by the leader's index
  std::vector<Duel> duels_;           // challenges waiting, and at most one fight
  std::map<std::string, int> duelWins_;  // by character name, this run of the server
  std::map<std::tuple<int16_t, int, int>, GroundItem> ground_;
  // The client rolls on one connection and creates on the next: the last roll per address.
  std::map<std::string, std::array<uint8_t, 5>> rollsByAddress_;
  std::vector<uint32_t> respawnAt_;  // per spawn: 0 while its creature lives
  bool spawned_ = false;
  struct HelpRequest {
    std::string Name, Entry;
  };
  std::vector<HelpRequest> helpRequests_;  // oldest first, one per player
  struct RunningEvent {
    uint8_t Modality = 0;  // 0: the place is free
    uint8_t Places = 0, MinLevel = 0, MaxLevel = 0;
    int32_t GoldFee = 0, KvpFee = 0;
  };
  std::array<RunningEvent, 5> events_{};
  struct OpenBet {
    bool Open = false;
    std::string Options, Description;
  };
  OpenBet bet_;
};

template <class M>
void GameServer::SendToViewers(const Actor& about, const M& message, bool includeSelf) {
  for (auto& [index, v] : actors_) {
    if (!v.IsPlayer() || v.Map != about.Map || (!includeSelf && v.Index == about.Index)) continue;
    if (!Sees(v, about.X, about.Y)) continue;
    if (Client* c = ClientOf(v.Conn)) Send(*c, message);
  }
}

template <class M>
void GameServer::SendToViewersOfTile(int16_t map, int x, int y, const M& message) {
  for (auto& [index, v] : actors_) {
    if (!v.IsPlayer() || v.Map != map || !Sees(v, x, y)) continue;
    if (Client* c = ClientOf(v.Conn)) Send(*c, message);
  }
}

}  // namespace kal::server
