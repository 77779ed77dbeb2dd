// Start-up, in the order the client has always followed: tables and settings, the
// full-screen question, then, behind the loading window, the engine, the graphic tables,
// audio and the connect window. The question does not block: BeginStartup leaves it
// showing, the run waits for the answer with passes of the window step, and
// FinishStartup goes on from there.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/audio.h"
#include "capture/capture_screen.h"
#include "capture/photo_reports.h"
#include "client/client.h"
#include "client/client_devices.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/console_fonts.h"
#include "core/dialogs.h"
#include "core/error_log.h"
#include "core/forms.h"
#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/main_loop.h"
#include "core/paths.h"
#include "core/process_state.h"
#include "core/run_step.h"
#include "core/session_state.h"
#include "core/settings_builtin_values.h"
#include "core/settings_files.h"
#include "core/startup.h"
#include "core/startup_timings.h"
#include "core/startup_loading_window.h"
#include "core/views/account_windows.h"
#include "engine/archive_bitmaps.h"
#include "engine/body_index_files.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"
#include "engine/guild_dialogs.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "net/handlers/register_all_handlers.h"
#include "platform/os/posix_socket.h"
#include "platform/sdl/audio_startup.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/render_device.h"
#include "platform/sdl/render_display_mode.h"
#include "platform/sdl/screen_grab.h"
#include "resources/archive_key.h"
#include "resources/file_digest.h"
#include "ui/all_views.h"
#include "ui/game/main_window.h"
#include "game/main_window_timers.h"
#include "ui/ui_frame.h"
#include "ui/widgets/graphical_button.h"

namespace kal {
namespace {

constexpr float kDialogFontPoints = 8.25f;  // the game window's font, Tahoma bold
constexpr uint32_t kWorkMacroMs = 900;
constexpr const char* kClassIndex = "\\Recursos\\Clases\\Clases.ind";
constexpr const char* kHeadIndex = "\\INIT\\CABEZAS.IND";

CommandLine startupCommandLine;
bool questionPending = false;

// ---- the loading window's progress --------------------------------------------------

void StepText(const char* text) { AddToConsole(LoadingWindow().status, text, 255, 255, 255, true, false, true); }
void Done() { AddToConsole(LoadingWindow().status, "Hecho", 255, 0, 0, true, false, false); }

// The bar grows, and the window is painted again so the player sees it move.
void GrowBar(int pixels) {
  LoadingWindow().barWidth += pixels;
  RunStep("RepaintLoadingWindow", RepaintWindows);
}

bool IsRegularFile(std::string_view gamePath) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ResolvePath(gamePath), ec);
}

// Ends the process at once: none of the shutdown steps run.
[[noreturn]] void EndAtOnce(const std::string& reason) {
  WriteErrorLog(reason);
  std::fprintf(stderr, "kalvoria: %s\n", reason.c_str());
  std::_Exit(1);
}

// ---- the steps that need more than one call -------------------------------------------

// Yes: full screen, the picture scaled by the largest whole multiple that fits, centred
// on black. No: the window as it is.
void SetDisplayMode(bool fullScreen) {
  Process().NoResolutionChange = !fullScreen;
  if (Process().FullScreenColorDepth == 0) Process().FullScreenColorDepth = 32;
  GameWindow* window = ClientWindow();
  if (window) ApplyFullScreen(window->Window(), window->Renderer(), fullScreen);
}

void AskFullScreen() {
  if (startupCommandLine.windowed) {
    SetDisplayMode(false);
    return;
  }
  questionPending = true;
  MsgBox("\xC2\xBF" "Desea ejecutar Kalvoria MO en pantalla completa?", MsgBoxButtons::YesNo, MsgBoxIcon::Question,
         "Kalvoria MO", [](MsgBoxResult answer) {
           questionPending = false;
           RunStep("SetDisplayMode", [answer] { SetDisplayMode(answer == MsgBoxResult::Yes); });
         });
}

void LoadClientOptionsAndGuildConsole() {
  LoadClientOptions();
  const ClientOptions& options = Settings().options;
  GuildDialogs().Activo = !options.GuildConsoleOff;
  GuildDialogs().CantidadDialogos(options.GuildConsoleLines);
}

void SetGraphicsArchiveKey() {
  LoadBuiltinValueSettings();
  SetArchiveKey(ArchivePassPhrase(), ResourceKind::Graphics);
}

void MakeSurfaceCache() {
  PendingSurfaceCache() = CreateSurfaceCache(Settings().options.DynamicSurfaces, ResolvePath("\\RECURSOS"));
}

