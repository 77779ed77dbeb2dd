/*
 * Cuts a buffered stream of demo-server bytes into whole messages and decodes them by their
 * leading id byte. ServerCatalogue folds over its type list, matches the first byte against each
 * type's kId, and measures a message by decoding it from the buffer start. MessageStream uses that
 * on its buffer and pops a message only once its length is known. As then decodes one cut message
 * into the requested type. Every message type the server can send must be listed in
 * DemoServerMessages, or the stream throws when it reaches one.
 */
#pragma once
// Reading what the demo server says: the server messages it sends, cut one by one, and a
// small loopback client.
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_rest_staff.h"
#include "net/messages/server_session.h"
#include "net/messages/server_world.h"
#include "net/wire.h"

namespace kal::test {

// Every message the demo server sends.
template <class... M>
struct ServerCatalogue {
  // Length of the message at the head; nothing when incomplete; throws for an unknown id.
  static std::optional<size_t> Length(const std::vector<uint8_t>& bytes) {
    // With no bytes there is no id yet, so the answer is incomplete, not an error.
    if (bytes.empty()) return std::nullopt;
    std::optional<size_t> length;
    bool known = false;
    try {
      // The fold stops at the first type whose kId equals the head byte, and the comma operator
      // stores that type's length and yields true. If two listed types shared an id, only the
      // earlier one would ever be used.
      known = ((bytes[0] == M::kId ? (length = LengthOf<M>(bytes), true) : false) || ...);
    } catch (const NotEnoughData&) {
      // Only NotEnoughData counts as a truncated message worth waiting for; any other decode error
      // propagates to the caller.
      return std::nullopt;
    }
    // An unknown id leaves no way to find where the next message starts, so this throws instead of
    // waiting.
    if (!known) throw std::runtime_error("unknown server message " + std::to_string(bytes[0]));
    return length;
  }
  template <class T>
  static size_t LengthOf(const std::vector<uint8_t>& bytes) {
    // The length is how far a full decode advances the reader from the buffer start; bytes past it
    // belong to later messages.
    WireReader r(bytes.data(), bytes.size());
    DecodeMessage<T>(r);
    return r.Position();
  }
};

using DemoServerMessages = ServerCatalogue<
    MsgGameStart, MsgGameEnd, MsgAccountCharacters, MsgMapSwitch, MsgPositionSync,
    MsgOwnCharacterIndex, MsgAreaSwitch, MsgCharacterCreate, MsgCharacterErase, MsgCharacterStep,
    MsgCharacterHeading, MsgCharacterLook, MsgCharacterEffect, MsgCharacterSwing, MsgDamageNumber,
    MsgGroundObjectPut, MsgGroundObjectClear, MsgMusicStart, MsgSoundStart, MsgUpdateUserStats,
    MsgSetHealth, MsgSetMana, MsgSetGold, MsgAttributeValues, MsgClassAndSkills, MsgFoodAndWater,
    MsgInventorySlotSet, MsgSpellSlotSet, MsgRolledAttributes, MsgSkillTargetRequest,
    MsgConsoleLine, MsgOverheadSpeech, MsgPalabrasMagicas, MsgMessageWindow, MsgErrorWindow,
    MsgPingReply, MsgPartyMembers, MsgPartyRequests, MsgPartyTotals, MsgQuestNames, MsgQuestText,
    MsgRankingWindow, MsgTravelWindow, MsgProfileWindow, MsgMerchantSlotSet, MsgMerchantOpen,
    MsgMerchantRefresh, MsgMerchantClose, MsgBankSlotSet, MsgBankOpen, MsgBankRefresh, MsgBankClose,
    MsgSetBankGold, MsgPlayerTradeOpen, MsgPlayerTradeSlot, MsgPlayerTradeConfirmed, MsgOfferItemRefused,
    MsgPlayerTradeClose, MsgPlayerTradeChat, MsgShortMsj, MsgStaffPanelWindow, MsgPlayerNameList, MsgSummonList,
    MsgHelpRequestsWindow, MsgSearchWindow, MsgSearchResult, MsgFollowPanelToggle, MsgFollowPanelStats,
    MsgTournamentPanel, MsgPacketGambleSv, MsgSkillPointsGranted, MsgReputationValues, MsgKillCounts,
    MsgSmithWeaponList, MsgSmithArmourList, MsgSmithWindow, MsgCarpenterItemList, MsgCarpenterWindow,
    MsgTrainerCreatures, MsgExchangeWindowOpen, MsgExchangeInfo, MsgExchangePointsSet, MsgSendRetos,
    MsgMarketLists, MsgMarketAccountInfo, MsgMarketCharacterInfo,
    MsgClanListWindow, MsgClanLeaderWindow, MsgClanMemberWindow,
    MsgClanDetails, MsgClanNewsWindow, MsgPeaceOfferList, MsgAllianceOfferList, MsgClanFoundationWindow,
    MsgRequestWindow, MsgCharacterSheet, MsgClanChatLine>;

// Whole messages taken off the front of a byte stream.
class MessageStream {
 public:
  void Append(const std::vector<uint8_t>& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // The next whole message, or nothing yet.
  std::optional<std::vector<uint8_t>> Next() {
    const std::optional<size_t> length = DemoServerMessages::Length(bytes_);
    if (!length) return std::nullopt;
    // Copy before erasing: the erase shifts the rest of the buffer down, so the next call sees the
    // following message at the front.
    std::vector<uint8_t> message(bytes_.begin(), bytes_.begin() + std::ptrdiff_t(*length));
    bytes_.erase(bytes_.begin(), bytes_.begin() + std::ptrdiff_t(*length));
    return message;
  }

 private:
  // Bytes not yet cut into messages. The front is always a message boundary because only whole
  // messages are removed.
  std::vector<uint8_t> bytes_;
};

template <class M>
std::optional<M> As(const std::vector<uint8_t>& message) {
  // A message of another type gives nothing rather than a decode error, so callers can filter a
  // mixed list.
  if (message.empty() || message[0] != M::kId) return std::nullopt;
  WireReader r(message.data(), message.size());
  return DecodeMessage<M>(r);
}

}  // namespace kal::test
