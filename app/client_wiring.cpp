/*
 * Connects the core's step tables (start-up, main loop, shutdown, set-connected, drawing) to the
 * concrete subsystems by assigning lambdas into hook structs. WireClientSteps keeps the window for
 * EndProcess, fills each table and registers the network handlers, audio hooks and character
 * drawing. Several lambdas share function-local statics that outlive the wiring call: the draw
 * device, the pending surface cache, the screenshot request flag and the progress counters. Each
 * main-loop event pass also polls sockets and prints progress lines to stderr.
 */
#include "app/client_wiring.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "audio/audio.h"
#include "capture/capture_screen.h"
#include "capture/photo_reports.h"
#include "core/action_timer.h"
#include "core/console_fonts.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/main_loop.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/set_connected.h"
#include "core/settings_builtin_values.h"
#include "core/settings_files.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "core/startup_steps.h"
#include "core/paths.h"
#include "engine/archive_bitmaps.h"
#include "engine/body_index_files.h"
#include "engine/character_drawing.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"
#include "engine/guild_dialogs.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/handlers/register_all_handlers.h"
#include "net/queues.h"
#include "platform/os/posix_socket.h"
#include "platform/sdl/audio_startup.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/render_device.h"
#include "platform/sdl/screen_grab.h"
#include "resources/archive_key.h"
#include "resources/file_digest.h"
#include "ui/ui_frame.h"
#include "ui/widgets/graphical_button.h"

