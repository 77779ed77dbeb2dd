// The profile window's achievement texts and the tip window's switch.
#include <gtest/gtest.h>

#include <string>

#include "core/achievement_texts.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/tip_choice.h"
#include "core/views/misc_views.h"

namespace kal {
namespace {

// Each case pairs an index with its full text: title, CRLF, description, then a reward line only
// for some indexes. Index 24 expects an empty text. The literals are split after each hex escape
// so that the escape cannot run into the letters that follow.
TEST(AchievementTexts, TitleDescriptionAndTheRewardOnlyWhenThereIsOne) {
  const std::pair<size_t, const char*> cases[] = {
      {0, "REGISTRADO\r\nLogro otorgado como agradecimiento por jugar KalvoriaMO\r\nRecompensa: 10.000 monedas de oro"},
      {1, "NIVEL M\xC3\x81" "XIMO\r\nLogro otorgado como recompensa por alcanzar el nivel m\xC3\xA1" "ximo.\r\n"
          "Recompensa: 1.000.000 monedas de oro"},
      {2, "FUNDADOR\r\nLogro otorgado por haber fundado un clan."},
      {4, "USUARIO PREMIUM\r\nLogro otorgado a los usuarios PREMIUM."},
      {10, "5000 FRAGS\r\nLogro otorgado por alcanzar los 5000 Frags\r\nRecompensa: 4.000.000 monedas de oro y 500 KVP"},
      {11, "5 RETOS\r\nLogro otorgado por alcanzar los 5 Retos GANADOS\r\nRecompensa: 150.000 monedas de oro "},
      {23, "100 EVENTOS\r\nLogro otorgado por alcanzar los 100 Eventos GANADOS\r\nRecompensa: 1.000.000 monedas de oro "},
      {24, ""},
  };
  for (const auto& [i, text] : cases) EXPECT_EQ(AchievementText(i), text) << i;
}

// Across every index below kAchievementCount, only indexes 2 to 4 lack a reward line. Reward texts
// end in a blank from index 11 on: index 10 ends in "KVP" and index 11 ends in "oro ".
TEST(AchievementTexts, RewardsOfTheFirstElevenEndWithoutABlankTheOthersWithOne) {
  for (size_t i = 0; i < kAchievementCount; ++i) {
    const std::string text = AchievementText(i);
    const bool hasReward = text.find("Recompensa: ") != std::string::npos;
    EXPECT_EQ(hasReward, i < 2 || i > 4) << i;
    if (hasReward) {
      EXPECT_EQ(text.back() == ' ', i >= 11) << i;
    }
  }
}

// TipsEnabled is first set to the opposite of the box, so the check shows that AcceptTip writes
// the box state, "1" when ticked and "0" when not, and unloads frmtip. SetHasView lets Show load
// the window. Process is reset afterwards because the state is global.
TEST(TipChoice, AceptarKeepsTheBoxAsTipsEnabledAndCloses) {
  for (const auto& [ticked, enabled] : {std::pair{true, "1"}, {false, "0"}}) {
    Forms().SetHasView(FormId::frmtip);
    Process().TipsEnabled = ticked ? "0" : "1";
    TipWindow() = TipView{"Usa /AYUDA", ticked};
    Forms().Show(FormId::frmtip);
    AcceptTip();
    EXPECT_EQ(Process().TipsEnabled, enabled);
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmtip));
  }
  Process() = ProcessState{};
}

}  // namespace
}  // namespace kal
