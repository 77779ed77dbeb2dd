#pragma once
#include "tools/data/art.h"
#include "tools/data/output_folder.h"

namespace kal::data {

// The window pictures of "RECURSOS" (backgrounds, buttons in their normal, roll-over and
// pressed states, head portraits "HEAD/<n>.jpg") and the hand pointer "EXTRAS/Hand.ico".
void WriteWindowPictures(const DemoArt& art, const OutputFolder& out);

}  // namespace kal::data
