// The staff windows, headless, against the demo server and the demo world, played by a
// staff member: a scripted player's help request shows in frmMSG and is removed from its
// menu; the first panel, opened with "/PANELGM", takes her to the player; the creature list
// summons a wolf; the tournament panel creates an event and lists it. A player's staff
// command is refused. Each window's picture is kept as an artefact under the build folder.
#include <string>

#include "core/console.h"
#include "core/views/event_windows.h"
#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "engine/characters.h"
#include "net/messages/server_chat.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_staff.h"
#include "server/loopback_client.h"
#include "staff/panel_buttons.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

constexpr uint8_t kLiaX = 50, kLiaY = 53, kBrunoX = 56, kBrunoY = 53;

class StaffPanelsTest : public GameE2eTest {
 protected:
  void SetUp() override {
    GameE2eTest::SetUp();
    MainConsole().Clear();
    StoreCharacter("gmlia", NewCharacter("Lia", kLiaX, kLiaY));
    GrantStaffRank("Lia", 2);
    StoreCharacter("bruno", NewCharacter("Bruno", kBrunoX, kBrunoY));
  }

  // Enter, the line, Enter: as typed in the game window's talk box.
  static void TypeLine(const char* line) {
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_EQ(MainInput().OpenBox, TalkBox::Talk);
    Frames(2);
    Type(line);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  }

  // The place of a panel button in its tab, as the panel lays them out.
  static WindowSlot PanelButton(PanelTab tab, std::string_view caption) {
    int n = 0;
    for (const kal::PanelButton& b : PanelButtons()) {
      if (b.tab != tab) continue;
      if (b.caption == caption) return panel_gm_layout::kButtons.At(n);
      ++n;
    }
    ADD_FAILURE() << caption;
    return {};
  }

  // The middle of menu entry `n` of a menu opened by a right click at (x, y).
  static ImVec2 MenuEntry(float x, float y, int n) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float line = ImGui::GetFontSize();
    return ImVec2(x + style.WindowPadding.x + 20,
                  y + style.WindowPadding.y + float(n) * (line + style.ItemSpacing.y) + line / 2);
  }

  static bool ConsoleSays(const std::string& text) { return MainConsole().Text().find(text) != std::string::npos; }
};

