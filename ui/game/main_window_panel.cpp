/*
 * Draws the game window's side panel and turns clicks on it into game actions. DrawSidePanel calls
 * the parts in order: the name, the statistics bars and labels, the tabs, the panel face, then the
 * spell list or the inventory grid, the equipment labels and the chat buttons. Clickable areas are
 * invisible buttons placed at window-relative layout positions, with shadowed text drawn over
 * them. Flat colour fills are drawn only where the window's pictures are not available.
 * MainMouse's SpellsFaceShown decides which face is shown.
 */
#include "ui/game/main_window_panel.h"

#include <SDL.h>
#include <imgui.h>

#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/characters.h"
#include "protocol/status_writers.h"
#include "protocol/typed_line_parser.h"
#include "ui/game/drag_pointer.h"
#include "ui/game/inventory_grid_view.h"
#include "game/main_window_focus.h"
#include "game/main_window_mouse.h"
#include "ui/game/main_window_pictures.h"
#include "ui/widgets/graphical_button.h"

namespace kal {
namespace {

namespace L = main_layout;

constexpr ImU32 kPanelColour = IM_COL32(40, 28, 20, 255);
constexpr ImU32 kButtonColour = IM_COL32(88, 56, 32, 255);

// Layout positions are relative to the window, while draw lists take screen positions.
ImVec2 At(int x, int y) {
  const ImVec2 o = ImGui::GetWindowPos();
  return ImVec2(o.x + static_cast<float>(x), o.y + static_cast<float>(y));
}

// Colours are stored with red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
ImU32 StoredColour(uint32_t rgb) { return IM_COL32(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, 255); }

void Bar(int row, int width, ImU32 colour, const std::string& numbers) {
  // Row 0 is the top bar, and each later row sits kBarStep lower.
  const int y = L::kFirstBarTop + row * L::kBarStep;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(At(L::kBarsLeft, y), At(L::kBarsLeft + kFullBarWidth, y + L::kBarHeight), IM_COL32(0, 0, 0, 255));
  // The width is clamped to 0..kFullBarWidth, so an out-of-range value shows an empty or a full
  // bar and never reaches past its black frame.
  const int w = width < 0 ? 0 : width > kFullBarWidth ? kFullBarWidth : width;
  list->AddRectFilled(At(L::kBarsLeft, y), At(L::kBarsLeft + w, y + L::kBarHeight), colour);
  // The numbers sit two pixels above the bar's top.
  DrawWindowText(L::kBarTextLeft, static_cast<float>(y - 2), numbers);
}

void DrawStatistics() {
  const MainWindowView& v = MainView();
  const char* captions[] = {"Vida", "Man\xC3\xA1", ("Energ\xC3\xAD" "a")};
  for (int row = 0; row < 3; ++row)
    DrawWindowText(L::kCaptionLeft, static_cast<float>(L::kFirstBarTop + row * L::kBarStep - 2), captions[row]);
  Bar(0, v.HealthBar, IM_COL32(200, 0, 0, 255), v.Health);
  Bar(1, v.ManaBar, IM_COL32(0, 64, 220, 255), v.Mana);
  Bar(2, v.StaminaBar, IM_COL32(220, 200, 0, 255), v.Stamina);
  DrawWindowText(L::kCaptionLeft, L::kHungerTop, "Hambre");
  DrawWindowText(L::kValueLeft, L::kHungerTop, v.Food);
  DrawWindowText(L::kSecondCaptionLeft, L::kHungerTop, "Sed");
  DrawWindowText(L::kSecondValueLeft, L::kHungerTop, v.Water);
  DrawWindowText(L::kCaptionLeft, L::kAttributesTop, "Fuerza");
  DrawWindowText(L::kValueLeft, L::kAttributesTop, v.Strength, StoredColour(v.StrengthColor));
  DrawWindowText(L::kSecondCaptionLeft, L::kAttributesTop, "Agilidad");
  DrawWindowText(L::kSecondValueLeft, L::kAttributesTop, v.Agility, StoredColour(v.AgilityColor));
  DrawWindowText(L::kCaptionLeft, L::kGoldTop, "Oro");
  // GldLbl and the gold picture both drop gold.
  ImGui::SetCursorPos(ImVec2(L::kCaptionLeft, L::kGoldTop));
  // The button spans from the caption's left edge to the gold value's right edge, 14 pixels high,
  // so caption and number form one target.
  ImGui::InvisibleButton("lblDropGold", ImVec2(static_cast<float>(L::kGold.x + L::kGold.w - L::kCaptionLeft), 14));
  HandOverLabel("lblDropGold");
  if (ImGui::IsItemClicked()) DropGoldClicked();
  DrawWindowText(L::kGold.x, L::kGold.y, v.Gold, StoredColour(v.GoldColor));
  DrawWindowText(L::kClan.x, L::kClan.y, v.Clan);
}

void DrawEquipment() {
  const MainWindowView& v = MainView();
  const struct {
    const char* caption;
    const std::string* value;
  } rows[] = {{"Arma", &v.Weapon}, {"Escudo", &v.Shield}, {"Armadura", &v.Armour}, {"Casco", &v.Helmet}};
  for (int i = 0; i < 4; ++i) {
    // i / 2 picks the row and i % 2 the column: weapon and shield share the first row, armour and
    // helmet the second.
    const float y = static_cast<float>(L::kEquipmentTop + (i / 2) * L::kEquipmentStep);
    const int left = i % 2 == 0 ? L::kCaptionLeft : L::kSecondCaptionLeft;
    DrawWindowText(static_cast<float>(left), y, rows[i].caption);
    DrawWindowText(static_cast<float>(i % 2 == 0 ? L::kValueLeft : L::kSecondValueLeft), y, *rows[i].value);
  }
}

// A caption over a slot of the picture; true on a click.
bool SlotButton(const WindowSlot& slot, const char* id, const std::string& caption) {
  ImGui::SetCursorPos(ImVec2(static_cast<float>(slot.x), static_cast<float>(slot.y)));
  const bool clicked = ImGui::InvisibleButton(id, ImVec2(static_cast<float>(slot.w), static_cast<float>(slot.h)));
  HandOverLabel(id);
  // When the background picture is available, only the caption is drawn here.
  if (!MainPictures().Background.Available())
    ImGui::GetWindowDrawList()->AddRectFilled(At(slot.x, slot.y), At(slot.x + slot.w, slot.y + slot.h),
                                              ImGui::IsItemHovered() ? IM_COL32(120, 80, 44, 255) : kButtonColour);
  // The caption is centred: a 40-pixel caption in a 60-pixel slot starts 10 pixels in.
  const ImVec2 size = ImGui::CalcTextSize(caption.c_str());
  DrawWindowText(static_cast<float>(slot.x) + (static_cast<float>(slot.w) - size.x) / 2,
                 static_cast<float>(slot.y) + (static_cast<float>(slot.h) - size.y) / 2, caption);
  return clicked;
}

void DrawPanelTabs() {
  int cx = 0, cy = 0;
  // These are global screen coordinates, passed on to the face switches.
  SDL_GetGlobalMouseState(&cx, &cy);
  if (SlotButton(L::kInventoryTab, "Label4", "Inventario")) ShowInventoryFace(cx, cy);
  // Read at once, because IsItemHovered speaks of the last item and the next SlotButton replaces
  // it.
  const bool overInventoryTab = ImGui::IsItemHovered();
  if (SlotButton(L::kSpellsTab, "Label7", "Hechizos")) ShowSpellsFace(cx, cy);
  if (overInventoryTab || ImGui::IsItemHovered()) PanelBackgroundHovered();
}

void DrawPanelBackground() {
  MainWindowPictureSet& p = MainPictures();
  MainWindowPicture& face = MainMouse().SpellsFaceShown ? p.SpellsPanel : p.InventoryPanel;
  // The face picture is drawn if there is one; a flat fill is drawn only when the background
  // picture is missing too.
  if (face.Available()) face.DrawInto(L::kPanel);
  else if (!p.Background.Available())
    ImGui::GetWindowDrawList()->AddRectFilled(At(L::kPanel.x, L::kPanel.y),
                                              At(L::kPanel.x + L::kPanel.w, L::kPanel.y + L::kPanel.h), kPanelColour);
}

void DrawInventoryFace() {
  clsGrapchicalInventory& inv = MainInventory();
  const auto& l = inv.GetLayout();
  ImGui::SetCursorPos(ImVec2(L::kInventory.x, L::kInventory.y));
  // Accepting both buttons lets either press make the grid active, so a drag keeps counting as
  // dragging after the pointer leaves the grid.
  ImGui::InvisibleButton("picInv", ImVec2(static_cast<float>(l.width), static_cast<float>(l.height)),
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 o = ImGui::GetItemRectMin();
  const ImVec2 p = ImGui::GetIO().MousePos;
  // The pointer position relative to the grid's top-left corner, as the inventory's mouse methods
  // take it.
  const int px = static_cast<int>(p.x - o.x), py = static_cast<int>(p.y - o.y);
  const bool inside = ImGui::IsItemHovered(), dragging = ImGui::IsItemActive();
  if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    InventoryPressed(true);
    inv.MouseDown(PointerButton::Right, px, py, true);
  }
  if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) InventoryPressed(false);
  if (inside && (ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ImGui::IsMouseClicked(ImGuiMouseButton_Right)))
    FocusControl(MainFocus::Inventory);
  // Called on every frame, even outside the grid, with the right button's current state.
  inv.MouseMove(ImGui::IsMouseDown(ImGuiMouseButton_Right), px, py, inside, Session().Inventory);
  for (const bool right : {true, false}) {
    // Releases reach the inventory even off the grid, with inside telling it where, so a drag that
    // ends outside still finishes. The right button is handled before the left.
    if (!ImGui::IsMouseReleased(right ? ImGuiMouseButton_Right : ImGuiMouseButton_Left)) continue;
    inv.MouseUp(right ? PointerButton::Right : PointerButton::Left, px, py, inside);
    InventoryReleased(right);
  }
  if (inside && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) InventoryDoubleClick();
  // No tooltip is shown while an item is being moved.
  if (inside && !inv.ToolTip().empty() && !inv.uMoveItem) ImGui::SetTooltip("%s", inv.ToolTip().c_str());
  DrawInventoryGrid(inv, Session().Inventory, o);
  // The drag picture follows the pointer while the pointer is over the grid or the grid holds it.
  if (inside || dragging) DrawDragPointer();

