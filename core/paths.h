#pragma once
// Paths named by the game ("\init\Inicio.con", "/init/messages.txt") are relative to the
// program folder; `\` becomes `/` and every component matches case-insensitively.
#include <filesystem>
#include <string_view>

namespace kal {

void SetProgramFolder(const std::filesystem::path& folder);
const std::filesystem::path& ProgramFolder();

// The existing file or folder that the game path names, matched case-insensitively under
// the program folder. When a component does not exist, the rest is appended as written,
// so the result is also the path to create. Paths that try to leave the program folder
// (".." components) resolve to an empty path.
std::filesystem::path ResolvePath(std::string_view gamePath);
std::filesystem::path ResolvePathUnder(const std::filesystem::path& base, std::string_view relative);

}  // namespace kal
