#pragma once
// Writing the generated program folder. Paths are relative, with '/' separators and the
// letter case the client's files use; a write that fails throws, so a half-written folder
// is never reported as done.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kal::data {

class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Path(std::string_view relative) const { return root_ / relative; }
  void Write(std::string_view relative, std::string_view bytes) const;
  void Write(std::string_view relative, const std::vector<uint8_t>& bytes) const {
    Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

 private:
  std::filesystem::path root_;
};

}  // namespace kal::data
