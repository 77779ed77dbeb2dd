// frmComerciarUsu: the player's inventory on the left with his gold below it, his offer in
// the middle with the amount box and the add and remove buttons, the other player's offer
// on the right with accept and reject; confirm and cancel under them, then the trade's
// console and its chat box across the bottom.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <memory>

#include "core/forms.h"
#include "core/session_state.h"
#include "core/text_encoding.h"
#include "core/views/trade_views.h"
#include "trade/player_trade_text.h"
#include "trade/player_trade_window.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/trade_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/ui_console_view.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

constexpr FormId kForm = FormId::frmComerciarUsu;
// The places of ComercioUsuario.jpg's insets and captions.
constexpr float kWidth = 580, kHeight = 460;
// The three item grids stand 190 apart, all with their tops at y 60.
const ImVec2 kUserGrid{20, 60}, kOwnOfferGrid{210, 60}, kOtherOfferGrid{400, 60};
// The own gold cell sits under the inventory and both offers' gold at y 196; each gold caption is
// drawn 40 right and 8 down, so "Tu oro" lands at 60, 270.
const ImVec2 kOwnGold{20, 262}, kOwnGoldOffer{210, 196}, kOtherGoldOffer{400, 196};
constexpr Slot kAmountSlot{280, 234, 90};
// The console runs from y 330 to 422, and the chat box starts at 428.
const ImVec2 kConsoleAt{20, 330}, kConsoleSize{540, 92};
constexpr Slot kChatSlot{20, 428, 540};
constexpr float kPartnerNameLeft = 470, kCaptionsTop = 42;

struct PlayerTradeWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  std::unique_ptr<clsGraphicalButton> add, remove, confirm, accept, reject, cancel;
  DeferredClick clicked;
  clsFormMovementManager mover;
  // One press flag per grid, in the order of the table in DrawGrids.
  bool pressed[6] = {};
  bool focusPending = false;
  // Set after Enter sends a chat line; ImGui takes the keyboard from a one-line input on Enter, so
  // the next frame gives it back to the chat box.
  bool chatRefocus = false;
};

PlayerTradeWindowParts parts;

void LoadPictures() {
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\ComercioUsuario.jpg");
  for (auto* b : {&parts.add, &parts.remove, &parts.confirm, &parts.accept, &parts.reject, &parts.cancel})
    *b = std::make_unique<clsGraphicalButton>();
  InitializeTradeButton(*parts.add, parts.owner, {210, 264, 78, 26, "Agregar"}, "BotonAgregar", true);
  InitializeTradeButton(*parts.remove, parts.owner, {292, 264, 78, 26, "Quitar"}, "BotonQuitar", true);
  InitializeTradeButton(*parts.accept, parts.owner, {400, 234, 78, 26, "Aceptar"}, "BotonAceptar", true);
  InitializeTradeButton(*parts.reject, parts.owner, {482, 234, 78, 26, "Rechazar"}, "BotonRechazar", true);
  InitializeTradeButton(*parts.confirm, parts.owner, {210, 296, 160, 26, "Confirmar"}, "BotonConfirmar", true);
  InitializeTradeButton(*parts.cancel, parts.owner, {400, 296, 160, 26, "Cancelar"}, "BotonCancelar", true);
}

void ReleasePictures() {
  parts.clicked.Clear();
  for (auto* b : {&parts.add, &parts.remove, &parts.confirm, &parts.accept, &parts.reject, &parts.cancel}) b->reset();
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
  // The press flags are cleared on unload so the mover is not left blocked when the window is
  // shown again.
  for (bool& p : parts.pressed) p = false;
  parts.chatRefocus = false;
}

// True while any one of the six grids is held.
bool AnyGridPressed() {
  for (const bool p : parts.pressed)
    if (p) return true;
  return false;
}

void DrawGrids() {
  PlayerTradeView& w = PlayerTradeWindow();
  struct Grid {
    const char* id;
    // The table holds references into the view and is built again on every frame.
    clsGrapchicalInventory& control;
    const InventoryGrid& items;
    ImVec2 at;
    void (*clicked)();
  } grids[] = {
      {"picInvComercio", w.UserControl, w.User, kUserGrid, PlayerTradeUserClicked},
      {"picInvOroProp", w.OwnGoldControl, w.OwnGold, kOwnGold, PlayerTradeOwnGoldClicked},
      {"picInvOfertaProp", w.OwnOfferControl, w.OwnOffer, kOwnOfferGrid, PlayerTradeOwnOfferClicked},
      {"picInvOroOfertaProp", w.OwnGoldOfferControl, w.OwnGoldOffer, kOwnGoldOffer, PlayerTradeOwnGoldOfferClicked},
      {"picInvOfertaOtro", w.OtherOfferControl, w.OtherOffer, kOtherOfferGrid, nullptr},
      {"picInvOroOfertaOtro", w.OtherGoldOfferControl, w.OtherGoldOffer, kOtherGoldOffer,
       PlayerTradeOtherGoldOfferClicked},
  };
  int i = 0;
  for (Grid& g : grids) {
    // i advances once per grid, so pressed[i] always belongs to grids[i].
    const GridEvents events = DrawTradeGrid(g.id, g.control, g.items, g.at, 0, parts.pressed[i++]);
    if (events.clicked && g.clicked) g.clicked();
  }
}

