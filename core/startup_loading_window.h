#pragma once
// View state of the loading window frmCargando: the progress bar `barra` and the
// status box `Status` (kept though never shown).
#include "core/console.h"
#include "core/forms.h"

namespace kal {

inline constexpr FormId kLoadingForm = FormId::frmCargando;
// Background picture of the loading window, drawn when present.
inline constexpr const char* kLoadingPicture = "\\Recursos\\Cargando.jpg";

struct LoadingWindowState {
  int barWidth = 1;  // pixels
  ConsoleModel status;
};

LoadingWindowState& LoadingWindow();

// Creates the window (not shown): its load sets the bar to 1 pixel.
void CreateLoadingWindow();

}  // namespace kal
