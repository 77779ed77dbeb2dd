// The real client assembly on the headless window: start-up order around the full-screen
// question, the frame pass, entering the game, closing, shutdown, and the step guard.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "client/client.h"
#include "capture/capture_screen.h"
#include "capture/decoded_jpeg.h"
#include "client/client_devices.h"
#include "core/console.h"
#include "core/main_loop.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/settings_records.h"
#include "core/shutdown_question.h"
#include "core/views/account_windows.h"
#include "core/views/main_window_view.h"
#include "engine/damage_numbers.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "net/connection_state.h"
#include "net/handlers/set_connected.h"
#include "protocol/account_data.h"
#include "resources/file_digest.h"
#include "support/fake_clock.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// Split into two literals because a hex escape would otherwise swallow the following hex-digit
// letters "De" of "Desea".
const char* const kQuestion = "\xC2\xBF" "Desea ejecutar Kalvoria MO en pantalla completa?";

// Reads the whole file as bytes. A missing file yields an empty string, which the log checks below
// rely on.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the step guard ---------------------------------------------------------------------

TEST_F(ClientStateTest, AThrowingStepIsSkippedAndLoggedOncePerDistinctFailure) {
  // RunStep returns false when its step throws and true otherwise, and a failing step does not
  // stop the ones after it: `after` reaches 3.
  int after = 0;
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_FALSE(RunStep("PasoQueFalla", [] { throw std::runtime_error("sin datos"); }));
    EXPECT_TRUE(RunStep("PasoSiguiente", [&] { ++after; }));
  }
  EXPECT_FALSE(RunStep("PasoQueFalla", [] { throw std::runtime_error("otro fallo"); }));
  EXPECT_EQ(after, 3);
  const std::string log = ReadAll(folder_ / "Pasar_Archivo_Al_Soporte.log");
  // Only distinct failures are logged. Three identical "sin datos" failures write one line, and
  // the different message adds a second, so there are two newlines.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  // The log is written in single-byte Latin-1 (\xFA, \xF3), not UTF-8, and each line ends in CRLF.
  EXPECT_NE(log.find("Error en PasoQueFalla. N\xFAmero 0 Descripci\xF3n: sin datos\r\n"), std::string::npos);
  EXPECT_NE(log.find("Error en PasoQueFalla. N\xFAmero 0 Descripci\xF3n: otro fallo\r\n"), std::string::npos);
}

// ---- the assembled client -----------------------------------------------------------------

class ClientTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    // The dummy audio driver lets InitAudio succeed without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AssembleClient(*window_);
    SetStepTrace(&trace_);
    // The smallest program folder that starts: a head index and a class index whose digest
    // the settings expect, and the colour file (its absence puts up a message).
    const std::string classIndex(265, '\0');
    WriteFile("init/CABEZAS.IND", classIndex);
    WriteFile("Recursos/Clases/Clases.ind", classIndex);
    WriteFile("init/colores.dat", "");
    WriteFile("init/ConfigKV.DAT", "[CLIENTE]\r\nHASHCLASES=" + GetFileDigest(folder_ / "Recursos/Clases/Clases.ind") +
                                       "\r\n");
  }
  void TearDown() override {
    // The client's window is restored after release, since
    // EngineFailureStopsStartupBeforeTheTables sets it to null.
    ReleaseClient();
    SetClientWindow(window_);
    HeadlessUiTest::TearDown();
  }
  void WriteFile(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  void StartWindowed() {
    CommandLine windowed;
    windowed.windowed = true;
    // The windowed flag keeps the full-screen question from waiting, so FinishStartup can run on
    // at once.
    BeginStartup(windowed);
    ASSERT_TRUE(FinishStartup());
  }
  // The steps run so far, without the repaints of the loading window between them.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    // The loading window repaints between many steps, so dropping its repaints keeps the expected
    // lists comparable.
    for (const std::string& step : trace_)
      if (step != "RepaintLoadingWindow") steps.push_back(step);
    return steps;
  }
  // A click of the left button at a point of the game window.
  void ClickAt(float x, float y) {
    // Press and release each get a whole pass, so ImGui sees the button go down and then up. The
    // hook is cleared afterwards so later passes do not keep clicking.
    for (bool down : {true, false}) {
      SetBeforeUiFrame([=] {
        ImGui::GetIO().MousePos = ImVec2(x, y);
        ImGui::GetIO().MouseDown[0] = down;
      });
      FramePass();
    }
    SetBeforeUiFrame(nullptr);
  }
  void EnterGame() {
    Account().CharacterName = "Nadia";
    // SetConnected takes the character name set just before. The three passes let the game window
    // be shown and drawn.
    SetConnected();
    for (int i = 0; i < 3; ++i) FramePass();
  }

  std::vector<std::string> trace_;
};

