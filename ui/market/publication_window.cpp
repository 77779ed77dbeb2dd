// FrmInfoMmo: one publication's title, prices and characters, the player's own characters
// and the ones offered for it, and the confirm and exit buttons.
#include <imgui.h>

#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/market_window_actions.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = info_mmo_layout;
constexpr FormId kForm = FormId::FrmInfoMmo;

EventWindow window(kForm, "\\RECURSOS\\MercadoPublicacion.jpg", L::kWidth, L::kHeight);

void DrawLists(bool pictured) {
  MarketAccountView& v = EventWindows().InfoMmo;
  PlainLabel(pictured, float(L::kPjs.x), float(L::kPjs.y - 20), "Personajes");
  PlainLabel(pictured, float(L::kAccount.x), float(L::kAccount.y - 20), "Tus personajes");
  PlainLabel(pictured, float(L::kCopyAccount.x), float(L::kCopyAccount.y - 20), "Ofreces");
  InsetFrames frames(pictured);
  if (DoubleClickList("##lstPjs", L::kPjs, v.lstPjs, v.SelectedPjs)) window.Later(PublicationCharacterDoubleClicked);
  if (DoubleClickList("##lstAccount", L::kAccount, v.lstAccount, v.SelectedAccount))
    window.Later(PublicationAccountDoubleClicked);
  if (DoubleClickList("##lstCopyAccount", L::kCopyAccount, v.lstCopyAccount, v.SelectedCopyAccount))
    window.Later(PublicationOfferedDoubleClicked);
}

void DrawPublicationWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  const MarketAccountView& v = EventWindows().InfoMmo;
  PlainLabel(pictured, 20, 14, "Publicaci\xC3\xB3n");
  ValueAt(L::kTitle, v.lblTitle);
  PlainLabel(pictured, float(L::kGld.x - 44), float(L::kGld.y + 3), "Oro:");
  ValueAt(L::kGld, v.lblGld);
  PlainLabel(pictured, float(L::kKvp.x - 44), float(L::kKvp.y + 3), "KvP:");
  ValueAt(L::kKvp, v.lblKvp);
  DrawLists(pictured);
  window.Button(L::kConfirm, "Confirmar oferta", PublicationConfirmButton);
  window.Button(L::kSalir, "Salir", ClosePublicationWindow);
  if (window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter))
    window.Later(PublicationConfirmButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(ClosePublicationWindow);
  window.End();
}

}  // namespace

void RegisterPublicationWindow() { window.Register(DrawPublicationWindow); }

}  // namespace kal
