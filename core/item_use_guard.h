#pragma once
// The item-use guard: when the last item use of each kind was sent, so that uses by key,
// by menu and by double click cannot be fired faster than the server accepts them.
#include <array>
#include <cstdint>

namespace kal {

enum ItemUseKind : int {
  kUseByKeyOrMenu = 0,
  kUseByDoubleClick = 1,
};

class ItemUseGuard {
 public:
  // More than 60 ms since the last use by double click.
  bool UseAllowed() const;
  // The double-click handler's own test: more than 200 ms since the last double-click use.
  bool DoubleClickAllowed() const;
  // Called once a use request of that kind has been sent.
  void UseSent(ItemUseKind kind);
  void Reset() { lastUse_ = {}; }

 private:
  std::array<uint32_t, 2> lastUse_{};
};

ItemUseGuard& mIntervalos();

}  // namespace kal
