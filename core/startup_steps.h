#pragma once
// The calls of the start-up sequence that belong to other subsystems. Each subsystem
// fills its own entries when it is wired in (app/); an empty entry is skipped, so the
// sequence keeps its order while pieces of the client are still missing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kal {

struct StartupSteps {
  using Step = std::function<void()>;

  Step LoadWalkClickSettings;
  Step LoadSpellNames;
  Step LoadObjectNames;
  Step LoadNpcNames;
  Step AskFullScreenAndSetDisplayMode;
  Step FillHeadTables;
  Step InitDamageNumbers;
  Step InitPhotoReports;
  Step InitRememberedAccount;
  Step LoadStartupSettings;  // only when "\init\Inicio.con" exists
  Step LoadDisplayConfig;    // only when "\Init\Config.con" exists
  Step LoadClientOptions;
  Step SetArchiveKey;
  Step CreateSurfaceCache;
  Step ParseCommandLine;
  std::function<int()> ShowTipsSetting;  // the ShowTips field of the start-up record
  std::function<void(const std::filesystem::path&)> LoadHandCursor;
  Step RepaintLoadingWindow;
  std::function<void(const std::string&)> SetConnectVersionLabel;
  Step FillServersOnConnectActivate;
  Step InitConstantTables;
  Step InitConsoleFonts;
  std::function<bool()> StartEngine;  // false: the tile engine could not start
  Step LoadTips;
  Step LoadGrhInfo;
  Step LoadBodies;
  Step LoadHeads;
  // Lower-case hexadecimal MD5 of a file, and the digest the class index must have.
  std::function<std::string(const std::filesystem::path&)> GetFileDigest;
  std::function<std::string()> ExpectedClassIndexDigest;
  Step LoadHelmets;
  Step LoadFxs;
  Step LoadWeapons;
  Step LoadShields;
  Step LoadColors;
  Step InitAudio;
  Step InitMainInventory;
  std::function<void(const std::filesystem::path&)> PlayMp3;
  std::function<void(uint32_t)> Pause;
  Step FillTextScramblerTable;
  Step SocketStartup;
  Step ClearMovementPaused;
  Step SetActionTimers;       // the eight intervals, then Start on slots 1 to 8
  Step SetWorkMacroTimer;     // 900 ms, disabled
  Step GiveDialogFonts;
  Step LoadScreenshotWindow;
  // Ends the process at once, without any shutdown step.
  std::function<void(int)> AbortProcess;
};

StartupSteps& StartupHooks();

}  // namespace kal
