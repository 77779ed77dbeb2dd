// frmCrearPersonaje: name, class, race and gender, rolled and race-modified attributes.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/views/account_creation.h"
#include "ui/account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/account/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 800, kHeight = 600;  // 12000 x 9000 twips
constexpr size_t kNameMaxChars = 30;

WindowPicture picture("\\Interfaces\\CrearPersonaje.jpg");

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

// The help text of whatever the pointer is over this frame.
const char* hoveredHelp = nullptr;

void HelpWhenHovered(const char* text) {
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) hoveredHelp = text;
}

// A drop-down list of fixed items; returns the new position when the player picks one.
void DrawList(const char* id, int position, int count, const std::string& (*name)(int), void (*select)(int)) {
  const char* preview = position >= 0 ? name(position + 1).c_str() : "";
  ImGui::SetNextItemWidth(180);
  if (ImGui::BeginCombo(id, preview)) {
    for (int i = 0; i < count; ++i)
      if (ImGui::Selectable(name(i + 1).c_str(), i == position)) select(i);
    ImGui::EndCombo();
  }
}

const std::string& GenderName(int gender) {
  static const std::array<std::string, 3> kNames = {"", "Hombre", "Mujer"};
  return kNames[gender == 1 || gender == 2 ? static_cast<size_t>(gender) : 0];
}

void DrawAttributes(const CreationExtras& state) {
  CharacterCreationView& rolled = CharacterCreationWindow();
  if (ImGui::BeginTable("atributos", 4)) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(1);
    ImGui::TextUnformatted("Dados");
    HelpWhenHovered(kRolledHelp);
    ImGui::TableSetColumnIndex(2);
    ImGui::TextUnformatted("Raza");
    HelpWhenHovered(kModifiersHelp);
    ImGui::TableSetColumnIndex(3);
    ImGui::TextUnformatted("Total");
    HelpWhenHovered(kFinalHelp);
    for (size_t i = 0; i < 5; ++i) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted(kAttributeNames[i].data());
      HelpWhenHovered(kAttributeHelp[i]);
      ImGui::TableSetColumnIndex(1);
      ImGui::TextUnformatted(rolled.Attributes[i + 1].c_str());
      HelpWhenHovered(kRolledHelp);
      ImGui::TableSetColumnIndex(2);
      ImGui::TextUnformatted(state.lblModRaza[i].c_str());
      HelpWhenHovered(kModifiersHelp);
      ImGui::TableSetColumnIndex(3);
      ImGui::TextUnformatted(state.lblAtributoFinal[i].c_str());
      HelpWhenHovered(kFinalHelp);
    }
    ImGui::EndTable();
  }
}

void DrawCreationWindow() {
  picture.Draw(kWidth, kHeight);
  CreationExtras& state = CreationWindowState();
  if (CharacterCreationWindow().StatsStale) {  // the dice answer arrived: UpdateStats
    CharacterCreationWindow().StatsStale = false;
    UpdateCreationStats(state, CharacterCreationWindow());
  }
  hoveredHelp = nullptr;
  ImGui::SetCursorPos(ImVec2(40, 40));
  ImGui::BeginGroup();
  ImGui::TextUnformatted("Nombre:");
  HelpWhenHovered(kNameHelp);
  AccountTextBox("", "##txtNombre", state.txtNombre, 220, false, kNameMaxChars);
  HelpWhenHovered(kNameHelp);
  state.txtNombre.erase(0, std::min(state.txtNombre.find_first_not_of(' '), state.txtNombre.size()));
  ImGui::TextUnformatted("Clase:");
  HelpWhenHovered(kClassHelp);
  DrawList("##lstProfesion", state.classPosition, kClassCount, ClassName, SelectCreationClass);
  ImGui::TextUnformatted("Raza:");
  HelpWhenHovered(kRaceHelp);
  DrawList("##lstRaza", state.racePosition, kRaceCount, RaceName, SelectCreationRace);
  ImGui::TextUnformatted("G\xC3\xA9nero:");
  HelpWhenHovered(kGenderHelp);
  DrawList("##lstGenero", state.genderPosition, 2, GenderName, SelectCreationGender);
  std::string description = ClassDescription(state.classPosition + 1);
  ImGui::InputTextMultiline("##DESCRIPCIONCLASE", &description, ImVec2(300, 170), ImGuiInputTextFlags_ReadOnly);
  ImGui::EndGroup();

  ImGui::SetCursorPos(ImVec2(420, 40));
  ImGui::BeginGroup();
  DrawAttributes(state);
  if (ImGui::Button("Dados##imgDados", ImVec2(120, 0))) RollAttributes();
  HelpWhenHovered(kDiceHelp);
  ImGui::PushTextWrapPos(760);
  ImGui::TextUnformatted(state.lblHelp.c_str());  // lblHelp
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();

  ImGui::SetCursorPos(ImVec2(420, 540));
  if (ImGui::Button("Crear##imgCrear", ImVec2(150, 0))) CreateCharacter();
  ImGui::SameLine();
  if (ImGui::Button("Volver##imgVolver", ImVec2(150, 0))) BackToAccountWindow();

  if (hoveredHelp) state.lblHelp = hoveredHelp;
  else if (ImGui::IsWindowHovered()) state.lblHelp.clear();
}

}  // namespace

void RegisterCharacterCreationView() {
  RegisterFormView("frmCrearPersonaje", DrawCreationWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnShow("frmCrearPersonaje", [] {
    if (CreationWindowState().classPosition < 0) LoadCharacterCreation();
  });
  Forms().OnUnload("frmCrearPersonaje", [] {
    picture.Release();
    CreationWindowState() = CreationExtras{};
    CharacterCreationWindow() = CharacterCreationView{};
  });
}

}  // namespace kal
