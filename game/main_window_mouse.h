#pragma once
// The game window's mouse: clicks on the map view, dropping a dragged item on a tile,
// the inventory's double click and drags, the side panel and spell list, the chat-mode
// buttons, the status indicators and the label colours.
#include <cstdint>
#include <string>

namespace kal {

enum class MouseButton { Left, Right, Middle };

struct MainWindowMouse {
  int MouseX = 0, MouseY = 0;  // pointer over the map view, pixels
  MouseButton MouseBoton = MouseButton::Left;
  bool MouseShift = false;
  bool CastClickArmed = false;
  uint8_t CastClickCount = 0;
  bool SpellsFaceShown = false;  // the side panel shows hlst instead of picInv
  int SelectedSpell = -1;        // list position in hlst, -1 for none
  bool ClanButtonLit = false, PartyButtonLit = false;
  bool InventoryPressed = false;       // a press on picInv happened
  bool InventoryPressedRight = false;  // the button of the last release on picInv
  int DragPointerGrh = 0;              // the graphic shown as the drag pointer, 0 for none
};

MainWindowMouse& MainMouse();

// The side panel shows the inventory face (picInv and the safe labels), not the spells.
inline bool InventoryFaceShown() { return !MainMouse().SpellsFaceShown; }

// A press on the map view stores the button, Shift and the tile under the pointer.
void MapMouseDown(MouseButton button, bool shift, int pixelX, int pixelY);
void MapMouseMove(int pixelX, int pixelY);
void MapClick();
void MapDoubleClick();
// A press and its release on the map view, as the toolkit reports them: one physical
// click is one MapClick; the second press of a double click is MapDoubleClick, and its
// release adds no click of its own.
void MapPressed(MouseButton button, bool shift, int pixelX, int pixelY, bool secondOfDoubleClick);
void MapReleased();

// Drops the dragged inventory item; refusals are printed and never index the map.
void DropItemAtTile(int x, int y, bool shiftHeld);

// Window side of presses and releases on picInv; a right press may start the drag pointer.
void InventoryPressed(bool right);
void InventoryReleased(bool right);
void InventoryDoubleClick();
void InventoryDragDone(int originalSlot, int newSlot);

// Pointer moves over the window's background, the panel background and the tabs end
// any drag; over the background the pointer is also kept clamped to the map view.
void WindowBackgroundMoved(int pixelX, int pixelY);
void PanelBackgroundHovered();

void ShowInventoryFace(int cursorX, int cursorY);
void ShowSpellsFace(int cursorX, int cursorY);
void CastSelectedSpell();
void CastButtonMovedOver();
void SpellInformation();
void MoveSelectedSpell(bool up);

void ClanChatButton(const std::string& ownCharacterName);
void PartyChatButton();

// DropGold, lblDropGold: the gold pseudo-slot, and the amount window when there is gold.
void DropGoldClicked();

uint32_t StrengthLabelColor(int strength);
uint32_t AgilityLabelColor(int agility);
// "Nivel: ..." line of the experience label; 0 % when nothing is needed.
void ShowExperienceText();
std::string ExperiencePercent(int32_t experience, int32_t needed);

}  // namespace kal
