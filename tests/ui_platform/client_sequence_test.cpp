// Start-up order, the main-loop pass, shutdown, entering the game and the close question.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/console.h"
#include "core/shutdown_question.h"
#include "core/startup.h"
#include "support/fake_clock.h"
#include "ui_platform/client_fixture.h"

namespace kal::test {
namespace {

struct ProcessAborted : std::runtime_error {
  explicit ProcessAborted(int code) : std::runtime_error("aborted"), code(code) {}
  int code;
};

class StartupTest : public ClientStateTest {
 protected:
  // Every step records itself; StartEngine succeeds unless told otherwise.
  void RecordEveryStep() {
    StartupSteps& s = StartupHooks();
    for (auto [step, name] : std::initializer_list<std::pair<StartupSteps::Step*, const char*>>{
             {&s.LoadWalkClickSettings, "walkclick"}, {&s.LoadSpellNames, "spells"},
             {&s.LoadObjectNames, "objects"}, {&s.LoadNpcNames, "npcs"},
             {&s.AskFullScreenAndSetDisplayMode, "fullscreen"}, {&s.FillHeadTables, "heads"},
             {&s.InitDamageNumbers, "damage"}, {&s.InitPhotoReports, "photos"},
             {&s.InitRememberedAccount, "account"}, {&s.LoadStartupSettings, "inicio"},
             {&s.LoadDisplayConfig, "config"}, {&s.LoadClientOptions, "options"},
             {&s.SetArchiveKey, "key"}, {&s.CreateSurfaceCache, "surfaces"},
             {&s.ParseCommandLine, "cmdline"}, {&s.FillServersOnConnectActivate, "servers"},
             {&s.InitConstantTables, "constants"}, {&s.InitConsoleFonts, "fonts"},
             {&s.LoadTips, "tips"}, {&s.LoadGrhInfo, "grh"}, {&s.LoadBodies, "bodies"},
             {&s.LoadHeads, "headfile"}, {&s.LoadHelmets, "helmets"}, {&s.LoadFxs, "fxs"},
             {&s.LoadWeapons, "weapons"}, {&s.LoadShields, "shields"}, {&s.LoadColors, "colors"},
             {&s.InitAudio, "audio"}, {&s.InitMainInventory, "inventory"},
             {&s.FillTextScramblerTable, "scrambler"}, {&s.SocketStartup, "sockets"},
             {&s.ClearMovementPaused, "unpause"}, {&s.SetActionTimers, "timers"},
             {&s.SetWorkMacroTimer, "macro"}, {&s.GiveDialogFonts, "dialogfonts"},
             {&s.LoadScreenshotWindow, "screenshots"}})
      *step = Record(name);
    s.StartEngine = [this] {
      calls_.push_back("engine");
      return engineStarts_;
    };
    s.SetConnectVersionLabel = [this](const std::string& text) { calls_.push_back("version " + text); };
    s.PlayMp3 = [this](const std::filesystem::path& file) {
      calls_.push_back("mp3 " + file.filename().string());
    };
    s.Pause = [this](uint32_t ms) { calls_.push_back("pause " + std::to_string(ms)); };
    s.ShowTipsSetting = [] { return 1; };
    s.AbortProcess = [](int code) { throw ProcessAborted(code); };
    ShutdownHooks().EndProcess = Record("end");
  }
  void WriteFile(const char* relative, const std::string& bytes) {
    std::filesystem::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  bool engineStarts_ = true;
};

TEST_F(StartupTest, RunsEveryStepInOrderAndEndsAtTheConnectWindow) {
  RecordEveryStep();
  WriteFile("init/Inicio.con", "x");  // present: loaded; Config.con absent: skipped
  RunStartupSequence();
  const std::vector<std::string> expected = {
      "walkclick", "spells", "objects", "npcs", "fullscreen", "heads", "damage", "photos",
      "account", "inicio", "options", "key", "surfaces", "cmdline", "version v0.5 Build: 6",
      "servers", "constants", "fonts", "engine", "tips", "grh", "bodies", "headfile",
      "helmets", "fxs", "weapons", "shields", "colors", "audio", "inventory", "mp3 101.mp3",
      "pause 250", "version v0.5 Build: 6", "servers", "constants", "fonts", "scrambler",
      "tips", "weapons", "shields", "colors", "sockets", "unpause", "timers", "macro",
      "dialogfonts", "screenshots"};
  EXPECT_EQ(calls_, expected);
  EXPECT_FALSE(Forms().IsLoaded(kLoadingForm));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_TRUE(Process().RunFlag);
  EXPECT_TRUE(Process().FirstLoginPending);
  EXPECT_EQ(Process().CurrentMap, 1);
  EXPECT_EQ(Process().TipsEnabled, "1");
  EXPECT_EQ(Process().FullScreenColorDepth, 32);
  EXPECT_EQ(LoadingWindow().barWidth, 1 + 25 + 35 + 45 + 65 + 85 + 85);
  EXPECT_EQ(std::filesystem::current_path(), folder_);
}

TEST_F(StartupTest, StatusTextsAreWhiteBoldAndHechoRedBoldOnTheSameLine) {
  RecordEveryStep();
  RunStartupSequence();
  const ConsoleModel& status = LoadingWindow().status;
  EXPECT_EQ(status.Text(),
            "Buscando servidores... Hecho\r\nIniciando constantes... Hecho\r\n"
            "Iniciando motor gr\xC3\xA1" "fico... Hecho\r\nCreando animaciones extra... Hecho\r\n"
            "Iniciando DirectSound... Hecho\r\n                    \xC2\xA1" "Bienvenido a Kalvoria MO!"
            "HechoHecho");
  for (const ConsoleRun& run : status.Runs()) {
    EXPECT_TRUE(run.bold) << run.text;
    const bool done = run.text.rfind("Hecho", 0) == 0;
    EXPECT_EQ(run.color, done ? RGB(255, 0, 0) : RGB(255, 255, 255)) << run.text;
  }
}

TEST_F(StartupTest, AFailingStepIsSkippedAndTheSequenceGoesOn) {
  RecordEveryStep();
  StartupHooks().LoadSpellNames = [] { throw std::runtime_error("no file"); };
  RunStartupSequence();
  EXPECT_EQ(calls_.front(), "walkclick");
  EXPECT_EQ(calls_[1], "objects");
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
}

TEST_F(StartupTest, EngineFailureShutsDownBeforeTheTables) {
  RecordEveryStep();
  engineStarts_ = false;
  RunStartupSequence();
  EXPECT_EQ(calls_.back(), "end");
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "grh"), 0);
  EXPECT_FALSE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_FALSE(Process().RunFlag);
}

TEST_F(StartupTest, ClassIndexDigestMismatchEndsAtOnceAfterOneLogLine) {
  struct Case {
    const char* actual;
    bool aborts;
  };
  for (const Case& c : {Case{"0123456789abcdef0123456789abcdef", false},
                        Case{"ffffffffffffffffffffffffffffffff", true}, Case{"", true}}) {
    SCOPED_TRACE(c.actual);
    Reset();
    calls_.clear();
    std::filesystem::remove(folder_ / "Pasar_Archivo_Al_Soporte.log");
    RecordEveryStep();
    WriteFile("RECURSOS/clases/Clases.ind", "index");
    StartupHooks().GetFileDigest = [&](const std::filesystem::path&) { return std::string(c.actual); };
    StartupHooks().ExpectedClassIndexDigest = [] { return std::string("0123456789abcdef0123456789abcdef"); };
    int code = -1;
    try {
      RunStartupSequence();
    } catch (const ProcessAborted& aborted) {
      code = aborted.code;
    }
    std::ifstream log(folder_ / "Pasar_Archivo_Al_Soporte.log");
    std::stringstream text;
    text << log.rdbuf();
    const std::string lines = text.str();
    if (c.aborts) {
      EXPECT_EQ(code, 1);
      EXPECT_NE(lines.find("Clases.ind"), std::string::npos);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
      EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "helmets"), 0);
      EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "end"), 0);  // no shutdown step
    } else {
      EXPECT_EQ(code, -1);
      EXPECT_TRUE(lines.empty());
      EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
    }
  }
}

