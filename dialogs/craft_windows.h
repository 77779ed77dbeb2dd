#pragma once
// frmHerrero, frmCarp and frmEntrenador: each sends one order for its selected line and
// closes. Nothing is sent without a line that names something to order.
namespace kal {

struct SmithWindowState {
  bool WeaponsVisible = true;  // lstArmas shown, lstArmaduras hidden
  int Weapon = -1, Armour = -1;  // selected lines from 0, -1 for none
};
struct LineChoice {
  int Selected = -1;
};

SmithWindowState& SmithWindow();
LineChoice& CarpenterWindow();
LineChoice& TrainerWindow();
// The three windows' load steps (selections cleared, weapons shown).
void InstallCraftWindowActions();

// Command3: orders the selected line's object; while the work macro runs the order is kept
// as LastCraftedObject so that the next request of the window repeats it.
void SmithCraftClicked();
void CarpenterCraftClicked();
// Command1: the selected creature, counted from 1.
void TrainerPickClicked();
// Command4 and Command2.
void CloseCraftWindow(bool smith);
void CloseTrainerWindow();

}  // namespace kal
