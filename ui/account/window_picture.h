#pragma once
// The background picture of an account window, read once from the program folder while
// the window is loaded. Without the file the window draws plain widgets only.
#include <string>

#include "platform/sdl/picture_texture.h"

namespace kal {

class WindowPicture {
 public:
  explicit WindowPicture(std::string gamePath) : gamePath_(std::move(gamePath)) {}
  // Draws the picture at the current window's corner, scaled to the given size.
  void Draw(float width, float height);
  void Release();
  // Whether the last Draw found the picture: the window then leaves its labels and insets to it.
  bool Shown() const { return texture_.texture != nullptr; }

 private:
  std::string gamePath_;
  PictureTexture texture_;
  bool tried_ = false;
};

}  // namespace kal