void ApplyCommandLine() {
  if (startupCommandLine.noResolutionChange) Process().NoResolutionChange = true;
  Process().ReportFrameTimes = startupCommandLine.frameTimes;
}

void LoadHandCursorWhenPresent() {
  const std::filesystem::path icon = ResolvePath("\\EXTRAS\\Hand.ico");
  std::error_code ec;
  if (std::filesystem::is_regular_file(icon, ec)) LoadHandCursor(icon);
}

void ShowLoadingWindow() {
  Forms().Show(kLoadingForm);
  RunStep("RepaintLoadingWindow", RepaintWindows);
}

void SetVersionLabel() { ConnectVersionCaption() = VersionLabelText(); }

// The engine draws through the window's renderer and takes over the surface cache, whose
// budget comes from the options; the display switches of Config.con reach it here.
bool StartTileEngine() {
  GameWindow* window = ClientWindow();
  if (!window || !window->Renderer() || !PendingSurfaceCache()) return false;
  ClientDrawDevice() = std::make_unique<SdlDrawDevice>(window->Renderer());
  if (!StartEngine(*ClientDrawDevice(), std::move(PendingSurfaceCache()))) return false;
  const ClientOptions& options = Settings().options;
  Engine().Surfaces->Initialize(ClientDrawDevice().get(), options.UseVideoMemory, "", options.MaxSurfaceMemoryMb);
  const DisplayConfig& display = Settings().display.config;
  Engine().CombatEffects = display.CombatEffects;
  Engine().FramePacing = display.LimitFps;
  Engine().AlphaBlending = Settings().alphaBlending;
  return true;
}

// Without the head index and the class index the client cannot draw a character.
void LoadHeadsOrEnd() {
  if (!LoadHeads())
    EndAtOnce(std::string("Falta ") + kHeadIndex + " o " + kClassIndex + "; el cliente se cierra.");
}

// A tampered class index ends the client before anything else runs.
void CheckClassIndexDigest() {
  std::string actual;
  RunStep("GetFileDigest", [&] { actual = GetFileDigest(ResolvePath(kClassIndex)); });
  if (!actual.empty() && actual == ExpectedClassIndexDigest()) return;
  EndAtOnce(std::string("El archivo ") + kClassIndex + " no coincide con el esperado (MD5 " +
            (actual.empty() ? std::string("ilegible") : actual) + "); el cliente se cierra.");
}

void InitAudioAndInventory() {
  RunStep("InitAudio", StartAudio);
  RunStep("InitMainInventory", InitMainInventory);
  RunStep("PlayMp3", [] { Audio().MusicMP3Play(ResolvePath("\\MP3\\101.mp3")); });
}

void SetWorkMacroTimer() {
  MainTimers().macrotrabajo.interval = kWorkMacroMs;
  MainTimers().macrotrabajo.enabled = false;
  Engine().WorkMacroRunning = false;  // the timer follows it on every pass
}

// Guild lines are measured by the engine's drawing device, which the engine already has.
void GiveDialogFonts() { OverheadDialogs().FontSize(kDialogFontPoints); }

// The screenshot window: captures read the game window's renderer (the frame pass takes
// a requested one once the frame is complete, just before it is presented).
void LoadScreenshotWindow() {
  SetScreenGrabber([] {
    GameWindow* window = ClientWindow();
    return GrabRendererPicture(window ? window->Renderer() : nullptr);
  });
}

// With --timings the first pass, which draws the connect window, closes the list.
void TimeFirstPass() {
  if (!StartupTimingsOn()) return;
  const StepClock::time_point start = StepClock::now();
  FramePass();
  ReportStepTime("FirstPass", start);
  SetStartupTimings(false);
}

}  // namespace

void AssembleClient(GameWindow& window) {
  SetClientWindow(&window);
  SetUiWindow(&window);
  RegisterAllViews();
  RegisterAllHandlers();
}

bool FullScreenQuestionPending() { return questionPending; }

void BeginStartup(const CommandLine& commandLine) {
  startupCommandLine = commandLine;
  RunStep("CreateLoadingWindow", CreateLoadingWindow);
  RunStep("LoadWalkClickSettings", LoadWalkClickSettings);
  RunStep("LoadSpellNames", LoadSpellNames);
  RunStep("LoadObjectNames", LoadObjectNames);
  RunStep("LoadNpcNames", LoadNpcNames);
  RunStep("FullScreenColorDepth",
          [] { Process().FullScreenColorDepth = FullScreenColorDepthFor(GetWindowsVersionName()); });
  RunStep("AskFullScreen", AskFullScreen);
}

