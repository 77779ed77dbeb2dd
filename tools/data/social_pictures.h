#pragma once
#include "tools/data/output_folder.h"

namespace kal::data {

// The party, quest, ranking, profile, travel and tip windows' backgrounds, with the faces
// of the buttons they paint where the windows put them, the bonus marks "Grupos/SI.JPG"
// and "Grupos/NO.JPG", and the ranking buttons in their normal and roll-over pictures.
void WriteSocialPictures(const OutputFolder& out);

}  // namespace kal::data
