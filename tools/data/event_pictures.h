#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The exchange, duel, bet and character-market windows' backgrounds, with the insets of
// their boxes, lists and grids and the faces of the buttons they paint where the windows
// put them.
void WriteEventPictures(const OutputFolder& out);

}  // namespace kal::data
