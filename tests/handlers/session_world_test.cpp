/*
 * Drives the world and session message handlers through the HandlerTest fixture, then checks
 * characters, map tiles, session flags, forms, the log and the queues. Send delivers one encoded
 * message. Feed delivers raw bytes, so tests can put several messages in one read, split them
 * across reads, or follow a failing message with one that must still be handled. SetUp sizes the
 * graphic tables and stamps body and weapon entries with their own index, so a character's
 * animation shows which entry it was copied from. Tests set fixture state such as OwnCharIndex or
 * settings before the message that depends on it.
 */
#include "handler_fixture.h"
#include "engine/grh_tables_loader.h"
#include "net/handlers/character_codes.h"
#include "net/messages/server_session.h"
#include "net/messages/server_world.h"

namespace kal::test {
namespace {

// Every test starts from freshly sized tables, so entries changed by one test do not reach
// another.
class SessionWorld : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Reset takes the first and last index. Body runs 0 to 10, so it includes entry 0, which a
    // look with an out-of-range body falls back to. Weapons start at 1.
    LoadableBodyTable().Reset(0, 10);
    LoadableHeadTable().Reset(0, 600);
    LoadableWeaponTable().Reset(1, 5);
    LoadableShieldTable().Reset(1, 5);
    LoadableHelmetTable().Reset(0, 5);
    LoadableFxTable().Reset(1, 50);
    // Each entry marks itself so that a copy can be recognised.
    for (int i = 0; i <= 10; ++i) LoadableBodyTable().Find(i)->HeadOffsetX = i;
    // Walk[1].GrhIndex is the stamp read back after a create or look copies a weapon entry.
    for (int i = 1; i <= 5; ++i) LoadableWeaponTable().Find(i)->Walk[1].GrhIndex = i;
  }
  // Only index, position and name vary. Body 1, head 1 and heading 3 are fixed, and every other
  // field keeps its default, such as weapon 0.
  MsgCharacterCreate Create(int16_t index, uint8_t x, uint8_t y, std::string name = "Pepe") {
    MsgCharacterCreate m;
    m.CharIndex = index;
    m.Body = 1;
    m.Head = 1;
    m.Heading = 3;
    m.X = x;
    m.Y = y;
    m.Name = std::move(name);
    return m;
  }
};

// Each pair is a privilege byte and the rank the decoder must give for it.
TEST(CharacterCodes, PrivilegeByteToRank) {
  const std::pair<uint8_t, uint8_t> cases[] = {{0, 0},  {16, 4}, {65, 6}, {66, 1},  {3, 2},
                                               {40, 5}, {1, 0},  {64, 0}, {128, 0}, {192, 0},
                                               {129, 7}, {32, 5}};
  // The byte is streamed into the failure text so a failing case can be identified.
  for (auto [byte, rank] : cases) EXPECT_EQ(DecodePrivilege(byte), rank) << int(byte);
}

TEST(CharacterCodes, StatusByte) {
  // Per these cases, 1 sets IsCriminal, 8 gives faction 1 and 16 gives faction 2. With both, as in
  // 24, faction 1 wins, and 17 gives criminal plus faction 2. 0xE6 has none of 1, 8 or 16 and
  // gives neither.
  struct Case { uint8_t status, criminal, faction; } cases[] = {
      {0, 0, 0}, {1, 1, 0}, {8, 0, 1}, {16, 0, 2}, {24, 0, 1}, {17, 1, 2}, {0xE6, 0, 0}};
  for (const Case& c : cases) {
    // A fresh Character per case keeps one case's flags from carrying into the next.
    Character ch;
    ApplyStatusByte(ch, c.status);
    EXPECT_EQ(ch.IsCriminal, c.criminal) << int(c.status);
    EXPECT_EQ(ch.FactionMark, c.faction) << int(c.status);
  }
}

