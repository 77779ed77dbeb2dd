/*
 * Maps game paths written with either slash onto files under a base folder, matching each
 * component case-insensitively against the folder's entries. SplitComponents breaks the path into
 * its non-empty parts. ResolvePathUnder walks those parts from the base, keeping the on-disk
 * spelling of each component it finds. ResolvePath applies this to the program folder, which
 * starts as the working directory at static initialisation and can be replaced by
 * SetProgramFolder.
 */
#include "core/paths.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/text_encoding.h"

namespace kal {
namespace {

std::filesystem::path g_programFolder = std::filesystem::current_path();

// Empty parts are dropped, so "\init//x" and "init/x" both give {"init", "x"}.
std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

void SetProgramFolder(const std::filesystem::path& folder) { g_programFolder = folder; }
const std::filesystem::path& ProgramFolder() { return g_programFolder; }

std::filesystem::path ResolvePathUnder(const std::filesystem::path& base, std::string_view relative) {
  std::filesystem::path result = base;
  bool matching = true;
  for (const std::string& part : SplitComponents(relative)) {
    // One ".." anywhere makes the whole result empty, so no component can step above base.
    if (part == "..") return {};
    if (part == ".") continue;
    std::filesystem::path next = result / part;
    if (matching) {
      std::error_code ec;
      if (!std::filesystem::exists(next, ec)) {
        bool found = false;
        for (const auto& entry : std::filesystem::directory_iterator(result, ec)) {
          if (EqualsIgnoreCase(entry.path().filename().string(), part)) {
            next = entry.path();
            found = true;
            break;
          }
        }
        // After the first missing component, matching stays false: that folder does not exist, so
        // later parts are not listed and are appended as written.
        matching = found;
      }
    }
    result = next;
  }
  return result;
}

std::filesystem::path ResolvePath(std::string_view gamePath) {
  return ResolvePathUnder(g_programFolder, gamePath);
}

}  // namespace kal
