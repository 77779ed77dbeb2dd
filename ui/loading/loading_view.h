#pragma once
// The loading window frmCargando: its picture when the file exists, and the bar.

namespace kal {

void RegisterLoadingView();

}  // namespace kal
