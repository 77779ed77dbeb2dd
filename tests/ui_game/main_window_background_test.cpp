// A click on the game window's background, outside every control, is a click on the map
// at the pointer held to the map view's edge; the side panel is no background.
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/tile_engine.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/messages/client_movement.h"
#include "ui/game/main_window.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes TakeQueued() {
  Bytes out;
  OutgoingQueue().ReadBlock(out, OutgoingQueue().Length());
  return out;
}

class MainWindowBackgroundTest : public HeadlessUiTest {
 protected:
  // The pointer comes from one pixel to the right, then presses and releases.
  void Click(float x, float y) {
    const struct {
      float dx;
      bool down;
    } steps[] = {{1, false}, {0, false}, {0, true}, {0, false}};
    for (const auto& step : steps) {
      SetBeforeUiFrame([=] {
        ImGui::GetIO().MousePos = ImVec2(x + step.dx, y);
        ImGui::GetIO().MouseDown[0] = step.down;
      });
      Frames(1);
    }
  }
};

TEST_F(MainWindowBackgroundTest, BackgroundClickIsAMapClickAtTheViewsEdge) {
  RegisterMainWindow();
  Session() = SessionState{};
  Session().UserPosition = {50, 50};
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
  clsGrapchicalInventory::Layout layout;
  layout.width = main_layout::kInventory.w;
  layout.height = main_layout::kInventory.h;
  MainInventory().Initialize(kInventorySlots, layout);
  Forms().Show(FormId::frmMain);
  Frames(2);
  TakeQueued();

  const int y = main_layout::kMapView.y + 100;
  Click(4, static_cast<float>(y));  // the frame left of the map view
  uint8_t tx = 0, ty = 0;
  ScreenToTile(0, 100, tx, ty);
  EXPECT_EQ(TakeQueued(), EncodeMessage(ClientLeftClick{tx, ty}));

  // The strength caption of the side panel.
  Click(main_layout::kCaptionLeft + 4, main_layout::kAttributesTop + 4);
  EXPECT_EQ(TakeQueued(), Bytes{});
  TakeQueued();
}

}  // namespace
}  // namespace kal::test
