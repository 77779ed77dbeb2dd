// Crafting windows and lists, targeted actions and the end of work.
#include <string>

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "engine/tile_engine.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/handlers/target_request.h"
#include "net/messages/server_player.h"
#include "net/queues.h"
#include "protocol/trade_writers.h"
#include "protocol/game_window_actions.h"

namespace kal {
namespace {

// While the work macro runs, the window's last craft is repeated instead of showing it.
template <class M>
void CraftWindow(void (*writeCraft)(int16_t), FormId form) {
  // The message is consumed whichever branch is taken below.
  ReadMessage<M>(IncomingQueue());
  const int16_t last = Session().LastCraftedObject;
  // The last craft is resent only when it is positive and the work macro runs. A running macro
  // with no last craft still shows the window.
  if (last > 0 && Engine().WorkMacroRunning) writeCraft(last);
  else Forms().Show(form, FormId::frmMain);
}

void HandleSmithWindow() { CraftWindow<MsgSmithWindow>(WriteSmithCraft, FormId::frmHerrero); }
void HandleCarpenterWindow() { CraftWindow<MsgCarpenterWindow>(WriteCarpenterCraft, FormId::frmCarp); }

// Slot 0 is always 0, and entry i goes to slot i + 1. Entries beyond N - 1 are dropped: with N 4
// and five entries, slots 1 to 3 get the first three.
template <size_t N>
void FillIndexes(std::array<int16_t, N>& indexes, const std::vector<CraftEntry>& entries) {
  indexes.fill(0);
  for (size_t i = 0; i < entries.size() && i + 1 < N; ++i) indexes[i + 1] = entries[i].ObjIndex;
}

// Example: an entry named Espada with 10, 5 and 0 becomes "Espada (10,5,0)".
std::string SmithLine(const CraftEntry& e) {
  return e.Name + " (" + std::to_string(e.First) + "," + std::to_string(e.Second) + "," +
         std::to_string(e.Third) + ")";
}

void HandleSmithWeaponList() {
  const MsgSmithWeaponList m = ReadMessage<MsgSmithWeaponList>(IncomingQueue());
  std::vector<std::string>& list = CraftingWindows().SmithWeapons;
  list.clear();
  for (const CraftEntry& e : m.Entries) list.push_back(SmithLine(e));
  FillIndexes(Session().SmithWeaponIndexes, m.Entries);
}

void HandleSmithArmourList() {
  const MsgSmithArmourList m = ReadMessage<MsgSmithArmourList>(IncomingQueue());
  std::vector<std::string>& list = CraftingWindows().SmithArmours;
  list.clear();
  for (const CraftEntry& e : m.Entries) list.push_back(SmithLine(e));
  FillIndexes(Session().SmithArmorIndexes, m.Entries);
}

void HandleCarpenterItemList() {
  const MsgCarpenterItemList m = ReadMessage<MsgCarpenterItemList>(IncomingQueue());
  std::vector<std::string>& list = CraftingWindows().CarpenterItems;
  list.clear();
  // Carpenter lines show only the first number, as in "Silla (4)".
  for (const CraftEntry& e : m.Entries) list.push_back(e.Name + " (" + std::to_string(e.First) + ")");
  FillIndexes(Session().CarpenterIndexes, m.Entries);
}

void HandleSkillTargetRequest() {
  RequestTarget(ReadMessage<MsgSkillTargetRequest>(IncomingQueue()).Action);
}

void HandleWorkStop() {
  ReadMessage<MsgWorkStop>(IncomingQueue());
  PrintConsoleFont(MainConsole(), "¡Has terminado de trabajar!", 3, true);
  // The message prints every time, but the macro is stopped only when it is running.
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
}

}  // namespace

void RequestTarget(uint8_t action) {
  // The pending action and the crosshair are set for every action. Only the actions listed below
  // also print a hint, and any other action returns without text.
  Session().PendingAction = action;
  MainView().CrosshairPointer = true;
  const char* text = nullptr;
  switch (action) {
    case 1: text = "Haz click sobre el objetivo..."; break;
    case 2: text = "Haz click sobre la víctima..."; break;
    case 9: text = "Haz click sobre el árbol..."; break;
    case 12: text = "Haz click sobre el sitio donde quieres pescar..."; break;
    case 13: text = "Haz click sobre el yacimiento..."; break;
    case 18: text = "Haz click sobre la victima..."; break;
    case 88: text = "Haz click sobre la fragua..."; break;
    default: return;
  }
  AddToConsole(MainConsole(), text, 100, 100, 120, false, false, true);
}

void RegisterCraftHandlers() {
  // Each handler is registered through the template, so an incomplete message waits instead of
  // being read short.
  RegisterHandler<MsgSmithWindow>(HandleSmithWindow);
  RegisterHandler<MsgCarpenterWindow>(HandleCarpenterWindow);
  RegisterHandler<MsgSmithWeaponList>(HandleSmithWeaponList);
  RegisterHandler<MsgSmithArmourList>(HandleSmithArmourList);
  RegisterHandler<MsgCarpenterItemList>(HandleCarpenterItemList);
  RegisterHandler<MsgSkillTargetRequest>(HandleSkillTargetRequest);
  RegisterHandler<MsgWorkStop>(HandleWorkStop);
}

}  // namespace kal
