#include "core/startup.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <system_error>

#include "core/console.h"
#include "core/error_log.h"
#include "core/forms.h"
#include "core/main_loop.h"
#include "core/paths.h"
#include "core/process_state.h"
#include "core/shutdown.h"
#include "core/startup_loading_window.h"
#include "core/startup_steps.h"

namespace kal {
namespace {

// A failing step leaves its data as it was; the sequence goes on.
template <class F>
void Guarded(F&& body) {
  try {
    body();
  } catch (...) {
  }
}

void Call(const StartupSteps::Step& step) {
  if (step) Guarded(step);
}

void StepText(const char* text) {
  AddToConsole(LoadingWindow().status, text, 255, 255, 255, true, false, true);
}

void Done() { AddToConsole(LoadingWindow().status, "Hecho", 255, 0, 0, true, false, false); }

void GrowBar(int pixels) {
  LoadingWindow().barWidth += pixels;
  Call(StartupHooks().RepaintLoadingWindow);
}

bool IsRegularFile(std::string_view gamePath) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ResolvePath(gamePath), ec);
}

void AbortProcess(int code) {
  if (StartupHooks().AbortProcess) StartupHooks().AbortProcess(code);
  std::_Exit(code);
}

// A tampered class index ends the client before anything else runs. A missing file is
// left to the loaders, which report it themselves.
void CheckClassIndexDigest() {
  StartupSteps& hooks = StartupHooks();
  if (!hooks.GetFileDigest || !hooks.ExpectedClassIndexDigest) return;
  const std::filesystem::path file = ResolvePath("\\Recursos\\Clases\\Clases.ind");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  std::string actual;
  std::string expected;
  try {
    actual = hooks.GetFileDigest(file);
    expected = hooks.ExpectedClassIndexDigest();
  } catch (...) {
    actual.clear();
  }
  if (!actual.empty() && actual == expected) return;
  WriteErrorLog("El archivo \\Recursos\\Clases\\Clases.ind no coincide con el esperado (MD5 " +
                (actual.empty() ? std::string("ilegible") : actual) + "); el cliente se cierra.");
  AbortProcess(1);
}

void LoadNameTablesAndSettings() {
  StartupSteps& hooks = StartupHooks();
  Call(hooks.LoadWalkClickSettings);
  Call(hooks.LoadSpellNames);
  Call(hooks.LoadObjectNames);
  Call(hooks.LoadNpcNames);
  Guarded([] {
    const std::string version = GetWindowsVersionName();
    Process().FullScreenColorDepth = (version == "W 7" || version == "W XP") ? 16 : 32;
  });
  Call(hooks.AskFullScreenAndSetDisplayMode);
  Call(hooks.FillHeadTables);
  Call(hooks.InitDamageNumbers);
  Call(hooks.InitPhotoReports);
  Call(hooks.InitRememberedAccount);
  if (IsRegularFile("\\init\\Inicio.con")) Call(hooks.LoadStartupSettings);
  if (IsRegularFile("\\Init\\Config.con")) Call(hooks.LoadDisplayConfig);
  Call(hooks.LoadClientOptions);
  Call(hooks.SetArchiveKey);
  Call(hooks.CreateSurfaceCache);
  Call(hooks.ParseCommandLine);
}

void SettleIntoProgramFolder() {
  StartupSteps& hooks = StartupHooks();
  Guarded([] { StoreProgramFolder(ProgramFolder()); });
  Guarded([] { std::filesystem::current_path(ProgramFolder()); });
  Guarded([&] {
    Process().TipsEnabled = std::to_string(hooks.ShowTipsSetting ? hooks.ShowTipsSetting() : 0);
  });
  const std::filesystem::path handIcon = ResolvePath("\\EXTRAS\\Hand.ico");
  std::error_code ec;
  if (hooks.LoadHandCursor && std::filesystem::is_regular_file(handIcon, ec))
    Guarded([&] { hooks.LoadHandCursor(handIcon); });
}

void ShowLoadingWindow() {
  Forms().Show(kLoadingForm);
  Call(StartupHooks().RepaintLoadingWindow);
}

