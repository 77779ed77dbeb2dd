/*
 * Checks the exact bytes each protocol writer appends to the outgoing queue, how consecutive
 * writes concatenate, and that a message which can't be queued whole is dropped entirely. Some
 * writers read values sent by the server from Connection(), so the fixture sets known echo values
 * and resets the connection afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/session_state.h"
#include "net/connection_state.h"
#include "protocol/chat_writers.h"
#include "protocol/integrity_writers.h"
#include "protocol/item_writers.h"
#include "protocol/movement_writers.h"
#include "protocol/player_command_writers.h"
#include "protocol/status_writers.h"
#include "protocol/trade_writers.h"
#include "protocol/outgoing_capture.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

// One table row: a label for the failure message, the writer call, and the bytes it must queue,
// which are empty when the writer must refuse.
struct WriterCase {
  const char* name;
  std::function<void()> write;
  Bytes expected;
};

class CatalogueWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    Connection() = ConnectionState{};
    // CastSpell and UseItem append ServerEchoByte, and UseItem also appends the first of
    // ServerEchoLongs, so these fixed values show up at the end of their expected bytes.
    Connection().ServerEchoByte = 7;
    Connection().ServerEchoLongs = {0x01020304, 9, 9};
  }
  void TearDown() override { Connection() = ConnectionState{}; }
};

TEST_F(CatalogueWriters, ExactBytes) {
  // Only the first and last of the 22 skills are non-zero, so the body's order and length are
  // visible: 1 id byte plus 22 skill bytes makes 23.
  std::array<uint8_t, 22> skills{};
  skills[0] = 3;
  skills[21] = 200;
  // Refusals to notice: a hidden spell button, a kind-1 use with the panel hidden, a use slot of
  // 26 or more, and a DropAt slot of 26 each queue nothing, while Drop still accepts slot 26.
  // Strings go out as a 16-bit count followed by their Windows-1252 bytes.
  const WriterCase cases[] = {
      {"Walk", [] { WriteWalk(4); }, B{19, 4}},
      {"Turn", [] { WriteTurn(1); }, B{44, 1}},
      {"Attack", [] { WriteAttack(); }, B{47}},
      {"LeftClick", [] { WriteLeftClick(50, 99); }, B{80, 50, 99}},
      {"RightClick", [] { WriteRightClick(1, 100); }, B{163, 1, 100}},
      {"TargetClick", [] { WriteTargetClick(10, 20, 88); }, B{35, 10, 20, 88}},
      {"CastSpell echoes the byte", [] { WriteCastSpell(5, true); }, B{77, 5, 7}},
      {"CastSpell, hidden button", [] { WriteCastSpell(5, false); }, B{}},
      {"UseItem echoes long 0 and the byte", [] { WriteUseItem(3, 0, false); },
       B{1, 3, 0}.L(0x01020304).U({7})},
      {"UseItem kind 1, panel shown", [] { WriteUseItem(25, 1, true); }, B{1, 25, 1}.L(0x01020304).U({7})},
      {"UseItem kind 1, panel hidden", [] { WriteUseItem(3, 1, false); }, B{}},
      {"UseItem slot 26", [] { WriteUseItem(26, 0, true); }, B{}},
      {"UseItem slot 255", [] { WriteUseItem(255, 0, true); }, B{}},
      {"Drop", [] { WriteDrop(26, 10000); }, B{68, 26}.I(10000)},
      {"DropAt", [] { WriteDropAt(7, 8, 25, -2); }, B{171, 7, 8, 25}.I(-2)},
      {"DropAt slot 26", [] { WriteDropAt(7, 8, 26, 1); }, B{}},
      {"MoveItem", [] { WriteMoveItem(2, 9); }, B{174, 2, 9, 1}},
      {"PanelSwitch", [] { WritePanelSwitch(1, 255, 640, -1); }, B{173, 1, 255}.L(640).L(-1)},
      {"SpellReorder", [] { WriteSpellReorder(true, 3); }, B{65, 1, 3}},
      {"Talk in Windows-1252", [] { WriteTalk("¡Hola, señor!"); },
       B{15}.S("\xA1Hola, se\xF1or!")},
      {"Talk empty", [] { WriteTalk(""); }, B{15}.I(0)},
      {"Whisper", [] { WriteWhisper(513, "ey"); }, B{18}.I(513).S("ey")},
      {"Global", [] { WriteGlobal("x"); }, B{91}.S("x")},
      {"MerchantBuy", [] { WriteMerchantBuy(30, 32767); }, B{48, 30}.I(32767)},
      {"BankClose", [] { WriteBankClose(); }, B{26}},
      {"Depositar", [] { WriteDepositar(2147483647); }, B{137}.L(2147483647)},
      {"SmithCraft", [] { WriteSmithCraft(-300); }, B{31}.I(-300)},
      {"PlayerTradeOffer take back", [] { WritePlayerTradeOffer(0, -5, 3); }, B{51, 0}.L(-5).U({3})},
      {"SkillPointsAssign is 23 bytes", [&] { WriteSkillPointsAssign(skills); },
       B{45, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200}},
      {"ChangeHead asks for the window", [] { WriteChangeHead(-1); }, B{148}.I(-1)},
      {"ChangeNick", [] { WriteChangeNick("Ñandú"); }, B{34}.S("\xD1" "and\xFA")},
      {"RequestRanking", [] { WriteRequestRanking(6); }, B{158, 6}},
      {"Acompanar", [] { WriteAcompanar(); }, B{85}},
      {"SubirFama", [] { WriteSubirFama(); }, B{178}},
      {"CuentaRegresiva", [] { WriteCuentaRegresiva(255); }, B{94, 255}},
      {"Fianza", [] { WriteFianza(-2147483647 - 1); }, B{101}.L(-2147483647 - 1)},
      {"Centinela", [] { WriteCentinela(-1); }, B{121}.I(-1)},
      {"Apostar", [] { WriteApostar(300); }, B{141}.I(300)},
      {"Penas", [] { WritePenas("Ana"); }, B{129}.S("Ana")},
      {"CaptionsReport", [] { WriteCaptionsReport("a", 2); }, B{133}.S("a").U({2})},
      {"CheatReport", [] { WriteCheatReport("n", "r"); }, B{17}.S("n").S("r")},
  };
  for (const WriterCase& c : cases) {
    EXPECT_EQ(Captured(c.write), c.expected) << c.name;
  }
}

TEST_F(CatalogueWriters, ConsecutiveMessagesAreConcatenatedInOrder) {
  // All writers append to one queue, so three calls give their messages back to back in call
  // order.
  EXPECT_EQ(Captured([] {
              WriteWalk(1);
              WriteAttack();
              WriteTalk("a");
            }),
            (B{19, 1, 47, 15}.S("a").bytes));
}

TEST_F(CatalogueWriters, AMessageThatDoesNotFitIsNotQueuedAtAll) {
  OutgoingQueue().Clear();
  // Worked sizes: a Talk is 1 id byte, a 2-byte count and the text. This filler therefore takes
  // the capacity minus 4, "hello" would need 1 + 2 + 5 = 8, and a Walk needs 2.
  const std::string filler(clsByteQueue::kDefaultCapacity - 3 - 4, 'x');
  WriteTalk(filler);  // leaves 4 bytes free
  const int32_t before = OutgoingQueue().Length();
  WriteTalk("hello");  // needs 8
  // The rejected Talk leaves no partial bytes behind.
  EXPECT_EQ(OutgoingQueue().Length(), before);
  WriteWalk(2);  // still fits whole
  EXPECT_EQ(OutgoingQueue().Length(), before + 2);
  // Clear again so the nearly full queue doesn't carry over into the next test.
  OutgoingQueue().Clear();
}

TEST_F(CatalogueWriters, ATextTooLongForItsCountIsNotQueued) {
  // The capacity is raised well past the text so that lack of room is not the cause; only the
  // length's count can refuse 40000 characters. The default capacity is restored for later tests.
  OutgoingQueue().SetCapacity(70000);
  EXPECT_EQ(Captured([] { WriteTalk(std::string(40000, 'a')); }), Bytes{});
  OutgoingQueue().SetCapacity(clsByteQueue::kDefaultCapacity);
}

}  // namespace
}  // namespace kal
