// FrmOfferMmo: the offers made and received, the accept button with its PIN prompt, the
// delete picture (which does nothing) and the exit that tells the server.
#include <imgui.h>

#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/market_window_actions.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = offer_mmo_layout;
constexpr FormId kForm = FormId::FrmOfferMmo;

EventWindow window(kForm, "\\RECURSOS\\MercadoOfertas.jpg", L::kWidth, L::kHeight);

void DrawOffersWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  MarketOffersView& v = EventWindows().OfferMmo;
  PlainLabel(pictured, 20, 14, "Ofertas");
  PlainLabel(pictured, float(L::kSend.x), float(L::kSend.y - 20), "Ofertas hechas");
  PlainLabel(pictured, float(L::kReceive.x), float(L::kReceive.y - 20), "Ofertas recibidas");
  {
    InsetFrames frames(pictured);
    SlotList("##lstOfferSend", L::kSend, v.lstOfferSend, v.SelectedSend);
    SlotList("##lstOfferReceive", L::kReceive, v.lstOfferReceive, v.SelectedReceive);
  }
  window.Button(L::kAccept, "Aceptar oferta", MarketAcceptOfferButton);
  if (!pictured) {  // imgBorrarOferta: only its face, painted in the picture
    ImGui::SetCursorPos(ImVec2(float(L::kBorrar.x), float(L::kBorrar.y + 7)));
    ImGui::TextDisabled("Borrar oferta");
  }
  window.Button(L::kUnload, "Salir", CloseMarketOffers);
  if (window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter))
    window.Later(MarketAcceptOfferButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseMarketOffers);
  window.End();
}

}  // namespace

void RegisterOffersWindow() { window.Register(DrawOffersWindow); }

}  // namespace kal
