// frmBancoObj: the bank's grid on top, the player's below, each with the clicked item's
// details on its right; the withdraw, amount and deposit row between them and the gold
// row at the bottom.
#include <imgui.h>

#include <memory>

#include "core/forms.h"
#include "core/views/trade_views.h"
#include "trade/amount_text.h"
#include "trade/bank_window.h"
#include "trade/trade_grids.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/trade_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

// The form id used by Run and by the show and unload hooks in RegisterBankWindow.
constexpr FormId kForm = FormId::frmBancoObj;
// The places of Boveda.jpg's insets and captions.
constexpr float kWidth = 500, kHeight = 420;
// Top-left corners of the bank grid and the player's grid; each caption is drawn 18 above its grid
// and each item's details start 4 below the grid's top.
const ImVec2 kBankGrid{20, 60}, kUserGrid{20, 246};
// Item names and captions start at x 352 and the figures at x 430, each row 20 below the one
// before.
constexpr float kDetailsLeft = 352, kDetailsValueLeft = 430, kDetailStep = 20;
constexpr Slot kAmountSlot{150, 199, 70}, kGoldSlot{150, 375, 90};
constexpr float kGoldTop = 346;
constexpr int kUserDraggable = 30;
// Captions for the three figure rows beside the bank grid; the player's list differs only in its
// third caption.
constexpr const char* kBankCaptions[] = {"Golpe m\xC3\xA1x:", "Golpe m\xC3\xADn:", "Defensa:"};
constexpr const char* kUserCaptions[] = {"Golpe m\xC3\xA1x:", "Golpe m\xC3\xADn:", "Defensa m\xC3\xA1x:"};

// Records which amount box was active last, so Enter knows whether to move items or gold.
enum class LastBox { Items, Gold };

struct BankWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  std::unique_ptr<clsGraphicalButton> withdraw, deposit, depositGold, withdrawGold, close;
  DeferredClick clicked;
  bool bankPressed = false, userPressed = false;
  // True when the bank grid had the latest click, false when the player's grid did; it picks
  // withdraw or deposit when Enter is pressed in the item box.
  bool bankClickedLast = false;
  LastBox lastBox = LastBox::Items;
  bool focusPending = false;
};

BankWindowParts parts;

void LoadPictures() {
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\Boveda.jpg");
  for (auto* b : {&parts.withdraw, &parts.deposit, &parts.depositGold, &parts.withdrawGold, &parts.close})
    *b = std::make_unique<clsGraphicalButton>();
  InitializeTradeButton(*parts.withdraw, parts.owner, {20, 196, 120, 28, "Retirar"}, "BotonRetirar", false);
  InitializeTradeButton(*parts.deposit, parts.owner, {230, 196, 120, 28, "Depositar"}, "BotonDepositar", false);
  InitializeTradeButton(*parts.withdrawGold, parts.owner, {20, 372, 120, 28, "Retirar oro"}, "BotonRetirarOro", true);
  InitializeTradeButton(*parts.depositGold, parts.owner, {250, 372, 120, 28, "Depositar oro"}, "BotonDepositarOro",
                        true);
  InitializeTradeButton(*parts.close, parts.owner, {kWidth - 32, 8, 24, 24, "X"}, "BotonX", true);
}

void ReleasePictures() {
  parts.clicked.Clear();
  for (auto* b : {&parts.withdraw, &parts.deposit, &parts.depositGold, &parts.withdrawGold, &parts.close}) b->reset();
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
  // The press states and both Enter choices are reset too, so a reopened window starts with Enter
  // on the item box and on deposit.
  parts.bankPressed = parts.userPressed = parts.bankClickedLast = false;
  parts.lastBox = LastBox::Items;
}

void DrawGrids() {
  BankView& w = BankWindow();
  // bankPressed is kept in parts, so a press held on the grid carries over from frame to frame; a
  // release is passed on with its x and y.
  const GridEvents bank = DrawTradeGrid("PicBancoInv", w.BankControl, w.Bank, kBankGrid, kBankControlSlots,
                                        parts.bankPressed);
  if (bank.released) BankGridReleased(bank.x, bank.y);
  if (bank.clicked) {
    parts.bankClickedLast = true;
    BankGridClicked();
  }
  const GridEvents user = DrawTradeGrid("picInv", w.UserControl, w.User, kUserGrid, kUserDraggable, parts.userPressed);
  if (user.released) BankUserReleased(user.x, user.y);
  if (user.clicked) {
    parts.bankClickedLast = false;
    BankUserClicked();
  }
}

