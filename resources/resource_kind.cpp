/*
 * Maps each resource kind to its archive name, patch name and packed extension, and resolves those
 * names under a folder. Any value outside the two enumerators gets an empty name from the
 * switches, and FileIn turns an empty name into an empty path instead of a path under the folder.
 */
#include "resources/resource_kind.h"

#include "core/paths.h"

namespace kal {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
  // An empty name would otherwise resolve to the folder itself.
  if (name.empty()) return {};
  return ResolvePathUnder(folder, name);
}

}  // namespace

bool IsValidKind(ResourceKind kind) {
  return kind == ResourceKind::Graphics || kind == ResourceKind::Maps;
}

std::string_view ArchiveFileName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Graphics: return "Graficos.MO";
    case ResourceKind::Maps: return "Maps.MO";
  }
  // Reached only for a value outside the enum, such as one cast from an int.
  return {};
}

std::string_view PatchFileName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Graphics: return "Graficos.PATCH";
    case ResourceKind::Maps: return "Mapas.PATCH";
  }
  return {};
}

std::string_view PackedExtension(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Graphics: return ".bmp";
    case ResourceKind::Maps: return ".map";
  }
  return {};
}

std::filesystem::path ArchivePathIn(const std::filesystem::path& folder, ResourceKind kind) {
  return FileIn(folder, ArchiveFileName(kind));
}

std::filesystem::path PatchPathIn(const std::filesystem::path& folder, ResourceKind kind) {
  return FileIn(folder, PatchFileName(kind));
}

}  // namespace kal
