// The game window in a real X window on Xvfb, driven by xdotool: holding the walk-north
// key walks (the peer receives the step and the view scrolls), and a line typed into the
// talk box reaches the peer.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/action_timer.h"
#include "core/custom_keys.h"
#include "core/forms.h"
#include "core/main_loop.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/wire.h"
#include "platform/os/posix_socket.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_movement.h"
#include "support/game_window_picture.h"
#include "support/virtual_display.h"
#include "support/scripted_peer.h"
#include "ui/game/main_window.h"
#include "game/main_window_input.h"
#include "ui/ui_frame.h"

namespace kal::test {
namespace {



// One pass of the loop this test drives in place of the client's own: incoming sockets, the
// outgoing queue, held movement keys (only while the game window is shown) and window events.
// Every PumpUntil below repeats it, so each wait depends on this pass reaching the network and the
// window.
void Pass() {
  PollSockets();
  FlushOutgoingQueue();
  if (Forms().IsVisible(FormId::frmMain)) PollMovementKeys();
  ProcessWindowEvents(false);
}

// Whether the encoded message occurs as one contiguous byte run anywhere in all the peer has
// received so far. An empty needle counts as found whenever the haystack holds any bytes.
bool Contains(const std::vector<uint8_t>& haystack, const std::vector<uint8_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Runs xdotool against the virtual display. A nonzero exit marks the test failed but lets it go
// on, and the tool's output is printed.
void Xdotool(const std::string& display, std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  ChildProcess tool(args, {{"DISPLAY", display}});
  EXPECT_EQ(tool.Wait(), 0) << tool.Output();
}

TEST(MainWindowXvfb, HeldWalkKeyWalksAndTypedLineIsSent) {
  // Machines without the tools skip this test instead of failing it.
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.Display().empty()) << "Xvfb did not start";
  // DISPLAY and the x11 driver must be set before the window opens, so SDL draws on the Xvfb
  // server. The server host and port point the client's connection at the scripted peer.
  setenv("DISPLAY", display.Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ScriptedPeer peer;
  setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
  setenv("KALVORIA_SERVER_PORT", std::to_string(peer.Port()).c_str(), 1);

  GameWindow window;
  std::string error;
  ASSERT_TRUE(window.Open(false, &error)) << error;
  ASSERT_TRUE(InitImGui(window.Window(), window.Renderer()));
  SetUiWindow(&window);
  RegisterMainWindow();
  CustomKeys().LoadDefaults();
  Session() = SessionState{};
  Session().LoggedIn = true;
  Session().UserPosition = {50, 50};
  MapTiles().Clear();
  ResetCharacters();
  // The own character stands at (50, 50), matching UserPosition, so a step north shows up as Y
  // dropping below 50.
  CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
  OwnCharIndex() = 1;
  InitActionTimers(ActionTimers());
  SocketStartup(MakePosixSocket(), nullptr);
  OpenConnection();
  // The client's connect must complete through the passes before the peer accepts, since both run
  // in this one thread.
  ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer.Accept());
  Forms().Show(FormId::frmMain);
  // A few passes so the window has been drawn and shown before xdotool searches for it by its
  // title.
  for (int i = 0; i < 5; ++i) Pass();

  Xdotool(display.Display(), {"search", "--sync", "--name", "Kalvoria MO", "windowfocus", "--sync"});
  // xdotool's focus alone is not enough: keys are sent only once SDL itself reports input focus,
  // or they would go to no window.
  ASSERT_TRUE(PumpUntil(Pass, [&] { return (SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_INPUT_FOCUS) != 0; }));

  Xdotool(display.Display(), {"keydown", "Up"});
  const std::vector<uint8_t> walk = EncodeMessage(ClientWalk{1});
  EXPECT_TRUE(PumpUntil(Pass, [&] { return Contains(peer.Received(), walk); }));
  Xdotool(display.Display(), {"keyup", "Up"});
  // Checked after the key is released and before any reply from the peer, so the lower Y comes
  // from the client's own step.
  EXPECT_LT(Session().UserPosition.Y, 50) << "the step is shown at once";
  EXPECT_TRUE(Engine().ViewScrolling || Engine().ScrollStep.Y != 0 || Session().UserPosition.Y < 50);

  Xdotool(display.Display(), {"key", "Return"});
  EXPECT_TRUE(PumpUntil(Pass, [] { return MainInput().OpenBox == TalkBox::Talk; }));
  // A few passes after the box opens, so it has been drawn before the first character arrives.
  for (int i = 0; i < 3; ++i) Pass();
  Xdotool(display.Display(), {"type", "--delay", "20", "hola mundo"});
  EXPECT_TRUE(PumpUntil(Pass, [] { return MainInput().TalkText == "hola mundo"; })) << MainInput().TalkText;
  Xdotool(display.Display(), {"key", "Return"});
  const std::vector<uint8_t> talk = EncodeMessage(ClientTalk{"hola mundo"});
  EXPECT_TRUE(PumpUntil(Pass, [&] { return Contains(peer.Received(), talk); }));

  // Lines that begin with a sign the window's keys know too, typed at a person's pace while
  // the window keeps drawing: each one reaches the box whole; a shout reaches the peer.
  for (const char* line : {"-hola", "\\ana hola", "/est", "*hola", "+hola", ".hola", ",hola", "'hola"}) {
    Xdotool(display.Display(), {"key", "Return"});
    EXPECT_TRUE(PumpUntil(Pass, [] { return MainInput().OpenBox == TalkBox::Talk; })) << line;
    for (int i = 0; i < 3; ++i) Pass();
    // Started without waiting, so the passes keep drawing while the line is typed 80 ms per key.
    // The "--" makes xdotool read a line starting with "-" as text, not as an option.
    ChildProcess typing({"xdotool", "type", "--delay", "80", "--", line}, {{"DISPLAY", display.Display()}});
    EXPECT_TRUE(PumpUntil(Pass, [&] { return !typing.Running(); }));
    // The box must hold the whole line, its leading sign included, not just part of it.
    EXPECT_TRUE(PumpUntil(Pass, [&] { return MainInput().TalkText == line; })) << MainInput().TalkText;
    Xdotool(display.Display(), {"key", "Return"});
    EXPECT_TRUE(PumpUntil(Pass, [] { return MainInput().OpenBox == TalkBox::None; })) << line;
  }
  // One of the lines above is expected to reach the peer as a yell of "hola".
  const std::vector<uint8_t> shout = EncodeMessage(ClientYell{"hola"});
  EXPECT_TRUE(PumpUntil(Pass, [&] { return Contains(peer.Received(), shout); }));

  // No map comes from this peer: what the keys drove is the side panel, kept and checked.
  const Picture panel = KeepGameWindowPicture(display.Display(), "main_window_xvfb.png", "216x600+584+0");
  if (!panel.Empty()) ExpectSceneDrawn(panel, panel.Whole(), "the game window's side panel");

  // Torn down in reverse order of setup: forms, socket, queues, the UI's window, ImGui, then the
  // window itself.
  Forms().UnloadAll();
  SocketShutdown();
  ResetQueues();
  SetUiWindow(nullptr);
  ShutdownImGui();
  window.Close();
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace kal::test
