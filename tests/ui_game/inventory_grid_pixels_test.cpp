// The inventory grid drawn in the headless game window: amount, equipped mark and the
// selection frame, read back as pixels.
#include <cstdlib>

#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/grh.h"
#include "engine/grh_tables_loader.h"
#include "ui/game/main_window.h"
#include "game/main_window_mouse.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

class InventoryGridPixelsTest : public HeadlessUiTest {
 protected:
  // Pixels of the window's last frame in the rectangle, as 0xRRGGBB.
  std::vector<uint32_t> Read(SDL_Rect r) {
    std::vector<uint32_t> px(static_cast<size_t>(r.w * r.h));
    SDL_RenderReadPixels(window_->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, px.data(), r.w * 4);
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return px;
  }
  int Count(SDL_Rect r, uint32_t rgb) {
    int n = 0;
    for (uint32_t p : Read(r)) n += p == rgb;
    return n;
  }
  // Text is smoothed: count pixels close to a colour.
  int CountNear(SDL_Rect r, uint32_t rgb) {
    auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    int n = 0;
    for (uint32_t p : Read(r)) {
      bool near = true;
      for (int shift : {0, 8, 16}) near = near && std::abs(channel(p, shift) - channel(rgb, shift)) < 60;
      n += near;
    }
    return n;
  }
};

TEST_F(InventoryGridPixelsTest, AmountEquippedMarkAndSelectionFrame) {
  RegisterMainWindow();
  LoadableGrhData().Reset(1, 1);
  Session() = SessionState{};
  clsGrapchicalInventory::Layout layout;
  layout.width = 160;
  layout.height = 192;
  MainInventory().Initialize(kInventorySlots, layout);
  MainMouse() = MainWindowMouse{};
  SlotItem item;
  item.ObjIndex = 3;
  item.GrhIndex = 1;
  item.Amount = 1500;
  item.Equipped = 1;
  Session().Inventory.SetItem(2, item);
  item.Equipped = 0;
  Session().Inventory.SetItem(3, item);
  Forms().Show(FormId::frmMain);

  const int left = main_layout::kInventory.x, top = main_layout::kInventory.y;
  const SDL_Rect slot2{left + 32, top, 32, 32}, slot3{left + 64, top, 32, 32};
  for (int selected : {2, 3}) {
    MainInventory().MouseUp(PointerButton::Left, (selected - 1) * 32 + 5, 5, true);
    Frames(2);
    const SDL_Rect on = selected == 2 ? slot2 : slot3, off = selected == 2 ? slot3 : slot2;
    EXPECT_GT(Count(on, 0x8E6B23), 60) << "frame around slot " << selected;
    EXPECT_EQ(Count(off, 0x8E6B23), 0) << "no frame on the other slot";
  }
  EXPECT_GT(CountNear({left + 52, top + 20, 12, 12}, 0xFFFF00), 0) << "the equipped mark";
  EXPECT_EQ(CountNear({left + 84, top + 20, 12, 12}, 0xFFFF00), 0) << "no mark on an unequipped slot";
  EXPECT_GT(CountNear({left + 32, top, 32, 14}, 0xFFFFFF), 10) << "the amount";
  EXPECT_EQ(CountNear({left + 96, top, 32, 32}, 0xFFFFFF), 0) << "an empty slot draws nothing";

  // The longest amount stays in its own cell: nothing of it beside the next slot's icon.
  item.Amount = 2000000000;
  Session().Inventory.SetItem(3, item);
  Frames(2);
  EXPECT_GT(CountNear({left + 64, top, 32, 14}, 0xFFFFFF), 10) << "the long amount";
  EXPECT_EQ(CountNear({left + 96, top, 32, 32}, 0xFFFFFF), 0) << "the amount ran into the next cell";
  LoadableGrhData().Clear();
}

}  // namespace
}  // namespace kal::test
