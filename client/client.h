#pragma once
// The client assembled from its subsystems. Three files hold the whole run, each calling
// its steps directly and in their fixed order, to be read top to bottom:
//   client/client_startup.cpp   start-up, around the full-screen question
//   client/client_frame.cpp     one pass of the main loop
//   client/client_shutdown.cpp  ShutdownClient
// Every step runs through RunStep (core/run_step.h): a step that throws is skipped and
// written to the support log once.
#include "core/command_line.h"

namespace kal {

class GameWindow;

// The window start-up draws in, with ImGui already over it, and the views every window
// of the client needs. Called once, first.
void AssembleClient(GameWindow& window);

// Start-up up to the full-screen question, which is left showing for the player (or
// answered at once by "--windowed").
void BeginStartup(const CommandLine& commandLine);
bool FullScreenQuestionPending();
// The rest of start-up, once the question is answered; false when the tile engine did not
// start (the caller then shuts the client down). A missing or altered head index ends the
// process here at once.
bool FinishStartup();

// The window cleared black and the engine's view copied onto it, for the windows to be
// drawn over.
void ComposeView();

// One pass of the main loop, and the loop while RunFlag holds.
void FramePass();
void RunMainLoop();

// ShutdownClient's steps without the end of the process (tests stop here).
void ReleaseClient();
// ShutdownClient's saves, unless they already ran: all a lost display still lets the
// client do (platform/sdl/display_loss.h).
void SaveSettingsIfUnsaved();
[[noreturn]] void ShutdownClient();

// The whole run: start-up, the main loop, ShutdownClient.
[[noreturn]] void RunClient(const CommandLine& commandLine);

}  // namespace kal
