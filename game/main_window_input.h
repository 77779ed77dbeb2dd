#pragma once
// The game window's keyboard: the key-up dispatch over fixed and bound keys, the
// movement poll and the one-tile step, the talk boxes and the item actions. No toolkit
// code here: the window view feeds keys and box texts in and draws the state kept here.
#include <cstdint>
#include <functional>
#include <string>

namespace kal {

inline constexpr int kTalkBoxMaxChars = 160;
inline constexpr uint32_t kMovementPollMs = 53;

enum class TalkBox { None, Talk, Global, Staff };

// The control of the game window that has the keyboard; the view obeys it.
enum class MainFocus { Window, Box, Console, Inventory, SpellList };

struct MainWindowInput {
  std::string TalkText;   // filtered content of SendTxt, sent on release of the talk key
  std::string GmBoxText;  // content of SendRmstxt or SendGms
  std::string BoxText;    // what the visible box holds
  TalkBox OpenBox = TalkBox::None;
  bool FocusBox = false;  // the view gives the open box the keyboard next frame
  MainFocus Focus = MainFocus::Window;
  bool BoxHasKeyboard = false;  // the open box is the toolkit's active text field
  bool ClanTalkMode = false;
  bool ClanTalkSingleLine = false;
  bool PartyTalkMode = false;
  bool SkillsWindowOpen = false;
  int TileX = 0, TileY = 0;  // tX, tY: the map tile under the pointer
  uint32_t LastMovementPoll = 0;
  bool LastPollSet = false;
};

MainWindowInput& MainInput();

// What the window reads from its surroundings; the defaults are the live client's.
struct MainWindowEnvironment {
  std::function<bool()> AppActive;
  std::function<bool(int virtualKey)> KeyDown;
  std::function<bool()> ShiftHeld;
};
MainWindowEnvironment& MainEnvironment();

void PollMovementKeys();
void WalkInDirection(int heading);
void WalkRandomDirection();

// Key-up of the game window (only while no box has the keyboard).
void OnMainKeyUp(int virtualKey);

// The talk boxes take the characters whose Windows-1252 code lies in 32..250; the box keeps
// at most 160.
bool TalkBoxAccepts(char32_t cp);
std::string FilterTalkText(std::string_view utf8);
void OpenTalkBox();
void OnTalkBoxChanged(std::string_view text);
// Enter in the open box: sends its line by the box's mode and hides it.
void SubmitOpenBox();

void UseSelectedItem(int kind);
void EquipSelectedItem();
void DropSelectedItem();
void PickUpItem();
void AttackKey();

}  // namespace kal
