// frmBuscar ("Buscador"): the object and creature boxes with their searches, the three
// result lists, and a right click on a result list to create what was found.
#include <imgui.h>

#include "core/views/staff_windows.h"
#include "staff/search_window.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

StaffWindow window(FormId::frmBuscar, "Buscador", 470, 440);

void DrawSearchBoxes() {
  SearchView& v = StaffWindows().Buscar;
  if (StaffTextBox("##txtObj", v.txtObj, 300)) window.Later(SearchObjects);
  ImGui::SameLine();
  if (ImGui::Button("Buscar Objetos.", ImVec2(140, 0))) window.Later(SearchObjects);
  if (StaffTextBox("##txtNpc", v.txtNpc, 300)) window.Later(SearchCreatures);
  ImGui::SameLine();
  if (ImGui::Button("Buscar NPCs", ImVec2(140, 0))) window.Later(SearchCreatures);
}

// A result list whose right click opens its one menu entry.
void ResultList(const char* id, std::vector<std::string>& items, int& selected, const char* entry,
                void (*work)()) {
  bool rightClicked = false;
  StaffList(id, items, selected, 100, 8, &rightClicked);
  if (rightClicked) ImGui::OpenPopup(id);
  if (ImGui::BeginPopup(id)) {
    if (ImGui::MenuItem(entry)) window.Later(work);
    ImGui::EndPopup();
  }
}

void DrawResults() {
  SearchView& v = StaffWindows().Buscar;
  int none = -1;
  StaffList("##List1", v.List1, none, 240, 8);
  ImGui::SameLine();
  ResultList("##ListCrearObj", v.ListCrearObj, v.SelectedObj, "¿Crear Objeto?", CreateSelectedObject);
  ImGui::SameLine();
  ResultList("##ListCrearNpcs", v.ListCrearNpcs, v.SelectedNpc, "¿Crear NPC?", CreateSelectedCreature);
  ImGui::TextUnformatted("Cantidad:");
  ImGui::SameLine();
  StaffTextBox("##txtCant", v.txtCant, 80);
}

void DrawBuscar() {
  if (!window.Begin()) return;
  DrawSearchBoxes();
  DrawResults();
  if (ImGui::Button("Limpiar Listas", ImVec2(140, 0))) window.Later(ClearSearchLists);
  ImGui::SameLine();
  window.CloseButton();
  window.End();
}

}  // namespace

void RegisterSearchView() { window.Register(DrawBuscar); }

}  // namespace kal
