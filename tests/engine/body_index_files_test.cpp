/*
 * Tests the readers and writers of the character tables. Bodies, heads, effects and tips are
 * binary: a banner of zeros, an int16 count, then int16 fields for each record, built here by
 * Banner. Weapons, shields and colours are sectioned key=value text. Clean input written back must
 * give the same bytes, and bad counts or short data must make a read fail while whole records are
 * kept.
 */
#include <gtest/gtest.h>

#include "engine/body_index_files.h"
#include "engine/byte_reader.h"
#include "engine/equipment_files.h"
#include "engine_test_support.h"

namespace kal {
namespace {

class CharacterTables : public ::testing::Test {
 protected:
  // Each case starts from a fresh graphics table with stills 1 to 8 and animation 20 over frames 1
  // and 2, so the indices the files name exist; 300 is the speed the body test expects back.
  void SetUp() override {
    test::ResetGrhData(50);
    for (int i = 1; i <= 8; ++i) test::DefineStill(i, 1, 32, 32);
    test::DefineAnimation(20, {1, 2}, 300);
  }
};

std::vector<uint8_t> Banner(int16_t count, std::vector<int16_t> values) {
  ByteWriter out;
  out.Zeros(kFileBannerBytes);
  out.I16(count);
  for (int16_t v : values) out.I16(v);
  return out.Data();
}

TEST_F(CharacterTables, BodiesRoundTripAndAnEmptyFirstGraphicLeavesTheBodyEmpty) {
  // Six fields a body: four walk graphics, then head offsets X and Y. The second body's first
  // graphic is 0, so its 6, 7, 8 and offsets 9, 9 are not kept.
  const auto bytes = Banner(2, {20, 2, 3, 4, -5, -40, /* empty */ 0, 6, 7, 8, 9, 9});
  IndexedTable<BodyInfo> bodies("bodies");
  ASSERT_TRUE(ReadBodies(bytes, bodies));
  ASSERT_EQ(bodies.Last(), 2);
  const BodyInfo& body = *bodies.Find(1);
  EXPECT_EQ(body.Walk[1].GrhIndex, 20);
  EXPECT_EQ(body.Walk[1].Started, 0);  // start mode 0: stands until walked
  EXPECT_EQ(body.Walk[1].Speed, 300.0f);
  EXPECT_EQ(body.HeadOffsetY, -40);
  const BodyInfo& empty = *bodies.Find(2);
  EXPECT_EQ(empty.Walk[2].GrhIndex, 0);
  EXPECT_EQ(empty.HeadOffsetX, 0);

  IndexedTable<BodyInfo> again("bodies");
  // The round trip uses one body only, since the empty body's dropped values cannot be written
  // back.
  auto clean = Banner(1, {20, 2, 3, 4, -5, -40});
  ASSERT_TRUE(ReadBodies(clean, again));
  EXPECT_EQ(WriteBodies(again), clean);
}

TEST_F(CharacterTables, HeadsEffectsAndTipsRoundTrip) {
  IndexedTable<HeadInfo> heads("heads");
  // Four graphics a head, so head 2 holds 5 to 8.
  const auto headBytes = Banner(2, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(ReadHeads(headBytes, heads));
  EXPECT_EQ(heads.Find(2)->Head[4].GrhIndex, 8);
  EXPECT_EQ(WriteHeads(heads), headBytes);

  IndexedTable<FxInfo> fxs("fxs");
  const auto fxBytes = Banner(1, {20, -3, 12});
  ASSERT_TRUE(ReadFxs(fxBytes, fxs));
  EXPECT_EQ(fxs.First(), 1);
  EXPECT_EQ(fxs.Find(1)->OffsetX, -3);
  EXPECT_EQ(WriteFxs(fxs), fxBytes);

  IndexedTable<std::string> tips("tips");
  tips.Reset(1, 1);
  *tips.Find(1) = "Usá la poción";
  IndexedTable<std::string> read("tips");
  ASSERT_TRUE(ReadTips(WriteTips(tips), read));
  EXPECT_EQ(read.Find(1)->substr(0, 15), "Usá la poción");
  EXPECT_EQ(read.Find(1)->back(), ' ');
}

TEST_F(CharacterTables, ShortFilesKeepWholeRecordsAndRefuseBadCounts) {
  IndexedTable<HeadInfo> heads("heads");
  // Nine values for three heads of four: the read fails, but two whole heads are kept.
  auto bytes = Banner(3, {1, 2, 3, 4, 5, 6, 7, 8, 1});
  EXPECT_FALSE(ReadHeads(bytes, heads));
  EXPECT_EQ(heads.Last(), 2);
  EXPECT_FALSE(ReadHeads(Banner(-1, {}), heads));
  EXPECT_EQ(heads.Size(), 0u);
  EXPECT_FALSE(ReadHeads(std::vector<uint8_t>(100, 0), heads));  // banner cut short
  EXPECT_FALSE(ReadHeads(Banner(32767, {}), heads));
  EXPECT_EQ(heads.Last(), 0);
}

TEST_F(CharacterTables, WeaponAndShieldFilesReadDirectionsAndRoundTrip) {
  IndexedTable<WeaponInfo> weapons("weapons");
  ASSERT_TRUE(ReadWeapons("[INIT]\nNumArmas=2\n[arma1]\nDir1=20\ndir2=x\nDir3=3\n", weapons));
  EXPECT_EQ(weapons.Find(1)->Walk[1].GrhIndex, 20);
  EXPECT_EQ(weapons.Find(1)->Walk[2].GrhIndex, 0);  // not a number
  EXPECT_EQ(weapons.Find(2)->Walk[1].GrhIndex, 0);  // section missing
  IndexedTable<WeaponInfo> again("weapons");
  ASSERT_TRUE(ReadWeapons(WriteWeapons(weapons), again));
  EXPECT_EQ(again.Find(1)->Walk[3].GrhIndex, 3);

  IndexedTable<ShieldInfo> shields("shields");
  EXPECT_FALSE(ReadShields("[INIT]\nNumEscudos=99999999\n", shields));
  EXPECT_EQ(shields.Size(), 0u);
  EXPECT_FALSE(ReadShields("[INIT]\nNumEscudos=-4\n", shields));
  EXPECT_TRUE(ReadShields("", shields));
  EXPECT_EQ(shields.Size(), 0u);
}

TEST(CharColorFile, MissingSectionsAndBadValuesStayBlack) {
  std::array<RgbColor, kCharColorCount> colors{};
  // G=300 and B=abc leave those channels at 0, as does the missing [CI] section; [CR] fills
  // kCriminalColor.
  ReadColors("[0]\nR=10\nG=300\nB=abc\n[48]\nR=1\nG=2\nB=3\n[CR]\nR=255\nG=0\nB=0\n", colors);
  EXPECT_EQ(colors[0].R, 10);
  EXPECT_EQ(colors[0].G, 0);
  EXPECT_EQ(colors[0].B, 0);
  EXPECT_EQ(colors[48].B, 3);
  EXPECT_EQ(colors[kCriminalColor].R, 255);
  EXPECT_EQ(colors[kCitizenColor].R, 0);  // no [CI]

  std::array<RgbColor, kCharColorCount> again{};
  ReadColors(WriteColors(colors), again);
  EXPECT_EQ(again[48].G, 2);
  EXPECT_EQ(again[kCriminalColor].R, 255);
  // Indices outside 0 to kCharColorCount-1 give black.
  EXPECT_EQ(CharColor(-1).R, 0);
  EXPECT_EQ(CharColor(kCharColorCount).R, 0);
}

}  // namespace
}  // namespace kal