bool FinishStartup() {
  RunStep("InitHeadTables", InitHeadTables);
  RunStep("InitDamageNumbers", ClearAllDamageNumbers);
  RunStep("InitPhotoReports", InitPhotoReports);
  if (IsRegularFile("\\init\\Inicio.con")) RunStep("LoadStartupSettings", LoadStartupSettings);
  if (IsRegularFile("\\Init\\Config.con")) RunStep("LoadDisplayConfig", LoadDisplayConfig);
  RunStep("LoadClientOptions", LoadClientOptionsAndGuildConsole);
  RunStep("SetArchiveKey", SetGraphicsArchiveKey);
  RunStep("CreateSurfaceCache", MakeSurfaceCache);
  RunStep("ParseCommandLine", ApplyCommandLine);
  RunStep("StoreProgramFolder", [] { StoreProgramFolder(ProgramFolder()); });
  RunStep("SetCurrentDirectory", [] { std::filesystem::current_path(ProgramFolder()); });
  RunStep("TipsEnabled", [] { Process().TipsEnabled = std::to_string(Settings().startup.settings.ShowTips); });
  RunStep("LoadHandCursor", LoadHandCursorWhenPresent);
  RunStep("ShowLoadingWindow", ShowLoadingWindow);
  RunStep("SetVersionLabel", SetVersionLabel);

  StepText("Buscando servidores... ");
  GrowBar(25);
  Done();

  StepText("Iniciando constantes... ");
  GrowBar(35);
  RunStep("InitConstantTables", InitConstantTables);
  RunStep("InitConsoleFonts", InitConsoleFonts);
  Done();

  StepText("Iniciando motor gr\xC3\xA1" "fico... ");
  GrowBar(45);
  bool started = false;
  RunStep("StartEngine", [&] { started = StartTileEngine(); });
  if (!started) return false;
  Done();

  StepText("Creando animaciones extra... ");
  GrowBar(65);
  RunStep("LoadTips", LoadTips);
  Process().CurrentMap = 1;
  RunStep("LoadGrhInfo", [] { LoadGrhInfo(); });
  RunStep("LoadBodies", LoadBodies);
  RunStep("LoadHeads", LoadHeadsOrEnd);
  RunStep("CheckClassIndexDigest", CheckClassIndexDigest);
  RunStep("LoadHelmets", LoadHelmets);
  RunStep("LoadFxs", LoadFxs);
  RunStep("LoadWeapons", LoadWeapons);
  RunStep("LoadShields", LoadShields);
  RunStep("LoadColors", LoadColors);
  Done();

  StepText("Iniciando DirectSound... ");
  GrowBar(85);
  InitAudioAndInventory();
  Done();

  StepText("                    \xC2\xA1" "Bienvenido a Kalvoria MO!");
  // The welcome is painted with the bar; the player is not held to read it.
  GrowBar(85);
  RunStep("SetVersionLabel", SetVersionLabel);
  Done();

  RunStep("InitConstantTables", InitConstantTables);
  RunStep("InitConsoleFonts", InitConsoleFonts);
  RunStep("LoadTips", LoadTips);
  Process().CurrentMap = 1;
  RunStep("LoadWeapons", LoadWeapons);
  RunStep("LoadShields", LoadShields);
  RunStep("LoadColors", LoadColors);
  Done();

  Forms().Unload(kLoadingForm);
  RunStep("SocketStartup", StartPosixSockets);
  Forms().Show(FormId::frmConnect);
  Process().FirstLoginPending = true;
  Process().RunFlag = true;
  Session().MovementPaused = false;
  RunStep("SetActionTimers", [] { InitActionTimers(ActionTimers()); });
  RunStep("SetWorkMacroTimer", SetWorkMacroTimer);
  RunStep("GiveDialogFonts", GiveDialogFonts);
  MarkFrameRateUpdate();
  RunStep("LoadScreenshotWindow", LoadScreenshotWindow);
  return true;
}

void RunClient(const CommandLine& commandLine) {
  BeginStartup(commandLine);
  while (FullScreenQuestionPending() && !Process().CloseRequested) {
    ProcessWindowEvents(false);
    ReportProgress();
  }
  if (!Process().CloseRequested && FinishStartup()) {
    TimeFirstPass();
    RunMainLoop();
  }
  ShutdownClient();
}

}  // namespace kal
