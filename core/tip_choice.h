#pragma once
// frmtip's "Aceptar": the box "Mostrar proxima vez" decides whether the tip window comes
// back after the first login of the next runs (TipsEnabled, saved at shutdown).
namespace kal {

void AcceptTip();

}  // namespace kal
