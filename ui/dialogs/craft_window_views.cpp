// frmHerrero, frmCarp and frmEntrenador: a list of what can be ordered and a row of
// buttons under it.
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "dialogs/craft_windows.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/game_dialog_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

// The places of the three pictures' list insets and buttons (one size for all three).
constexpr float kWidth = 360, kHeight = 380;
// The list inset spans x 24 to 336 and y 86 to 306; the button row at 322 starts 16 below it.
constexpr float kListLeft = 24, kListTop = 86, kListWidth = 312, kListHeight = 220;
constexpr float kButtonsTop = 322;

// One of the three windows: its picture, buttons and drag, built on first draw.
struct ListWindowParts {
  // Shared shape of the three windows; each has its own instance below, so their pictures,
  // buttons, pending clicks and drag never mix.
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  // Kept in the order given to LoadPictures, which the draw functions index by position: for the
  // smith, 0 and 1 are the tabs, 2 builds and 3 leaves.
  std::vector<std::unique_ptr<clsGraphicalButton>> buttons;
  DeferredClick clicked;
  clsFormMovementManager mover;
  bool focusPending = false;

  // Called by the unload hook. Pending clicks go first, then the buttons, then the picture, whose
  // reset lets LoadPictures build everything again on the next draw.
  void Release() {
    clicked.Clear();
    buttons.clear();
    if (picture) picture->Release();
    picture.reset();
  }
};

// Each instance is a global, so the references captured by the hooks in Register stay valid.
ListWindowParts smith, carpenter, trainer;

struct ButtonPlace {
  ButtonImage where;
  const char* picture;
};

// Returns at once while the picture exists, so the buttons are pushed only once per showing.
void LoadPictures(ListWindowParts& parts, const char* background, std::initializer_list<ButtonPlace> buttons) {
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>(background);
  for (const ButtonPlace& b : buttons) {
    parts.buttons.push_back(std::make_unique<clsGraphicalButton>());
    InitializeTradeButton(*parts.buttons.back(), parts.owner, b.where, b.picture, true);
  }
}

// A list box over the picture's inset; `selected` is the line from 0, -1 for none. True on
// a double click of a line.
bool ItemList(const char* id, const std::vector<std::string>& lines, int& selected, bool pictured) {
  InsetFrames frames(pictured);
  ImGui::SetCursorPos(ImVec2(kListLeft, kListTop));
  bool doubleClicked = false;
  if (ImGui::BeginListBox(id, ImVec2(kListWidth, kListHeight))) {
    for (size_t i = 0; i < lines.size(); ++i) {
      // The line index is used as the id, so two lines with the same text stay separate items.
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(lines[i].c_str(), selected == static_cast<int>(i), ImGuiSelectableFlags_AllowDoubleClick)) {
        selected = static_cast<int>(i);
        // Only the selectable that reported the click sets the flag, so a single click selects a
        // line and returns false.
        doubleClicked = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
      }
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  return doubleClicked;
}

// Up and down move the selection; Enter is the order, Escape the close.
void HandleKeys(ListWindowParts& parts, int& selected, size_t lines, void (*order)(), void (*close)()) {
  if (!WindowHasKeyboard()) return;
  // Only one branch runs per frame: Escape wins over Enter, and Enter wins over the arrows.
  if (KeyPressed(ImGuiKey_Escape)) parts.clicked.Set(close);
  else if (KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter)) parts.clicked.Set(order);
  else if (KeyPressed(ImGuiKey_DownArrow) && selected + 1 < static_cast<int>(lines)) ++selected;
  else if (KeyPressed(ImGuiKey_UpArrow) && selected > 0) --selected;
}

// pictured is written here and read by the caller for the rest of the frame.
void BeginListWindow(ListWindowParts& parts, bool& pictured, const char* title) {
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  pictured = parts.picture->Available();
  PlainLabel(pictured, 24, 14, title);
}

void EndListWindow(ListWindowParts& parts) {
  parts.owner.EndFrame();
  // Cleared after BeginListWindow has asked for window focus, so that request lasts only for the
  // first frame after showing.
  parts.focusPending = false;
  parts.mover.Update();
}

void SmithClose() { CloseCraftWindow(true); }
void CarpenterClose() { CloseCraftWindow(false); }
void ShowWeapons() { SmithWindow().WeaponsVisible = true; }
void ShowArmours() { SmithWindow().WeaponsVisible = false; }

