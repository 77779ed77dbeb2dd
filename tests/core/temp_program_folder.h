/*
 * Points the program folder at a new, empty directory under the system temp folder for the life of
 * one object, and restores the previous program folder when it is destroyed. The process id and a
 * shared atomic counter keep folders from clashing across runs and within one run. Write and Read
 * move raw bytes in binary mode at paths relative to the root, and Write creates parent folders
 * first.
 */
#pragma once
// A fresh, empty program folder for the lifetime of a test.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/paths.h"

namespace kal::test {

class TempProgramFolder {
 public:
  TempProgramFolder() : previous_(ProgramFolder()) {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("kal_core_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears leftovers from an earlier run that had the same process id and counter.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    SetProgramFolder(root_);
  }
  ~TempProgramFolder() {
    SetProgramFolder(previous_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }

  // Writes raw bytes at a path relative to the folder (written with "/").
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace kal::test