  const MainWindowView& m = MainView();
  // Empty captions fall back to fixed words.
  if (SlotButton(L::kSafe, "IconoSeg", m.SafeCaption.empty() ? "Seg" : m.SafeCaption)) WriteSafeModeToggle();
  if (SlotButton(L::kDragSafe, "IconosegD", m.DragSafeCaption.empty() ? "Drag" : m.DragSafeCaption))
    WriteDragSafeToggle();
  if (SlotButton(L::kOnline, "Label6", "Online")) ProcessTypedLine("/ONLINE");
}

void DrawSpellsFace() {
  MainWindowMouse& m = MainMouse();
  ImGui::SetCursorPos(ImVec2(L::kSpellList.x, L::kSpellList.y));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(20, 14, 10, 200));
  // The list has no keyboard of its own: keys stay the window's.
  ImGui::BeginChild("hlst", ImVec2(L::kSpellList.w, L::kSpellList.h), true, ImGuiWindowFlags_NoNavInputs);
  // A left click anywhere on the list, not only on an entry, moves the focus to it.
  if (ImGui::IsWindowHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) FocusControl(MainFocus::SpellList);
  const auto& list = MainView().SpellList;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    ImGui::PushID(i);
    // PushID keeps two spells with the same name apart. Clicking one makes it the selection.
    if (ImGui::Selectable(list[static_cast<size_t>(i)].c_str(), m.SelectedSpell == i)) m.SelectedSpell = i;
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
  const bool cast = SlotButton(L::kCast, "CmdLanzar", "Lanzar");
  // Only a movement over the button disarms, and before its own click arms again.
  const ImVec2 moved = ImGui::GetIO().MouseDelta;
  // Checked right after SlotButton, while the cast button is still the last item.
  if (ImGui::IsItemHovered() && (moved.x != 0 || moved.y != 0)) CastButtonMovedOver();
  if (cast) CastSelectedSpell();
  if (SlotButton(L::kSpellInfo, "cmdInfo", "Info")) SpellInformation();
  ImGui::SetCursorPos(ImVec2(L::kSpellUp.x, L::kSpellUp.y));
  if (ImGui::ArrowButton("cmdMoverHechi1", ImGuiDir_Up)) MoveSelectedSpell(true);
  ImGui::SetCursorPos(ImVec2(L::kSpellDown.x, L::kSpellDown.y));
  if (ImGui::ArrowButton("cmdMoverHechi0", ImGuiDir_Down)) MoveSelectedSpell(false);
}

