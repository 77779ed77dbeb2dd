#pragma once
// clsGraphicalButton: an image of a window that behaves as a button, with normal,
// roll-over, pressed and disabled pictures and the click sound. Windows that use them
// embed a GraphicalButtonOwner (their `LastPressed`), so that the highlighted button returns
// to normal when the pointer moves onto another button or onto the background.
#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace kal {

class clsGraphicalButton;

struct GraphicalButtonOwner {
  clsGraphicalButton* LastPressed = nullptr;
  // The window's own mouse-move over its background: the highlighted button goes back.
  void BackgroundMouseMove();
  // Once per frame after the window's buttons are drawn: a pointer that moved inside the
  // window but over none of its buttons counts as a move over the background.
  void EndFrame();
  bool pointerOnButton = false;  // this frame, over a button or held by one
};

// Where the image sits in its window, in the window's pixels. A zero size takes the
// normal picture's. The caption is drawn on a plain button when the pictures are missing.
struct ButtonImage {
  ButtonImage() = default;
  ButtonImage(float left, float top, float width = 0, float height = 0, std::string caption = {})
      : left(left), top(top), width(width), height(height), caption(std::move(caption)) {}
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  std::string caption;
};

class clsGraphicalButton {
 public:
  enum class Picture { Normal, RollOver, Click, Disabled };

  clsGraphicalButton() = default;
  clsGraphicalButton(const clsGraphicalButton&) = delete;
  clsGraphicalButton& operator=(const clsGraphicalButton&) = delete;
  ~clsGraphicalButton();

  // Picture paths are game paths under the program folder.
  void Initialize(const ButtonImage& imgButton, std::string_view imgNormalPath,
                  std::string_view imgRollOverPath, std::string_view imgClickPath,
                  GraphicalButtonOwner& Formulario, std::string_view imgDisabledPath = {},
                  bool StartDisabled = false, bool MakeClickSound = true, bool ShowHandPointer = true);
  void ToggleToNormal();
  void EnableButton(bool ToogleEnable);
  bool IsEnabled() const { return !disabled_; }

  // Draws the image in the current ImGui window and turns the pointer into its events;
  // true on a click (the window then does the button's work).
  bool Draw();

  // The pointer events of the image.
  void MouseDown();
  void MouseUp();
  void Click();
  void MouseMove();

  Picture Shown() const { return shown_; }
  bool HasPictures() const { return pictures_[0].texture != nullptr; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  void Show(Picture picture) { shown_ = picture; }
  void FreePictures();

  ButtonImage image_;
  std::array<Texture, 4> pictures_{};
  GraphicalButtonOwner* owner_ = nullptr;
  bool makeClickSound_ = false;
  bool handPointer_ = false;
  bool rolledOver_ = false;
  bool disabled_ = false;
  bool pressed_ = false;
  Picture shown_ = Picture::Normal;
};

// Loads "Hand.ico" as the pointer shown over picture buttons (the start-up step); without
// it buttons show the system hand. False when the file cannot be used.
bool LoadHandCursor(const std::filesystem::path& icoFile);
void ReleaseHandCursor();
// The hand pointer at the mouse for this frame (clickable labels show it too).
void ShowHandPointer();

}  // namespace kal
