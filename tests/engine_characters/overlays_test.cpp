/*
 * Tests for the text overlays drawn over the map: speech dialogs above characters, guild message
 * lines and rising damage numbers. Each overlay draws through a TextLineDrawer callback, which
 * Recorder captures as text, position and colour, so the tests compare exactly what would be
 * painted. Dialog expiry runs on the fake clock, and guild lines age by timer passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console.h"
#include "engine/characters.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"
#include "engine/engine_test_support.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

struct DrawnLine {
  std::string text;
  int x, y;
  uint32_t color;
  bool operator==(const DrawnLine&) const = default;
};

// Collects every drawn line in call order.
struct Recorder {
  std::vector<DrawnLine> lines;
  TextLineDrawer Drawer() {
    return [this](std::string_view t, int x, int y, uint32_t c) { lines.push_back({std::string(t), x, y, c}); };
  }
};

TEST(DialogWrap, LinesOfEighteenAndCentring) {
  using L = std::vector<std::string>;
  // A line holds at most 18 characters, counted as characters rather than bytes, as the ñandú case
  // shows. A longer word stands alone, and a single short line is padded with leading spaces: 8
  // for hola, 10 for an empty text.
  const std::pair<std::string, L> cases[] = {
      {"hola", {"        hola"}},
      {"abcdefghijklmnopqr", {"abcdefghijklmnopqr"}},
      {"uno dos tres cuatro cinco seis", {"uno dos tres", "cuatro cinco seis"}},
      {"a supercalifragilistico b", {"a", "supercalifragilistico", "b"}},
      {"ñandú ñandú ñandú ñ", {"ñandú ñandú ñandú", "ñ"}},
      {"", {"          "}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(clsDialogs::WrapText(text), lines) << text;
  // Very long texts wrap without recursion.
  std::string huge;
  for (int i = 0; i < 50000; ++i) huge += "palabra ";
  // Two 7-letter words make a 15-character line, and a third would pass 18, so 50 000 words give
  // 25 000 lines.
  EXPECT_EQ(clsDialogs::WrapText(huge).size(), 25000u);
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCharacters();
    d = clsDialogs{};
  }
  test::FakeClock clock{1000};
  clsDialogs d;
};

TEST_F(Dialogs, LifeTimeReplacementAndExpiry) {
  CharacterAt(3).DisplayName = "Pepe";
  d.CreateDialog("diez letra", 3, RGB(1, 2, 3));
  // The dialog also becomes the character's LastSpeech.
  EXPECT_EQ(d.Find(3)->LifeMs, 6000);
  EXPECT_EQ(CharacterAt(3).LastSpeech, "diez letra");
  clock.Advance(5000);
  // Speaking again replaces the dialog instead of adding one and restarts its life at tick 6000.
  d.CreateDialog("otra", 3, 0);
  EXPECT_EQ(d.Items().size(), 1u);
  EXPECT_EQ(d.Find(3)->StartTick, 6000u);
  // The shorter reply lives 5400 ms. At 5399 ms it is still there, and at 5400 Render drops it and
  // clears LastSpeech.
  clock.Advance(5399);
  d.Render(nullptr);
  EXPECT_EQ(d.Items().size(), 1u);
  clock.Advance(1);
  d.Render(nullptr);
  EXPECT_TRUE(d.Items().empty());
  EXPECT_EQ(CharacterAt(3).LastSpeech, "");
}

TEST_F(Dialogs, SortedAndLimitedToOneHundred) {
  for (int i = 200; i > 100; --i) d.CreateDialog("x", i, 0);
  d.CreateDialog("x", 1, 0);
  // Once 100 dialogs exist, a new character's dialog is refused, and items stay sorted by
  // character index.
  ASSERT_EQ(d.Items().size(), 100u);
  EXPECT_EQ(d.Find(1), nullptr);
  for (size_t i = 1; i < d.Items().size(); ++i) {
    EXPECT_LT(d.Items()[i - 1].CharIndex, d.Items()[i].CharIndex);
  }
  d.CreateDialog("y", 150, 0);  // replacing still works when full
  EXPECT_EQ(d.Find(150)->Lines[0], "         y");
  d.RemoveDialog(150);
  // With one dialog removed, character 1 fits again and goes to the front.
  d.CreateDialog("x", 1, 0);
  EXPECT_EQ(d.Items().front().CharIndex, 1);
}

TEST_F(Dialogs, OnlyPlacedDialogsAreDrawnAtTheirAnchor) {
  d.CreateDialog("uno dos tres cuatro cinco seis", 4, RGB(9, 9, 9));
  d.CreateDialog("hola", 5, RGB(1, 1, 1));
  // Only character 4 gets a position this frame, so character 5's dialog is not drawn.
  d.UpdateDialogPos(100, 200, 4);
  Recorder r;
  d.Render(r.Drawer());
  // Two lines: anchored at x - 27 and y - 3, first line raised by font size + 2.
  EXPECT_EQ(r.lines, (std::vector<DrawnLine>{{"uno dos tres", 73, 187, RGB(9, 9, 9)},
                                             {"cuatro cinco seis", 73, 200, RGB(9, 9, 9)}}));
  r.lines.clear();
  d.Render(r.Drawer());
  EXPECT_TRUE(r.lines.empty());  // not placed again in this frame
}

// Lines are measured by the engine's drawing device, here a font of 10 px glyphs.
TEST(GuildLines, WrapAgeingAndScrolling) {
  test::RecordingDevice device;
  device.glyphWidth = 10;
  struct Installed {
    // Guild lines measure text through Engine().Device. This guard installs the recording device
    // and removes it on exit.
    explicit Installed(IDrawDevice* d) { Engine().Device = d; }
    ~Installed() { Engine().Device = nullptr; }
  } installed(&device);
  clsGuildDlg g;
  // At 10 pixels a glyph, lines wrap at 500 pixels. 30 a's, a space and 30 b's would make 610, so
  // the break falls at the space.
  g.PushBackText(std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(10, 'c'));
  ASSERT_EQ(g.Lines()[0].Text, std::string(30, 'a'));
  EXPECT_EQ(g.Lines()[1].Text, std::string(30, 'b') + " " + std::string(10, 'c'));
  g.PushBackText(std::string(80, 'x'));  // wider than 500 but without spaces: whole
  EXPECT_EQ(g.Lines()[2].Text, std::string(80, 'x'));
  g.PushBackText("4");
  g.PushBackText("5");
  g.PushBackText("6");
  // Only five lines are kept, so the sixth push scrolls the first out.
  EXPECT_EQ(g.Lines()[0].Text, std::string(30, 'b') + " " + std::string(10, 'c'));
  EXPECT_EQ(g.Lines()[4].Text, "6");
  // With Activo false, Draw paints nothing.
  g.Activo = false;
  Recorder r;
  g.Draw(r.Drawer());
  EXPECT_TRUE(r.lines.empty());
  // Seven timer passes keep the newest line, and the eighth clears it.
  for (int i = 0; i < 7; ++i) g.PassTimer();
  EXPECT_EQ(g.Lines()[4].Text, "6");
  g.PassTimer();
  EXPECT_EQ(g.Lines()[4].Text, "");
}

TEST(GuildLines, DrawSkipsBlankLinesAndControlCode) {
  clsGuildDlg g;
  g.PushBackText("\x03hola");
  g.PushBackText("   ");
  g.PushBackText("chau");
  Recorder r;
  g.Draw(r.Drawer());
  // The leading \x03 code is dropped and the blank line skipped, so the two remaining lines are
  // drawn 20 pixels apart.
  EXPECT_EQ(r.lines, (std::vector<DrawnLine>{{"hola", 260, 615, 65280}, {"chau", 260, 635, 65280}}));
  // After setting 0, the count reads 5.
  g.CantidadDialogos(0);
  EXPECT_EQ(g.CantidadDialogos(), 5);
  // Setting the count to 2 leaves the existing first line in place.
  g.CantidadDialogos(2);
  EXPECT_EQ(g.Lines()[0].Text, "\x03hola");
  g.RemoveDialogs();
  EXPECT_EQ(g.Lines()[0].Text, "");
}

TEST(DamageNumbers, RiseColoursAndEnd) {
  ClearAllDamageNumbers();
  CreateDamageNumber(10, 10, 0, 345, 2);
  Recorder r;
  int frames = 0;
  // Each draw advances the number one step. It ends after 57 frames, and 100 caps a runaway loop.
  while (DamageNumberAt(10, 10).Active && frames < 100) {
    DrawDamageNumber(10, 10, 200, 300, r.Drawer());
    ++frames;
  }
  ASSERT_EQ(frames, 57);
  // The number starts at the given position in its brightest colour, then rises 28 pixels, with
  // halves rounded to even, while fading.
  EXPECT_EQ(r.lines.front(), (DrawnLine{"345", 200, 300, RGB(252, 0, 0)}));
  EXPECT_EQ(r.lines[1].y, 299);   // step 2 rises 1
  EXPECT_EQ(r.lines[4].y, 298);   // step 5: 2.5 to the even neighbour
  EXPECT_EQ(r.lines[6].y, 296);   // step 7: 3.5 to 4
  EXPECT_EQ(r.lines.back(), (DrawnLine{"345", 200, 272, RGB(84, 0, 0)}));
  // Once finished, the amount is reset.
  EXPECT_EQ(DamageNumberAt(10, 10).Amount, 0);

  EXPECT_EQ(DamageColor(30, 1), RGB(255, 255, 184));
  // Type 3 has no colour.
  EXPECT_EQ(DamageColor(30, 3), 0u);
  // x 0 and x 101 lie off the map, so nothing is created.
  CreateDamageNumber(0, 10, 0, 5, 1);
  CreateDamageNumber(101, 10, 0, 5, 1);
  EXPECT_FALSE(DamageNumberAt(0, 10).Active);
  CreateDamageNumber(5, 5, 0, 0, 1);  // nothing to show
  DrawDamageNumber(5, 5, 0, 0, r.Drawer());
  // The zero amount drew nothing, so the count is still the 57 lines from before.
  EXPECT_EQ(r.lines.size(), 57u);
}

}  // namespace
}  // namespace kal
