#pragma once
// Key state of the game by Windows virtual-key code, for the key rules and the
// movement keys. While a text box has the keyboard no game key is down and no game key
// event fires, so typing never walks or attacks; only a text box that lets its window
// see keys first (the game window's talk boxes) passes them on.
#include <array>
#include <functional>
#include <utility>

namespace kal {

class GameKeyState {
 public:
  bool IsKeyDown(int virtualKey) const;
  void SetKeyDown(int virtualKey, bool down);
  void ReleaseAll() { down_.fill(false); }
  void SetTextInputActive(bool active) { textInputActive_ = active; }
  bool TextInputActive() const { return textInputActive_; }
  // True while the text box that has the keyboard lets the game see keys first.
  void SetTextInputPreviewed(std::function<bool()> previewed) { previewed_ = std::move(previewed); }
  bool KeysReachGame() const { return !textInputActive_ || (previewed_ && previewed_()); }

 private:
  std::array<bool, 256> down_{};
  bool textInputActive_ = false;
  std::function<bool()> previewed_;
};

GameKeyState& GameKeys();

// Key-down and key-up events for the game window (its KeyDown/KeyUp handlers).
using GameKeyListener = std::function<void(int virtualKey, bool down)>;
void SetGameKeyListener(GameKeyListener listener);
// Passes the event on unless a text box keeps the keyboard to itself.
void DispatchGameKey(int virtualKey, bool down);

}  // namespace kal
