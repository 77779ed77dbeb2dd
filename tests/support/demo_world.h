#pragma once
// The demo program folder (maps, graphics, init files) written once per test binary by
// the built kalvoria-data into a temporary folder, removed when the binary ends. Needs
// KAL_DATA_TOOL, the tool's path, from the build.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/child_process.h"

namespace kal::test {

#ifdef KAL_DATA_TOOL
class DemoWorldFolder {
 public:
  // Empty when the tool failed; `Log()` then says why.
  static const DemoWorldFolder& Get() {
    static const DemoWorldFolder folder;
    return folder;
  }
  const std::filesystem::path& Path() const { return path_; }
  const std::string& Log() const { return log_; }

 private:
  DemoWorldFolder() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kal_demo_world_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ChildProcess tool({KAL_DATA_TOOL, dir.string()}, {});
    if (tool.ReadToEnd() && tool.Wait() == 0) path_ = dir;
    log_ = tool.Output();
  }
  ~DemoWorldFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
  std::string log_;
};
#endif

}  // namespace kal::test
