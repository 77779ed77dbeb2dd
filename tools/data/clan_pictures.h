#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The clan windows' backgrounds (their insets and labels where the windows put their boxes)
// and their buttons in the normal, roll-over and pressed pictures, at the windows' sizes.
void WriteClanPictures(const OutputFolder& out);

}  // namespace kal::data
