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
// The one EventWindow behind this form, shared by DrawLists and DrawPublicationWindow, with its
// background picture and size from info_mmo_layout.
EventWindow window(FormId::FrmInfoMmo, "\\RECURSOS\\MercadoPublicacion.jpg", L::kWidth, L::kHeight);

// Each of the three entries pairs a caption and list id with its slot, the InfoMmo view's rows and
// selection index, and the action run when a row is double-clicked.
void DrawLists(bool pictured) {
  MarketAccountView& v = EventWindows().InfoMmo;
  DrawCaptionedLists(window, pictured,
                     {{"Personajes", "##lstPjs", L::kPjs, v.lstPjs, v.SelectedPjs, PublicationCharacterDoubleClicked},
                      {"Tus personajes", "##lstAccount", L::kAccount, v.lstAccount, v.SelectedAccount,
                       PublicationAccountDoubleClicked},
                      {"Ofreces", "##lstCopyAccount", L::kCopyAccount, v.lstCopyAccount, v.SelectedCopyAccount,
                       PublicationOfferedDoubleClicked}});
}

void DrawPublicationWindow() {
  // When Begin returns false nothing is drawn and End is not called either.
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  const MarketAccountView& v = EventWindows().InfoMmo;
  // The accented letter is written as UTF-8 bytes, the encoding ImGui expects for its text.
  PlainLabel(pictured, 20, 14, "Publicaci\xC3\xB3n");
  ValueAt(L::kTitle, v.lblTitle);
  // Each caption sits 44 pixels left of its value's slot and 3 lower, in line with the value's
  // text; a slot at x 200 puts "Oro:" at 156.
  PlainLabel(pictured, float(L::kGld.x - 44), float(L::kGld.y + 3), "Oro:");
  ValueAt(L::kGld, v.lblGld);
  PlainLabel(pictured, float(L::kKvp.x - 44), float(L::kKvp.y + 3), "KvP:");
  ValueAt(L::kKvp, v.lblKvp);
  DrawLists(pictured);
  window.Button(L::kConfirm, "Confirmar oferta", PublicationConfirmButton);
  window.Button(L::kSalir, "Salir", ClosePublicationWindow);
  // Enter confirms like the button, but through Later, so the work runs at the start of the next
  // frame rather than in the middle of this one.
  if (window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter))
    window.Later(PublicationConfirmButton);
  if (window.KeyPressedHere(ImGuiKey_Escape)) window.Later(ClosePublicationWindow);
  // End comes after every widget of the window.
  window.End();
}

}  // namespace

void RegisterPublicationWindow() { window.Register(DrawPublicationWindow); }

}  // namespace kal
