/*
 * Installs the actions of the options, skills and crafting windows, then registers those three
 * views, in that order.
 */
#include "ui/dialogs/game_dialog_views.h"

#include "dialogs/craft_windows.h"
#include "dialogs/options_window.h"
#include "dialogs/skills_window.h"

namespace kal {

void RegisterGameDialogWindows() {
  InstallOptionsWindowActions();
  InstallSkillsWindowActions();
  InstallCraftWindowActions();
  RegisterOptionsWindow();
  RegisterSkillsWindow();
  RegisterCraftWindows();
}

}  // namespace kal
