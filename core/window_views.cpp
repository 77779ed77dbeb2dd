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

template <class View>
void Clear(View& view) {
  view = View{};
}

struct WindowView {
  std::string_view form;
  void (*reset)();
};

// One row per window whose state lives in core/views. The game window's labels belong to
// the game session instead; the crafting lists are left alone, since their messages
// replace them whole and may come once for several openings.
constexpr WindowView kWindowViews[] = {
    // Account and character windows.
    {"frmConnect", [] { Clear(ConnectWindow()); }},
    {"FrmNuevaCuenta", [] { Clear(NewAccountWindow()); }},
    {"FrmCuenta", [] { Clear(AccountWindow()), Clear(AccountWindowState()); }},
    {"frmNewPassword", [] { Clear(PasswordChangeWindow()); }},
    {"frmNewpin", [] { Clear(PinChangeWindow()); }},
    {"frmCrearPersonaje", [] { Clear(CharacterCreationWindow()), Clear(CreationWindowState()); }},
    {"FrmNewCara", [] { Clear(HeadChoiceWindow()), Clear(SocialWindows().NewCara); }},
    {"frmMensaje", [] { Clear(MessageWindowView()); }},
    {"frmtip", [] { Clear(TipWindow()); }},
    // Trade.
    {"frmComerciar", [] { Clear(MerchantWindow()); }},
    {"frmBancoObj", [] { Clear(BankWindow()); }},
    {"frmComerciarUsu", [] { Clear(PlayerTradeWindow()); }},
    // Clans and the other social windows.
    {"frmGuildAdm", [] { Clear(SocialWindows().GuildAdm); }},
    {"frmGuildLeader", [] { Clear(SocialWindows().GuildLeader); }},
    {"frmGuildMember", [] { Clear(SocialWindows().GuildMember); }},
    {"frmGuildBrief", [] { Clear(SocialWindows().GuildBrief); }},
    {"frmGuildNews", [] { Clear(SocialWindows().GuildNews); }},
    {"frmPeaceProp", [] { Clear(SocialWindows().PeaceProp); }},
    {"frmUserRequest", [] { Clear(SocialWindows().UserRequest); }},
    {"frmCharInfo", [] { Clear(SocialWindows().CharInfo); }},
    {"frmPerfil", [] { Clear(SocialWindows().Perfil); }},
    {"frmParty", [] { Clear(SocialWindows().Party); }},
    {"frmQuests", [] { Clear(SocialWindows().Quests); }},
    {"frmQuestInfo", [] { Clear(SocialWindows().QuestInfo); }},
    {"FrmRanking2", [] { Clear(SocialWindows().Ranking); }},
    {"frmEntrenador", [] { Clear(SocialWindows().Entrenador); }},
    // Events, exchange and the character market.
    {"FrmDuelos", [] { Clear(EventWindows().Duelos); }},
    {"FrmApuestasGM", [] { Clear(EventWindows().ApuestasGM); }},
    {"FrmApuestas", [] { Clear(EventWindows().Apuestas); }},
    {"frmPanelTorneo", [] { Clear(EventWindows().PanelTorneo); }},
    {"FrmCanje", [] { Clear(EventWindows().Canje); }},
    {"FrmPjsMmo", [] { Clear(EventWindows().PjsMmo), Clear(EventWindows().OfferMmo); }},
    {"FrmInfoMmo", [] { Clear(EventWindows().InfoMmo); }},
    {"FrmInfoMmoPjs", [] { Clear(EventWindows().InfoMmoPjs); }},
    // Staff.
    {"frmPanelGm", [] { Clear(StaffWindows().PanelGm); }},
    {"frmSpawnList", [] { Clear(StaffWindows().SpawnList); }},
    {"frmMSG", [] { Clear(StaffWindows().Msg); }},
    {"frmBuscar", [] { Clear(StaffWindows().Buscar); }},
    {"frmPanelSeguimiento", [] { Clear(StaffWindows().Seguimiento); }},
};

}  // namespace

void ResetWindowView(std::string_view form) {
  for (const WindowView& view : kWindowViews)
    if (view.form == form) view.reset();
}

}  // namespace kal
