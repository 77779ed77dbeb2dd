#pragma once
// The options window, the character sheet and the crafting and trainer windows
// (frmOpciones, frmSkills3, frmHerrero, frmCarp, frmEntrenador).
namespace kal {

// Registers the five views and their windows' load and unload steps.
void RegisterGameDialogWindows();

void RegisterOptionsWindow();
void RegisterSkillsWindow();
void RegisterCraftWindows();

}  // namespace kal