TEST_F(StaffPanelsTest, AStaffMemberAnswersAHelpRequestSummonsAndRunsATournament) {
  EnterTheWorld("gmlia", "Lia");
  ASSERT_TRUE(IsUserGameMaster()) << "the rank travels with the character";

  LoopbackClient bruno(server_->Port());
  ClientLoginChar login;
  login.Name = "bruno";
  login.Password = kPassword;
  login.CharacterName = "Bruno";
  bruno.Say(login);
  ASSERT_TRUE(bruno.WaitFor<MsgGameStart>());

  // A player's staff command is refused.
  bruno.Say(StaffPanelGM{});
  EXPECT_TRUE(bruno.WaitFor<MsgConsoleLine>(
      [](const MsgConsoleLine& m) { return m.Text == "No tienes permiso para usar comandos de GM."; }));

  // The help request shows in frmMSG; its menu removes it.
  bruno.Say(ClientGM{});
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMSG); }));
  Frames(2);
  ASSERT_EQ(StaffWindows().Msg.List1.size(), 1u);
  EXPECT_EQ(StaffWindows().Msg.List1[0], "Consulta Bruno-Mapa 1 (56, 53)");
  KeepPicture("staff_frmMSG", FormId::frmMSG);
  const ImGuiWindow* msg = ImGui::FindWindowByName("frmMSG");
  ASSERT_NE(msg, nullptr);
  const float rowX = msg->Pos.x + help_requests_layout::kList.x + 40;
  const float rowY = msg->Pos.y + help_requests_layout::kList.y + 8;
  Click(rowX, rowY, true);
  EXPECT_EQ(StaffWindows().Msg.Selected, 0);
  KeepPicture("staff_frmMSG_menu", FormId::frmMSG);
  const ImVec2 remove = MenuEntry(rowX, rowY, 2);  // "Borrar mensaje"
  Click(remove.x, remove.y);
  ASSERT_TRUE(PassUntil([] { return StaffWindows().Msg.List1.empty(); }));
  ClickOn(FormId::frmMSG, help_requests_layout::kClose);
  Frames(2);
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMSG));
  ExpectNothingLeftOverTheWorld("frmMSG closed");

  // Asked again, the window comes back; a click on the game window takes the focus from it,
  // and it goes with its list.
  bruno.Say(ClientGM{});
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMSG); }));
  Frames(2);
  Click(float(main_layout::kConsole.x + 40), float(main_layout::kConsole.y + 40));
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMSG));
  ExpectNothingLeftOverTheWorld("frmMSG closed");
  EXPECT_TRUE(StaffWindows().Msg.List1.empty());

  // "/PANELGM" opens the first panel, which asks for the users online; "/IRA" on Bruno.
  TypeLine("/PANELGM");
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmPanelGm); }));
  ASSERT_TRUE(PassUntil([] { return StaffWindows().PanelGm.cboListaUsus.size() == 2; }));
  EXPECT_EQ(StaffWindows().PanelGm.UserText, "Bruno");
  ClickOn(FormId::frmPanelGm, panel_gm_layout::Tab(static_cast<int>(PanelTab::Player)));
  KeepPicture("staff_frmPanelGm", FormId::frmPanelGm);
  ClickOn(FormId::frmPanelGm, PanelButton(PanelTab::Player, "/IRA"));
  ASSERT_TRUE(PassUntil([] {
    const TilePosition me = Session().UserPosition;
    return std::abs(me.X - kBrunoX) <= 2 && std::abs(me.Y - kBrunoY) <= 2;
  }));

  // "/CC" lists the creatures; the first is summoned beside her.
  ClickOn(FormId::frmPanelGm, panel_gm_layout::Tab(static_cast<int>(PanelTab::World)));
  ClickOn(FormId::frmPanelGm, PanelButton(PanelTab::World, "/CC"));
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmSpawnList); }));
  Frames(2);
  ASSERT_FALSE(StaffWindows().SpawnList.lstCriaturas.empty());
  EXPECT_EQ(StaffWindows().SpawnList.lstCriaturas[0], "Lobo");
  ClickIn(FormId::frmSpawnList, float(spawn_list_layout::kList.x + 40), float(spawn_list_layout::kList.y + 8));
  EXPECT_EQ(StaffWindows().SpawnList.Selected, 0);
  KeepPicture("staff_frmSpawnList", FormId::frmSpawnList);
  ClickOn(FormId::frmSpawnList, spawn_list_layout::kSummon);
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("Has invocado: Lobo."); }));
  ClickOn(FormId::frmSpawnList, spawn_list_layout::kExit);
  ClickOn(FormId::frmPanelGm, panel_gm_layout::kClose);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPanelGm));
  ExpectNothingLeftOverTheWorld("frmPanelGm closed");

  // "/EVENTOS": a DagaRusa of ten places, created and seen among the running events.
  TypeLine("/EVENTOS");
  ASSERT_TRUE(Forms().IsVisible(FormId::frmPanelTorneo));
  NewTournamentChoices& choices = EventWindows().PanelTorneo.New;
  choices.cmbModality = 1;
  choices.cmbQuotas = 8;
  Frames(2);
  ClickOn(FormId::frmPanelTorneo, tournament_layout::kCreate);
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("Evento creado: DagaRusa."); }));
  ClickOn(FormId::frmPanelTorneo, tournament_layout::kAskRunning);
  ASSERT_TRUE(PassUntil([] { return !EventWindows().PanelTorneo.cmbModalityCurso.empty(); }));
  EXPECT_EQ(EventWindows().PanelTorneo.cmbModalityCurso,
            (std::vector<std::string>{"DagaRusa", "Vacio", "Vacio", "Vacio", "Vacio"}));
  ClickIn(FormId::frmPanelTorneo, float(tournament_layout::kRunning.x + 40), float(tournament_layout::kRunning.y + 8));
  ASSERT_TRUE(PassUntil([] { return EventWindows().PanelTorneo.lblQuotasCurso == "Inscriptos/Cupos: 0/10"; }));
  EXPECT_TRUE(EventWindows().PanelTorneo.lblCloseVisible);
  EventWindows().PanelTorneo.Invasion.Shown = true;  // as "CLICKEAME PARA INVASIONES" does
  KeepPicture("staff_frmPanelTorneo", FormId::frmPanelTorneo);
  ClickOn(FormId::frmPanelTorneo, tournament_layout::kClose);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPanelTorneo));
  ExpectNothingLeftOverTheWorld("frmPanelTorneo closed");
}