TEST_F(StartupTest, ProgramFolderIsRememberedInTheUserSettingsFile) {
  RunStartupSequence();
  std::ifstream in(folder_ / "config" / "kalvoria" / "client.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[Init]\r\nPath=" + folder_.string() + "/\r\n");
}

class MainLoopTest : public ClientStateTest {
 protected:
  void SetUp() override {
    ClientStateTest::SetUp();
    MainLoopSteps& m = MainLoopHooks();
    m.RenderFrame = Record("render");
    m.UnderRoof = [this] { return underRoof_; };
    m.UpdateFireSound = Record("fire");
    m.PollMovementKeys = Record("keys");
    m.FramesPerSecond = [] { return 64; };
    m.SetFpsLabel = [this](const std::string& fps) { calls_.push_back("fps " + fps); };
    m.FlushOutgoingQueue = Record("flush");
    m.ProcessWindowEvents = [this](bool drawn) { calls_.push_back(drawn ? "events drawn" : "events idle"); };
  }
  bool underRoof_ = false;
};

TEST_F(MainLoopTest, PassDrawsOnlyWhileTheGameWindowIsShownAndNotMinimised) {
  FakeClock clock;
  MarkFrameRateUpdate();
  MainLoopPass();
  EXPECT_EQ(calls_, (std::vector<std::string>{"flush", "events idle"}));

  calls_.clear();
  Forms().Show(FormId::frmMain);
  MainLoopPass();
  EXPECT_EQ(calls_, (std::vector<std::string>{"render", "fire", "keys", "flush", "events drawn"}));

  calls_.clear();
  Forms().Get(FormId::frmMain).minimised = true;
  MainLoopPass();
  EXPECT_EQ(calls_, (std::vector<std::string>{"flush", "events idle"}));
}