TEST_F(ClientTest, TheFullScreenQuestionComesFirstAndEscapeAnswersNo) {
  // Without the windowed flag, startup stops at AskFullScreen with the question pending, and no
  // later step runs.
  BeginStartup(CommandLine{});
  EXPECT_EQ(Steps(), (std::vector<std::string>{"CreateLoadingWindow", "LoadWalkClickSettings", "LoadSpellNames",
                                               "LoadObjectNames", "LoadNpcNames", "FullScreenColorDepth",
                                               "AskFullScreen"}));
  ASSERT_TRUE(FullScreenQuestionPending());
  const MessageBoxRequest* box = Dialogs().TopMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, kQuestion);
  EXPECT_EQ(box->title, "Kalvoria MO");
  EXPECT_EQ(box->buttons, MsgBoxButtons::YesNo);
  EXPECT_FALSE(Forms().IsVisible(kLoadingForm));  // nothing else is in view yet

  Frames(2);  // the box is drawn and takes the keyboard
  // Escape answers No. NoResolutionChange is set, and the window stays out of desktop full screen.
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(FullScreenQuestionPending());
  EXPECT_TRUE(Process().NoResolutionChange);
  EXPECT_EQ(SDL_GetWindowFlags(window_->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_TRUE(FinishStartup());
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
}

TEST_F(ClientTest, StartupRunsEveryStepInOrderAndEndsAtTheConnectWindow) {
  WriteFile("init/Inicio.con", "x");  // present: loaded; Config.con absent: skipped
  StartWindowed();
  // The list is compared exactly, repeats included. Any step added, dropped or moved fails the
  // test.
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{
                "CreateLoadingWindow", "LoadWalkClickSettings", "LoadSpellNames", "LoadObjectNames", "LoadNpcNames",
                "FullScreenColorDepth", "AskFullScreen", "InitHeadTables", "InitDamageNumbers", "InitPhotoReports",
                "LoadStartupSettings", "LoadClientOptions", "SetArchiveKey", "CreateSurfaceCache",
                "ParseCommandLine", "StoreProgramFolder", "SetCurrentDirectory", "TipsEnabled", "LoadHandCursor",
                "ShowLoadingWindow", "SetVersionLabel", "InitConstantTables", "InitConsoleFonts", "StartEngine",
                "LoadTips", "LoadGrhInfo", "LoadBodies", "LoadHeads", "CheckClassIndexDigest", "GetFileDigest",
                "LoadHelmets", "LoadFxs", "LoadWeapons", "LoadShields", "LoadColors", "InitAudio",
                "InitMainInventory", "PlayMp3", "SetVersionLabel", "InitConstantTables",
                "InitConsoleFonts", "LoadTips", "LoadWeapons", "LoadShields", "LoadColors", "SocketStartup",
                "SetActionTimers", "SetWorkMacroTimer", "GiveDialogFonts", "LoadScreenshotWindow"}));
  EXPECT_FALSE(Forms().IsLoaded(kLoadingForm));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_TRUE(Process().RunFlag);
  EXPECT_TRUE(Process().FirstLoginPending);
  EXPECT_EQ(Process().CurrentMap, 1);
  EXPECT_EQ(Process().FullScreenColorDepth, 32);
  // The loading bar grows by each stage's amount from a start of 1: 1+25+35+45+65+85+85 = 341.
  EXPECT_EQ(LoadingWindow().barWidth, 1 + 25 + 35 + 45 + 65 + 85 + 85);
  EXPECT_EQ(std::filesystem::current_path(), folder_);
  // Written under the XDG_CONFIG_HOME the fixture sets, with CRLF line ends and a trailing slash
  // on the path.
  EXPECT_EQ(ReadAll(folder_ / "config" / "kalvoria" / "client.ini"), "[Init]\r\nPath=" + folder_.string() + "/\r\n");
  // No support log means no step failed during startup.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Pasar_Archivo_Al_Soporte.log"));

  const ConsoleModel& status = LoadingWindow().status;
  // "HechoHecho" is appended with no line break between or before.
  EXPECT_EQ(status.Text(),
            "Buscando servidores... Hecho\r\nIniciando constantes... Hecho\r\n"
            "Iniciando motor gr\xC3\xA1" "fico... Hecho\r\nCreando animaciones extra... Hecho\r\n"
            "Iniciando DirectSound... Hecho\r\n                    \xC2\xA1" "Bienvenido a Kalvoria MO!"
            "HechoHecho");
  for (const ConsoleRun& run : status.Runs()) {
    EXPECT_TRUE(run.bold) << run.text;
    // rfind(..., 0) == 0 tests for a prefix. Runs starting with "Hecho" are red, and all others
    // are white.
    EXPECT_EQ(run.color, run.text.rfind("Hecho", 0) == 0 ? RGB(255, 0, 0) : RGB(255, 255, 255)) << run.text;
  }
}

