// FrmViajes: the five destinations and the price of the chosen one.
#include <imgui.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "protocol/ranking_travel_actions.h"
#include "ui/social/social_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = travel_layout;
// Used for the window and its registration.
constexpr FormId kForm = FormId::FrmViajes;

SocialWindow window(kForm, "\\RECURSOS\\Viajes.jpg", L::kWidth, L::kHeight);

// Names are read from TravelDestinations once, on the first call, and kept for the program's life.
const std::vector<std::string>& Destinations() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const TravelDestination& d : TravelDestinations()) list.emplace_back(d.name);
    return list;
  }();
  return names;
}

// Both actions play the click sound first; each runs through Later.
void Travel() {
  Audio().PlayWave("click.Wav");
  TravelToSelected();
}

void Cancel() {
  Audio().PlayWave("click.Wav");
  CloseTravelWindow();
}

void DrawTravelWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  PlainLabel(pictured, float(L::kList.x), 18, "Viajes");
  TravelView& v = SocialWindows().Viajes;
  {
    InsetFrames frames(pictured);
    // A local copy, so the view changes only through SelectTravelDestination with the clicked row.
    int selected = v.Selected;
    if (SlotList("##List1", L::kList, Destinations(), selected)) SelectTravelDestination(selected);
  }
  PlainLabel(pictured, float(L::kList.x), float(L::kPrice.y + 3), "Precio:");
  // The price is the view's text, shown beside its caption.
  TextAt(float(L::kPrice.x + 6), float(L::kPrice.y + 3), v.LblPrecio);
  // Enter travels and Escape cancels, the same as their buttons.
  if (AreaButton(pictured, L::kTravel, "Viajar") || window.KeyPressedHere(ImGuiKey_Enter)) window.Later(Travel);
  if (AreaButton(pictured, L::kCancel, "Cancelar") || window.KeyPressedHere(ImGuiKey_Escape)) window.Later(Cancel);
  window.End();
}

}  // namespace

// Registers the travel window's draw function.
void RegisterTravelWindow() { window.Register(DrawTravelWindow); }

}  // namespace kal
