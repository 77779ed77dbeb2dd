#pragma once
// One headless game window (SDL dummy driver, software renderer) with ImGui over it,
// shared by the UI tests; events are pushed as the window system would send them.
#include <SDL.h>
#include <imgui.h>

#include <string>

#include "client/client.h"
#include "client/client_devices.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "ui/ui_frame.h"
#include "ui_platform/client_fixture.h"

namespace kal::test {

class HeadlessUiTest : public ClientStateTest {
 protected:
  static void SetUpTestSuite() {
    window_ = new GameWindow;
    std::string error;
    ASSERT_TRUE(window_->Open(true, &error)) << error;
    ASSERT_TRUE(InitImGui(window_->Window(), window_->Renderer()));
    SetUiWindow(window_);
    SetClientWindow(window_);
  }
  static void TearDownTestSuite() {
    SetClientWindow(nullptr);
    SetUiWindow(nullptr);
    ShutdownImGui();
    delete window_;
    window_ = nullptr;
  }
  void TearDown() override {
    SetBeforeUiFrame(nullptr);
    Reset();  // views of this test refer to its locals: no form may draw them now
    Frames(2);  // let held-over events drain
    ClientStateTest::TearDown();
  }

  // Passes as the client draws them: the window cleared, the engine's view when it shows
  // one, the windows over it.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ComposeView();
      ProcessWindowEvents(true);
    }
  }
  static void PushKey(SDL_Keycode key, SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
  }
  // A quick tap: press and release in the same batch, then two frames.
  static void Tap(SDL_Keycode key, SDL_Scancode code, bool shift = false) {
    SDL_SetModState(shift ? KMOD_LSHIFT : KMOD_NONE);
    PushKey(key, code, true);
    PushKey(key, code, false);
    Frames(2);
    SDL_SetModState(KMOD_NONE);
  }
  static void Type(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
    Frames(1);
  }

  static GameWindow* window_;
};

inline GameWindow* HeadlessUiTest::window_ = nullptr;

}  // namespace kal::test
