// frmMain: one 800 x 600 picture around the engine's map view.
#include <SDL.h>
#include <imgui.h>

#include <cstring>
#include <map>
#include <string>

#include "core/console.h"
#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/dialogs.h"
#include "core/graphical_inventory.h"
#include "core/forms.h"
#include "core/main_loop.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "ui/form_views.h"
#include "ui/game/main_window.h"
#include "game/main_window_focus.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "ui/game/main_window_panel.h"
#include "ui/game/main_window_pictures.h"
#include "protocol/account_data.h"
#include "game/main_window_timers.h"
#include "ui/game/custom_keys_window.h"
#include "ui/game/game_pointer.h"
#include "ui/game/main_window_shortcuts.h"
#include "ui/game/world_map_window.h"
#include "ui/ui_console_view.h"
#include "ui/ui_frame.h"
#include "game/game_keys.h"
#include "platform/sdl/game_window.h"

namespace kal {
namespace {

namespace L = main_layout;

constexpr float kViewLeft = L::kMapView.x, kViewTop = L::kMapView.y;
constexpr float kViewWidth = L::kMapView.w, kViewHeight = L::kMapView.h;
constexpr ImU32 kPanelColour = IM_COL32(40, 28, 20, 255);
constexpr ImU32 kBoxColour = IM_COL32(88, 56, 32, 255);  // brown talk boxes
constexpr int kEnterKey = 13;

// The window around the map view, which the engine drew beneath: the background picture
// when there is one, flat panel otherwise.
void DrawBackground() {
  const WindowSlot parts[] = {{0, 0, 800, L::kMapView.y},
                              {0, L::kMapView.y + L::kMapView.h, 800, 600 - L::kMapView.y - L::kMapView.h},
                              {0, L::kMapView.y, L::kMapView.x, L::kMapView.h},
                              {L::kMapView.x + L::kMapView.w, L::kMapView.y, 800 - L::kMapView.x - L::kMapView.w,
                               L::kMapView.h}};
  MainWindowPicture& picture = MainPictures().Background;
  const bool available = picture.Available();
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetWindowPos();
  for (const WindowSlot& part : parts) {
    if (available) {
      picture.DrawPart(part);
      continue;
    }
    list->AddRectFilled(ImVec2(o.x + static_cast<float>(part.x), o.y + static_cast<float>(part.y)),
                        ImVec2(o.x + static_cast<float>(part.x + part.w), o.y + static_cast<float>(part.y + part.h)),
                        kPanelColour);
  }
}

int LimitChars(ImGuiInputTextCallbackData* data) {
  // Refuses a character the box does not take, or one that would pass 160.
  if (data->EventFlag != ImGuiInputTextFlags_CallbackCharFilter) return 0;
  if (!TalkBoxAccepts(data->EventChar)) return 1;
  int count = 0;
  for (const char* p = data->UserData ? static_cast<const char*>(data->UserData) : ""; *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++count;
  return count >= kTalkBoxMaxChars ? 1 : 0;
}

void DrawTalkBox() {
  MainWindowInput& in = MainInput();
  if (in.OpenBox == TalkBox::None) return;
  static char buffer[kTalkBoxMaxChars * 4 + 1];
  if (std::strncmp(buffer, in.BoxText.c_str(), sizeof buffer) != 0) {
    std::strncpy(buffer, in.BoxText.c_str(), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
  }
  const char* id = in.OpenBox == TalkBox::Talk ? "##SendTxt" : in.OpenBox == TalkBox::Global ? "##SendRmstxt" : "##SendGms";
  ImGui::SetCursorPos(ImVec2(L::kTalkBox.x, L::kTalkBox.y));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kBoxColour);
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
  ImGui::SetNextItemWidth(L::kTalkBox.w);
  if (in.FocusBox) {
    ImGui::SetKeyboardFocusHere();
    in.FocusBox = false;
  }
  // The line is sent on the release of its key, which the window sees first.
  ImGui::InputText(id, buffer, sizeof buffer, ImGuiInputTextFlags_CallbackCharFilter, LimitChars, buffer);
  ImGui::PopStyleColor(2);
  if (in.BoxText != buffer) OnTalkBoxChanged(buffer);
  const bool active = ImGui::IsItemActive();
  if (ImGui::IsItemActivated()) {
    in.Focus = MainFocus::Box;  // clicked into
  } else if (in.Focus == MainFocus::Box && !active && !in.FocusBox && !ImGui::IsAnyItemActive()) {
    in.FocusBox = true;  // the box keeps the keyboard while it is the focus
  }
  // Also between frames where the toolkit let go of it (Enter does) and takes it back.
  in.BoxHasKeyboard = active || (in.Focus == MainFocus::Box && !ImGui::IsAnyItemActive());
}

// Key releases: the window's dispatch first, then the box that had the keyboard. A global
// or staff line goes before the window's talk key can open the talk box over it.
void WindowKeyUp(int vk) {
  const MainWindowInput& in = MainInput();
  const TalkBox box = in.Focus == MainFocus::Box ? in.OpenBox : TalkBox::None;
  if ((box == TalkBox::Global || box == TalkBox::Staff) && vk == kEnterKey) SubmitOpenBox();
  OnMainKeyUp(vk);
  if (box == TalkBox::Talk && vk == CustomKeys().BindedKey(kKeyTalk) && MainInput().OpenBox == TalkBox::Talk)
    SubmitOpenBox();
}

// Pointer over the map view: presses, moves, clicks and double clicks.
void HandleMapMouse() {
  ImGui::SetCursorPos(ImVec2(kViewLeft, kViewTop));
  ImGui::InvisibleButton("MainViewPic", ImVec2(kViewWidth, kViewHeight),
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 o = ImGui::GetItemRectMin();
  const ImVec2 p = ImGui::GetIO().MousePos;
  const int x = static_cast<int>(p.x - o.x), y = static_cast<int>(p.y - o.y);
  const bool shift = ImGui::GetIO().KeyShift;
  if (ImGui::IsItemHovered()) {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.MouseDelta.x != 0 || io.MouseDelta.y != 0 || ImGui::IsAnyMouseDown() || ImGui::IsMouseReleased(ImGuiMouseButton_Left) ||
        ImGui::IsMouseReleased(ImGuiMouseButton_Right))
      WindowPointerEvent();
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left))
      MapPressed(MouseButton::Left, shift, x, y, ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left));
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) MapPressed(MouseButton::Right, shift, x, y, false);
    if (ImGui::GetIO().MouseDelta.x != 0 || ImGui::GetIO().MouseDelta.y != 0) MapMouseMove(x, y);
  }
  // The view is pressed by either button; its release is the click.
  if (ImGui::IsItemDeactivated() && ImGui::IsItemHovered()) MapReleased();
}