TEST_F(SessionWorld, CharacterCreateForOwnCharacterShowsClanTag) {
  OwnCharIndex() = 7;
  MsgCharacterCreate m = Create(7, 50, 50, "Pedro <Guardianes>");
  m.Status = 1;
  m.Privilege = 16;
  Send(m);
  const Character& c = CharacterAt(7);
  EXPECT_EQ(c.InUse, 1);
  EXPECT_EQ(c.DisplayName, "Pedro <Guardianes>");
  EXPECT_EQ(c.IsCriminal, 1);
  EXPECT_EQ(c.Rank, 4);
  EXPECT_EQ(MapTiles()(50, 50).CharIndex, 7);
  // The clan shown is the bracketed suffix of the own character's name, brackets included.
  EXPECT_EQ(MainView().Clan, "<Guardianes>");
  EXPECT_TRUE(Session().UserHasClan);

  // Creating index 7 again replaces the character. The view's clan follows the new name, which has
  // no tag.
  Send(Create(7, 50, 50, "Pedro"));
  EXPECT_EQ(MainView().Clan, "");
  EXPECT_TRUE(Session().UserHasClan);  // only the connect window clears it
}

TEST_F(SessionWorld, CharacterCreateFailureIsLoggedAndDispatchGoesOn) {
  // Three creates arrive in one read. Index 10001 must raise the logged error, the one at X 0 must
  // leave slot 3 unused, and slot 4 must be created. Neither failure may stop the messages behind
  // it, and the empty queue shows every byte was consumed.
  Feed(Join({Encode(Create(10001, 5, 5)), Encode(Create(3, 0, 5)), Encode(Create(4, 6, 6))}));
  // The log line must carry the handler name and this exact wording.
  EXPECT_NE(Log().find("in procedure HandleCharacterCreate of Módulo Protocol in line 1"),
            std::string::npos);
  EXPECT_EQ(CharacterAt(3).InUse, 0);
  EXPECT_EQ(CharacterAt(4).InUse, 1);
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

TEST_F(SessionWorld, MessagesSplitAcrossReadsAndJoinedInOne) {
  const Bytes all = Join({Encode(Create(1, 10, 10)), Encode(MsgCharacterRename{1, "Ana"}),
                          Encode(MsgCharacterStep{1, 11, 10})});
  // Feeding one byte per read forces each handler to wait until its whole message has arrived
  // before reading it.
  for (uint8_t b : all) Feed({b});
  EXPECT_EQ(CharacterAt(1).DisplayName, "Ana");
  EXPECT_EQ(CharacterAt(1).TileX, 11);
  EXPECT_EQ(MapTiles()(10, 10).CharIndex, 0);
  EXPECT_EQ(MapTiles()(11, 10).CharIndex, 1);
  // A step of one tile in +X, from 10 to 11, is expected to leave Facing at 2.
  EXPECT_EQ(CharacterAt(1).Facing, 2);
}

TEST_F(SessionWorld, CharacterStepWithoutTileOnlyEndsMeditationEffect) {
  Send(Create(2, 20, 20));
  // The effect number is set directly, and the step below must reset it to 0.
  CharacterAt(2).FxNumber = 45;
  // X 0 is not a tile, so the step clears the effect but leaves TileY at 20.
  Send(MsgCharacterStep{2, 0, 21});
  EXPECT_EQ(CharacterAt(2).FxNumber, 0);
  EXPECT_EQ(CharacterAt(2).TileY, 20);
  // A bad index is dropped quietly and the next message is still handled.
  Feed(Join({Encode(MsgCharacterStep{0, 1, 1}), Encode(MsgCharacterRename{2, "B"})}));
  EXPECT_EQ(CharacterAt(2).DisplayName, "B");
}

TEST_F(SessionWorld, CharacterLookKeepsPartsOfZeroAndFallsBackToBodyZero) {
  MsgCharacterCreate create = Create(5, 30, 30);
  create.Weapon = 3;
  Send(create);
  // The create copied weapon entry 3, whose stamp is 3.
  ASSERT_EQ(CharacterAt(5).WeaponAnim.Walk[1].GrhIndex, 3);
  // Body 99 lies past the table's last index of 10, so body number and animation must fall back to
  // entry 0, whose stamp HeadOffsetX is 0. Weapon 0 keeps the weapon copied at create.
  MsgCharacterLook look{5, 99, 500, 2, 0, 0, 0, 0, 0};
  Send(look);
  const Character& c = CharacterAt(5);
  EXPECT_EQ(c.WeaponAnim.Walk[1].GrhIndex, 3);
  EXPECT_EQ(c.BodyNumber, 0);
  EXPECT_EQ(c.BodyAnim.HeadOffsetX, 0);
  EXPECT_EQ(c.HeadNumber, 500);
  EXPECT_TRUE(c.Silent);
  EXPECT_EQ(c.Facing, 2);
}

TEST_F(SessionWorld, PositionSyncMovesOwnCharacterAndCaptions) {
  Process().CurrentMap = 1;
  OwnCharIndex() = 1;
  Send(Create(1, 10, 10));
  Send(MsgOwnCharacterIndex{1});
  // A trigger of 2 on the target tile is what makes UnderRoof true once the character lands there.
  MapTiles()(50, 50).TriggerCode = 2;
  // The sync must clear the old tile, fill 50,50 and rewrite the coordinate caption as "Mapa <map>
  // [x,y]".
  Send(MsgPositionSync{50, 50});
  EXPECT_EQ(MapTiles()(10, 10).CharIndex, 0);
  EXPECT_EQ(MapTiles()(50, 50).CharIndex, 1);
  EXPECT_EQ(CharacterAt(1).TileX, 50);
  EXPECT_TRUE(Session().UnderRoof);
  EXPECT_EQ(MainView().Coord, "Mapa 1 [50,50]");
}

TEST_F(SessionWorld, OwnIndexOfCharacterNotYetPlacedMeansNoRoof) {
  // Tile 1,1 carries a trigger, yet with the character never created UserPosition stays 0 and
  // UnderRoof stays false.
  MapTiles()(1, 1).TriggerCode = 1;
  Send(MsgOwnCharacterIndex{9});
  EXPECT_EQ(OwnCharIndex(), 9);
  EXPECT_EQ(Session().UserPosition.X, 0);
  EXPECT_FALSE(Session().UnderRoof);
}

TEST_F(SessionWorld, EchoValuesAndBadEchoIndex) {
  // Echo index 3 is rejected and logged under HandleIncomingData. The echo byte after it is still
  // handled, which shows the bad index does not stop dispatch.
  Feed(Join({Encode(MsgSetEchoLong{2, 77}), Encode(MsgSetEchoLong{3, 5}),
             Encode(MsgSetEchoByte{9})}));
  EXPECT_EQ(Connection().ServerEchoLongs[2], 77);
  EXPECT_EQ(Connection().ServerEchoByte, 9);
  EXPECT_NE(Log().find("HandleIncomingData"), std::string::npos);
}

TEST_F(SessionWorld, AccountCharactersListsEmptySlots) {
  MsgAccountCharacters m;
  m.Entries[0] = {"Ana", 0, 2, 13, 1};
  // A name of "0" marks an empty slot, which the account window lists as "(Vacio)".
  for (size_t i = 1; i < 8; ++i) m.Entries[i].Name = "0";
  Send(m);
  ASSERT_EQ(AccountWindow().Characters.size(), 8u);
  EXPECT_EQ(AccountWindow().Characters[0], "Ana");
  EXPECT_EQ(AccountWindow().Characters[1], "(Vacio)");
  // The fourth field of an entry lands in Level, here 13.
  EXPECT_EQ(Session().AccountCharacterList[0].Level, 13);
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmCuenta));
}

