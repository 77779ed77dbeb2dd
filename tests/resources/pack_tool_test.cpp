/*
 * Runs the built kalvoria-pack command through the shell inside each test's scratch folder and
 * checks its exit status, standard output and standard error. Within a test the commands build on
 * one another: archives are built first, then listed, patched and extracted. Later steps therefore
 * depend on earlier ones.
 */
#include <sys/wait.h>

#include <cstdio>

#include "resource_fixture.h"

namespace kal::test {
namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

class PackTool : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // The tool is looked up under the build tree, and the tests are skipped rather than failed
    // when it is missing.
    tool_ = std::filesystem::path(KAL_BINARY_DIR) / "bin" / "kalvoria-pack";
    if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "kalvoria-pack is not built";
  }
  ToolRun Pack(const std::string& args) {
    const auto out = dir_ / "stdout";
    const auto err = dir_ / "stderr";
    // KALVORIA_HOME and KALVORIA_ARCHIVE_KEY are removed from the environment so the tool uses its
    // built-in settings; output and errors go to files that are read back after the run.
    const std::string command = "cd '" + dir_.string() + "' && env -u KALVORIA_HOME -u KALVORIA_ARCHIVE_KEY '" +
                                tool_.string() + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    const auto text = [](const std::filesystem::path& p) {
      const Bytes bytes = ReadBytes(p);
      return std::string(bytes.begin(), bytes.end());
    };
    // A run that did not exit normally, such as one killed by a signal, reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
  }
  std::filesystem::path tool_;
};

TEST_F(PackTool, BuildPatchAndApplyFromTheCommandLine) {
  const auto src = Dir("src");
  WriteBytes(src / "1.bmp", BytesOf("uno"));
  WriteBytes(src / "2.bmp", Bytes(4000, 'k'));
  // Version 1 is built before 3.bmp exists and version 2 after, so the new archive lists 3
  // entries.
  EXPECT_EQ(Pack("build src old --version 1").status, 0);
  WriteBytes(src / "3.bmp", BytesOf("tres"));
  EXPECT_EQ(Pack("build src new --version 2").status, 0);

  const ToolRun list = Pack("list new/Graficos.MO");
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("Entradas: 3"), std::string::npos) << list.out;

  EXPECT_EQ(Pack("make-patch old/Graficos.MO new/Graficos.MO g.PATCH").status, 0);
  EXPECT_EQ(Pack("apply-patch old/Graficos.MO g.PATCH").status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "old/Graficos.MO"), ReadBytes(dir_ / "new/Graficos.MO"));
  // Applying the same patch again fails, because the archive is already at the patch's target
  // version.
  const ToolRun again = Pack("apply-patch old/Graficos.MO g.PATCH");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "Incongruencia en versiones.\n");

  EXPECT_EQ(Pack("extract new/Graficos.MO 2.BMP dos").status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "dos"), Bytes(4000, 'k'));
  EXPECT_EQ(Pack("extract-all new/Graficos.MO todo").status, 0);
  EXPECT_EQ(FilesIn(dir_ / "todo"), (std::vector<std::string>{"1.BMP", "2.BMP", "3.BMP"}));
  // Another key cannot read what the built-in pass phrase scrambled.
  const ToolRun wrongKey = Pack("--key otra extract new/Graficos.MO 2.BMP dos2");
  EXPECT_EQ(wrongKey.status, 1);
  EXPECT_TRUE(wrongKey.err.starts_with("Error al intentar decodificar recursos. Razón: ")) << wrongKey.err;
}

TEST_F(PackTool, ErrorsGoToStderrWithStatusOne) {
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"list nada.MO", "Error al intentar leer el archivo nada.MO. Razón: 2 : No se encontró el archivo o la carpeta\n"},
      {"build src out", "build necesita --version N.\nkalvoria-pack --help muestra el uso.\n"},
      {"digest", "Cantidad de argumentos incorrecta para digest.\nkalvoria-pack --help muestra el uso.\n"},
  };
  // Every error run must leave standard output empty.
  for (const auto& c : cases) {
    const ToolRun run = Pack(c.args);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
  }
  EXPECT_EQ(Pack("--help").status, 0);
  WriteBytes(dir_ / "abc", BytesOf("abc"));
  // Digest output is the hex digest, two spaces, then the file name.
  EXPECT_EQ(Pack("digest abc").out, "900150983cd24fb0d6963f7d28e17f72  abc\n");
}

}  // namespace
}  // namespace kal::test
