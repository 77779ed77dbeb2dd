// The Kalvoria MO client.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "client/client.h"
#include "core/command_line.h"
#include "core/paths.h"
#include "core/startup_timings.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "platform/sdl/quit_signals.h"

namespace {

// Reads the /proc/self/exe link and returns its folder. On failure it falls back to the working
// directory; if that also fails, current_path returns an empty path, which the is_directory check
// in main rejects.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kal;
  // Taken before argument parsing, so startup timings include it.
  const StepClock::time_point processStart = StepClock::now();
  // KALVORIA_HOME is passed as read; std::getenv yields nullptr when it is unset.
  const CommandLine commandLine =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::getenv("KALVORIA_HOME"));
  if (commandLine.help) {
    std::fputs(CommandLineUsage().c_str(), stdout);
    return 0;
  }
  // Exit codes: 0 after help, 2 for a usage error or a missing program folder, 1 when the window
  // or interface cannot start.
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "kalvoria: %s\n%s", commandLine.error.c_str(), CommandLineUsage().c_str());
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path home =
      commandLine.homeFolder ? std::filesystem::absolute(*commandLine.homeFolder, ec) : ExecutableFolder();
  if (!std::filesystem::is_directory(home, ec)) {
    std::fprintf(stderr, "kalvoria: la carpeta del programa %s no existe\n", home.c_str());
    return 2;
  }
  SetProgramFolder(home);
  InstallQuitSignals();
  SetStartupTimings(commandLine.timings, processStart);

  // The settings-saving function is registered to run when the display is lost.
  EndOnDisplayLoss(SaveSettingsIfUnsaved);

  // Not static: no exit() may destroy it, perhaps on a dead display. ShutdownClient closes it.
  GameWindow window;
  std::string error;
  StepClock::time_point stepStart = StepClock::now();
  if (!window.Open(false, &error)) {
    std::fprintf(stderr, "kalvoria: no se pudo abrir la ventana: %s\n", error.c_str());
    return 1;
  }
  if (StartupTimingsOn()) ReportStepTime("OpenWindow", stepStart);
  stepStart = StepClock::now();
  if (!InitImGui(window.Window(), window.Renderer())) {
    std::fprintf(stderr, "kalvoria: no se pudo iniciar la interfaz\n");
    return 1;
  }
  if (StartupTimingsOn()) ReportStepTime("InitImGui", stepStart);
  AssembleClient(window);
  // main has no return after RunClient; falling off the end of main returns 0.
  RunClient(commandLine);
}
