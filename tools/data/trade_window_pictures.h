#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The merchant, bank and amount windows' pictures ("RECURSOS/Comerciar.jpg", "Boveda.jpg",
// "Cantidad.jpg") with insets where those windows put their grids and boxes, and their
// buttons.
void WriteTradeWindowPictures(const OutputFolder& out);

}  // namespace kal::data
