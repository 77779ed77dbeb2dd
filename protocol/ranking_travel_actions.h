#pragma once
// FrmRanking's six buttons and FrmViajes' destinations.
#include <array>
#include <cstdint>
#include <string>

namespace kal {

struct RankingButton {
  const char* normal;      // picture under "\Recursos\"
  const char* rollOver;
  const char* background;  // FrmRanking2's background, a game path
  uint8_t kind;            // WriteRequestRanking
};

// ImgFrags, ImgClan, ImgOro, ImgReto, ImgTorneo, ImgNivel, as the window lays them out.
const std::array<RankingButton, 6>& RankingButtons();
// The result window's background, then the request.
void ChooseRanking(size_t button);

struct TravelDestination {
  const char* name;
  const char* price;  // as shown
};

const std::array<TravelDestination, 5>& TravelDestinations();
// Selecting a destination shows its price.
void SelectTravelDestination(int position);
// Image3: the selected destination (0-based) is asked for and the window closes; nothing
// without a selection.
void TravelToSelected();
void CloseTravelWindow();  // Image4

}  // namespace kal