// Light pixels in the connect window's bottom right corner, where `version` is drawn, read
// from a frame drawn and not yet presented.
int CaptionPixels(GameWindow& window) {
  int lit = 0;
  // Drawn without presenting, so the render target still holds the frame while its pixels are
  // read.
  EXPECT_TRUE(DrawUiFrame(false));
  const SDL_Rect corner{560, 572, 230, 22};
  std::vector<uint32_t> pixels(static_cast<size_t>(corner.w * corner.h));
  SDL_RenderReadPixels(window.Renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, pixels.data(), corner.w * 4);
  for (uint32_t p : pixels)
    if (((p >> 16) & 0xFF) > 160 && ((p >> 8) & 0xFF) > 160 && (p & 0xFF) > 160) ++lit;
  // Presents afterwards, so each call finishes the frame it began.
  PresentUiFrame();
  return lit;
}

TEST_F(ClientTest, TheConnectWindowDrawsItsVersionCaption) {
  StartWindowed();
  EXPECT_EQ(ConnectVersionCaption(), "v0.5 Build: 6");
  FramePass();
  // Compared with the same corner with the caption cleared. The caption must add at least 21 light
  // pixels.
  const int withCaption = CaptionPixels(*window_);
  ConnectVersionCaption().clear();
  const int without = CaptionPixels(*window_);
  EXPECT_GT(withCaption, without + 20);
}

TEST_F(ClientTest, AfterEnteringTheGameASecondOfPassesWritesTheFrameRate) {
  // The clock starts 512 ms before the 32-bit wrap, so the 999 and 1000 ms steps below count
  // elapsed time across zero.
  FakeClock clock(0xFFFFFE00u);  // the second boundary falls across the wrap-around
  StartWindowed();
  FramePass();
  EXPECT_EQ(MainView().Fps, "");  // not in game yet
  EnterGame();
  EXPECT_TRUE(Forms().IsVisible(FormId::frmMain));
  EXPECT_TRUE(Connection().Connected);
  EXPECT_EQ(MainView().Name, "Nadia");
  EXPECT_TRUE(Process().ShowFpsLabel);
  clock.Advance(999);
  FramePass();
  EXPECT_EQ(MainView().Fps, "");
  // The 1000th millisecond is the first pass to write the label.
  clock.Advance(1);
  FramePass();
  EXPECT_EQ(MainView().Fps, std::to_string(Engine().FramesPerSecond));
}