TEST_F(SessionWorld, MusicZeroStillReadsItsLoops) {
  // Music number 0 must still consume its loop field. Otherwise ExchangePointsSet would be read
  // from the wrong bytes and the queue would not empty.
  Feed(Join({Encode(MsgMusicStart{0, 0x2A2A}), Encode(MsgExchangePointsSet{12})}));
  EXPECT_EQ(Session().ExchangePoints, 12);
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

TEST_F(SessionWorld, SwitchMessages) {
  // A member pointer per case lets one loop check a different session flag for each message.
  struct Case { Bytes message; bool SessionState::*flag; bool after; } cases[] = {
      {Encode(MsgSailingSwitch{}), &SessionState::UserSailing, true},
      {Encode(MsgMovementPauseToggle{}), &SessionState::MovementPaused, true},
      {Encode(MsgMovementHoldToggle{}), &SessionState::MovementHeld, true},
      {Encode(MsgLocalStepToggle{}), &SessionState::LocalStepSuppressed, true},
      {Encode(MsgBlindStart{}), &SessionState::UserBlind, true},
      {Encode(MsgConfusionStart{}), &SessionState::UserDumb, true},
      {Encode(MsgStationaryToggle{}), &SessionState::UserStationary, true},
      {Encode(MsgImmobilizedToggle{}), &SessionState::UserImmobilized, true},
      {Encode(MsgRidingSwitch{7}), &SessionState::UserMounted, true},
  };
  for (const Case& c : cases) {
    Feed(c.message);
    EXPECT_EQ(Session().*c.flag, c.after) << int(c.message[0]);
    Feed(c.message);
    // A second send of a toggle flips the flag back. BlindStart and ConfusionStart only set their
    // flag, so it stays true until their End messages below.
    EXPECT_EQ(Session().*c.flag, !c.after || c.message[0] == MsgBlindStart::kId ||
                                     c.message[0] == MsgConfusionStart::kId)
        << int(c.message[0]);
  }
  Feed(Join({Encode(MsgBlindEnd{}), Encode(MsgConfusionEnd{})}));
  EXPECT_FALSE(Session().UserBlind);
  EXPECT_FALSE(Session().UserDumb);
  // The riding switch carries 7, which must end up in MountSpeed.
  EXPECT_EQ(Session().MountSpeed, 7);
}

TEST_F(SessionWorld, InvisibilityBlinksOthersButNeverTheUser) {
  OwnCharIndex() = 1;
  Send(Create(1, 10, 10));
  Send(Create(2, 11, 10));
  Send(MsgInvisibilitySet{2, true});
  EXPECT_TRUE(CharacterAt(2).IsInvisible);
  // Another character turning invisible gets a blink delay of 400.
  EXPECT_EQ(CharacterAt(2).BlinkDelay, 400);
  EXPECT_EQ(Session().UserInvisible, 1);
  Send(MsgInvisibilitySet{1, true});
  // The user's own character gets no blink delay, only a BlinkFrames count of 156.
  EXPECT_EQ(CharacterAt(1).BlinkDelay, 0);
  EXPECT_EQ(CharacterAt(1).BlinkFrames, 156);
}

TEST_F(SessionWorld, SwingStartsWeaponOnlyWithDamageNumbersOn) {
  // A nonzero speed on weapon entry 3's frame 3 gives the swing an animation to start.
  LoadableWeaponTable().Find(3)->Walk[3].Speed = 100;
  MsgCharacterCreate create = Create(4, 12, 12);
  create.Weapon = 3;
  Send(create);
  Send(MsgCharacterSwing{4, 1});
  EXPECT_FALSE(CharacterAt(4).Attacking);
  // With CombatEffects off, the first swing must not start the weapon. Only after this setting
  // does the swing mark Attacking.
  Settings().display.config.CombatEffects = true;
  Send(MsgCharacterSwing{4, 1});
  EXPECT_TRUE(CharacterAt(4).Attacking);
  EXPECT_EQ(CharacterAt(4).WeaponAnim.Walk[3].Started, 1);
}

TEST_F(SessionWorld, GroundAndTileMessagesCheckTheirTile) {
  // Graphic data runs 0 to 20, so graphic 21 is out of range.
  LoadableGrhData().Reset(0, 20);
  // X 101 lies off the map and graphic 21 past the table. Both must be ignored without stopping
  // the damage number that follows.
  Feed(Join({Encode(MsgGroundObjectPut{3, 4, 15}), Encode(MsgTileBlocked{3, 4, true}),
             Encode(MsgTileBlocked{101, 4, true}), Encode(MsgGroundObjectPut{3, 5, 21}),
             Encode(MsgDamageNumber{3, 4, 50, 2})}));
  EXPECT_EQ(MapTiles()(3, 4).GroundObject.GrhIndex, 15);
  EXPECT_EQ(MapTiles()(3, 4).IsBlocked, 1);
  EXPECT_EQ(MapTiles()(3, 5).GroundObject.GrhIndex, 0);
  Send(MsgGroundObjectClear{3, 4});
  EXPECT_EQ(MapTiles()(3, 4).GroundObject.GrhIndex, 0);
}

TEST_F(SessionWorld, GameEndClearsTheSessionAndReturnsToConnect) {
  Forms().Show(FormId::frmMain);
  Forms().Show(FormId::frmBancoObj);
  Session().UserSailing = Session().Trading = Session().Traveling = true;
  Session().UnassignedSkillPoints = 4;
  SlotItem sword;
  sword.ObjIndex = 5;
  Session().Inventory.SetItem(3, sword);
  OwnCharIndex() = 1;
  Send(Create(1, 10, 10));
  // Invisibility on the own character gives GameEnd a UserInvisible value to reset.
  Send(MsgInvisibilitySet{1, true});
  AddToConsole(MainConsole(), "hola", 0, 0, 0, false, false, true);
  OverheadDialogs().CreateDialog("hola", 1, 0);
  Send(MsgGameEnd{});
  EXPECT_FALSE(Session().UserSailing);
  EXPECT_FALSE(Session().Trading);
  EXPECT_FALSE(Session().Traveling);
  EXPECT_EQ(Session().UnassignedSkillPoints, 0);
  EXPECT_EQ(Session().UserInvisible, 0);
  EXPECT_EQ(Session().Inventory.Item(3).ObjIndex, 0);
  EXPECT_EQ(MainConsole().Text(), "");
  EXPECT_TRUE(OverheadDialogs().Items().empty());
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  // The bank window must be unloaded, not merely hidden.
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmBancoObj));
}

