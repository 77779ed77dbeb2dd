// frmComerciar: the merchant's grid on the left, the player's on the right, the item's
// details below them and the buy, amount and sell row at the bottom.
#include <imgui.h>

#include <memory>

#include "core/forms.h"
#include "core/views/trade_views.h"
#include "trade/amount_text.h"
#include "trade/merchant_window.h"
#include "trade/trade_grids.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/trade_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

// The form id shared by Run, the mover and the show and unload hooks.
constexpr FormId kForm = FormId::frmComerciar;
// The places of Comerciar.jpg's insets and captions.
constexpr float kWidth = 520, kHeight = 440;
// Top-left corners of the two grids, 248 apart; each grid's caption is drawn 18 above it.
const ImVec2 kNpcGrid{24, 60}, kUserGrid{272, 60};
// Item details start at y 326, with rows at 326, 346 and 366; the third row is shown only when
// RangeVisible is set.
constexpr float kLabelsLeft = 28, kLabelsTop = 326, kLabelStep = 20;
constexpr Slot kAmountSlot{216, 398, 104};
// Passed as DrawTradeGrid's fifth argument for the player's grid, where the merchant's grid gets
// kMerchantControlSlots.
constexpr int kUserDraggable = 30;

struct MerchantWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  std::unique_ptr<clsGraphicalButton> buy, sell, close;
  DeferredClick clicked;
  clsFormMovementManager mover;
  // Kept across frames so a press held on a grid carries from frame to frame; both are cleared on
  // unload.
  bool npcPressed = false, userPressed = false;
  bool focusPending = false;
};

MerchantWindowParts parts;

void LoadPictures() {
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\Comerciar.jpg");
  parts.buy = std::make_unique<clsGraphicalButton>();
  parts.sell = std::make_unique<clsGraphicalButton>();
  parts.close = std::make_unique<clsGraphicalButton>();
  InitializeTradeButton(*parts.buy, parts.owner, {24, 394, 120, 30, "Comprar"}, "BotonComprar", false);
  InitializeTradeButton(*parts.sell, parts.owner, {376, 394, 120, 30, "Vender"}, "BotonVender", false);
  InitializeTradeButton(*parts.close, parts.owner, {kWidth - 32, 8, 24, 24, "X"}, "BotonX", true);
}

void ReleasePictures() {
  parts.clicked.Clear();
  parts.buy.reset();
  parts.sell.reset();
  parts.close.reset();
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
  parts.npcPressed = parts.userPressed = false;
}

void DrawGrids() {
  MerchantView& w = MerchantWindow();
  const GridEvents npc =
      DrawTradeGrid("picInvNpc", w.NpcControl, w.Npc, kNpcGrid, kMerchantControlSlots, parts.npcPressed);
  if (npc.released) MerchantNpcReleased(npc.x, npc.y);
  // The release is passed on with its x and y; a click goes to the merchant handler without
  // arguments.
  if (npc.clicked) MerchantNpcClicked();
  const GridEvents user = DrawTradeGrid("picInvUser", w.UserControl, w.User, kUserGrid, kUserDraggable, parts.userPressed);
  if (user.released) MerchantUserReleased(user.x, user.y);
  if (user.clicked) MerchantUserClicked();
}

void DrawDetails(bool pictured) {
  const MerchantView& w = MerchantWindow();
  WindowText({kLabelsLeft, kLabelsTop}, w.Labels[0]);
  WindowText({kLabelsLeft, kLabelsTop + kLabelStep}, w.Labels[1]);
  if (w.RangeVisible) WindowText({kLabelsLeft, kLabelsTop + 2 * kLabelStep}, w.Labels[2]);
  PlainLabel(pictured, kNpcGrid.x, kNpcGrid.y - 18, "Comerciante");
  PlainLabel(pictured, kUserGrid.x, kUserGrid.y - 18, "Inventario");
  // The "Cantidad:" caption sits 3 below the box's top, at y 401, and starts at x 150, left of the
  // box at 216.
  PlainLabel(pictured, 150, kAmountSlot.top + 3, "Cantidad:");
}

void DrawAmountBox(bool pictured) {
  MerchantView& w = MerchantWindow();
  InsetFrames frames(pictured);
  // The box is greyed out while AmountEnabled is false, and keyboard focus is asked for only when
  // it can take input.
  ImGui::BeginDisabled(!w.AmountEnabled);
  if (parts.focusPending && w.AmountEnabled) ImGui::SetKeyboardFocusHere();
  // MerchantAmountChanged runs only when AmountBox returns true.
  if (AmountBox("##cantidad", w.Amount, {kAmountSlot.left, kAmountSlot.top}, kAmountSlot.width, 0,
                ClampItemAmountText))
    MerchantAmountChanged();
  ImGui::EndDisabled();
}

// Enter is the button of the grid clicked last; Escape closes, as the close button does.
void HandleKeys() {
  if (!WindowHasKeyboard()) return;
  if (KeyPressed(ImGuiKey_Escape)) parts.clicked.Set(MerchantCloseButton);
  else if (KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter))
    parts.clicked.Set(MerchantWindow().NpcClickedLast ? MerchantBuyButton : MerchantSellButton);
}

void DrawMerchantWindow() {
  // Stored actions run through Run before drawing; when it returns false this frame draws nothing.
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  PlainLabel(pictured, 24, 14, "Comerciar");
  DrawGrids();
  DrawDetails(pictured);
  DrawAmountBox(pictured);
  if (parts.buy->Draw()) parts.clicked.Set(MerchantBuyButton);
  if (parts.sell->Draw()) parts.clicked.Set(MerchantSellButton);
  if (parts.close->Draw()) parts.clicked.Set(MerchantCloseButton);
  parts.owner.EndFrame();
  HandleKeys();
  // Cleared after HandleKeys, so focus is asked for on the first frame after showing only.
  parts.focusPending = false;
  // The window is dragged only while neither grid is held, so pressing on an item does not also
  // move the window.
  if (!parts.npcPressed && !parts.userPressed) parts.mover.Update();
}

}  // namespace

void RegisterMerchantWindow() {
  parts.mover.Initialize(kForm);
  RegisterFormView(kForm, DrawMerchantWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