// A screenshot asked for in game (the screenshot key, a kill, a death) is saved once, from
// the next frame with the windows drawn over the view.
TEST_F(ClientTest, AScreenshotAskedInGameIsSavedOnceFromTheWholeNextFrame) {
  StartWindowed();
  EnterGame();
  Session().LoggedIn = true;  // as the game start sets it: the engine draws the view
  // A fixed time, so the screenshot's file name is known. tm_mon counts from zero and tm_year
  // counts from 1900.
  SetCaptureTimeSource([] {
    std::tm t{};
    t.tm_mday = 5, t.tm_mon = 2, t.tm_year = 126, t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 9;
    return t;
  });
  MainConsole().Clear();
  Session().TakeScreenshot = true;
  FramePass();
  // The first pass takes the request, and the second is the frame the capture is taken from.
  FramePass();
  SetCaptureTimeSource(nullptr);
  EXPECT_EQ(MainConsole().Text(), "Screen Capturada!");
  EXPECT_FALSE(Engine().ScreenshotDue);
  const auto picture = DecodeJpegFile(folder_ / "Screenshots" / "05-03-2026 14-07-09.jpg");
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 800);
  int lit = 0;  // the game window's side panel, right of the view
  // Counts non-black pixels in the side panel, x 580 to 779 and y 100 to 499. More than 1000 shows
  // the windows were drawn into the capture.
  for (int y = 100; y < 500; ++y)
    for (int x = 580; x < 780; ++x) lit += Near(picture->At(x, y), 0, 0, 0) ? 0 : 1;
  EXPECT_GT(lit, 1000);
}

TEST_F(ClientTest, CerrarAsksAndNoKeepsTheClientRunning) {
  StartWindowed();
  EnterGame();
  namespace L = main_layout;
  ClickAt(L::kClose.x + L::kClose.w / 2.0f, L::kClose.y + L::kClose.h / 2.0f);
  const MessageBoxRequest* box = Dialogs().TopMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
  FramePass();
  // Escape answers No. The box is gone, and RunFlag stays set.
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_TRUE(Process().RunFlag);

  // The window manager's close asks the same while in game; Yes ends the loop.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // A window manager close, pushed as an SDL event for the next pass to handle.
  SDL_PushEvent(&close);
  FramePass();
  box = Dialogs().TopMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
  EXPECT_TRUE(Process().RunFlag);
  Dialogs().Answer(MsgBoxResult::Yes);
  EXPECT_FALSE(Process().RunFlag);
}

TEST_F(ClientTest, AWindowCloseAtTheConnectWindowEndsTheLoopAtOnce) {
  StartWindowed();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // At the connect window a close asks nothing: the pass clears RunFlag directly.
  SDL_PushEvent(&close);
  FramePass();
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_FALSE(Process().RunFlag);
}

// Config.con's two switches, a missing file leaving both off.
TEST_F(ClientTest, DisplayConfigReachesTheEngine) {
  struct Case {
    const char* name;
    bool present, combatEffects, limitFps;
  };
  for (const Case& c : {Case{"missing", false, false, false}, Case{"both on", true, true, true},
                        Case{"numbers only", true, true, false}, Case{"pacing only", true, false, true}}) {
    SCOPED_TRACE(c.name);
    DisplayFile file;
    file.config.CombatEffects = c.combatEffects;
    file.config.LimitFps = c.limitFps;
    // Each case removes the file and writes it only when present. The display settings are reset
    // so one case's values do not carry into the next.
    std::filesystem::remove(folder_ / "init/Config.con");
    if (c.present) WriteFile("init/Config.con", EncodeDisplayFile(file));
    Settings().display = {};
    StartWindowed();
    EXPECT_EQ(Engine().CombatEffects, c.combatEffects);
    EXPECT_EQ(Engine().FramePacing, c.limitFps);
    // A damage number advances only when it is drawn.
    ClearAllDamageNumbers();
    CreateDamageNumber(50, 50, RGB(255, 0, 0), 12, 1);
    DrawWorld(50, 50, 0, 0);
    // One DrawWorld call advances the number by one step, and only when combat effects are on.
    EXPECT_EQ(DamageNumberAt(50, 50).Step, c.combatEffects ? 1 : 0);
    // Released and unloaded so the next case can run a whole startup again in the same test.
    ReleaseClient();
    Forms().UnloadAll();
  }
}