TEST_F(SessionWorld, UserPushedIgnoresBadHeading) {
  OwnCharIndex() = 1;
  Send(Create(1, 50, 50));
  // UserPosition is set to the character's tile because the push below must advance it along with
  // the tile map.
  Session().UserPosition = {50, 50};
  // Heading 7 is outside the accepted range, so nothing moves. Heading 2 then moves the character
  // one tile in +X.
  Send(MsgUserPushed{7});
  EXPECT_EQ(CharacterAt(1).TileX, 50);
  EXPECT_EQ(MapTiles()(50, 50).CharIndex, 1);
  Send(MsgUserPushed{2});
  EXPECT_EQ(CharacterAt(1).TileX, 51);
  EXPECT_EQ(Session().UserPosition.X, 51);
  EXPECT_EQ(MapTiles()(51, 50).CharIndex, 1);
}

TEST_F(SessionWorld, GameStartEntersTheGameAndShowsATipOnce) {
  LoadableTipTable().Reset(1, 1);
  *LoadableTipTable().Find(1) = "Usa /AYUDA";
  // The tip setting is a string, and "1" enables the tip on first login.
  Process().TipsEnabled = "1";
  Process().FirstLoginPending = true;
  OwnCharIndex() = 1;
  Send(Create(1, 10, 10, "Pedro"));
  Forms().Show(FormId::frmConnect);
  // The byte after GameStart is stored as the server echo byte.
  Send(MsgGameStart{42});
  EXPECT_EQ(Connection().ServerEchoByte, 42);
  EXPECT_TRUE(Session().LoggedIn);
  EXPECT_TRUE(Session().NamesVisible);
  EXPECT_TRUE(Forms().IsVisible(FormId::frmMain));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmConnect));
  EXPECT_EQ(TipWindow().Text, "Usa /AYUDA");
  EXPECT_TRUE(Forms().IsVisible(FormId::frmtip));
  EXPECT_FALSE(Process().FirstLoginPending);
}

