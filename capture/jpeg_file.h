#pragma once
// Writing a bitmap as a baseline JPEG file.
#include <filesystem>

#include "capture/dib_section.h"

namespace kal {

// Encodes the whole bitmap at `quality` (0..100; the encoder's floor is 1) and writes it
// to `file`. A file that was there keeps its access and modification times and its
// permission bits. Throws CaptureError (26001) when the encoder cannot start or the
// picture cannot be encoded or written; an old file is then left as it was.
void SaveJpeg(const cDIBSection& bitmap, const std::filesystem::path& file, int quality);

}  // namespace kal
