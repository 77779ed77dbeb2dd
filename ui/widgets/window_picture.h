#pragma once
// A window's picture from the program folder, read once on first use and kept until
// released. Without the file (or before the window has a renderer) there is no texture and
// the window draws plain widgets instead.
#include <string>

#include "platform/sdl/picture_texture.h"

namespace kal {

class WindowPicture {
 public:
  explicit WindowPicture(std::string gamePath) : gamePath_(std::move(gamePath)) {}
  const PictureTexture& Texture();
  bool Available() { return Texture().texture != nullptr; }
  const std::string& Path() const { return gamePath_; }
  // Draws the picture at the current window's corner, scaled to the given size.
  void Draw(float width, float height);
  // Released inside a frame (a message box's answer unloading the window, say), the texture
  // lives on until the next frame starts drawing the windows.
  void Release();

 private:
  std::string gamePath_;
  PictureTexture texture_;
  bool tried_ = false;
};

// Destroys the textures released during the frame before; called as the windows start drawing.
void DestroyPicturesReleasedInFrame();

}  // namespace kal
