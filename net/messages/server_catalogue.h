/*
 * Gathers every server message declaration into two type lists: one of messages whose Visit walks
 * fields, and one of messages made of their id alone. ForEachMessage calls a templated functor
 * once per type in such a list. The lists hold no data. A caller passes an empty MessageList value
 * only so that its parameter pack can be deduced. Calls follow the order in which the types are
 * written, so a walk over both lists reaches every message declared here exactly once.
 */
#pragma once
// Every server message by its declaration, for code that walks all of them: the stream
// cutter of the load tool and the tests that send each message.
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_rest_staff.h"
#include "net/messages/server_session.h"
#include "net/messages/server_world.h"

namespace kal {

// An empty tag whose only content is its parameter pack. ForEachMessage expands it with a comma
// fold, so for MessageList<A, B> it calls f's operator()<A>() and then operator()<B>(), left to
// right. Any generic lambda with a template parameter list can serve as f. A message missing from
// both lists below is never reached by such a walk.
template <class... M>
struct MessageList {};

// Calls `f.template operator()<M>()` for each message of the list, in order.
template <class... M, class F>
void ForEachMessage(MessageList<M...>, F&& f) {
  (f.template operator()<M>(), ...);
}

using ServerMessagesWithFields = MessageList<
    MsgConsoleLine, MsgClanChatLine, MsgPlayerTradeChat, MsgShortMsj, MsgCombatNotice, MsgOverheadSpeech,
    MsgPalabrasMagicas, MsgDescNpcs, MsgClearCharOverheadText, MsgMessageWindow, MsgErrorWindow,
    MsgSetHealth, MsgSetMana, MsgSetStamina, MsgSetGold, MsgSetBankGold, MsgUpdateExp, MsgUpdateUserStats,
    MsgFoodAndWater, MsgStrengthAndAgility, MsgStrengthValue, MsgAgilityValue, MsgSkillPointsGranted,
    MsgAttributeValues, MsgRolledAttributes, MsgClassAndSkills, MsgReputationValues, MsgKillCounts,
    MsgInventorySlotSet, MsgSpellSlotSet, MsgBankSlotSet, MsgMerchantSlotSet, MsgBankOpen,
    MsgPlayerTradeOpen, MsgPlayerTradeSlot, MsgOfferItemRefused, MsgSmithWeaponList, MsgSmithArmourList,
    MsgCarpenterItemList, MsgSkillTargetRequest, MsgSendRetos, MsgPacketGambleSv, MsgTournamentPanel,
    MsgExchangeWindowOpen, MsgExchangeInfo, MsgMarketLists, MsgMarketAccountInfo, MsgMarketCharacterInfo,
    MsgMarketPrice, MsgClanListWindow, MsgClanLeaderWindow, MsgClanMemberWindow, MsgClanDetails,
    MsgClanNewsWindow, MsgPeaceOfferList, MsgAllianceOfferList, MsgRequestTextSet, MsgRequestWindow,
    MsgCharacterSheet, MsgProfileWindow, MsgPartyMembers, MsgPartyRequests, MsgPartyTotals, MsgQuestNames,
    MsgQuestText, MsgRankingWindow, MsgHeadChangeWindow, MsgTrainerCreatures, MsgForumPostAdd,
    MsgPlayerNameList, MsgSummonList, MsgHelpRequestsWindow, MsgSearchResult, MsgFollowPanelToggle,
    MsgFollowPanelStats, MsgShowCaptions, MsgPunishment, MsgIgnoredNotice, MsgIgnoredBoolean, MsgGameStart,
    MsgAccountCharacters, MsgSetEchoByte, MsgSetEchoLong, MsgServerSlotIndex, MsgExchangePointsSet,
    MsgMapSwitch, MsgPositionSync, MsgOwnCharacterIndex, MsgAreaSwitch, MsgCharacterCreate,
    MsgCharacterErase, MsgCharacterRename, MsgCharacterStep, MsgUserPushed, MsgCharacterHeading,
    MsgCharacterLook, MsgCharacterTag, MsgCharacterEffect, MsgInvisibilitySet, MsgCharacterSwing,
    MsgDamageNumber, MsgGroundObjectPut, MsgGroundObjectClear, MsgTileBlocked, MsgMusicStart,
    MsgSoundStart, MsgRidingSwitch>;

using ServerMessagesWithoutFields = MessageList<
    MsgPingReply, MsgClearOverheadTexts, MsgMerchantOpen, MsgMerchantRefresh, MsgMerchantClose,
    MsgBankRefresh, MsgBankClose, MsgPlayerTradeConfirmed, MsgPlayerTradeClose, MsgSmithWindow,
    MsgCarpenterWindow, MsgWorkStop, MsgClanFoundationWindow, MsgClanFoundationWindowPlain,
    MsgTravelWindow, MsgStaffPanelWindow, MsgSearchWindow, MsgCaptionsRequest, MsgIdentityRequest,
    MsgNoOperation, MsgGameEnd, MsgSailingSwitch, MsgMovementPauseToggle, MsgMovementHoldToggle,
    MsgLocalStepToggle, MsgBlindStart, MsgConfusionStart, MsgStationaryToggle, MsgBlindEnd,
    MsgConfusionEnd, MsgImmobilizedToggle>;

}  // namespace kal
