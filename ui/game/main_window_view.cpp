// frmMain: one 800 x 600 picture around the engine's map view at (16, 152).
#include <SDL.h>
#include <imgui.h>

#include <cstring>
#include <string>

#include "core/console.h"
#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/graphical_inventory.h"
#include "core/shutdown.h"
#include "core/startup_steps.h"
#include "core/forms.h"
#include "core/main_loop.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "ui/form_views.h"
#include "ui/game/main_window.h"
#include "ui/game/main_window_input.h"
#include "ui/game/main_window_mouse.h"
#include "core/set_connected.h"
#include "ui/game/main_window_timers.h"
#include "ui/game/inventory_grid_view.h"
#include "ui/game/custom_keys_window.h"
#include "ui/game/main_window_shortcuts.h"
#include "protocol/status_writers.h"
#include "ui/ui_console_view.h"
#include "ui/ui_frame.h"
#include "ui/ui_game_keys.h"
#include "platform/sdl/game_window.h"

namespace kal {
namespace {

constexpr float kViewLeft = 16, kViewTop = 152, kViewWidth = 544, kViewHeight = 416;
constexpr int kInventoryWidth = 160, kInventoryHeight = 192;  // picInv: 5 x 6 cells
constexpr ImU32 kPanelColour = IM_COL32(40, 28, 20, 255);
constexpr ImU32 kBoxColour = IM_COL32(88, 56, 32, 255);  // brown talk boxes

// Four strips of panel around the map view, which the engine drew beneath.
void DrawFrameAroundView() {
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetWindowPos();
  auto fill = [&](float x0, float y0, float x1, float y1) {
    list->AddRectFilled(ImVec2(o.x + x0, o.y + y0), ImVec2(o.x + x1, o.y + y1), kPanelColour);
  };
  fill(0, 0, 800, kViewTop);
  fill(0, kViewTop + kViewHeight, 800, 600);
  fill(0, kViewTop, kViewLeft, kViewTop + kViewHeight);
  fill(kViewLeft + kViewWidth, kViewTop, 800, kViewTop + kViewHeight);
}

std::string& MainName() {
  static std::string name;  // Label8: the character's name with its clan tag
  return name;
}

int LimitChars(ImGuiInputTextCallbackData* data) {
  // Refuses a character that would pass 160, or one outside 32..250.
  if (data->EventFlag != ImGuiInputTextFlags_CallbackCharFilter) return 0;
  if (data->EventChar < 32 || data->EventChar > 250) return 1;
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
  ImGui::SetCursorPos(ImVec2(kViewLeft, kViewTop - 22));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kBoxColour);
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
  ImGui::SetNextItemWidth(kViewWidth);
  if (in.FocusBox) {
    ImGui::SetKeyboardFocusHere();
    in.FocusBox = false;
  }
  const bool entered = ImGui::InputText(id, buffer, sizeof buffer,
                                        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCharFilter,
                                        LimitChars, buffer);
  ImGui::PopStyleColor(2);
  if (in.BoxText != buffer) OnTalkBoxChanged(buffer);
  if (entered) {
    SubmitOpenBox();
    buffer[0] = '\0';
  } else if (!ImGui::IsItemActive() && !ImGui::IsItemActivated() && !in.FocusBox) {
    in.FocusBox = true;  // typed keys belong to the open box
  }
}

void Label(float x, float y, const std::string& text, ImU32 colour = IM_COL32(255, 255, 255, 255)) {
  ImGui::SetCursorPos(ImVec2(x, y));
  ImGui::PushStyleColor(ImGuiCol_Text, colour);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopStyleColor();
}

void Bar(float x, float y, int width, ImU32 colour) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetWindowPos();
  list->AddRectFilled(ImVec2(o.x + x, o.y + y), ImVec2(o.x + x + kFullBarWidth, o.y + y + 10), IM_COL32(0, 0, 0, 255));
  const int w = width < 0 ? 0 : width > kFullBarWidth ? kFullBarWidth : width;
  list->AddRectFilled(ImVec2(o.x + x, o.y + y), ImVec2(o.x + x + static_cast<float>(w), o.y + y + 10), colour);
}

