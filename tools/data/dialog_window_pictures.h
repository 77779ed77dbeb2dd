#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The options window, the character sheet and the smith, carpenter and trainer windows
// ("RECURSOS/VentanaOpciones.jpg", "VentanaSkills.jpg", "VentanaHerrero.jpg",
// "VentanaCarpintero.jpg", "VentanaEntrenador.jpg") with insets where those windows put
// their sections, columns and lists, and their buttons.
void WriteDialogWindowPictures(const OutputFolder& out);

}  // namespace kal::data
