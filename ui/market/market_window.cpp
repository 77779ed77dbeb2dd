// FrmPjsMmo: the publications, the account's characters and the ones chosen for a new
// publication, its prices and title, and the publish, information, offers and close buttons.
#include <imgui.h>

#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/market_window_actions.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = pjs_mmo_layout;
EventWindow window(FormId::FrmPjsMmo, "\\RECURSOS\\MercadoPjs.jpg", L::kWidth, L::kHeight);

void DrawLists(bool pictured) {
  MarketView& v = EventWindows().PjsMmo;
  // A double click queues the row's action: a publication opens its information, just as the
  // button does, and the other two lists call their own handlers.
  DrawCaptionedLists(window, pictured,
                     {{"Publicaciones", "##lstMercado", L::kMercado, v.lstMercado, v.SelectedMercado, MarketInfoButton},
                      {"Tus personajes", "##lstPjs", L::kPjs, v.lstPjs, v.SelectedPjs, MarketCharacterDoubleClicked},
                      {"A publicar", "##lstCopyPjs", L::kCopyPjs, v.lstCopyPjs, v.SelectedCopyPjs,
                       MarketChosenCharacterDoubleClicked}});
}

bool DrawBoxes(bool pictured) {
  MarketView& v = EventWindows().PjsMmo;
  InsetFrames frames(pictured);
  // Each box is drawn before `||`, so no box is skipped once one has reported Enter.
  bool entered = BoxAt(pictured, L::kGld, "Oro:", "##txtGld", v.txtGld);
  entered = BoxAt(pictured, L::kKvp, "KvP:", "##txtKvp", v.txtKvp) || entered;
  entered = BoxAt(pictured, L::kTittle, "T\xC3\xADtulo:", "##txtTittle", v.txtTittle) || entered;
  return entered;
}

void DrawMarketWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  PlainLabel(pictured, 20, 14, "Mercado de personajes");
  DrawLists(pictured);
  // The value is only shown inside its slot and cannot be edited.
  ValueAt(L::kValor, EventWindows().PjsMmo.lblValor);
  const bool entered = DrawBoxes(pictured);
  window.Button(L::kInfo, "Informaci\xC3\xB3n", MarketInfoButton);
  window.Button(L::kOffer, "Ofertas", MarketOffersButton);
  window.Button(L::kAdd, "Publicar", MarketPublishButton);
  window.Button(L::kClose, "X", CloseMarketWindow);
  // Only Enter in one of the three boxes publishes; Enter elsewhere in this window queues nothing.
  if (entered) window.Later(MarketPublishButton);
  // Escape queues the close for the start of the next frame, like the X button.
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(CloseMarketWindow);
  window.End();
}

}  // namespace

void RegisterMarketWindow() { window.Register(DrawMarketWindow); }

}  // namespace kal
