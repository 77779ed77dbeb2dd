// The console box follows new text to the end, and draws awkward text without harm.
#include <imgui_internal.h>

#include "core/console.h"
#include "core/forms.h"
#include "ui/form_views.h"
#include "ui/ui_console_view.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

class ConsoleViewTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    RegisterFormView(FormId::frmMapa, [this] {
      DrawConsoleView("RecTxt", console_, ImVec2(300, 60));
      // The console box is the last child window opened inside this form's window, so its scroll
      // state is read from there right after it is drawn.
      ImGuiWindow* box = ImGui::GetCurrentWindow()->DC.ChildWindows.back();
      scroll_ = box->Scroll.y;
      scrollMax_ = box->ScrollMax.y;
    });
    Forms().Show(FormId::frmMapa);
  }
  ConsoleModel console_;
  // -1 marks that the view has not drawn yet; a drawn box always reports a scroll of zero or more.
  float scroll_ = -1;
  float scrollMax_ = -1;
};

TEST_F(ConsoleViewTest, NewTextScrollsToTheEnd) {
  for (int i = 0; i < 20; ++i)
    AddToConsole(console_, "Linea " + std::to_string(i), 255, 255, 255, i % 2 == 0, false, true);
  Frames(3);
  EXPECT_GT(scrollMax_, 0);
  // Scroll equal to its maximum means the view is pinned to the last line.
  EXPECT_EQ(scroll_, scrollMax_);

  const float before = scrollMax_;
  for (int i = 0; i < 5; ++i) AddToConsole(console_, "nueva", 255, 0, 0, true, false, true);
  Frames(3);
  // Five more lines make the content taller, so the maximum grows, and the view must still follow
  // it to the end.
  EXPECT_GT(scrollMax_, before);
  EXPECT_EQ(scroll_, scrollMax_);
}

TEST_F(ConsoleViewTest, DrawsAwkwardTexts) {
  // Covers empty, carriage-return-only, whitespace-only, unbreakable long, link-like and multibyte
  // text in one console.
  for (const char* text : {"", "\r", "\r\n\r\n", "sin\respacio", "www.kalvoria.example enlace",
                           "muy_larga_sin_blancos_que_no_cabe_en_la_linea_de_ninguna_manera_posible",
                           "   ", "\xC3\xB1" "and\xC3\xBA \xE2\x82\xAC"})
    AddToConsole(console_, text, 10, 200, 30, false, true, true);
  Frames(2);
  // Passing only shows the view drew at all after this text; nothing here checks how the text
  // looks.
  EXPECT_GE(scroll_, 0);
}

}  // namespace
}  // namespace kal::test