// New console text moves the keyboard (see FocusControl's rules).
void FollowConsoleText() {
  static uint64_t seen = 0;
  const uint64_t revision = MainConsole().Revision();
  if (revision == seen) return;
  seen = revision;
  const MainWindowEnvironment& env = MainEnvironment();
  ConsoleTextChanged(!env.AppActive || env.AppActive());
}

// Moves over the window outside every control, while no control holds the pointer.
void HandleWindowBackground() {
  const ImGuiIO& io = ImGui::GetIO();
  if (io.MouseDelta.x == 0 && io.MouseDelta.y == 0) return;
  if (ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive() || !ImGui::IsWindowHovered()) return;
  const ImVec2 o = ImGui::GetWindowPos();
  WindowPointerEvent();
  WindowBackgroundMoved(static_cast<int>(io.MousePos.x - o.x - kViewLeft), static_cast<int>(io.MousePos.y - o.y - kViewTop));
}

// A click on the window outside every control counts as a click on the map. The side
// panel is all controls: its panel picture, labels and bars.
void HandleWindowBackgroundClick() {
  const float panelLeft = ImGui::GetWindowPos().x + kViewLeft + kViewWidth + 8;
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && !ImGui::IsAnyItemHovered() && !ImGui::IsAnyItemActive() &&
      ImGui::IsWindowHovered() && ImGui::GetIO().MousePos.x < panelLeft &&
      ImGui::GetIO().MouseDragMaxDistanceSqr[ImGuiMouseButton_Left] < 16) {
    WindowPointerEvent();
    MapClick();
  }
}