// A chat-mode button: its lit picture while the mode is on, else the window's own.
bool ChatButton(const WindowSlot& slot, const char* id, const char* caption, bool lit, MainWindowPicture& litPicture) {
  // A lit mode uses its picture, or a teal fill when there is none. An unlit button gets the flat
  // fill only without the background picture. The caption is centred on top in every case.
  if (lit && litPicture.Available()) litPicture.DrawInto(slot);
  else if (lit)
    ImGui::GetWindowDrawList()->AddRectFilled(At(slot.x, slot.y), At(slot.x + slot.w, slot.y + slot.h),
                                              IM_COL32(0, 120, 120, 255));
  ImGui::SetCursorPos(ImVec2(static_cast<float>(slot.x), static_cast<float>(slot.y)));
  const bool clicked = ImGui::InvisibleButton(id, ImVec2(static_cast<float>(slot.w), static_cast<float>(slot.h)));
  if (!lit && !MainPictures().Background.Available())
    ImGui::GetWindowDrawList()->AddRectFilled(At(slot.x, slot.y), At(slot.x + slot.w, slot.y + slot.h), kButtonColour);
  const ImVec2 size = ImGui::CalcTextSize(caption);
  DrawWindowText(static_cast<float>(slot.x) + (static_cast<float>(slot.w) - size.x) / 2,
                 static_cast<float>(slot.y) + (static_cast<float>(slot.h) - size.y) / 2, caption);
  return clicked;
}

