#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The player-trade window's picture ("RECURSOS/ComercioUsuario.jpg") with insets where the
// window puts its grids, gold cells, boxes and console, and its six buttons.
void WriteUserTradePictures(const OutputFolder& out);

}  // namespace kal::data