TEST_F(ClientTest, TheSurfaceBudgetComesFromTheOptions) {
  struct Case {
    int megabytes;
    int64_t budget;
  };
  // Budgets below 4 MiB are raised to 4: 0, 3 and 4 all give 4, while 5 and 255 pass through
  // unchanged. The option is a uint8_t, so 255 is its largest value.
  for (const Case& c : {Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{5, 5}, Case{255, 255}}) {
    SCOPED_TRACE(c.megabytes);
    ClientOptions options;
    options.DynamicSurfaces = true;
    options.MaxSurfaceMemoryMb = static_cast<uint8_t>(c.megabytes);
    WriteFile("init/mo.dat", EncodeClientOptions(options));
    StartWindowed();
    // With DynamicSurfaces on, the cache must be the dynamic kind, or the cast yields null and the
    // case stops.
    const auto* cache = dynamic_cast<const clsSurfaceManDyn*>(Engine().Surfaces.get());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->MaxBytes(), c.budget * clsSurfaceManDyn::kMiB);
    ReleaseClient();
    Forms().UnloadAll();
  }
}

// Without the head or class index, or with a class index that is not the expected one, the
// process ends at once: no shutdown step runs, so no settings file is written.
TEST_F(ClientTest, MissingOrAlteredHeadIndexesEndTheProcess) {
  struct Case {
    const char* name;
    const char* remove;
    const char* alter;
  };
  for (const Case& c : {Case{"no head index", "init/CABEZAS.IND", nullptr},
                        Case{"no class index", "Recursos/Clases/Clases.ind", nullptr},
                        Case{"altered class index", nullptr, "Recursos/Clases/Clases.ind"}}) {
    SCOPED_TRACE(c.name);
    if (c.remove) std::filesystem::remove(folder_ / c.remove);
    if (c.alter) WriteFile(c.alter, "otro");
    std::filesystem::remove(folder_ / "Pasar_Archivo_Al_Soporte.log");
    // EXPECT_EXIT runs startup in a child process that must exit with code 1 and print the matched
    // text. Even a missing head index leads to a log line naming Clases.ind.
    EXPECT_EXIT(StartWindowed(), ::testing::ExitedWithCode(1), "el cliente se cierra");
    EXPECT_NE(ReadAll(folder_ / "Pasar_Archivo_Al_Soporte.log").find("Clases.ind"), std::string::npos);
    // No mo.dat: the process ended before any shutdown step could save the options.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "init/mo.dat"));
    // SetUp rewrites the index files, so the next case starts again from the full folder.
    SetUp();  // the folder whole again
  }
}

TEST_F(ClientTest, EngineFailureStopsStartupBeforeTheTables) {
  CommandLine windowed;
  windowed.windowed = true;
  BeginStartup(windowed);
  // The window is taken away after BeginStartup, so StartEngine finds no renderer. The trace must
  // end there, with no later step run.
  SetClientWindow(nullptr);  // no renderer to draw with
  EXPECT_FALSE(FinishStartup());
  const std::vector<std::string> steps = Steps();
  EXPECT_EQ(steps.back(), "StartEngine");
  EXPECT_FALSE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_FALSE(Process().RunFlag);
}

TEST_F(ClientTest, FramePassDrawsOnlyWhileTheGameWindowIsShownAndNotMinimised) {
  StartWindowed();
  auto pass = [&] {
    // Clears the trace before each pass, so it returns that pass's steps alone.
    trace_.clear();
    FramePass();
    return trace_;
  };
  // Without the game window shown, a pass only flushes and handles events: no drawing and no key
  // polling.
  const std::vector<std::string> idle{"FlushOutgoingQueue", "ProcessWindowEvents"};
  EXPECT_EQ(pass(), idle);
  Forms().Show(FormId::frmMain);
  EXPECT_EQ(pass(), (std::vector<std::string>{"RenderFrame", "UpdateFireSound", "PollMovementKeys",
                                              "FlushOutgoingQueue", "ProcessWindowEvents"}));
  Forms().Get(FormId::frmMain).minimised = true;
  EXPECT_EQ(pass(), idle);

  Forms().Get(FormId::frmMain).minimised = false;
  Session().UnderRoof = true;
  // Under a roof the alpha fades by 3 per drawn pass: 255 becomes 252.
  Process().RoofAlpha = 255;
  pass();
  EXPECT_EQ(Process().RoofAlpha, 252);
}

