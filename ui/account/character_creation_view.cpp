// frmCrearPersonaje: name, class, race and gender, rolled and race-modified attributes.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/views/account_creation.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

// At 15 twips per pixel: 12000 / 15 = 800 and 9000 / 15 = 600.
constexpr float kWidth = 800, kHeight = 600;  // 12000 x 9000 twips
// Passed to the name box as its limit on characters.
constexpr size_t kNameMaxChars = 30;

// Help texts, shown in the help area while the pointer is over what they describe.
constexpr const char* kNameHelp =
    "S\xC3\xA9 cuidadoso al seleccionar el nombre de tu personaje. Mirathel es un juego de rol, un mundo "
    "m\xC3\xA1gico y fant\xC3\xA1stico, y si seleccion\xC3\xA1s un nombre obsceno o con connotaci\xC3\xB3n "
    "pol\xC3\xADtica, los administradores borrar\xC3\xA1n tu personaje y no habr\xC3\xA1 ninguna posibilidad de "
    "recuperarlo.";
constexpr const char* kDiceHelp =
    "Presionando sobre los dados, se modificar\xC3\xA1n al azar los atributos de tu personaje, de esta "
    "manera puedes elegir los que m\xC3\xA1s te parezcan para definir a tu personaje.";
constexpr const char* kRolledHelp =
    "Son los atributos que obtuviste al azar. Presion\xC3\xA1 la esfera roja para volver a tirarlos.";
constexpr const char* kModifiersHelp =
    "Son los modificadores por raza que influyen en los atributos de tu personaje.";
constexpr const char* kFinalHelp =
    "Los atributos finales de tu personaje, de acuerdo a la raza que elegiste.";
// Row i of the attribute columns shows kAttributeNames[i] with kAttributeHelp[i], so both keep the
// same order.
constexpr std::array<const char*, 5> kAttributeHelp = {
    "De ella depender\xC3\xA1 qu\xC3\xA9 tan potentes ser\xC3\xA1n tus golpes, tanto con armas de cuerpo a "
    "cuerpo, a distancia o sin armas.",
    "Este atributo intervendr\xC3\xA1 en qu\xC3\xA9 tan bueno seas, tanto evadiendo como acertando golpes, "
    "respecto de otros personajes como de las criaturas a las q te enfrentes.",
    "Influir\xC3\xA1 de manera directa en cu\xC3\xA1nto man\xC3\xA1 ganar\xC3\xA1s por nivel.",
    "Ser\xC3\xA1 necesario tanto para la relaci\xC3\xB3n con otros personajes (entrenamiento en parties) "
    "como con las criaturas (domar animales).",
    "Afectar\xC3\xA1 a la cantidad de vida que podr\xC3\xA1s ganar por nivel.",
};
constexpr const char* kRaceHelp =
    "De la raza que elijas depender\xC3\xA1 c\xC3\xB3mo se modifiquen los dados que saques. Pod\xC3\xA9s cambiar "
    "de raza para poder visualizar c\xC3\xB3mo se modifican los distintos atributos.";
constexpr const char* kClassHelp =
    "La clase influir\xC3\xA1 en las caracter\xC3\xADsticas principales que tenga tu personaje, asi como en "
    "las magias e items que podr\xC3\xA1 utilizar. Las estrellas que ves abajo te mostrar\xC3\xA1n en qu\xC3\xA9 "
    "habilidades se destaca la misma.";
constexpr const char* kGenderHelp =
    "Indica si el personaje ser\xC3\xA1 masculino o femenino. Esto influye en los items que podr\xC3\xA1 equipar.";

// The insets of CrearPersonaje.jpg.
constexpr Slot kNameSlot{60, 96, 240}, kClassSlot{60, 148, 240}, kRaceSlot{60, 200, 240}, kGenderSlot{60, 252, 240};
const ImVec2 kDescriptionAt{60, 300}, kDescriptionSize{300, 220};
// Attribute rows start at 108 and step 32; the three columns start at 550, 610 and 670, each cell
// 44 wide.
constexpr float kNamesLeft = 420, kColumnsLeft = 550, kColumnStep = 60, kCellWidth = 44, kRowsTop = 108, kRowStep = 32;
// The help text's inset: text starts 10 pixels in from its left and 8 down from its top.
const ImVec2 kHelpAt{420, 330}, kHelpSize{340, 170};

WindowPicture picture("\\RECURSOS\\CrearPersonaje.jpg");

struct CreationButtons {
  GraphicalButtonOwner owner;
  clsGraphicalButton imgDados, imgCrear, imgVolver;
};
// Built on the first frame by Buttons() and destroyed on unload.
std::unique_ptr<CreationButtons> buttons;
DeferredClick clicked;

CreationButtons& Buttons() {
  if (buttons) return *buttons;
  buttons = std::make_unique<CreationButtons>();
  CreationButtons& b = *buttons;
  InitializeAccountButton(b.imgDados, b.owner, {420, 274, 170, 30, "Tirar dados"}, "BotonTirarDados");
  InitializeAccountButton(b.imgCrear, b.owner, {420, 530, 115, 32, "Crear"}, "BotonCrear");
  InitializeAccountButton(b.imgVolver, b.owner, {545, 530, 115, 32, "Volver"}, "BotonVolver");
  return b;
}

