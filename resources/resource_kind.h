#pragma once
// The two archive kinds: each names its archive file, its patch file, the files the
// builder packs, and which scrambling key applies.
#include <filesystem>
#include <string_view>

namespace kal {

enum class ResourceKind : int { Graphics = 0, Maps = 1 };

bool IsValidKind(ResourceKind kind);

// "Graficos.MO" / "Maps.MO"; empty for any other value.
std::string_view ArchiveFileName(ResourceKind kind);
// "Graficos.PATCH" / "Mapas.PATCH"; empty for any other value.
std::string_view PatchFileName(ResourceKind kind);
// ".bmp" / ".map"; empty for any other value.
std::string_view PackedExtension(ResourceKind kind);

// The kind's archive (or patch) in `folder`, matched case-insensitively; empty for an
// invalid kind, so the operation that uses it fails to open it.
std::filesystem::path ArchivePathIn(const std::filesystem::path& folder, ResourceKind kind);
std::filesystem::path PatchPathIn(const std::filesystem::path& folder, ResourceKind kind);

}  // namespace kal
