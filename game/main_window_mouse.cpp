/*
 * Handles pointer input on the map view, inventory picture, spell list and side buttons. It stores
 * the pointer position, tile and drag state in MainWindowMouse and sends the matching writes. A
 * map press records button, shift and tile, and the release then runs MapClick, unless that press
 * was the second of a double click, which already sent its own write. An armed
 * Session().PendingAction turns the next left click into a target click once the interval checks
 * pass. Inventory drags use the uMoveItem and sMoveItem flags plus DragPointerGrh, and EndDrag
 * clears all three.
 */
#include "game/main_window_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "audio/audio.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/console_fonts.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/item_use_guard.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "protocol/item_writers.h"
#include "protocol/movement_writers.h"
#include "protocol/staff_writers.h"
#include "trade/amount_window.h"
#include "protocol/status_writers.h"
#include "protocol/game_window_actions.h"
#include "game/main_window_input.h"

namespace kal {
namespace {

constexpr int kDropColour[3] = {65, 190, 156};

void Click() { Audio().PlayWave("click.Wav"); }

void EndDrag() {
  MainInventory().uMoveItem = false;
  MainInventory().sMoveItem = false;
  MainMouse().DragPointerGrh = 0;
}

void Hint(std::string_view text) { AddToConsole(MainConsole(), text, 0, 200, 200, false, false, true); }

void CancelPendingAction() {
  MainView().CrosshairPointer = false;
  Session().PendingAction = 0;
}

// Converts the stored pixel position, so MouseX and MouseY must be set before the call.
void UpdateTile() {
  uint8_t x = 0, y = 0;
  ScreenToTile(MainMouse().MouseX, MainMouse().MouseY, x, y);
  MainInput().TileX = x;
  MainInput().TileY = y;
}

// The interval checks of an armed action; false cancels it.
bool PendingActionIntervalsPass(uint8_t action) {
  clsTimer& t = ActionTimers();
  if (!t.Check(kSlotRanged, false)) return false;
  if (action == 18 && !t.Check(kSlotRanged, true)) return false;
  if (action == 1) return t.Check(kSlotMelee, false) ? t.Check(kSlotSpell, true) : t.Check(kSlotAttackSwitch, true);
  if (action == 12 || action == 2 || action == 9 || action == 13 || action == 88) return t.Check(kSlotAimedWork, true);
  return true;
}

// Clears only sMoveItem; callers clear uMoveItem themselves where they need to.
void DropRefused(const char* text) {
  PrintConsoleLine(text, kDropColour[0], kDropColour[1], kDropColour[2]);
  MainInventory().sMoveItem = false;
}

}  // namespace

MainWindowMouse& MainMouse() {
  static MainWindowMouse mouse;
  return mouse;
}

void MapMouseDown(MouseButton button, bool shift, int pixelX, int pixelY) {
  MainMouse().MouseBoton = button;
  MainMouse().MouseShift = shift;
  MainMouse().MouseX = pixelX;
  MainMouse().MouseY = pixelY;
  UpdateTile();
}

void MapMouseMove(int pixelX, int pixelY) {
  MainMouse().MouseX = pixelX;
  MainMouse().MouseY = pixelY;
  UpdateTile();
  clsGrapchicalInventory& inv = MainInventory();
  // While sMoveItem is set, every move over the map tries a drop on the tile now under the
  // pointer, with Shift asking for the amount window.
  if (inv.sMoveItem) {
    const MainWindowEnvironment& env = MainEnvironment();
    DropItemAtTile(MainInput().TileX, MainInput().TileY, env.ShiftHeld && env.ShiftHeld());
    inv.uMoveItem = false;
  }
}

void MapClick() {
  SessionState& s = Session();
  if (s.Trading) return;
  UpdateTile();
  MainWindowMouse& m = MainMouse();
  // A press with Shift held does nothing on release.
  if (m.MouseShift) return;
  const auto x = static_cast<uint8_t>(MainInput().TileX), y = static_cast<uint8_t>(MainInput().TileY);
  // A right click cancels an armed action 1 or 18, or else may ask for the tile's profile;
  // WriteTelep is sent in both cases.
  if (m.MouseBoton == MouseButton::Right) {
    if (s.PendingAction == 1 || s.PendingAction == 18) CancelPendingAction();
    else if (Settings().walkClick.RightClickShowsProfile) WriteRightClick(x, y);
    WriteTelep("YO", Process().CurrentMap, x, y);
    return;
  }
  if (m.CastClickArmed) {
    // Every third counted click after a cast sends the count and resets it, e.g. counts 1, 2, 3
    // send once and return to 0.
    if (++m.CastClickCount >= 3) {
      WriteCastClickCount();
      m.CastClickCount = 0;
    }
    m.CastClickArmed = false;
  }
  // With an action armed, the click never becomes a plain left click: it either cancels the action
  // or sends a target click.
  if (s.PendingAction != 0) {
    if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
    if (!PendingActionIntervalsPass(s.PendingAction)) {
      CancelPendingAction();
      return;
    }
    // Without the crosshair, the action stays armed and nothing is sent.
    if (MainView().CrosshairPointer) {
      MainView().CrosshairPointer = false;
      WriteTargetClick(x, y, s.PendingAction);
      s.PendingAction = 0;
    }
    return;
  }
  WriteLeftClick(x, y);
}

namespace {
bool releaseEndsDoubleClick = false;
}  // namespace

void MapPressed(MouseButton button, bool shift, int pixelX, int pixelY, bool secondOfDoubleClick) {
  MapMouseDown(button, shift, pixelX, pixelY);
  // The second press of a double click sends the double click at once and swallows the matching
  // release, so no single click follows.
  releaseEndsDoubleClick = secondOfDoubleClick;
  if (secondOfDoubleClick) MapDoubleClick();
}

void MapReleased() {
  if (releaseEndsDoubleClick) {
    releaseEndsDoubleClick = false;
    return;
  }
  MapClick();
}

void MapDoubleClick() {
  if (!Session().Trading)
    WriteDoubleClick(static_cast<uint8_t>(MainInput().TileX), static_cast<uint8_t>(MainInput().TileY));
}

void DropItemAtTile(int x, int y, bool shiftHeld) {
  clsGrapchicalInventory& inv = MainInventory();
  const int slot = inv.SelectedItem();
  // An invalid selection ends the drop silently.
  if (slot < 1 || slot > kInventorySlots) {
    inv.sMoveItem = false;
    return;
  }
  const SessionState& s = Session();
  // An empty slot has nothing to drop.
  if (s.Inventory.Item(slot).Amount <= 0) {
    inv.uMoveItem = false;
    return DropRefused("No tienes esa cantidad.");
  }
  // A tile outside the map counts as blocked: it is never used as an index.
  if (!IsInsideMap(x, y) || MapTiles()(x, y).IsBlocked == 1)
    return DropRefused("Elige una posici\xC3\xB3n v\xC3\xA1lida para tirar tus objetos.");
  if (IsWaterTile(x, y)) return DropRefused("No est\xC3\xA1 permitido tirar objetos en el agua.");
  if (s.UserDead) return DropRefused("\xC2\xA1" "Est\xC3\xA1s muerto!");
  if (s.UserMounted) return DropRefused("Debes bajarte de la montura para poder arrojar items.");
  if (s.UserSailing) return DropRefused("No puedes arrojar items mientras te encuentres navegando.");
  if (s.Trading) {
    inv.uMoveItem = false;
    return DropRefused("No puedes arrojar items mientras te encuentres comerciando.");
  }
  // The amount window drops on this tile: the drag ends when it closes.
  if (shiftHeld && !Forms().IsVisible(FormId::FrmCantidad) && ShowAmountWindowForTileDrop()) return;
  // With Shift held but no amount window opened here, nothing is sent, yet the drag still ends.
  if (!shiftHeld) WriteDropAt(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(slot), 1);
  inv.sMoveItem = false;
}

// Every press is remembered for the release. Only a right press outside trade and exchange, on a
// slot that has a graphic, starts a drag.
void InventoryPressed(bool right) {
  MainMouse().InventoryPressed = true;
  const SessionState& s = Session();
  if (!right || s.Trading || EventWindows().Canje.ExchangeOpen) return;
  clsGrapchicalInventory& inv = MainInventory();
  const int slot = inv.SelectedItem();
  if (slot < 1 || slot > kInventorySlots) return;
  const int grh = Session().Inventory.Item(slot).GrhIndex;
  if (grh == 0) return;
  MainMouse().DragPointerGrh = grh;
  inv.uMoveItem = true;
}

void InventoryReleased(bool right) {
  MainWindowMouse& m = MainMouse();
  // A release with no recorded press is ignored, with no click sound.
  if (!m.InventoryPressed) return;
  m.InventoryPressed = false;
  Click();
  MainInventory().uMoveItem = false;
  m.DragPointerGrh = 0;
  // Remembered so that a following double click uses the item only after a left press.
  m.InventoryPressedRight = right;
}

void InventoryDoubleClick() {
  Click();
  if (!mIntervalos().DoubleClickAllowed()) return;
  if (Forms().IsVisible(FormId::frmHerrero) || Forms().IsVisible(FormId::frmCarp)) return;
  if (!ActionTimers().Check(kSlotUseClick, true)) return;
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
  MainInventory().uMoveItem = false;
  // A right-button double click only stops the macro and the drag.
  if (!MainMouse().InventoryPressedRight) UseSelectedItem(kUseByDoubleClick);
}

void InventoryDragDone(int originalSlot, int newSlot) {
  WriteMoveItem(static_cast<uint8_t>(originalSlot), static_cast<uint8_t>(newSlot));
  MainInventory().uMoveItem = false;
  MainInventory().sMoveItem = false;
}

void WindowBackgroundMoved(int pixelX, int pixelY) {
  // Clamped into the map view, e.g. -5 becomes 0.
  MainMouse().MouseX = std::clamp(pixelX, 0, main_layout::kMapView.w);
  MainMouse().MouseY = std::clamp(pixelY, 0, main_layout::kMapView.h);
  EndDrag();
}

void PanelBackgroundHovered() { EndDrag(); }

void DropGoldClicked() {
  MainInventory().SelectGold();
  // The gold pseudo slot stays selected even when the amount window does not open.
  if (Session().GoldCarried > 0 && !Session().Trading) Forms().Show(FormId::FrmCantidad, FormId::frmMain);
}

void ShowInventoryFace(int cursorX, int cursorY) {
  Click();
  WritePanelSwitch(2, 255, cursorX, cursorY);
  MainMouse().SpellsFaceShown = false;
}

void ShowSpellsFace(int cursorX, int cursorY) {
  Click();
  const int slot = MainInventory().SelectedItem();
  // When no valid slot is selected, 255 is sent instead, as the inventory face always does.
  WritePanelSwitch(1, static_cast<uint8_t>(slot >= 1 && slot <= kInventorySlots ? slot : 255), cursorX, cursorY);
  MainMouse().SpellsFaceShown = true;
}

namespace {
bool SpellSelected() {
  const int i = MainMouse().SelectedSpell;
  return i >= 0 && i < static_cast<int>(MainView().SpellList.size());
}
}  // namespace

void CastSelectedSpell() {
  // With nothing selected the button sends nothing.
  if (!SpellSelected()) return;
  const std::string& entry = MainView().SpellList[static_cast<size_t>(MainMouse().SelectedSpell)];
  // "(Vacio)" is checked before combat mode, "(None)" only after it.
  if (entry == "(Vacio)") return;
  if (!Session().UserCombatMode) {
    PrintConsoleFont(MainConsole(), "\xC2\xA1\xC2\xA1No puedes lanzar hechizos si no estas en modo combate!!", 3, true);
    return;
  }
  if (entry == "(None)" || !ActionTimers().Check(kSlotAimedWork, false)) return;
  if (Session().UserDead) {
    PrintConsoleFont(MainConsole(), "\xC2\xA1\xC2\xA1" "Est\xC3\xA1s muerto!!", 3, true);
    return;
  }
  // The zero-based list index is sent one-based, e.g. index 0 is sent as 1.
  WriteCastSpell(static_cast<uint8_t>(MainMouse().SelectedSpell + 1), MainMouse().SpellsFaceShown);
  WriteSkillUse(1);
  // Arms the click counter in MapClick; moving over the cast button disarms it and resets the
  // count.
  MainMouse().CastClickArmed = true;
}

void CastButtonMovedOver() {
  MainMouse().CastClickArmed = false;
  MainMouse().CastClickCount = 0;
}

void SpellInformation() {
  if (SpellSelected()) WriteSpellDescription(static_cast<uint8_t>(MainMouse().SelectedSpell + 1));
}

void MoveSelectedSpell(bool up) {
  if (!MainMouse().SpellsFaceShown || !SpellSelected()) return;
  std::vector<std::string>& list = MainView().SpellList;
  const int i = MainMouse().SelectedSpell;
  const int j = up ? i - 1 : i + 1;
  if (j < 0 || j >= static_cast<int>(list.size())) return;
  // The reorder is written before the local swap, and the selection follows the moved entry.
  WriteSpellReorder(up, static_cast<uint8_t>(i + 1));
  std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  MainMouse().SelectedSpell = j;
}

void ClanChatButton(const std::string& ownCharacterName) {
  Click();
  MainWindowInput& in = MainInput();
  // Clan membership is judged by a '<' in the own name. Without one, only a hint prints, and
  // single-line mode is cleared if clan talk is off.
  if (ownCharacterName.find('<') == std::string::npos) {
    Hint("\xC2\xA1No perteneces a ning\xC3\xBAn clan!");
    if (!in.ClanTalkMode) in.ClanTalkSingleLine = false;
    return;
  }
  in.ClanTalkMode = !in.ClanTalkMode;
  MainMouse().ClanButtonLit = in.ClanTalkMode;
  if (in.ClanTalkMode) {
    // Clan talk switched on by the button clears single-line mode, so SubmitOpenBox keeps it on
    // after each send.
    in.ClanTalkSingleLine = false;
    Hint("Todo lo que digas sera escuchado por tu clan.");
  } else {
    Hint("Dejas de ser escuchado por tu clan. ");
  }
}

void PartyChatButton() {
  Click();
  MainWindowInput& in = MainInput();
  in.PartyTalkMode = !in.PartyTalkMode;
  MainMouse().PartyButtonLit = in.PartyTalkMode;
  AddToConsole(MainConsole(),
               in.PartyTalkMode ? "Todo lo que digas sera escuchado por tu party. "
                                : "Dejas de ser escuchado por tu party. ",
               255, 200, 200, false, false, true);
}

uint32_t StrengthLabelColor(int strength) {
  // Green rises 7 per point and red falls with it: strength 20 gives RGB(115,140,0), and 37 or
  // more caps green at 255.
  const int g = 7 * strength > 254 ? 255 : 7 * strength;
  return RGB(255 - g, g, 0);
}

uint32_t AgilityLabelColor(int agility) {
  // Red stays full while green rises 7 per point: agility 10 gives RGB(255,70,0), and 37 and up
  // caps green at 255.
  const int g = 7 * agility > 255 ? 255 : 7 * agility;
  return RGB(255, g, 0);
}

std::string ExperiencePercent(int32_t experience, int32_t needed) {
  if (needed == 0) return "0";
  // Rounded to two decimals and printed with %g, so 1234 of 5000 gives "24.68" and 50 of 100 gives
  // "50".
  const double percent = std::round(static_cast<double>(experience) * 100.0 / needed * 100.0) / 100.0;
  char text[32];
  std::snprintf(text, sizeof text, "%g", percent);
  return text;
}

void ShowExperienceText() {
  const SessionState& s = Session();
  const std::string level = std::to_string(s.CharLevel);
  // Above level 46, only the level and a fixed maximum marker show.
  if (s.CharLevel > 46) {
    Hint("Nivel: " + level + " ^\\\\\\\\\\\\M\xC3\xA1ximo///////^");
    return;
  }
  PrintConsoleLine("Nivel: " + level + " Experiencia: " + FormatAmount(s.ExpNow) + "/" +
                       FormatAmount(s.ExpToNextLevel) + " (" + ExperiencePercent(s.ExpNow, s.ExpToNextLevel) + "%)",
                   0, 240, 240);
}

}  // namespace kal