// The help text of whatever the pointer is over this frame.
const char* hoveredHelp = nullptr;

// Reads the last drawn item; AllowWhenDisabled lets a disabled item still give its help.
void HelpWhenHovered(const char* text) {
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) hoveredHelp = text;
}

// A part of the window the picture draws (a caption, a column): its help while the pointer is over it.
void HelpArea(ImVec2 at, ImVec2 size, const char* text) {
  // Turns window pixels into screen pixels: with the window at (100, 50), an area at (420, 108)
  // starts at (520, 158).
  const ImVec2 corner = ImGui::GetWindowPos();
  const ImVec2 min(corner.x + at.x, corner.y + at.y);
  // Requires this window or one of its children to be hovered, so a window lying over the area
  // doesn't catch its help.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
      ImGui::IsMouseHoveringRect(min, ImVec2(min.x + size.x, min.y + size.y)))
    hoveredHelp = text;
}

// A caption above its slot, with its help.
void SlotCaption(const Slot& slot, bool pictured, const char* caption, const char* help) {
  // The caption sits 19 pixels above the slot and its help strip covers the 20 pixels above it
  // over the slot's whole width.
  PlainLabel(pictured, slot.left, slot.top - 19, caption);
  HelpArea(ImVec2(slot.left, slot.top - 20), ImVec2(slot.width, 20), help);
}

// A drop-down list of fixed items over its slot.
void DrawList(const Slot& slot, const char* id, int position, int count, const std::string& (*name)(int),
              void (*select)(int)) {
  // position counts from zero while name takes numbers from one: position 0 previews name(1); a
  // negative position previews nothing.
  const char* preview = position >= 0 ? name(position + 1).c_str() : "";
  ImGui::SetCursorPos(ImVec2(slot.left, slot.top));
  ImGui::SetNextItemWidth(slot.width);
  // Centres the text in the 22-pixel slot: a 13-pixel font gets (22 - 13) / 2 = 4.5 above and
  // below; never less than 1 for fonts taller than 20.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(5, std::max(1.0f, (kSlotHeight - ImGui::GetFontSize()) / 2)));
  if (ImGui::BeginCombo(id, preview)) {
    for (int i = 0; i < count; ++i)
      if (ImGui::Selectable(name(i + 1).c_str(), i == position)) select(i);
    ImGui::EndCombo();
  }
  ImGui::PopStyleVar();
}

const std::string& GenderName(int gender) {
  static const std::array<std::string, 3> kNames = {"", "Hombre", "Mujer"};
  // Only 1 and 2 have names; any other number gives the empty name. DrawList asks for i + 1, so
  // positions 0 and 1 give the two names.
  return kNames[gender == 1 || gender == 2 ? static_cast<size_t>(gender) : 0];
}

// A number centred in its cell of the attribute columns.
void Cell(size_t column, size_t row, const std::string& text) {
  const float left = kColumnsLeft + kColumnStep * static_cast<float>(column);
  const float width = ImGui::CalcTextSize(text.c_str()).x;
  // Centred in a 44-pixel cell: a 20-pixel text in column 1 starts at 610 + 12 = 622, and 3 pixels
  // down in its row.
  ImGui::SetCursorPos(ImVec2(left + (kCellWidth - width) / 2, kRowsTop + kRowStep * static_cast<float>(row) + 3));
  ImGui::TextUnformatted(text.c_str());
}

void DrawAttributes(const CreationExtras& state, bool pictured) {
  const CharacterCreationView& rolled = CharacterCreationWindow();
  const char* headings[] = {"Dados", "Raza", "Total"};
  const char* columnHelp[] = {kRolledHelp, kModifiersHelp, kFinalHelp};
  // 32 * 5 + 24 = 184: the heading's 24 pixels plus five rows.
  const float columnHeight = kRowStep * 5 + 24;
  for (size_t c = 0; c < 3; ++c) {
    const float left = kColumnsLeft + kColumnStep * static_cast<float>(c);
    PlainLabel(pictured, left, kRowsTop - 22, headings[c]);
    // Each column's help area reaches 6 pixels past both sides of its cells, 56 wide in all.
    HelpArea(ImVec2(left - 6, kRowsTop - 24), ImVec2(kCellWidth + 12, columnHeight), columnHelp[c]);
  }
  for (size_t i = 0; i < 5; ++i) {
    const float top = kRowsTop + kRowStep * static_cast<float>(i);
    PlainLabel(pictured, kNamesLeft, top + 3, kAttributeNames[i].data());
    // The name area runs up to 6 pixels before the columns: 550 - 420 - 6 = 124 wide.
    HelpArea(ImVec2(kNamesLeft, top), ImVec2(kColumnsLeft - kNamesLeft - 6, kSlotHeight), kAttributeHelp[i]);
    // The rolled attributes are numbered from one, the race and final columns from zero.
    Cell(0, i, rolled.Attributes[i + 1]);
    Cell(1, i, state.lblModRaza[i]);
    Cell(2, i, state.lblAtributoFinal[i]);
  }
}

