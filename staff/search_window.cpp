/*
 * Sends object and creature searches from the search window and creates what the staff member
 * picked from the filled lists. Each search first clears all three lists and both selections, so a
 * selection never points into an older result. Creating an object reads its number from the chosen
 * entry and the amount box; creating a creature hands "/ACC" and the entry to the typed-line
 * parser.
 */
#include "staff/search_window.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/dialogs.h"
#include "core/views/staff_windows.h"
#include "protocol/staff_writers.h"
#include "protocol/typed_line_parser.h"

namespace kal {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only the whole text counts: "12" is 12, while "12a" and " 12" are nothing; a leading minus is
  // read, so "-3" is -3.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The chosen entry of a result list, if the choice is inside it.
const std::string* Chosen(const std::vector<std::string>& list, int selected) {
  if (selected < 0 || static_cast<size_t>(selected) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(selected)];
}

}  // namespace

void ClearSearchLists() {
  SearchView& v = StaffWindows().Buscar;
  v.ListCrearObj.clear();
  v.ListCrearNpcs.clear();
  v.List1.clear();
  v.SelectedObj = v.SelectedNpc = -1;
}

void SearchObjects() {
  ClearSearchLists();
  const std::string& text = StaffWindows().Buscar.txtObj;
  if (!text.empty()) WriteSearchObj(text);
}

void SearchCreatures() {
  ClearSearchLists();
  const std::string& text = StaffWindows().Buscar.txtNpc;
  if (!text.empty()) WriteSearchNpc(text);
}

std::optional<int16_t> CreateAmount(std::string_view text) {
  const auto n = WholeNumber(text);
  if (!n || *n < 1 || *n > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(*n);
}

void CreateSelectedObject() {
  SearchView& v = StaffWindows().Buscar;
  // An empty box passes here and becomes "1" below; a box with text must already hold a valid
  // amount.
  if (!v.txtCant.empty() && !CreateAmount(v.txtCant)) return MsgBox("Cantidad Incorrecta.");
  const std::string* object = Chosen(v.ListCrearObj, v.SelectedObj);
  if (!object) return MsgBox("Error, seleccione un OBJETO.");
  const auto number = WholeNumber(*object);
  // An entry that is not a number in int16 range sends nothing and shows no message.
  if (!number || *number < INT16_MIN || *number > INT16_MAX) return;
  if (v.txtCant.empty()) v.txtCant.assign(1, '1');
  // The box now holds a valid amount, so CreateAmount has a value here.
  WriteCI(static_cast<int16_t>(*number), *CreateAmount(v.txtCant));
}

void CreateSelectedCreature() {
  const SearchView& v = StaffWindows().Buscar;
  const std::string* creature = Chosen(v.ListCrearNpcs, v.SelectedNpc);
  if (!creature) return MsgBox("Error, seleccione un NPC.");
  ProcessTypedLine("/ACC " + *creature);
}

}  // namespace kal
