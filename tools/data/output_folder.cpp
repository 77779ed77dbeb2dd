/*
 * Write creates missing parent folders and replaces any existing file. It checks the stream only
 * after close, so a failed final flush also throws.
 */
#include "tools/data/output_folder.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace kal::data {

void OutputFolder::Write(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path file = Path(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kal::data
