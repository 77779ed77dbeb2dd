// The real client started on a copy of the demo program folder: it runs its start-up
// ("--windowed" answers the full-screen question, as no key can be pressed here), reaches
// the connect window, and on SIGTERM shuts down in order and writes its settings files.
// Once headless, once in a real window on Xvfb (with a screenshot kept in the build).
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/demo_world.h"
#include "support/game_window_picture.h"
#include "support/virtual_display.h"

namespace kal::test {
namespace {

namespace fs = std::filesystem;

const fs::path kClient = fs::path(KAL_BINARY_DIR) / "bin" / "kalvoria";
constexpr const char* kConnectLine = "kalvoria: frmConnect shown";

class ClientSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kClient)) << "build the client first: " << kClient;
    base_ = fs::temp_directory_path() /
            ("kal_smoke_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(base_);
    const fs::path world = DemoWorldFolder::Get().Path();
    ASSERT_FALSE(world.empty()) << DemoWorldFolder::Get().Log();
    fs::copy(world, base_ / "home", fs::copy_options::recursive);
    for (const char* written : {"INIT/Inicio.con", "INIT/mo.dat"}) fs::remove(base_ / "home" / written);
  }
  void TearDown() override { fs::remove_all(base_); }

  std::map<std::string, std::string> ClientEnvironment() const {
    return {{"XDG_CONFIG_HOME", (base_ / "config").string()}, {"KALVORIA_HOME", ""}};
  }

  // Start, connect window, SIGTERM, clean exit, settings written.
  void RunToConnectAndStop(std::map<std::string, std::string> env) {
    ChildProcess client({kClient.string(), "--home", (base_ / "home").string(), "--windowed", "/NORES"}, env);
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(client.WaitForOutput(kConnectLine)) << client.Output();
    if (afterConnect_) afterConnect_(env);
    EXPECT_EQ(client.Terminate(), 0) << client.Output();
    for (const char* file : {"INIT/Inicio.con", "INIT/mo.dat"})
      EXPECT_TRUE(fs::is_regular_file(base_ / "home" / file)) << file;
    std::ifstream ini(base_ / "config" / "kalvoria" / "client.ini", std::ios::binary);
    std::stringstream text;
    text << ini.rdbuf();
    EXPECT_EQ(text.str(), "[Init]\r\nPath=" + (base_ / "home").string() + "/\r\n");
    EXPECT_FALSE(fs::exists(base_ / "home" / "Pasar_Archivo_Al_Soporte.log"));
  }

  fs::path base_;
  std::function<void(const std::map<std::string, std::string>&)> afterConnect_;
};

TEST_F(ClientSmokeTest, HeadlessRunReachesTheConnectWindowAndShutsDownOnSigterm) {
  auto env = ClientEnvironment();
  env["SDL_VIDEODRIVER"] = "dummy";
  RunToConnectAndStop(env);
}



TEST_F(ClientSmokeTest, RealWindowUnderXvfbReachesTheConnectWindowAndShutsDownOnSigterm) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.Display().empty()) << "Xvfb did not start";
  auto env = ClientEnvironment();
  env["SDL_VIDEODRIVER"] = "x11";
  env["DISPLAY"] = display.Display();
  afterConnect_ = [&](const std::map<std::string, std::string>& clientEnv) {
    const Picture connect = KeepGameWindowPicture(clientEnv.at("DISPLAY"), "smoke_xvfb_connect.png");
    if (connect.Empty()) return;  // without ImageMagick
    ASSERT_EQ(connect.w, 800);
    ExpectSceneDrawn(connect, connect.Whole(), "the connect window");
  };
  RunToConnectAndStop(env);
}

}  // namespace
}  // namespace kal::test
