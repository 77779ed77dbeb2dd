#include "tools/data/graphics_archive.h"

#include <stdexcept>
#include <string>

#include "core/settings_builtin_values.h"
#include "resources/archive_builder.h"
#include "resources/archive_key.h"

namespace kal::data {

void WriteGraphicsArchive(const DemoArt& art, const OutputFolder& out) {
  // The archive builder packs a folder: the bitmaps go to a scratch folder beside the
  // output, which is removed afterwards.
  const OutputFolder scratch(out.Path(".bitmaps"));
  std::filesystem::remove_all(scratch.Root());
  for (const auto& [file, image] : art.registry.Bitmaps())
    scratch.Write(std::to_string(file) + ".bmp", EncodeBmp(image));
  SetArchiveKey(kDefaultArchivePassPhrase, ResourceKind::Graphics);
  std::filesystem::create_directories(out.Path("RECURSOS"));
  const bool built = BuildArchiveFile(scratch.Root(), out.Path("RECURSOS/Graficos.MO"), 1, nullptr,
                                      ResourceKind::Graphics);
  std::filesystem::remove_all(scratch.Root());
  if (!built) throw std::runtime_error("the graphics archive could not be built");
}

}  // namespace kal::data