TEST_F(ClientTest, ShutdownReleasesInOrderAndSavesTheSettings) {
  StartWindowed();
  Process().TipsEnabled = "1";
  trace_.clear();
  ReleaseClient();
  // The exact release order, from ClearLoggedIn through UnloadAllForms.
  EXPECT_EQ(trace_, (std::vector<std::string>{"ClearLoggedIn", "StopEngine", "SaveClientOptions",
                                              "SaveCustomMessages", "SaveKeyBindings", "SaveStartupSettings",
                                              "SaveDisplayConfig", "ReleaseSurfaceCache", "ReleaseOverheadDialogs", "ReleaseGuildDialogs",
                                              "ReleaseAudio", "ReleaseActionTimers", "ReleaseIncomingQueue",
                                              "ReleaseOutgoingQueue", "UnloadAllForms"}));
  EXPECT_TRUE(Forms().LoadedForms().empty());
  EXPECT_FALSE(Engine().Running);
  EXPECT_NE(LoadingWindow().status.Text().find("Liberando recursos..."), std::string::npos);
  // TipsEnabled "1" is saved to Inicio.con as ShowTips 1.
  EXPECT_EQ(DecodeStartupFile(ReadAll(folder_ / "init/Inicio.con")).settings.ShowTips, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "init/mo.dat"));
}

// ---- headless rules of the pass and the close question -----------------------------------

TEST(MainLoopRules, RoofFadesByThreeWithinItsBounds) {
  struct Case {
    float alpha;
    bool under;
    float expected;
  };
  // A step of 3 is taken only when it stays within 0 and 255. Under a roof, 3 becomes 0 but 2
  // stays 2; outside, 252 becomes 255 but 253 stays 253.
  for (const Case& c : {Case{255, true, 252}, Case{3, true, 0}, Case{2, true, 2}, Case{252, false, 255},
                        Case{253, false, 253}, Case{0, false, 3}})
    EXPECT_EQ(FadeRoof(c.alpha, c.under), c.expected) << c.alpha << " " << c.under;
}

TEST(MainLoopRules, FrameRateLabelAtMostOnceASecond) {
  FakeClock clock(0xFFFFFE00u);
  MarkFrameRateUpdate();
  clock.Advance(999);
  EXPECT_FALSE(FrameRateUpdateDue());
  clock.Advance(1);
  // The first due check marks the update, so an immediate second check is false.
  EXPECT_TRUE(FrameRateUpdateDue());
  EXPECT_FALSE(FrameRateUpdateDue());
}

TEST_F(ClientStateTest, CloseQuestionClearsRunFlagOnlyOnYesAndIsAskedOnce) {
  for (MsgBoxResult answer : {MsgBoxResult::No, MsgBoxResult::Yes}) {
    Process().RunFlag = true;
    AskToCloseClient();
    // A second close while the box shows must not add another box.
    AskToCloseClient();  // a second close while it shows
    EXPECT_EQ(Dialogs().Size(), 1u);
    const MessageBoxRequest* box = Dialogs().TopMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
    EXPECT_EQ(box->title, "Kalvoria MO");
    EXPECT_EQ(box->buttons, MsgBoxButtons::YesNo);
    EXPECT_EQ(box->icon, MsgBoxIcon::Question);
    Dialogs().Answer(answer);
    // RunFlag is cleared only by Yes.
    EXPECT_EQ(Process().RunFlag, answer == MsgBoxResult::No);
  }
}

}  // namespace
}  // namespace kal::test
