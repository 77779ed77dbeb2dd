// FrmCantidad: one box for the amount, "Tirar" drops it, "Todo" drops the whole stack.
#include <imgui.h>

#include <memory>

#include "core/forms.h"
#include "core/views/trade_views.h"
#include "trade/amount_text.h"
#include "trade/amount_window.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/trade_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "game/main_window_mouse.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

// The form id shared by clicked.Run, the mover and the show and unload hooks, so all of them act
// on this one window.
constexpr FormId kForm = FormId::FrmCantidad;
// The places of Cantidad.jpg's inset and buttons.
constexpr float kWidth = 260, kHeight = 150;
// Left, top and width of the amount box; its "Cantidad:" caption is drawn 19 above it, at top 43.
constexpr Slot kTextSlot{30, 62, 200};

struct AmountWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  std::unique_ptr<clsGraphicalButton> dropTyped, dropAll;
  DeferredClick clicked;
  clsFormMovementManager mover;
  // Set by the show hook and cleared at the end of the next draw, so the window and the box ask
  // for focus only on the first frame after showing.
  bool focusPending = false;
};

AmountWindowParts parts;

// Both drop actions pass the mouse's current position along with the request.
void DropTyped() { AmountDropTyped(MainMouse().MouseX, MainMouse().MouseY); }
void DropAll() { AmountDropAll(MainMouse().MouseX, MainMouse().MouseY); }
void Cancel() { Forms().Unload(kForm); }

void LoadPictures() {
  // The picture and buttons are built once per showing; the unload hook resets the picture, so the
  // first draw after a reload builds them again.
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\Cantidad.jpg");
  parts.dropTyped = std::make_unique<clsGraphicalButton>();
  parts.dropAll = std::make_unique<clsGraphicalButton>();
  InitializeTradeButton(*parts.dropTyped, parts.owner, {30, 100, 95, 30, "Tirar"}, "BotonTirar", true);
  InitializeTradeButton(*parts.dropAll, parts.owner, {135, 100, 95, 30, "Todo"}, "BotonTirarTodo", true);
}

void ReleasePictures() {
  // Pending clicks are dropped first, so none is left waiting for a window that has just been
  // unloaded.
  parts.clicked.Clear();
  parts.dropTyped.reset();
  parts.dropAll.reset();
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
}

// The box, given the keyboard as the window opens so that typing goes straight in.
void DrawBox(bool pictured) {
  InsetFrames frames(pictured);
  PlainLabel(pictured, kTextSlot.left, kTextSlot.top - 19, "Cantidad:");
  if (parts.focusPending) ImGui::SetKeyboardFocusHere();
  AmountBox("##Text1", AmountWindow().Text, {kTextSlot.left, kTextSlot.top}, kTextSlot.width, 0,
            ClampDropAmountText, false);
}

// Enter drops the typed amount; Escape closes without dropping.
void HandleKeys() {
  if (!WindowHasKeyboard()) return;
  // Escape is tested first, so pressing it in the same frame as Enter closes without dropping.
  if (KeyPressed(ImGuiKey_Escape)) parts.clicked.Set(Cancel);
  else if (KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter)) parts.clicked.Set(DropTyped);
}

void DrawAmountWindow() {
  // Actions picked during a frame are only stored through clicked.Set; Run comes before anything
  // is drawn, and when it returns false nothing is drawn this frame.
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  PlainLabel(pictured, 30, 14, "Tirar");
  DrawBox(pictured);
  if (parts.dropTyped->Draw()) parts.clicked.Set(DropTyped);
  if (parts.dropAll->Draw()) parts.clicked.Set(DropAll);
  parts.owner.EndFrame();
  HandleKeys();
  // Cleared after the focus requests and the key handling, so focus is asked for on one frame
  // only.
  parts.focusPending = false;
  parts.mover.Update();
}

}  // namespace

void RegisterAmountWindow() {
  parts.mover.Initialize(kForm);
  RegisterFormView(kForm, DrawAmountWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