void DrawLabels(bool pictured) {
  PlainLabel(pictured, 20, 14, "Comercio");
  PlainLabel(pictured, kUserGrid.x, kCaptionsTop, "Tu inventario");
  PlainLabel(pictured, kOwnOfferGrid.x, kCaptionsTop, "Tu oferta");
  PlainLabel(pictured, kOtherOfferGrid.x, kCaptionsTop, "Su oferta");
  PlainLabel(pictured, kOwnGold.x + 40, kOwnGold.y + 8, "Tu oro");
  PlainLabel(pictured, kOwnGoldOffer.x + 40, kOwnGoldOffer.y + 8, "Oro");
  PlainLabel(pictured, kOtherGoldOffer.x + 40, kOtherGoldOffer.y + 8, "Oro");
  PlainLabel(pictured, kOwnOfferGrid.x, kAmountSlot.top + 3, "Cantidad:");
  WindowText({kPartnerNameLeft, kCaptionsTop}, Session().TradePartnerName);
}

int AmountFilter(ImGuiInputTextCallbackData* data) {
  // A nonzero return from a character filter drops that character, so only keys
  // TradeAmountKeyAccepts allows reach the box.
  return data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter && !TradeAmountKeyAccepts(data->EventChar);
}

int ChatFilter(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return TradeChatKeyAccepts(data->EventChar) ? 0 : 1;
  // On an edit, when CharCount of the text is above kTradeChatMaxChars, the buffer is replaced by
  // CharPrefix of that length, which also trims pasted text.
  const std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
  if (CharCount(text) > kTradeChatMaxChars) {
    const std::string kept = CharPrefix(text, kTradeChatMaxChars);
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, kept.c_str());
  }
  return 0;
}

// txtAgregar; Enter in it adds, as the add button does.
void DrawAmountBox() {
  PlayerTradeView& w = PlayerTradeWindow();
  ImGui::BeginDisabled(!w.AmountEnabled);
  ImGui::SetCursorPos({kAmountSlot.left, kAmountSlot.top});
  ImGui::SetNextItemWidth(kAmountSlot.width);
  // Edited on a copy; the view changes only through PlayerTradeAmountChanged, which is called when
  // the text differs.
  std::string text = w.Amount;
  const bool enter = ImGui::InputText("##txtAgregar", &text,
                                      ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_EnterReturnsTrue,
                                      AmountFilter);
  if (text != w.Amount) PlayerTradeAmountChanged(text);
  ImGui::EndDisabled();
  // Enter adds only while the add and remove buttons are shown, the same rule DrawButtons uses.
  if (enter && w.AddRemoveVisible) parts.clicked.Set(PlayerTradeAddButton);
}

// SendTxt; Enter sends the line and leaves the box ready for the next.
void DrawChatBox() {
  PlayerTradeView& w = PlayerTradeWindow();
  // On the first frame after showing, the keyboard goes to the chat box rather than the amount
  // box.
  if (parts.focusPending || parts.chatRefocus) ImGui::SetKeyboardFocusHere();
  // Cleared before the box is drawn, so each refocus request lasts one frame.
  parts.chatRefocus = false;
  ImGui::SetCursorPos({kChatSlot.left, kChatSlot.top});
  ImGui::SetNextItemWidth(kChatSlot.width);
  std::string text = w.ChatText;
  const bool enter = ImGui::InputText(
      "##SendTxt", &text,
      ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit | ImGuiInputTextFlags_EnterReturnsTrue,
      ChatFilter);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Chat");
  if (text != w.ChatText) PlayerTradeChatChanged(text);
  if (enter) {
    // The send runs at once, not through clicked.
    PlayerTradeChatEnter();
    parts.chatRefocus = true;
  }
}

void DrawBoxes(bool pictured) {
  InsetFrames frames(pictured);
  DrawAmountBox();
  ImGui::SetCursorPos(kConsoleAt);
  DrawConsoleView("CommerceConsole", PlayerTradeWindow().CommerceConsole, kConsoleSize);
  // IsItemHovered looks at the item DrawConsoleView submitted last.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Mensajes del servidor");
  DrawChatBox();
}

void DrawButtons() {
  // While add and remove are hidden, the other four buttons and EndFrame still run.
  if (PlayerTradeWindow().AddRemoveVisible) {
    if (parts.add->Draw()) parts.clicked.Set(PlayerTradeAddButton);
    if (parts.remove->Draw()) parts.clicked.Set(PlayerTradeRemoveButton);
  }
  if (parts.confirm->Draw()) parts.clicked.Set(PlayerTradeConfirmButton);
  if (parts.accept->Draw()) parts.clicked.Set(PlayerTradeAcceptButton);
  if (parts.reject->Draw()) parts.clicked.Set(PlayerTradeRejectButton);
  if (parts.cancel->Draw()) parts.clicked.Set(PlayerTradeCancelButton);
  parts.owner.EndFrame();
}

void DrawPlayerTradeWindow() {
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  DrawLabels(pictured);
  DrawGrids();
  DrawBoxes(pictured);
  DrawButtons();
  // Escape cancels the trade, as the cancel button does.
  if (WindowHasKeyboard() && KeyPressed(ImGuiKey_Escape)) parts.clicked.Set(PlayerTradeCancelButton);
  // Cleared after every focus request of this frame, DrawChatBox's included.
  parts.focusPending = false;
  // The window is dragged only while no grid is held.
  if (!AnyGridPressed()) parts.mover.Update();
}

}  // namespace

void RegisterPlayerTradeWindow() {
  parts.mover.Initialize(kForm);
  RegisterFormView(kForm, DrawPlayerTradeWindow,
                   {static_cast<int>(kWidth), static_cast<int>(kHeight), false, true, true});
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