// An item's name and, when its type has them, three figures under their captions.
void DrawDetails(float top, const std::string* labels, bool figures, const char* const* captions) {
  WindowText({kDetailsLeft, top}, labels[0]);
  if (!figures) return;
  // Rows 1 to 3 pair captions[i-1] with labels[i]; with the bank's top of 64 they fall at 84, 104
  // and 124. labels must hold four strings whenever figures is true.
  for (int i = 1; i <= 3; ++i) {
    const float y = top + static_cast<float>(i) * kDetailStep;
    WindowText({kDetailsLeft, y}, captions[i - 1]);
    WindowText({kDetailsValueLeft, y}, labels[i]);
  }
}

void DrawBoxes(bool pictured) {
  BankView& w = BankWindow();
  InsetFrames frames(pictured);
  if (parts.focusPending) ImGui::SetKeyboardFocusHere();
  AmountBox("##cantidad", w.Amount, {kAmountSlot.left, kAmountSlot.top}, kAmountSlot.width, kBankAmountChars,
            ClampItemAmountText);
  // IsItemActive looks at the item AmountBox submitted last, so each check has to follow its own
  // AmountBox with nothing drawn between.
  if (ImGui::IsItemActive()) parts.lastBox = LastBox::Items;
  AmountBox("##CantidadOro", w.GoldAmount, {kGoldSlot.left, kGoldSlot.top}, kGoldSlot.width, kBankGoldChars,
            ClampGoldAmountText);
  if (ImGui::IsItemActive()) parts.lastBox = LastBox::Gold;
}

void DrawLabels(bool pictured) {
  const BankView& w = BankWindow();
  DrawDetails(kBankGrid.y + 4, w.BankLabels, w.BankDetailsVisible, kBankCaptions);
  DrawDetails(kUserGrid.y + 4, w.UserLabels, w.UserDetailsVisible, kUserCaptions);
  PlainLabel(pictured, kBankGrid.x, kBankGrid.y - 18, "B\xC3\xB3veda");
  PlainLabel(pictured, kUserGrid.x, kUserGrid.y - 18, "Inventario");
  PlainLabel(pictured, kGoldSlot.left, kGoldTop, "Oro en la b\xC3\xB3veda:");
  // The gold figure sits 140 right of its caption, at x 290 and y 346.
  WindowText({kGoldSlot.left + 140, kGoldTop}, w.UserGold);
}

// Enter: in the item box, the button of the grid clicked last; in the gold box, the gold
// deposit. Escape closes, as the close button does.
void HandleKeys() {
  if (!WindowHasKeyboard()) return;
  if (KeyPressed(ImGuiKey_Escape)) return parts.clicked.Set(BankCloseButton);
  if (!KeyPressed(ImGuiKey_Enter) && !KeyPressed(ImGuiKey_KeyPadEnter)) return;
  // Example: click an item in the bank grid, type in the item box and press Enter; lastBox is
  // Items and bankClickedLast is true, so the withdraw runs. Typing in the gold box instead gives
  // the gold deposit, whichever grid was clicked.
  if (parts.lastBox == LastBox::Gold) parts.clicked.Set(BankDepositGoldButton);
  else parts.clicked.Set(parts.bankClickedLast ? BankWithdrawButton : BankDepositButton);
}

void DrawBankWindow() {
  // Stored actions go through Run before anything is drawn; when it returns false this frame draws
  // nothing.
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  PlainLabel(pictured, 20, 14, "B\xC3\xB3veda");
  DrawGrids();
  DrawLabels(pictured);
  DrawBoxes(pictured);
  if (parts.withdraw->Draw()) parts.clicked.Set(BankWithdrawButton);
  if (parts.deposit->Draw()) parts.clicked.Set(BankDepositButton);
  if (parts.withdrawGold->Draw()) parts.clicked.Set(BankWithdrawGoldButton);
  if (parts.depositGold->Draw()) parts.clicked.Set(BankDepositGoldButton);
  if (parts.close->Draw()) parts.clicked.Set(BankCloseButton);
  parts.owner.EndFrame();
  HandleKeys();
  // Cleared only after every focus request and the key handling, so focus is asked for on a single
  // frame.
  parts.focusPending = false;
}

}  // namespace

void RegisterBankWindow() {
  // Centred on the screen and never dragged.
  RegisterFormView(kForm, DrawBankWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
