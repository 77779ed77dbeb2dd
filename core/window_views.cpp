/*
 * Maps each window to a function that restores its view state, and looks that function up by form.
 * Each row pairs one form with a captureless lambda that assigns a fresh default object over the
 * window's static view. ResetWindowView scans the table and runs the lambda of the matching row. A
 * form with no row is passed over with no effect. The frmEntrenador row clears only the creature
 * list: the trainer's selected line is separate state, reset on each show by the crafting windows'
 * own hook.
 */
#include "core/window_views.h"

#include "core/views/account_creation.h"
#include "core/views/account_windows.h"
#include "core/views/event_windows.h"
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "core/views/staff_windows.h"
#include "core/views/trade_views.h"

namespace kal {
namespace {

// Assigns a value-initialized View over the existing object, so every member goes back to its
// default member initializer. The object stays where it is, so references returned by the accessor
// functions still point at it.
template <class View>
void Clear(View& view) {
  view = View{};
}

// One table row. A plain function pointer, rather than std::function, keeps the array constexpr: a
// captureless lambda converts to a function pointer, while std::function is not a literal type.
struct WindowView {
  FormId form;
  // Takes no arguments. Rows that clear two views do it in one lambda, joined by the comma
  // operator, as the account window does with its separate state.
  void (*reset)();
};

// One row per window whose state lives in core/views. The game window's labels belong to
// the game session instead; the crafting lists are left alone, since their messages
// replace them whole and may come once for several openings.
constexpr WindowView kWindowViews[] = {
    // Account and character windows.
    {FormId::frmConnect, [] { Clear(ConnectWindow()); }},
    {FormId::FrmNuevaCuenta, [] { Clear(NewAccountWindow()); }},
    {FormId::FrmCuenta, [] { Clear(AccountWindow()), Clear(AccountWindowState()); }},
    {FormId::frmNewPassword, [] { Clear(PasswordChangeWindow()); }},
    {FormId::frmNewpin, [] { Clear(PinChangeWindow()); }},
    {FormId::frmCrearPersonaje, [] { Clear(CharacterCreationWindow()), Clear(CreationWindowState()); }},
    {FormId::FrmNewCara, [] { Clear(HeadChoiceWindow()), Clear(SocialWindows().NewCara); }},
    {FormId::frmMensaje, [] { Clear(MessageWindowView()); }},
    {FormId::frmtip, [] { Clear(TipWindow()); }},
    // Trade.
    {FormId::frmComerciar, [] { Clear(MerchantWindow()); }},
    {FormId::frmBancoObj, [] { Clear(BankWindow()); }},
    {FormId::FrmCantidad, [] { Clear(AmountWindow()); }},
    {FormId::frmComerciarUsu, [] { Clear(PlayerTradeWindow()); }},
    // Clans and the other social windows.
    {FormId::frmGuildAdm, [] { Clear(SocialWindows().GuildAdm); }},
    {FormId::frmGuildLeader, [] { Clear(SocialWindows().GuildLeader); }},
    {FormId::frmGuildMember, [] { Clear(SocialWindows().GuildMember); }},
    {FormId::frmGuildBrief, [] { Clear(SocialWindows().GuildBrief); }},
    {FormId::frmGuildNews, [] { Clear(SocialWindows().GuildNews); }},
    {FormId::frmPeaceProp, [] { Clear(SocialWindows().PeaceProp); }},
    {FormId::frmGuildFoundation, [] { Clear(SocialWindows().GuildFoundation); }},
    {FormId::frmGuildDetails, [] { Clear(SocialWindows().GuildDetails); }},
    {FormId::frmGuildURL, [] { Clear(SocialWindows().GuildURL); }},
    {FormId::frmGuildSol, [] { Clear(SocialWindows().GuildSol); }},
    {FormId::frmCommet, [] { Clear(SocialWindows().Commet); }},
    {FormId::frmUserRequest, [] { Clear(SocialWindows().UserRequest); }},
    {FormId::frmCharInfo, [] { Clear(SocialWindows().CharInfo); }},
    {FormId::frmPerfil, [] { Clear(SocialWindows().Perfil); }},
    {FormId::frmParty, [] { Clear(SocialWindows().Party); }},
    {FormId::frmQuests, [] { Clear(SocialWindows().Quests); }},
    {FormId::frmQuestInfo, [] { Clear(SocialWindows().QuestInfo); }},
    {FormId::FrmRanking2, [] { Clear(SocialWindows().Ranking); }},
    {FormId::FrmViajes, [] { Clear(SocialWindows().Viajes); }},
    {FormId::frmEntrenador, [] { Clear(SocialWindows().Entrenador); }},
    // Events, exchange and the character market.
    {FormId::FrmDuelos, [] { Clear(EventWindows().Duelos); }},
    {FormId::FrmApuestasGM, [] { Clear(EventWindows().ApuestasGM); }},
    {FormId::FrmApuestas, [] { Clear(EventWindows().Apuestas); }},
    {FormId::frmPanelTorneo, [] { Clear(EventWindows().PanelTorneo); }},
    {FormId::FrmCanje, [] { Clear(EventWindows().Canje); }},
    // The offers window opens as the market window closes: each clears only its own lists.
    {FormId::FrmPjsMmo, [] { Clear(EventWindows().PjsMmo); }},
    {FormId::FrmOfferMmo, [] { Clear(EventWindows().OfferMmo); }},
    {FormId::FrmInfoMmo, [] { Clear(EventWindows().InfoMmo); }},
    {FormId::FrmInfoMmoPjs, [] { Clear(EventWindows().InfoMmoPjs); }},
    // Staff.
    {FormId::frmPanelGm, [] { Clear(StaffWindows().PanelGm); }},
    {FormId::frmPanelGMS, [] { Clear(StaffWindows().PanelGMS); }},
    {FormId::frmSpawnList, [] { Clear(StaffWindows().SpawnList); }},
    {FormId::frmMSG, [] { Clear(StaffWindows().Msg); }},
    {FormId::frmBuscar, [] { Clear(StaffWindows().Buscar); }},
    {FormId::frmPanelSeguimiento, [] { Clear(StaffWindows().Seguimiento); }},
};

}  // namespace

// Linear scan over every row. Each form appears in at most one row, so at most one reset runs even
// though the loop does not stop at the first match. An unlisted form, such as the smith or
// carpenter window, returns without effect.
void ResetWindowView(FormId form) {
  for (const WindowView& view : kWindowViews)
    if (view.form == form) view.reset();
}

}  // namespace kal
