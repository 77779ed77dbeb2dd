// The character-creation window's texts: the chosen class's description and the help of
// the part under the pointer.
#include "core/game_tables_fixed.h"
#include "core/text_encoding.h"
#include "core/views/account_creation.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "protocol/account_data.h"
#include "account/account_actions.h"
#include "ui/account/account_views.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

class CreationTextsTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    static const bool registered = [] {
      RegisterAccountViews();
      InitConstantTables();
      return true;
    }();
    (void)registered;
    ResetQueues();
    Forms().Show(FormId::frmCrearPersonaje, FormId::frmMain);
    Frames(1);
  }
  void PointerAt(float x, float y) {
    SetBeforeUiFrame([x, y] { ImGui::GetIO().MousePos = ImVec2(x, y); });
    Frames(1);
  }
};

TEST_F(CreationTextsTest, TheChosenClassShowsItsWholeDescription) {
  struct Row {
    int position;
    const char* begins;
    size_t length;
  };
  const Row rows[] = {
      {0, "Mago : Es la clase por excelencia preferida por muchos de los jugadores.", 485},
      {4, "Ladr\xC3\xB3n: Sigiloso delincuente.", 599},
  };
  EXPECT_EQ(Account().CharClass, 2);  // "Clerigo" preselected
  for (const Row& row : rows) {
    SCOPED_TRACE(row.begins);
    SelectCreationClass(row.position);
    ASSERT_EQ(Account().CharClass, row.position + 1);
    const std::string& shown = ClassDescription(Account().CharClass);
    EXPECT_EQ(shown.rfind(row.begins, 0), 0u);
    EXPECT_EQ(CharCount(shown), row.length);
    const size_t advantages = shown.find("\r\nVentajas:");
    EXPECT_NE(advantages, std::string::npos);
    EXPECT_GT(shown.find("\r\nDesventajas:"), advantages);
  }
}

TEST_F(CreationTextsTest, HelpFollowsThePointerAndTheBackgroundClearsIt) {
  struct Row {
    float x, y;
    const char* help;
  };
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
    PointerAt(700, 80);  // the background
    EXPECT_EQ(CreationWindowState().lblHelp, "");
  }
}

}  // namespace
}  // namespace kal::test
