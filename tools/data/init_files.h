#pragma once
#include "tools/data/art.h"
#include "tools/data/output_folder.h"

namespace kal::data {

// The index files, name tables and settings records of "INIT" and the head table of
// "RECURSOS/Clases".
void WriteInitFiles(const DemoArt& art, const OutputFolder& out);

}  // namespace kal::data
