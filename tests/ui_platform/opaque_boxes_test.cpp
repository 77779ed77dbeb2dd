// Boxes and open lists hide what lies behind them: over a window painted red, not one pixel
// of a message box, an input box or an open list lets the red through.
#include <imgui.h>

#include "core/dialogs.h"
#include "core/forms.h"
#include "ui/form_views.h"
#include "ui_platform/headless_ui.h"
#include "ui_platform/window_pictures.h"

namespace kal::test {
namespace {

bool Reddish(uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return r > g + 16 && r > b + 16;
}

int ReddishPixels(const Picture& p, PictureRect area) {
  int count = 0;
  ForEachPixel(p, area, {}, [&](int x, int y) { count += Reddish(p.At(x, y)) ? 1 : 0; });
  return count;
}

class OpaqueBoxesTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    // A red window under everything, with a list opened on it when asked.
    RegisterFormView(FormId::frmMapa, [this] {
      const ImVec2 o = ImGui::GetWindowPos();
      ImGui::GetWindowDrawList()->AddRectFilled(o, ImVec2(o.x + 800, o.y + 600), IM_COL32(255, 0, 0, 255));
      if (!openList_) return;
      ImGui::SetNextWindowPos(ImVec2(300, 250));
      ImGui::OpenPopup("lista");
      if (ImGui::BeginPopup("lista")) {
        for (const char* race : {"Humano", "Elfo", "Elfo Oscuro", "Gnomo", "Enano"}) ImGui::Selectable(race);
        const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        list_ = {int(pos.x), int(pos.y), int(size.x), int(size.y)};
        ImGui::EndPopup();
      }
    }, {800, 600, false});
    Forms().Get(FormId::frmMapa).left = 0;
    Forms().Get(FormId::frmMapa).top = 0;
    Forms().Show(FormId::frmMapa);
  }

  bool openList_ = false;
  PictureRect list_;
};

TEST_F(OpaqueBoxesTest, BoxesAndListsShowNothingOfWhatLiesBehind) {
  MsgBox("¡La cuenta fue creada con éxito!");
  Frames(2);
  std::optional<PictureRect> box = TopBoxRect();
  ASSERT_TRUE(box);
  EXPECT_EQ(ReddishPixels(ReadWindow(), *box), 0) << "message box";
  Dialogs().Clear();

  InputBox("Ingrese como le gustaría que su nick luzca", "Kalvoria MO", "", false, [](std::optional<std::string>) {});
  Frames(2);
  box = TopBoxRect();
  ASSERT_TRUE(box);
  EXPECT_EQ(ReddishPixels(ReadWindow(), *box), 0) << "input box";
  Dialogs().Clear();

  openList_ = true;
  Frames(2);
  ASSERT_GT(list_.w, 0);
  EXPECT_EQ(ReddishPixels(ReadWindow(), list_), 0) << "open list";
}

}  // namespace
}  // namespace kal::test
