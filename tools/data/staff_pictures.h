#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The staff windows' backgrounds: the framed window with its caption and the sunken
// insets of the lists and boxes where the windows put them.
void WriteStaffPictures(const OutputFolder& out);

}  // namespace kal::data
