// Windows that show or take one text: frmGuildNews ("GuildNews"), the application
// frmGuildSol ("Ingreso") and frmUserRequest ("Peticion").
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_list_filters.h"
#include "protocol/clan_window_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace N = guild_news_layout;
namespace S = guild_sol_layout;
namespace R = user_request_layout;

SocialWindow news(FormId::frmGuildNews, N::kBackground, N::kWidth, N::kHeight);
SocialWindow sol(FormId::frmGuildSol, S::kBackground, S::kWidth, S::kHeight);
SocialWindow request(FormId::frmUserRequest, R::kBackground, R::kWidth, R::kHeight);

void DrawNews() {
  if (!news.Begin()) return;
  const bool pictured = news.Pictured();
  GuildNewsView& v = SocialWindows().GuildNews;
  PlainLabel(pictured, 20, 12, "GuildNews");
  ClanLabels(pictured, N::kLabels);
  // The three news areas are read-only and have no limit.
  ClanTextArea(pictured, "##news", N::kNews, v.news, 0, true);
  ClanTextArea(pictured, "##txtClanesGuerra", N::kWar, v.txtClanesGuerra, 0, true);
  ClanTextArea(pictured, "##txtClanesAliados", N::kAllied, v.txtClanesAliados, 0, true);
  // Accept, Enter and Escape all close the news.
  if (ClanButton(news, 0, N::kAccept) || ClanEnterPressed(news) || news.KeyPressedHere(ImGuiKey_Escape))
    news.Later(CloseGuildNews);
  news.End();
}

void DrawSol() {
  if (!sol.Begin()) return;
  const bool pictured = sol.Pictured();
  GuildApplicationView& v = SocialWindows().GuildSol;
  PlainLabel(pictured, 20, 12, "Ingreso");
  // The clan being applied to is shown above the text box.
  TextAt(20, float(S::kClanTop), v.Clan);
  // The text area comes before the Enter check, so Enter in it adds a line break instead of
  // sending.
  ClanTextArea(pictured, "##Text1", S::kText, v.Text1, kApplicationLimit);
  // Send by button, or by Enter when the application text was not active this frame.
  if (ClanButton(sol, 0, S::kSend) || ClanEnterPressed(sol)) sol.Later(SendClanApplication);
  if (ClanButton(sol, 1, S::kClose) || sol.KeyPressedHere(ImGuiKey_Escape)) sol.Later(CloseGuildSol);
  sol.End();
}

void DrawRequest() {
  if (!request.Begin()) return;
  const bool pictured = request.Pictured();
  PlainLabel(pictured, 20, 12, "Peticion");
  // The request text is read-only, with no limit.
  ClanTextArea(pictured, "##Text1", R::kText, SocialWindows().UserRequest.Peticion, 0, true);
  // Close, Enter and Escape all close the request.
  if (ClanButton(request, 0, R::kClose) || ClanEnterPressed(request) || request.KeyPressedHere(ImGuiKey_Escape))
    request.Later(CloseUserRequest);
  request.End();
}

}  // namespace

void RegisterClanTextWindows() {
  news.Register(DrawNews);
  sol.Register(DrawSol);
  request.Register(DrawRequest);
}

}  // namespace kal
