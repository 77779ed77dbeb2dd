/*
 * Holds the fixed data of the ranking and travel windows and acts on their clicks. A ranking
 * button first sets the result window's background and then requests its ranking. A travel
 * destination is stored with its price label and is sent, as its 0-based position, only when the
 * travel button is pressed.
 */
#include "protocol/ranking_travel_actions.h"

#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

// Array order is the button index used by ChooseRanking. The kind values sent do not follow that
// order: button 1 requests kind 6.
constexpr std::array<RankingButton, 6> kRankingButtons{{
    {"BotonFrags.jpg", "BotonFrags1.jpg", "\\Recursos\\RankingFrags.jpg", 1},
    {"BotonClanes.jpg", "BotonClanes1.jpg", "\\Recursos\\CriminalesMatados.jpg", 6},
    {"BotonOro.jpg", "BotonOro1.jpg", "\\Recursos\\RankingOro.jpg", 4},
    {"BotonRetos.jpg", "BotonRetos1.jpg", "\\Recursos\\RankingRetos.jpg", 5},
    {"Botontorneos.jpg", "BotonTorneos1.jpg", "\\Recursos\\RankingTorneos.jpg", 2},
    {"BotonNivel.jpg", "BotonNivel1.jpg", "\\Recursos\\CiudadanosMatados.jpg", 3},
}};

constexpr std::array<TravelDestination, 5> kDestinations{{
    {"Muelle de Lindos", "10.000"},
    {"Muelle de Nix", "7.000"},
    {"Muelle de Argh\xC3\xA2l", "15.000"},
    {"Muelle de Banderbill", "15.000"},
    {"Fortaleza del Rey Pretoriano", "350.000"},
}};

bool IsDestination(int position) { return position >= 0 && static_cast<size_t>(position) < kDestinations.size(); }

}  // namespace

const std::array<RankingButton, 6>& RankingButtons() { return kRankingButtons; }

void ChooseRanking(size_t button) {
  // at() throws std::out_of_range for a button of 6 or more, before anything is changed.
  const RankingButton& b = kRankingButtons.at(button);
  SocialWindows().Ranking.Background = b.background;
  WriteRequestRanking(b.kind);
}

const std::array<TravelDestination, 5>& TravelDestinations() { return kDestinations; }

void SelectTravelDestination(int position) {
  if (!IsDestination(position)) return;
  TravelView& v = SocialWindows().Viajes;
  v.Selected = position;
  v.LblPrecio = kDestinations[static_cast<size_t>(position)].price;
}

void TravelToSelected() {
  const int selected = SocialWindows().Viajes.Selected;
  if (!IsDestination(selected)) return;
  WriteTravel(static_cast<uint8_t>(selected));
  Forms().Unload(FormId::FrmViajes);
}

void CloseTravelWindow() { Forms().Unload(FormId::FrmViajes); }

}  // namespace kal
