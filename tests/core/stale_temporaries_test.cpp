// Temporaries left beside a file by a killed writer are removed at the next write of that
// file; everything else beside it (a running process's temporary, look-alike names, other
// files' temporaries, folders) stays.
#include "core/stale_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/atomic_file.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

// A process number that was used and is now free: a child that ended and was reaped.
pid_t DeadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(StaleTemporaries, OnlyExactNamesOfGoneProcessesBesideTheFileAreRemoved) {
  test::TempProgramFolder folder;
  const std::filesystem::path file = folder.Root() / "init" / "mo.dat";
  std::filesystem::create_directories(file.parent_path());
  const std::string dead = std::to_string(DeadProcess());
  const std::string alive = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  const Case cases[] = {
      {"mo.dat.tmp" + dead + "-0", true},
      {"mo.dat.tmp" + dead + "-17", true},
      {"mo.dat.tmp" + alive + "-0", false},                     // its writer runs
      {"mo.dat.tmp" + std::to_string(::getpid()) + "-3", false},  // this very process
      {"mo.dat.tmp" + dead, false},                             // no counter
      {"mo.dat.tmp" + dead + "-", false},
      {"mo.dat.tmp" + dead + "-1x", false},
      {"mo.dat.tmp" + dead + "-1.bak", false},
      {"mo.dat.tmp-" + dead + "-1", false},
      {"mo.dat.tmpx" + dead + "-1", false},
      {"xmo.dat.tmp" + dead + "-1", false},                     // another file's
      {"mo.da.tmp" + dead + "-1", false},
      {"Config.con.tmp" + dead + "-1", false},
      {"mo.dat", false},
  };
  for (const Case& c : cases) std::ofstream(file.parent_path() / c.name) << "x";
  // A folder of the temporary's shape, and a temporary in a folder below, are not touched.
  std::filesystem::create_directories(file.parent_path() / ("mo.dat.tmp" + dead + "-99"));
  std::filesystem::create_directories(file.parent_path() / "sub");
  std::ofstream(file.parent_path() / "sub" / ("mo.dat.tmp" + dead + "-1")) << "x";

  ASSERT_TRUE(WriteFileAtomically(file, "nuevo"));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::filesystem::exists(file.parent_path() / c.name), !c.removed);
  }
  EXPECT_TRUE(std::filesystem::is_directory(file.parent_path() / ("mo.dat.tmp" + dead + "-99")));
  EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "sub" / ("mo.dat.tmp" + dead + "-1")));
}

TEST(StaleTemporaries, OwnerReadFromTheNameAlone) {
  struct Case {
    const char* name;
    const char* file;
    std::optional<pid_t> owner;
  };
  const Case cases[] = {
      {"a.tmp12-3", "a", 12},
      {"a.tmp0-3", "a", std::nullopt},               // no process 0
      {"a.tmp99999999999-3", "a", std::nullopt},     // beyond a process number
      {"a.tmp12-3", "", std::nullopt},
      {".tmp12-3", "", std::nullopt},
      {"a.tmp+12-3", "a", std::nullopt},
      {"a.tmp12--3", "a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TemporaryOwner(c.name, c.file), c.owner);
  }
}

}  // namespace
}  // namespace kal
