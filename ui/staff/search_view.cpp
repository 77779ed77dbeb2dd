// frmBuscar ("Buscador"): the object and creature boxes with their searches, the three
// result lists, and a right click on a result list to create what was found.
#include <imgui.h>

#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/search_window.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = search_layout;

StaffWindow window(FormId::frmBuscar, "Buscador", "\\RECURSOS\\Staff\\Buscador.jpg", L::kWidth, L::kHeight);

bool BoxAt(const WindowSlot& slot, const char* id, std::string& text) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  return StaffTextBox(id, text, float(slot.w));
}

// Enter in a box searches as its button does.
void DrawSearchBoxes() {
  SearchView& v = StaffWindows().Buscar;
  if (BoxAt(L::kObjBox, "##txtObj", v.txtObj) || SlotButton(L::kSearchObj, "Buscar Objetos."))
    window.Later(SearchObjects);
  if (BoxAt(L::kNpcBox, "##txtNpc", v.txtNpc) || SlotButton(L::kSearchNpc, "Buscar NPCs"))
    window.Later(SearchCreatures);
}

// A result list whose right click on a row opens its one menu entry.
void ResultList(const char* id, const WindowSlot& slot, std::vector<std::string>& items, int& selected,
                const char* entry, void (*work)()) {
  bool rightClicked = false;
  SlotListBox(id, slot, items, selected, &rightClicked);
  if (rightClicked) ImGui::OpenPopup(id);
  if (!ImGui::BeginPopup(id)) return;
  if (ImGui::MenuItem(entry)) window.Later(work);
  ImGui::EndPopup();
}

void DrawResults() {
  SearchView& v = StaffWindows().Buscar;
  int none = -1;
  SlotListBox("##List1", L::kResults, v.List1, none);
  ResultList("##ListCrearObj", L::kObjects, v.ListCrearObj, v.SelectedObj, "¿Crear Objeto?", CreateSelectedObject);
  ResultList("##ListCrearNpcs", L::kCreatures, v.ListCrearNpcs, v.SelectedNpc, "¿Crear NPC?", CreateSelectedCreature);
  ImGui::SetCursorPos(ImVec2(float(L::kAmountBox.x - 64), float(L::kAmountBox.y + 3)));
  ImGui::TextUnformatted("Cantidad:");
  BoxAt(L::kAmountBox, "##txtCant", v.txtCant);
}

void DrawBuscar() {
  if (!window.Begin()) return;
  DrawSearchBoxes();
  DrawResults();
  if (SlotButton(L::kClear, "Limpiar Listas")) window.Later(ClearSearchLists);
  window.CloseButton(L::kClose);
  window.End();
}

}  // namespace

void RegisterSearchView() { window.Register(DrawBuscar); }

}  // namespace kal