void DrawSmithWindow() {
  if (!smith.clicked.Run(FormId::frmHerrero)) return;
  LoadPictures(smith, "\\RECURSOS\\VentanaHerrero.jpg",
               {{{24, 44, 150, 30, "Armas"}, "BotonHerreroArmas"},
                {{186, 44, 150, 30, "Armaduras"}, "BotonHerreroArmaduras"},
                {{24, kButtonsTop, 150, 30, "Construir"}, "BotonConstruir"},
                {{186, kButtonsTop, 150, 30, "Salir"}, "BotonSalirTrabajo"}});
  bool pictured = false;
  BeginListWindow(smith, pictured, "Herrero");
  SmithWindowState& w = SmithWindow();
  const CraftingView& lists = CraftingWindows();
  // Weapons and armours keep separate selections; the reference and the list both follow the tab,
  // so switching tabs brings back that list's last choice.
  int& selected = w.WeaponsVisible ? w.Weapon : w.Armour;
  const std::vector<std::string>& lines = w.WeaponsVisible ? lists.SmithWeapons : lists.SmithArmours;
  // Each tab's list has its own id, so the two list boxes do not share their state.
  if (ItemList(w.WeaponsVisible ? "##lstArmas" : "##lstArmaduras", lines, selected, pictured))
    smith.clicked.Set(SmithCraftClicked);
  if (smith.buttons[0]->Draw()) smith.clicked.Set(ShowWeapons);
  if (smith.buttons[1]->Draw()) smith.clicked.Set(ShowArmours);
  if (smith.buttons[2]->Draw()) smith.clicked.Set(SmithCraftClicked);
  if (smith.buttons[3]->Draw()) smith.clicked.Set(SmithClose);
  // The arrows act on the selection of the list shown now.
  HandleKeys(smith, selected, lines.size(), SmithCraftClicked, SmithClose);
  EndListWindow(smith);
}

void DrawCarpenterWindow() {
  if (!carpenter.clicked.Run(FormId::frmCarp)) return;
  LoadPictures(carpenter, "\\RECURSOS\\VentanaCarpintero.jpg",
               {{{24, kButtonsTop, 150, 30, "Construir"}, "BotonConstruir"},
                {{186, kButtonsTop, 150, 30, "Salir"}, "BotonSalirTrabajo"}});
  bool pictured = false;
  BeginListWindow(carpenter, pictured, "Carpintero");
  int& selected = CarpenterWindow().Selected;
  const std::vector<std::string>& lines = CraftingWindows().CarpenterItems;
  if (ItemList("##lstArmas", lines, selected, pictured)) carpenter.clicked.Set(CarpenterCraftClicked);
  if (carpenter.buttons[0]->Draw()) carpenter.clicked.Set(CarpenterCraftClicked);
  if (carpenter.buttons[1]->Draw()) carpenter.clicked.Set(CarpenterClose);
  HandleKeys(carpenter, selected, lines.size(), CarpenterCraftClicked, CarpenterClose);
  EndListWindow(carpenter);
}

void DrawTrainerWindow() {
  if (!trainer.clicked.Run(FormId::frmEntrenador)) return;
  LoadPictures(trainer, "\\RECURSOS\\VentanaEntrenador.jpg",
               {{{24, kButtonsTop, 150, 30, "Elegir"}, "BotonElegirCriatura"},
                {{186, kButtonsTop, 150, 30, "Salir"}, "BotonSalirTrabajo"}});
  bool pictured = false;
  BeginListWindow(trainer, pictured, "Seleccione la criatura");
  int& selected = TrainerWindow().Selected;
  // The trainer's lines come from the social windows' state, not from the crafting lists.
  const std::vector<std::string>& lines = SocialWindows().Entrenador.lstCriaturas;
  if (ItemList("##lstCriaturas", lines, selected, pictured)) trainer.clicked.Set(TrainerPickClicked);
  if (trainer.buttons[0]->Draw()) trainer.clicked.Set(TrainerPickClicked);
  if (trainer.buttons[1]->Draw()) trainer.clicked.Set(CloseTrainerWindow);
  HandleKeys(trainer, selected, lines.size(), TrainerPickClicked, CloseTrainerWindow);
  EndListWindow(trainer);
}

void Register(FormId form, ListWindowParts& parts, void (*draw)()) {
  parts.mover.Initialize(form);
  RegisterFormView(form, draw, {static_cast<int>(kWidth), static_cast<int>(kHeight), false, true, true});
  // The hooks capture the window's parts by reference, so each form sets and clears only its own
  // flags.
  Forms().OnShow(form, [&parts] { parts.focusPending = true; });
  Forms().OnUnload(form, [&parts] { parts.Release(); });
}

}  // namespace

void RegisterCraftWindows() {
  Register(FormId::frmHerrero, smith, DrawSmithWindow);
  Register(FormId::frmCarp, carpenter, DrawCarpenterWindow);
  Register(FormId::frmEntrenador, trainer, DrawTrainerWindow);
}

}  // namespace kal