void SetVersionLabel() {
  if (StartupHooks().SetConnectVersionLabel)
    Guarded([] { StartupHooks().SetConnectVersionLabel(VersionLabelText()); });
}

// Returns false when the tile engine did not start and the client is shutting down.
bool LoadEngineAndTables() {
  StartupSteps& hooks = StartupHooks();
  StepText("Buscando servidores... ");
  GrowBar(25);
  Call(hooks.FillServersOnConnectActivate);
  Done();

  StepText("Iniciando constantes... ");
  GrowBar(35);
  Call(hooks.InitConstantTables);
  Call(hooks.InitConsoleFonts);
  Done();

  StepText("Iniciando motor gr\xC3\xA1" "fico... ");
  GrowBar(45);
  bool started = true;
  if (hooks.StartEngine) Guarded([&] { started = hooks.StartEngine(); });
  if (!started) {
    ShutdownClient();
    return false;
  }
  Done();

  StepText("Creando animaciones extra... ");
  GrowBar(65);
  Call(hooks.LoadTips);
  Process().CurrentMap = 1;
  Call(hooks.LoadGrhInfo);
  Call(hooks.LoadBodies);
  Call(hooks.LoadHeads);
  CheckClassIndexDigest();
  Call(hooks.LoadHelmets);
  Call(hooks.LoadFxs);
  Call(hooks.LoadWeapons);
  Call(hooks.LoadShields);
  Call(hooks.LoadColors);
  Done();
  return true;
}

void StartAudioAndWelcome() {
  StartupSteps& hooks = StartupHooks();
  StepText("Iniciando DirectSound... ");
  GrowBar(85);
  Call(hooks.InitAudio);
  Call(hooks.InitMainInventory);
  if (hooks.PlayMp3) Guarded([&] { hooks.PlayMp3(ResolvePath("\\MP3\\101.mp3")); });
  Done();

  StepText("                    \xC2\xA1" "Bienvenido a Kalvoria MO!");
  GrowBar(85);
  if (hooks.Pause) Guarded([&] { hooks.Pause(250); });
  SetVersionLabel();
  Call(hooks.FillServersOnConnectActivate);
  Done();

  Call(hooks.InitConstantTables);
  Call(hooks.InitConsoleFonts);
  Call(hooks.FillTextScramblerTable);
  Call(hooks.LoadTips);
  Process().CurrentMap = 1;
  Call(hooks.LoadWeapons);
  Call(hooks.LoadShields);
  Call(hooks.LoadColors);
  Done();
}

void OpenConnectWindowAndArm() {
  StartupSteps& hooks = StartupHooks();
  Forms().Unload(kLoadingForm);
  Call(hooks.SocketStartup);
  Forms().Show(FormId::frmConnect);
  Process().FirstLoginPending = true;
  Process().RunFlag = true;
  Call(hooks.ClearMovementPaused);
  Call(hooks.SetActionTimers);
  Call(hooks.SetWorkMacroTimer);
  Call(hooks.GiveDialogFonts);
  MarkFrameRateUpdate();
  Call(hooks.LoadScreenshotWindow);
}

}  // namespace

StartupSteps& StartupHooks() {
  static StartupSteps steps;
  return steps;
}

std::string GetWindowsVersionName() { return {}; }

std::string VersionLabelText() {
  return "v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         " Build: " + std::to_string(kVersionRevision);
}

std::filesystem::path UserSettingsFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "kalvoria" / "client.ini";
}

void StoreProgramFolder(const std::filesystem::path& folder) {
  const std::filesystem::path file = UserSettingsFile();
  if (file.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << "[Init]\r\nPath=" << (folder / "").string() << "\r\n";
    if (!out.flush()) return;
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) std::filesystem::remove(temporary, ec);
}

void RunStartupSequence() {
  CreateLoadingWindow();
  LoadNameTablesAndSettings();
  SettleIntoProgramFolder();
  ShowLoadingWindow();
  SetVersionLabel();
  if (!LoadEngineAndTables()) return;
  StartAudioAndWelcome();
  OpenConnectWindowAndArm();
}

void RunClient() {
  RunStartupSequence();
  if (Process().RunFlag) RunMainLoop();
  ShutdownClient();
}

}  // namespace kal