ImU32 StoredColour(uint32_t rgb) {
  return IM_COL32(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, 255);
}

void DrawSidePanel() {
  const MainWindowView& v = MainView();
  const float x = 584;
  Bar(x, 40, v.HealthBar, IM_COL32(200, 0, 0, 255));
  Label(x + 104, 36, v.Health);
  Bar(x, 56, v.ManaBar, IM_COL32(0, 64, 220, 255));
  Label(x + 104, 52, v.Mana);
  Bar(x, 72, v.StaminaBar, IM_COL32(220, 200, 0, 255));
  Label(x + 104, 68, v.Stamina);
  Label(x, 88, "Hambre " + v.Food + "  Sed " + v.Water);
  Label(x, 104, "Oro " + v.Gold, StoredColour(v.GoldColor));
  Label(x, 120, "Fue " + v.Strength, StoredColour(v.StrengthColor));
  Label(x + 80, 120, "Agi " + v.Agility, StoredColour(v.AgilityColor));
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
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) MapMouseDown(MouseButton::Left, shift, x, y);
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) MapMouseDown(MouseButton::Right, shift, x, y);
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) MapDoubleClick();
    if (ImGui::GetIO().MouseDelta.x != 0 || ImGui::GetIO().MouseDelta.y != 0) MapMouseMove(x, y);
  }
  if (ImGui::IsItemDeactivated() && ImGui::IsItemHovered()) MapClick();
  if (ImGui::IsItemHovered() && ImGui::IsMouseReleased(ImGuiMouseButton_Right)) MapClick();
}

void DrawInventoryFace(float x, float y) {
  clsGrapchicalInventory& inv = MainInventory();
  const auto& l = inv.GetLayout();
  ImGui::SetCursorPos(ImVec2(x, y));
  ImGui::InvisibleButton("picInv", ImVec2(static_cast<float>(l.width), static_cast<float>(l.height)),
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 o = ImGui::GetItemRectMin();
  const ImVec2 p = ImGui::GetIO().MousePos;
  const int px = static_cast<int>(p.x - o.x), py = static_cast<int>(p.y - o.y);
  const bool inside = ImGui::IsItemHovered();
  if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    MainMouse().InventoryPressedRight = true;
    inv.MouseDown(PointerButton::Right, px, py, true);
  }
  if (inside && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) MainMouse().InventoryPressedRight = false;
  inv.MouseMove(ImGui::IsMouseDown(ImGuiMouseButton_Right), px, py, inside);
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Right)) inv.MouseUp(PointerButton::Right, px, py, inside);
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) inv.MouseUp(PointerButton::Left, px, py, inside);
  if (inside && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) InventoryDoubleClick();
  if (inside && !inv.ToolTip().empty()) ImGui::SetTooltip("%s", inv.ToolTip().c_str());
  DrawInventoryGrid(inv, Session().Inventory, o);
}

void DrawSpellsFace(float x, float y) {
  MainWindowMouse& m = MainMouse();
  ImGui::SetCursorPos(ImVec2(x, y));
  ImGui::BeginChild("hlst", ImVec2(160, 160), true);
  const auto& list = MainView().SpellList;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    ImGui::PushID(i);
    if (ImGui::Selectable(list[static_cast<size_t>(i)].c_str(), m.SelectedSpell == i)) m.SelectedSpell = i;
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::SetCursorPos(ImVec2(x, y + 166));
  if (ImGui::Button("Lanzar##CmdLanzar", ImVec2(100, 0))) CastSelectedSpell();
  if (ImGui::IsItemHovered()) CastButtonHovered();
  ImGui::SameLine();
  if (ImGui::Button("Info##cmdInfo")) SpellInformation();
  ImGui::SetCursorPos(ImVec2(x + 164, y));
  if (ImGui::ArrowButton("cmdMoverHechi1", ImGuiDir_Up)) MoveSelectedSpell(true);
  ImGui::SetCursorPos(ImVec2(x + 164, y + 24));
  if (ImGui::ArrowButton("cmdMoverHechi0", ImGuiDir_Down)) MoveSelectedSpell(false);
}