// The own character's name as the world shows it, with its clan tag.
std::string OwnCharacterName() {
  const int own = OwnCharIndex();
  // Empty when the own index is not a valid character.
  return IsValidCharIndex(own) ? CharacterAt(own).DisplayName : std::string();
}

}  // namespace

void HandOverLabel(const char* controlName) {
  const std::string_view name(controlName);
  // rfind(prefix, 0) == 0 is a starts-with test. It reads the last item's hover state, so it must
  // be called directly after that item.
  if (ImGui::IsItemHovered() && (name.rfind("Label", 0) == 0 || name.rfind("lbl", 0) == 0 || name.rfind("Icono", 0) == 0))
    ShowHandPointer();
}

void DrawWindowText(float x, float y, const std::string& text, uint32_t rgba) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetWindowPos();
  // The black copy, one pixel down and to the right, is drawn first, so the text lies on its
  // shadow.
  list->AddText(ImVec2(o.x + x + 1, o.y + y + 1), IM_COL32(0, 0, 0, 255), text.c_str());
  list->AddText(ImVec2(o.x + x, o.y + y), rgba, text.c_str());
}

void DrawSidePanel(const std::string& characterName) {
  DrawWindowText(L::kName.x, L::kName.y, characterName, IM_COL32(250, 214, 120, 255));
  DrawStatistics();
  DrawPanelTabs();
  DrawPanelBackground();
  // Only one face is drawn per frame, so only its controls exist and take clicks.
  if (MainMouse().SpellsFaceShown) DrawSpellsFace();
  else DrawInventoryFace();
  DrawEquipment();
  MainWindowMouse& m = MainMouse();
  MainWindowPictureSet& p = MainPictures();
  // The clan button hands over the own name, clan tag included.
  if (ChatButton(L::kClanChat, "CMSG", "Clan", m.ClanButtonLit, p.ClanChatLit)) ClanChatButton(OwnCharacterName());
  if (ChatButton(L::kPartyChat, "imgPMSG", "Party", m.PartyButtonLit, p.PartyChatLit)) PartyChatButton();
}

}  // namespace kal