namespace kal {
namespace {

// Set by WireClientSteps; EndProcess closes the window only when this has been set.
GameWindow* clientWindow = nullptr;

// Keeps the window alive while start-up runs its steps.
void RepaintDuringStartup() { ProcessWindowEvents(false); }

// Lines a supervising script waits for: a window of the way into the game, or an input
// box, in view for a few passes (its box has the keyboard by then), and the own
// character's tile while playing.
void ReportProgress() {
  // A counter counts consecutive visible passes and drops to 0 whenever its form or input box is
  // hidden. A line is printed only on the pass where the count reaches 3. For example, a form
  // visible on passes 1 to 5 prints once, at pass 3; hiding and reshowing it prints again.
  constexpr int kSettledPasses = 3;
  static std::array<std::pair<FormId, int>, 3> forms = {
      {{FormId::frmConnect, 0}, {FormId::FrmCuenta, 0}, {FormId::frmMain, 0}}};
  for (auto& [form, passes] : forms) {
    passes = Forms().IsVisible(form) ? passes + 1 : 0;
    if (passes == kSettledPasses) std::fprintf(stderr, "kalvoria: %s shown\n", FormName(form).data());
  }
  static int inputPasses = 0;
  inputPasses = Dialogs().TopInput() ? inputPasses + 1 : 0;
  if (inputPasses == kSettledPasses) std::fprintf(stderr, "kalvoria: input box shown\n");
  // A position line is printed only while frmMain is visible and the tile differs from the last
  // one printed, starting from a default-constructed position.
  static TilePosition reported;
  const TilePosition at = Session().UserPosition;
  if (Forms().IsVisible(FormId::frmMain) && (at.X != reported.X || at.Y != reported.Y)) {
    std::fprintf(stderr, "kalvoria: position %d %d\n", static_cast<int>(at.X), static_cast<int>(at.Y));
    reported = at;
  }
  std::fflush(stderr);
}

// Most start-up hooks only forward to a loader; a few apply what they loaded.
void WireStartup(const CommandLine& commandLine) {
  StartupSteps& s = StartupHooks();
  s.LoadWalkClickSettings = [] { LoadWalkClickSettings(); };
  s.LoadSpellNames = [] { LoadSpellNames(); };
  s.LoadObjectNames = [] { LoadObjectNames(); };
  s.LoadNpcNames = [] { LoadNpcNames(); };
  s.FillHeadTables = [] { InitHeadTables(); };
  s.LoadStartupSettings = [] { LoadStartupSettings(); };
  s.LoadDisplayConfig = [] { LoadDisplayConfig(); };
  // The guild dialog switch and line count are applied right after the options are read.
  s.LoadClientOptions = [] {
    LoadClientOptions();
    const ClientOptions& options = Settings().options;
    GuildDialogs().Activo = !options.GuildConsoleOff;
    GuildDialogs().CantidadDialogos(options.GuildConsoleLines);
  };
  // Loads the built-in values first, then sets the graphics archive key from ArchivePassPhrase(),
  // in this order within one step.
  s.SetArchiveKey = [] {
    LoadBuiltinValueSettings();
    SetArchiveKey(ArchivePassPhrase(), ResourceKind::Graphics);
  };
  // The flag is captured by value, so the lambda no longer refers to commandLine after WireStartup
  // returns. It can only set NoResolutionChange, never clear it.
  s.ParseCommandLine = [noRes = commandLine.noResolutionChange] {
    if (noRes) Process().NoResolutionChange = true;
  };
  // ShowTips is handed out as an int; the shutdown hook SetShowTipsSetting narrows it back to
  // uint8_t.
  s.ShowTipsSetting = [] { return static_cast<int>(Settings().startup.settings.ShowTips); };
  s.RepaintLoadingWindow = RepaintDuringStartup;
  s.InitConstantTables = [] { InitConstantTables(); };
  s.InitConsoleFonts = [] { InitConsoleFonts(); };
  s.LoadTips = [] { LoadTips(); };
  s.LoadGrhInfo = [] { LoadGrhInfo(); };
  s.LoadBodies = [] { LoadBodies(); };
  s.LoadHeads = [] { LoadHeads(); };
  s.GetFileDigest = [](const std::filesystem::path& file) { return GetFileDigest(file); };
  s.ExpectedClassIndexDigest = [] { return ExpectedClassIndexDigest(); };
  s.LoadHelmets = [] { LoadHelmets(); };
  s.LoadFxs = [] { LoadFxs(); };
  s.LoadWeapons = [] { LoadWeapons(); };
  s.LoadShields = [] { LoadShields(); };
  s.LoadColors = [] { LoadColors(); };
  s.Pause = [](uint32_t ms) { SDL_Delay(ms); };
  s.SocketStartup = [] { StartPosixSockets(); };
  s.ClearMovementPaused = [] { Session().MovementPaused = false; };
  s.SetActionTimers = [] { InitActionTimers(ActionTimers()); };
}

void WireMainLoop() {
  MainLoopSteps& m = MainLoopHooks();
  m.UnderRoof = [] { return Session().UnderRoof; };
  m.FlushOutgoingQueue = [] { FlushOutgoingQueue(); };
  // Each event pass polls sockets first, then handles window events, then writes the progress
  // report.
  m.ProcessWindowEvents = [](bool frameDrawn) {
    PollSockets();
    ProcessWindowEvents(frameDrawn);
    ReportProgress();
  };
}

// May run from inside a frame (a window's close button): the toolkit is left as it is,
// the process ends at once.
void EndProcess() {
  SocketShutdown();
  if (clientWindow) clientWindow->Close();
  SDL_Quit();
  std::exit(0);
}

void WireShutdown() {
  ShutdownSteps& d = ShutdownHooks();
  d.ClearLoggedIn = [] { Session().LoggedIn = false; };
  d.SaveClientOptions = [] {
    // The switches as the player left them (keys and options window), not as they were read.
    LiveOptionValues live;
    live.musicOn = Audio().MusicActivated();
    live.soundsOn = Audio().SoundActivated();
    live.effectsOn = Audio().SoundEffectsActivated();
    live.guildDialogActive = GuildDialogs().Activo;
    live.guildDialogLines = GuildDialogs().CantidadDialogos();
    SaveClientOptions(live);
  };
  d.ReleaseActionTimers = [] { ReleaseActionTimers(); };
  d.ReleaseIncomingQueue = [] { IncomingQueue().Clear(); };
  d.ReleaseOutgoingQueue = [] { OutgoingQueue().Clear(); };
  d.SetShowTipsSetting = [](int tips) { Settings().startup.settings.ShowTips = static_cast<uint8_t>(tips); };
  d.SaveStartupSettings = [] { SaveStartupSettings(); };
  d.EndProcess = EndProcess;
}

void WireSetConnected() {
  SetConnectedSteps& c = SetConnectedHooks();
  c.MarkConnected = [] { Connection().Connected = true; };
  c.ClearMovementHeld = [] { Session().MovementHeld = false; };
  c.ResetServerEchoLongs = [] { Connection().ServerEchoLongs = {}; };
}

// The tile engine draws through the window's renderer; the surface cache made at start-up
// waits here until the engine takes it over.
void WireEngine(GameWindow& window) {
  // Function-local statics let the capture-less lambdas below reach the device and cache after
  // WireEngine returns. The device lives until the StopEngine hook resets it.
  static std::unique_ptr<SdlDrawDevice> device;
  static std::unique_ptr<clsSurfaceManager> pendingSurfaces;
  StartupSteps& s = StartupHooks();
  s.CreateSurfaceCache = [] {
    // Only stores the cache. StartEngine then moves it into the engine, so StartEngine fails if
    // this step has not run or has already handed the cache over.
    pendingSurfaces = CreateSurfaceCache(Settings().options.DynamicSurfaces, ResolvePath("\\RECURSOS"));
  };
  // The window is captured by reference, so it must stay alive for as long as this hook can run.
  s.StartEngine = [&window] {
    if (!window.Renderer() || !pendingSurfaces) return false;
    device = std::make_unique<SdlDrawDevice>(window.Renderer());
    if (!StartEngine(*device, std::move(pendingSurfaces))) return false;
    const ClientOptions& options = Settings().options;
    // A positive MaxSurfaceMemoryMb is used as given; 0 or a negative value falls back to 64. For
    // example, 128 gives 128 and 0 gives 64.
    const int budgetMb = options.MaxSurfaceMemoryMb > 0 ? options.MaxSurfaceMemoryMb : 64;
    Engine().Surfaces->Initialize(device.get(), options.UseVideoMemory, "", budgetMb);
    return true;
  };
  MainLoopSteps& m = MainLoopHooks();
  m.RenderFrame = [] { RenderFrame(0, 0); };
  m.UpdateFireSound = [] { UpdateFireSound(); };
  m.FramesPerSecond = [] { return static_cast<int>(Engine().FramesPerSecond); };
  // The engine stops before the device it draws through is destroyed.
  ShutdownHooks().StopEngine = [] {
    StopEngine();
    device.reset();
  };
}

// The frame renderer asks for a screenshot part-way through the frame; the picture is
// taken once the frame is complete, just before it is presented.
void WireScreenshots(GameWindow& window) {
  // Set mid-frame by TakeScreenshot and consumed just before present. Several requests within one
  // frame therefore give a single picture.
  static bool requested = false;
  StartupHooks().InitPhotoReports = [] { InitPhotoReports(); };
  SetScreenGrabber([&window] { return GrabRendererPicture(window.Renderer()); });
  DrawHooks().TakeScreenshot = [] { requested = true; };
  SetBeforePresent([] {
    if (!requested) return;
    requested = false;
    CaptureScreen();
  });
}

}  // namespace

void WireClientSteps(GameWindow& window, const CommandLine& commandLine) {
  clientWindow = &window;
  WireStartup(commandLine);
  WireMainLoop();
  WireShutdown();
  WireSetConnected();
  RegisterAllHandlers();
  InstallAudioHooks();
  WireEngine(window);
  InstallCharacterDrawing();
  WireScreenshots(window);
  // The cursor hook forwards the icon path given by start-up.
  StartupHooks().LoadHandCursor = [](const std::filesystem::path& icon) { LoadHandCursor(icon); };
}

}  // namespace kal