TEST_F(StaffPanelsTest, SearchFollowBetsAndTheCityPanel) {
  EnterTheWorld("gmlia", "Lia");
  LoopbackClient bruno(server_->Port());
  ClientLoginChar login;
  login.Name = "bruno";
  login.Password = kPassword;
  login.CharacterName = "Bruno";
  bruno.Say(login);
  ASSERT_TRUE(bruno.WaitFor<MsgGameStart>());

  // "/BUSCADOR": a search for creatures, and the create entry of a result.
  TypeLine("/BUSCADOR");
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmBuscar); }));
  StaffWindows().Buscar.txtNpc = "lobo";
  Frames(2);
  ClickOn(FormId::frmBuscar, search_layout::kSearchNpc);
  ASSERT_TRUE(PassUntil([] { return !StaffWindows().Buscar.List1.empty(); }));
  EXPECT_EQ(StaffWindows().Buscar.List1[0], "1 - Lobo");
  EXPECT_EQ(StaffWindows().Buscar.ListCrearNpcs, std::vector<std::string>{"1"});
  const ImGuiWindow* search = ImGui::FindWindowByName("frmBuscar");
  ASSERT_NE(search, nullptr);
  const float rowX = search->Pos.x + search_layout::kCreatures.x + 30;
  const float rowY = search->Pos.y + search_layout::kCreatures.y + 8;
  Click(rowX, rowY, true);
  EXPECT_EQ(StaffWindows().Buscar.SelectedNpc, 0);
  KeepPicture("staff_frmBuscar", FormId::frmBuscar);
  const ImVec2 create = MenuEntry(rowX, rowY, 0);  // "¿Crear NPC?": "/ACC 1"
  Click(create.x, create.y);
  ASSERT_TRUE(PassUntil([] { return ConsoleSays("Ese comando no está disponible en este servidor."); }));
  ClickOn(FormId::frmBuscar, search_layout::kClose);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmBuscar));
  ExpectNothingLeftOverTheWorld("frmBuscar closed");

  // "/SEGUIMIENTO Bruno": the follow panel with his figures, until "Dejar de Seguir".
  TypeLine("/SEGUIMIENTO Bruno");
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmPanelSeguimiento); }));
  ASSERT_TRUE(PassUntil([] { return !StaffWindows().Seguimiento.lblVida.empty(); }));
  EXPECT_EQ(StaffWindows().Seguimiento.ImgVidaWidth, 1400) << "Bruno is rested";
  KeepPicture("staff_frmPanelSeguimiento", FormId::frmPanelSeguimiento);
  ClickOn(FormId::frmPanelSeguimiento, follow_layout::kStop);
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmPanelSeguimiento); }));
  ExpectNothingLeftOverTheWorld("frmPanelSeguimiento closed");

  // "/PANELAPUESTAS": a round of bets without a description is refused.
  TypeLine("/PANELAPUESTAS");
  ASSERT_TRUE(Forms().IsVisible(FormId::FrmApuestasGM));
  Frames(2);
  KeepPicture("staff_FrmApuestasGM", FormId::FrmApuestasGM);
  ClickOn(FormId::FrmApuestasGM, staff_bets_layout::kSend);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "No puedes dejar la descripción vacia");
  Dialogs().Clear();
  Frames(2);
  ClickOn(FormId::FrmApuestasGM, staff_bets_layout::kClose);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmApuestasGM));
  ExpectNothingLeftOverTheWorld("FrmApuestasGM closed");

  // "Panel 2" on the game window, and the first city button takes her to the town.
  const auto& shortcuts = main_layout::kShortcutsLeft;
  Click(float(shortcuts + main_layout::kShortcutWidth + 30),
        float(main_layout::kShortcutsTop + (main_layout::kShortcutRows + 1) * main_layout::kShortcutStep + 8));
  ASSERT_TRUE(Forms().IsVisible(FormId::frmPanelGMS));
  Frames(2);
  KeepPicture("staff_frmPanelGMS", FormId::frmPanelGMS);
  ClickOn(FormId::frmPanelGMS, city_panel_layout::kCities.At(0));  // "Dovidiriro": map 1, 50 50
  const bool there = PassUntil([] {
    const TilePosition me = Session().UserPosition;
    return std::abs(me.X - 50) <= 1 && std::abs(me.Y - 50) <= 1;
  });
  EXPECT_TRUE(there) << Session().UserPosition.X << "," << Session().UserPosition.Y;
}

}  // namespace
}  // namespace kal::test
