// The character-creation window's help text follows the part under the pointer.
#include "core/game_tables_fixed.h"
#include "core/views/account_creation.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "ui/account/account_views.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// Fixture that shows the character-creation window and moves the pointer over it, frame by frame.
class CreationTextsTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    // The lambda runs only the first time SetUp runs in the process, so the account views and
    // constant tables are registered once however many tests run.
    static const bool registered = [] {
      RegisterAccountViews();
      InitConstantTables();
      return true;
    }();
    (void)registered;
    ResetQueues();
    // One frame after showing the window lets it be drawn before any pointer is placed.
    Forms().Show(FormId::frmCrearPersonaje, FormId::frmMain);
    Frames(1);
  }
  void PointerAt(float x, float y) {
    // The hook stays set, so every later frame keeps the pointer at (x, y) until another call
    // replaces it.
    SetBeforeUiFrame([x, y] { ImGui::GetIO().MousePos = ImVec2(x, y); });
    Frames(1);
  }
};

TEST_F(CreationTextsTest, HelpFollowsThePointerAndTheBackgroundClearsIt) {
  struct Row {
    float x, y;
    const char* help;
  };
  // Points inside parts of the window, each with the help text the label must show while the
  // pointer rests there.
  const Row rows[] = {
      {70, 135, "La clase influir\xC3\xA1 en las caracter\xC3\xADsticas principales que tenga tu personaje, "
                "asi como en las magias e items que podr\xC3\xA1 utilizar. Las estrellas que ves abajo te "
                "mostrar\xC3\xA1n en qu\xC3\xA9 habilidades se destaca la misma."},
      {430, 118, "De ella depender\xC3\xA1 qu\xC3\xA9 tan potentes ser\xC3\xA1n tus golpes, tanto con armas de "
                 "cuerpo a cuerpo, a distancia o sin armas."},
  };
  for (const Row& row : rows) {
    PointerAt(row.x, row.y);
    EXPECT_EQ(CreationWindowState().lblHelp, row.help);
    // Going back to the background between rows proves each row's text appears from an empty
    // label, not left over from the row before.
    PointerAt(700, 80);  // the background
    EXPECT_EQ(CreationWindowState().lblHelp, "");
  }
}

}  // namespace
}  // namespace kal::test