void DrawChoices(CreationExtras& state, bool pictured) {
  SlotCaption(kNameSlot, pictured, "Nombre", kNameHelp);
  SlotCaption(kClassSlot, pictured, "Clase", kClassHelp);
  SlotCaption(kRaceSlot, pictured, "Raza", kRaceHelp);
  SlotCaption(kGenderSlot, pictured, "G\xC3\xA9nero", kGenderHelp);
  // Stays in effect for the name box and all three lists, until the function returns.
  InsetFrames frames(pictured);
  // No label: SlotCaption has already drawn the caption.
  SlotTextBox(kNameSlot, pictured, nullptr, "##txtNombre", state.txtNombre, false, kNameMaxChars);
  HelpWhenHovered(kNameHelp);
  // Strips leading spaces every frame, so "  Ana" becomes "Ana"; all-space text gives npos, which
  // min clamps to the length, so it is emptied.
  state.txtNombre.erase(0, std::min(state.txtNombre.find_first_not_of(' '), state.txtNombre.size()));
  DrawList(kClassSlot, "##lstProfesion", state.classPosition, kClassCount, ClassName, SelectCreationClass);
  DrawList(kRaceSlot, "##lstRaza", state.racePosition, kRaceCount, RaceName, SelectCreationRace);
  DrawList(kGenderSlot, "##lstGenero", state.genderPosition, 2, GenderName, SelectCreationGender);
}

// DESCRIPCIONCLASE: read-only, wrapped to its inset, scrolled when longer.
void DrawDescription(const CreationExtras& state, bool pictured) {
  PlainLabel(pictured, kDescriptionAt.x, kDescriptionAt.y - 19, "Descripci\xC3\xB3n de la clase");
  ImGui::SetCursorPos(kDescriptionAt);
  // A border only when the window picture is missing.
  ImGui::BeginChild("DESCRIPCIONCLASE", kDescriptionSize, !pictured);
  ImGui::SetCursorPos(ImVec2(8, 6));
  // The wrap position is in the child's pixels: text runs from x 8 to 284 of its 300.
  ImGui::PushTextWrapPos(kDescriptionSize.x - 16);
  // ClassDescription takes class numbers from one, like the lists.
  ImGui::TextUnformatted(ClassDescription(state.classPosition + 1).c_str());
  ImGui::PopTextWrapPos();
  ImGui::EndChild();
}

void DrawCreationWindow() {
  if (!clicked.Run(FormId::frmCrearPersonaje)) return;
  picture.Draw(kWidth, kHeight);
  const bool pictured = picture.Available();
  CreationExtras& state = CreationWindowState();
  CreationButtons& b = Buttons();
  // The flag is cleared before the update, so each dice answer is applied once.
  if (CharacterCreationWindow().StatsStale) {  // the dice answer arrived: UpdateStats
    CharacterCreationWindow().StatsStale = false;
    UpdateCreationStats(state, CharacterCreationWindow());
  }
  // Cleared before anything is drawn, so only what is hovered this frame gives help.
  hoveredHelp = nullptr;
  DrawChoices(state, pictured);
  DrawDescription(state, pictured);
  DrawAttributes(state, pictured);
  if (b.imgDados.Draw()) clicked.Set(RollAttributes);
  HelpWhenHovered(kDiceHelp);
  // The help text starts at (430, 338) and wraps at 750, 10 pixels inside its inset.
  ImGui::SetCursorPos(ImVec2(kHelpAt.x + 10, kHelpAt.y + 8));
  ImGui::PushTextWrapPos(kHelpAt.x + kHelpSize.x - 10);
  ImGui::TextUnformatted(state.lblHelp.c_str());  // lblHelp
  ImGui::PopTextWrapPos();
  if (b.imgCrear.Draw()) clicked.Set(CreateCharacter);
  if (b.imgVolver.Draw()) clicked.Set(BackToAccountWindow);
  b.owner.EndFrame();

  // With nothing helpful hovered but the pointer elsewhere over the window, the text is cleared;
  // with the pointer off the window, the last help stays.
  if (hoveredHelp) state.lblHelp = hoveredHelp;
  else if (ImGui::IsWindowHovered()) state.lblHelp.clear();
}

}  // namespace

void RegisterCharacterCreationView() {
  RegisterFormView(FormId::frmCrearPersonaje, DrawCreationWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow(FormId::frmCrearPersonaje, [] {
    // Loads the creation data only while no class is chosen (negative position), so showing the
    // window again keeps earlier choices.
    if (CreationWindowState().classPosition < 0) LoadCharacterCreation();
  });
  Forms().OnUnload(FormId::frmCrearPersonaje, [] {
    // Pending work is dropped and buttons and picture freed; Buttons() rebuilds them on the next
    // frame drawn.
    clicked.Clear();
    buttons.reset();
    picture.Release();
  });
}

}  // namespace kal