TEST_F(MainLoopTest, FrameRateLabelOncePerSecondAndOnlyAfterEnteringTheGame) {
  FakeClock clock(0xFFFFFE00u);  // the second boundary falls across the wrap-around
  MarkFrameRateUpdate();
  Process().ShowFpsLabel = true;
  auto labels = [&] { return std::count(calls_.begin(), calls_.end(), "fps 64"); };
  clock.Advance(999);
  MainLoopPass();
  EXPECT_EQ(labels(), 0);
  clock.Advance(1);
  MainLoopPass();
  MainLoopPass();
  EXPECT_EQ(labels(), 1);
  Process().ShowFpsLabel = false;
  clock.Advance(1000);
  MainLoopPass();
  EXPECT_EQ(labels(), 1);
}

TEST_F(MainLoopTest, RoofFadesByThreeWithinItsBounds) {
  struct Case {
    float alpha;
    bool under;
    float expected;
  };
  for (const Case& c : {Case{255, true, 252}, Case{3, true, 0}, Case{2, true, 2}, Case{252, false, 255},
                        Case{253, false, 253}, Case{0, false, 3}}) {
    EXPECT_EQ(FadeRoof(c.alpha, c.under), c.expected) << c.alpha << " " << c.under;
  }
  Forms().Show(FormId::frmMain);
  underRoof_ = true;
  Process().RoofAlpha = 255;
  MainLoopPass();
  EXPECT_EQ(Process().RoofAlpha, 252);
}

TEST_F(MainLoopTest, LoopRunsUntilRunFlagIsCleared) {
  int passes = 0;
  MainLoopHooks().ProcessWindowEvents = [&](bool) {
    if (++passes == 3) RequestClose();
  };
  Process().RunFlag = true;
  RunMainLoop();
  EXPECT_EQ(passes, 3);
}