// GameStart flushes before it reads, even while its echo byte is still on the way. With
// no socket a flush drops what was queued, which shows that it ran.
TEST_F(SessionWorld, GameStartFlushesTheOutgoingQueueBeforeItsEchoByteArrives) {
  OutgoingQueue().Clear();
  OutgoingQueue().WriteByte(99);
  // Only the id arrives here, without its echo byte.
  Feed({MsgGameStart::kId});
  EXPECT_EQ(OutgoingQueue().Length(), 0);
  // The id stays queued until its echo byte arrives.
  EXPECT_EQ(IncomingQueue().Length(), 1);
  EXPECT_FALSE(Session().LoggedIn);
  Feed({42});
  EXPECT_EQ(Connection().ServerEchoByte, 42);
  EXPECT_TRUE(Session().LoggedIn);
}

TEST_F(SessionWorld, TheEndOfAConnectionClearsAnOutstandingPing) {
  // A ping timestamp and an unanswered entry are set so GameEnd has both to clear.
  Session().PingSentAt = 1234;
  Session().PingsUnanswered = {1234};
  Session().UserSailing = true;
  Send(MsgGameEnd{});
  EXPECT_EQ(Session().PingSentAt, 0u);
  EXPECT_TRUE(Session().PingsUnanswered.empty()) << "no reply comes over a new connection";
  // GameEnd also resets the own character index.
  EXPECT_EQ(OwnCharIndex(), 0);
}

}  // namespace
}  // namespace kal::test