void DrawMainWindow() {
  DrawBackground();
  ImGui::SetCursorPos(ImVec2(L::kConsole.x, L::kConsole.y));
  DrawConsoleView("RecTxt", MainConsole(), ImVec2(L::kConsole.w, L::kConsole.h));
  const ImVec2 o = ImGui::GetWindowPos();
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
      ImGui::IsMouseHoveringRect(ImVec2(o.x + L::kConsole.x, o.y + L::kConsole.y),
                                 ImVec2(o.x + L::kConsole.x + L::kConsole.w, o.y + L::kConsole.y + L::kConsole.h)))
    FocusControl(MainFocus::Console);
  FollowConsoleText();
  DrawTalkBox();
  HandleMapMouse();
  DrawSidePanel(MainView().Name);
  DrawMainShortcuts();
  HandleWindowBackground();
  HandleWindowBackgroundClick();
  DrawGamePointer();
}

bool WindowHasFocus() {
  GameWindow* window = UiWindow();
  if (!window || !window->Window()) return true;
  return (SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Keys pressed while a message or input box is up, with the number of boxes then: a box
// gone by the key's release was answered by it, and the release is the box's too (or the
// Enter that said Yes would open the talk box as well). A key pressed in a window that
// keeps its keys is that window's, release included, even when the press closed it.
struct KeyOverAWindow {
  size_t boxes = 0;
  bool keptByWindow = false;
};
std::map<int, KeyOverAWindow>& KeysOverABox() {
  static std::map<int, KeyOverAWindow> keys;
  return keys;
}

bool AnsweredABox(int vk, bool down) {
  std::map<int, KeyOverAWindow>& keys = KeysOverABox();
  if (down) {
    const bool kept = FocusedFormKeepsKeys();
    if (!Dialogs().Empty() || kept) keys[vk] = {Dialogs().Size(), kept};
    return false;
  }
  const auto it = keys.find(vk);
  if (it == keys.end()) return false;
  const bool answered = it->second.keptByWindow || Dialogs().Size() < it->second.boxes;
  keys.erase(it);
  return answered;
}

}  // namespace

void RegisterMainWindow() {
  FormLayout layout{800, 600, false};
  layout.background = false;
  RegisterFormView(FormId::frmMain, DrawMainWindow, layout);
  Forms().OnUnload(FormId::frmMain, [] {
    ReleaseMainPictures();
    ReleaseGamePointer();
  });
  Forms().OnShow(FormId::frmMain, [] {
    Forms().Get(FormId::frmMain).left = 0;
    Forms().Get(FormId::frmMain).top = 0;
  });
  MainWindowEnvironment& env = MainEnvironment();
  env.AppActive = WindowHasFocus;
  GameKeys().SetTextInputPreviewed([] { return Forms().IsVisible(FormId::frmMain) && MainInput().BoxHasKeyboard; });
  env.KeyDown = [](int vk) { return GameKeys().IsKeyDown(vk); };
  env.ShiftHeld = [] { return (SDL_GetModState() & KMOD_SHIFT) != 0; };
  SetGameKeyListener([](int vk, bool down) {
    if (BindingKeyEvent(vk, down)) return;
    if (AnsweredABox(vk, down)) return;
    if (FocusedFormKeepsKeys()) return;  // Enter or Escape meant for that window
    if (down) ConsoleKeyPressed();
    if (!down && Forms().IsVisible(FormId::frmMain)) WindowKeyUp(vk);
  });
  RegisterCustomKeysWindow();
  RegisterMessagesWindow();
  RegisterWorldMapWindow();
  MainInventory().dragDone = InventoryDragDone;
}

void InitMainInventory() {
  clsGrapchicalInventory::Layout layout;
  layout.width = L::kInventory.w;
  layout.height = L::kInventory.h;
  MainInventory().Initialize(kInventorySlots, layout);
}

void SaveKeysAndMessages() {
  if (CustomMessagesCreated()) CustomMessages().Save();
  CustomKeys().SaveCustomKeys();
}

}  // namespace kal