TEST_F(ClientStateTest, ShutdownReleasesInOrderAndSavesTheTipsSetting) {
  ShutdownSteps& d = ShutdownHooks();
  for (auto [step, name] : std::initializer_list<std::pair<ShutdownSteps::Step*, const char*>>{
           {&d.ClearLoggedIn, "loggedin"}, {&d.StopEngine, "engine"}, {&d.SaveClientOptions, "options"},
           {&d.ReleaseCustomMessages, "messages"}, {&d.ReleaseKeyBindings, "bindings"},
           {&d.ReleaseSurfaceCache, "surfaces"}, {&d.ReleaseOverheadDialogs, "overhead"},
           {&d.ReleaseGuildDialogs, "guild"}, {&d.ReleaseAudio, "audio"}, {&d.ReleaseInventory, "inventory"},
           {&d.ReleaseActionTimers, "timers"}, {&d.ReleaseIncomingQueue, "incoming"},
           {&d.ReleaseOutgoingQueue, "outgoing"}, {&d.SaveStartupSettings, "startup"}, {&d.EndProcess, "end"}})
    *step = Record(name);
  d.ReleaseAudio = [this] {
    calls_.push_back("audio");
    throw std::runtime_error("device gone");  // ignored: the rest still runs
  };
  d.SetShowTipsSetting = [this](int tips) { calls_.push_back("tips " + std::to_string(tips)); };
  Forms().Show(FormId::frmConnect);
  Process().TipsEnabled = "1";
  ShutdownClient();
  EXPECT_EQ(calls_, (std::vector<std::string>{"loggedin", "engine", "options", "messages", "bindings",
                                              "surfaces", "overhead", "guild", "audio", "inventory",
                                              "timers", "incoming", "outgoing", "tips 1", "startup",
                                              "end"}));
  EXPECT_TRUE(Forms().LoadedForms().empty());
  EXPECT_EQ(LoadingWindow().status.Text(), "Liberando recursos...");
}

TEST_F(ClientStateTest, SetConnectedSwitchesToTheGameWindow) {
  struct Case {
    int rank;
    bool staff;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, true}, Case{6, false}}) {
    SCOPED_TRACE(c.rank);
    Reset();
    calls_.clear();
    SetConnectedSteps& h = SetConnectedHooks();
    h.MarkConnected = Record("connected");
    h.UserCharacterName = [] { return std::string("Nadia"); };
    h.SetNameLabels = [this](const std::string& name) { calls_.push_back("name " + name); };
    h.UserStaffRank = [&] { return c.rank; };
    h.ShowStaffShortcuts = [this](bool show) { calls_.push_back(show ? "staff shown" : "staff hidden"); };
    h.ControlSM = [this](int index, bool on) { calls_.push_back("sm " + std::to_string(index) + (on ? " on" : " off")); };
    h.ClearMovementHeld = Record("held");
    h.ResetServerEchoLongs = Record("echo");
    for (FormId form : {FormId::frmConnect, FormId::FrmCuenta, FormId::frmCrearPersonaje}) Forms().Show(form);
    SetConnected();
    EXPECT_EQ(calls_, (std::vector<std::string>{"connected", "name Nadia",
                                                c.staff ? "staff shown" : "staff hidden", "sm 3 off",
                                                "sm 4 off", "held", "echo"}));
    EXPECT_EQ(Forms().LoadedForms(), std::vector<FormId>{FormId::frmMain});
    EXPECT_TRUE(Forms().IsVisible(FormId::frmMain));
    EXPECT_TRUE(Process().ShowFpsLabel);
  }
}

TEST_F(ClientStateTest, SetConnectedLogsAFailureAndStopsThere) {
  SetConnectedHooks().SetNameLabels = [](const std::string&) { throw std::runtime_error("sin etiqueta"); };
  SetConnected();
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
  EXPECT_FALSE(Process().ShowFpsLabel);
  std::ifstream log(folder_ / "Pasar_Archivo_Al_Soporte.log", std::ios::binary);
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("Error en SetConnected. N\xFAmero 0 Descripci\xF3n: sin etiqueta linea 3"),
            std::string::npos);
}

TEST_F(ClientStateTest, CloseQuestionClearsRunFlagOnlyOnYes) {
  for (MsgBoxResult answer : {MsgBoxResult::No, MsgBoxResult::Yes}) {
    Process().RunFlag = true;
    AskToCloseClient();
    const MessageBoxRequest* box = Dialogs().TopMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
    EXPECT_EQ(box->title, "Kalvoria MO");
    EXPECT_EQ(box->buttons, MsgBoxButtons::YesNo);
    EXPECT_EQ(box->icon, MsgBoxIcon::Question);
    Dialogs().Answer(answer);
    EXPECT_EQ(Process().RunFlag, answer == MsgBoxResult::No);
  }
}

}  // namespace
}  // namespace kal::test
