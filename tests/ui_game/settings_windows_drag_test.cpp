// The key-binding, predefined-message, smith and carpenter windows are dragged by their
// background, as every other window is.
#include <imgui.h>

#include "core/forms.h"
#include "ui/dialogs/game_dialog_views.h"
#include "ui/game/custom_keys_window.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

class SettingsWindowsDragTest : public HeadlessUiTest {
 protected:
  static void Pointer(float x, float y, bool down) {
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = down;
    });
    Frames(1);
  }
};

TEST_F(SettingsWindowsDragTest, EachFollowsThePointerFromItsBackground) {
  RegisterCustomKeysWindow();
  RegisterMessagesWindow();
  RegisterCraftWindows();
  for (FormId form : {FormId::frmCustomKeys, FormId::frmMessageTxt, FormId::frmHerrero, FormId::frmCarp}) {
    Forms().Get(form).left = 100;
    Forms().Get(form).top = 100;
    Forms().Show(form);
    Frames(2);
    // The right end of the title row holds no control.
    Pointer(100 + 300, 100 + 10, false);
    Pointer(100 + 300, 100 + 10, true);
    Pointer(100 + 300 + 30, 100 + 10 + 40, true);
    Pointer(100 + 300 + 30, 100 + 10 + 40, false);
    SetBeforeUiFrame(nullptr);
    EXPECT_EQ(Forms().Get(form).left, 130) << FormName(form);
    EXPECT_EQ(Forms().Get(form).top, 140) << FormName(form);
    Forms().Unload(form);
  }
}

}  // namespace
}  // namespace kal::test
