// FrmRanking: six picture buttons, one per ranking; FrmRanking2 ("Ranking de personajes"):
// the ten places of the one asked for, on that ranking's background.
#include <imgui.h>

#include <string>

#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "protocol/ranking_travel_actions.h"
#include "ui/social/social_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = ranking_layout;

SocialWindow choice(FormId::FrmRanking, "\\RECURSOS\\Ranking.jpg", L::kWidth, L::kHeight);
// No fixed picture: Begin takes the background from ResultPicture, the path of the ranking asked
// for.
SocialWindow result(FormId::FrmRanking2, "", L::kResultWidth, L::kResultHeight);

// Image1 of either window: closed, the game window has the keyboard again.
void CloseRanking() { Forms().Unload(FormId::FrmRanking); }
void CloseRankingResult() { Forms().Unload(FormId::FrmRanking2); }

void DrawRankingChoice() {
  if (!choice.Begin()) return;
  const bool pictured = choice.Pictured();
  PlainLabel(pictured, 20, 18, "Ranking");
  // The six buttons and the six captions match by index.
  const std::array<RankingButton, 6>& buttons = RankingButtons();
  static constexpr const char* kCaptions[] = {"Frags", "Clanes", "Oro", "Retos", "Torneos", "Nivel"};
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Button i sits i steps below the first: i = 3 is at kButtonTop + 3 * kButtonStep.
    const ButtonImage where(float(L::kButtonLeft), float(L::kButtonTop + int(i) * L::kButtonStep), float(L::kButtonWidth),
                            float(L::kButtonHeight), kCaptions[i]);
    // The slot number is the ranking's index; both pictures get the "\Recursos\" prefix. The
    // button is made on first use, so later paths are not read until the window releases it.
    if (choice.PictureButton(i, where, std::string("\\Recursos\\") + buttons[i].normal,
                             std::string("\\Recursos\\") + buttons[i].rollOver))
      ChooseRanking(i);
  }
  if (AreaButton(pictured, L::kClose, "X") || choice.KeyPressedHere(ImGuiKey_Escape)) choice.Later(CloseRanking);
  choice.End();
}

// The pointer lives only as long as the view's string; Begin copies it straight into its own
// string.
const char* ResultPicture() { return SocialWindows().Ranking.Background.c_str(); }

void DrawRankingResult() {
  if (!result.Begin(ResultPicture)) return;
  const bool pictured = result.Pictured();
  PlainLabel(pictured, 20, 18, "Ranking de personajes");
  const RankingView& v = SocialWindows().Ranking;
  // One line per entry of Label1, spaced by kPlaceStep.
  for (size_t i = 0; i < v.Label1.size(); ++i)
    TextAt(float(L::kPlaceLeft), float(L::kPlaceTop + int(i) * L::kPlaceStep), v.Label1[i]);
  if (AreaButton(pictured, L::kResultClose, "X") || result.KeyPressedHere(ImGuiKey_Escape))
    result.Later(CloseRankingResult);
  result.End();
}

}  // namespace

// Both ranking windows register here, the choice and its result.
void RegisterRankingWindows() {
  choice.Register(DrawRankingChoice);
  result.Register(DrawRankingResult);
}

}  // namespace kal
