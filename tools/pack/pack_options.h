#pragma once
// The command line of kalvoria-pack.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_kind.h"

namespace kal::pack {

struct PackOptions {
  std::string command;
  std::vector<std::string> arguments;
  std::optional<int32_t> version;
  std::optional<ResourceKind> kind;
  std::optional<std::string> key;
  std::optional<std::string> home;
  bool help = false;
  std::string error;  // what is wrong with the command line, if anything
};

// `args` without the program name.
PackOptions ParsePackOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string PackUsage();

}  // namespace kal::pack