void DrawPanelTabs(float x, float y) {
  int cx = 0, cy = 0;
  SDL_GetGlobalMouseState(&cx, &cy);
  ImGui::SetCursorPos(ImVec2(x, y));
  if (ImGui::Button("Inventario##Label4", ImVec2(96, 0))) ShowInventoryFace(cx, cy);
  ImGui::SameLine();
  if (ImGui::Button("Hechizos##Label7", ImVec2(96, 0))) ShowSpellsFace(cx, cy);
}

void DrawChatButtons(float x, float y) {
  MainWindowMouse& m = MainMouse();
  ImGui::SetCursorPos(ImVec2(x, y));
  ImGui::PushStyleColor(ImGuiCol_Button, m.ClanButtonLit ? IM_COL32(0, 120, 120, 255) : kBoxColour);
  if (ImGui::Button("Clan##CMSG")) ClanChatButton(MainName());
  ImGui::PopStyleColor();
  ImGui::SameLine();
  ImGui::PushStyleColor(ImGuiCol_Button, m.PartyButtonLit ? IM_COL32(120, 60, 60, 255) : kBoxColour);
  if (ImGui::Button("Party##imgPMSG")) PartyChatButton();
  ImGui::PopStyleColor();
  ImGui::SameLine();
  if (ImGui::SmallButton((m.SafeCaption.empty() ? "Seg##IconoSeg" : "X##IconoSeg")) && !m.SpellsFaceShown)
    WriteSafeModeToggle();
}

void DrawMainWindow() {
  DrawFrameAroundView();
  ImGui::SetCursorPos(ImVec2(kViewLeft, 8));
  DrawConsoleView("RecTxt", MainConsole(), ImVec2(kViewWidth, kViewTop - 34));
  DrawTalkBox();
  HandleMapMouse();
  DrawSidePanel();
  DrawPanelTabs(584, 140);
  if (MainMouse().SpellsFaceShown) DrawSpellsFace(584, 166);
  else DrawInventoryFace(600, 166);
  DrawChatButtons(584, 400);
  DrawMainShortcuts();
}

bool WindowHasFocus() {
  GameWindow* window = UiWindow();
  if (!window || !window->Window()) return true;
  return (SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

}  // namespace

void RegisterMainWindow() {
  FormLayout layout{800, 600, false};
  layout.background = false;
  RegisterFormView("frmMain", DrawMainWindow, layout);
  Forms().OnShow("frmMain", [] {
    Forms().Get("frmMain").left = 0;
    Forms().Get("frmMain").top = 0;
  });
  MainWindowEnvironment& env = MainEnvironment();
  env.AppActive = WindowHasFocus;
  env.KeyDown = [](int vk) { return GameKeys().IsKeyDown(vk); };
  env.ShiftHeld = [] { return (SDL_GetModState() & KMOD_SHIFT) != 0; };
  SetGameKeyListener([](int vk, bool down) {
    if (BindingKeyEvent(vk, down)) return;
    if (!down && Forms().IsVisible("frmMain")) OnMainKeyUp(vk);
  });
  RegisterCustomKeysWindow();
  RegisterMessagesWindow();
  RegisterWorldMapWindow();
  MainWindowHooks().ControlSM = ControlSM;
  MainWindowHooks().DesactivarMacroTrabajo = DesactivarMacroTrabajo;
  SetConnectedHooks().ControlSM = ControlSM;
  SetConnectedHooks().SetNameLabels = [](const std::string& name) { MainName() = name; };
  MainInventory().dragDone = InventoryDragDone;
  StartupHooks().InitMainInventory = [] {
    clsGrapchicalInventory::Layout layout;
    layout.width = kInventoryWidth;
    layout.height = kInventoryHeight;
    MainInventory().Initialize(kInventorySlots, layout);
  };
  ShutdownHooks().ReleaseKeyBindings = [] { CustomKeys().SaveCustomKeys(); };
  ShutdownHooks().ReleaseCustomMessages = [] {
    if (CustomMessagesCreated()) CustomMessages().Save();
  };
  MainLoopHooks().PollMovementKeys = [] {
    RunMainWindowTimers();
    PollMovementKeys();
  };
}

}  // namespace kal
