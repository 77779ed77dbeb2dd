#pragma once
// The one borderless 800 x 600 game window, centred, scaled by a whole factor to fit a
// larger display with crisp pixels. Headless runs, and displays whose OpenGL would itself be
// drawn in software, use SDL's software renderer.
#include <SDL.h>

#include <string>

namespace kal {

inline constexpr int kGameWidth = 800;
inline constexpr int kGameHeight = 600;

// The largest whole scale at which the game fits the usable display area (at least 1).
int FitScale(int displayWidth, int displayHeight);

class GameWindow {
 public:
  GameWindow() = default;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow() { Close(); }

  // Initialises SDL video and events. On failure returns false with a reason.
  bool Open(bool headless, std::string* error);
  void Close();

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  bool Headless() const { return headless_; }
  bool SoftwareRenderer() const { return software_; }
  bool Minimised() const;

 private:
  // False when OpenGL on this display would be a software rasteriser.
  bool AcceleratedPays() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  bool software_ = false;
  bool sdlStarted_ = false;
};

}  // namespace kal
