/*
 * Records the tick of the last sent use per kind and compares the ticks elapsed since the
 * double-click use against 60 and 200 ms.
 */
#include "core/item_use_guard.h"

#include "core/clock.h"

namespace kal {

bool ItemUseGuard::UseAllowed() const {
  return GetTickCount() - lastUse_[kUseByDoubleClick] > 60;
}

bool ItemUseGuard::DoubleClickAllowed() const {
  return GetTickCount() - lastUse_[kUseByDoubleClick] > 200;
}

void ItemUseGuard::UseSent(ItemUseKind kind) {
  if (kind == kUseByKeyOrMenu || kind == kUseByDoubleClick) lastUse_[kind] = GetTickCount();
}

ItemUseGuard& mIntervalos() {
  static ItemUseGuard guard;
  return guard;
}

}  // namespace kal
