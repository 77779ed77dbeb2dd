// Founding a clan and editing it: frmGuildFoundation ("Creación de un Clan"), then
// frmGuildDetails (description and eight commandments); frmGuildURL ("Oficial Web Site").
#include <imgui.h>

#include <string>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_foundation.h"
#include "protocol/clan_list_filters.h"
#include "protocol/clan_window_actions.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace F = guild_foundation_layout;
namespace D = guild_details_layout;
namespace U = guild_url_layout;

SocialWindow foundation(FormId::frmGuildFoundation, F::kBackground, F::kWidth, F::kHeight);
SocialWindow details(FormId::frmGuildDetails, D::kBackground, D::kWidth, D::kHeight);
SocialWindow url(FormId::frmGuildURL, U::kBackground, U::kWidth, U::kHeight);

// Three radio buttons in one row at kOptionLeft[i]. One is checked when it matches the view's
// alignment; a click goes through ChooseClanAlignment, because v is const here.
void DrawOptions(const GuildFoundationView& v) {
  const struct {
    ClanOption option;
    const char* caption;
  } options[] = {{ClanOption::ArmadaReal, "ArmadaReal"},
                 {ClanOption::Neutral, "Neutral"},
                 {ClanOption::LegionOscura, "Legi\xC3\xB3n Oscura"}};
  for (size_t i = 0; i < std::size(options); ++i) {
    ImGui::SetCursorPos(ImVec2(float(F::kOptionLeft[i]), float(F::kOptionsTop)));
    if (ImGui::RadioButton(options[i].caption, v.Alignment == options[i].option)) ChooseClanAlignment(options[i].option);
  }
}

void DrawFoundation() {
  if (!foundation.Begin()) return;
  const bool pictured = foundation.Pictured();
  GuildFoundationView& v = SocialWindows().GuildFoundation;
  PlainLabel(pictured, 20, 12, "Creaci\xC3\xB3n de un Clan");
  ClanLabels(pictured, F::kLabels);
  // Enter in either name or web box advances, like the Next button.
  bool entered = ClanLineBox(pictured, "##txtClanName", F::kName, v.txtClanName);
  // |= instead of || so the web box is still drawn in a frame where Enter was pressed in the name
  // box.
  entered |= ClanLineBox(pictured, "##txtWeb", F::kWeb, v.txtWeb);
  DrawOptions(v);
  if (ClanButton(foundation, 0, F::kNext) || entered || ClanEnterPressed(foundation)) foundation.Later(FoundationNext);
  if (ClanButton(foundation, 1, F::kCancel) || foundation.KeyPressedHere(ImGuiKey_Escape))
    foundation.Later(CancelFoundation);
  foundation.End();
}

void DrawDetails() {
  if (!details.Begin()) return;
  const bool pictured = details.Pictured();
  GuildDetailsView& v = SocialWindows().GuildDetails;
  PlainLabel(pictured, 20, 12, "C\xC3\xB3" "digo del clan");
  ClanLabels(pictured, D::kLabels);
  // The description is cut back to kClanDescriptionLimit on every edit.
  ClanTextArea(pictured, "##txtDesc", D::kDesc, v.txtDesc, kClanDescriptionLimit);
  // One box per commandment, as many as txtCodex1 holds. The index in the id (for example
  // "##txtCodex1_0") keeps ImGui ids distinct.
  for (size_t i = 0; i < v.txtCodex1.size(); ++i) {
    const std::string id = "##txtCodex1_" + std::to_string(i);
    // No change callback; each line is cut back to kCommandmentLimit.
    ClanLineBox(pictured, id.c_str(), D::Commandment(i), v.txtCodex1[i], nullptr, kCommandmentLimit);
  }
  // Enter confirms only when neither multi-line box was typed in this frame.
  if (ClanButton(details, 0, D::kConfirm) || ClanEnterPressed(details)) details.Later(ConfirmClanDetails);
  if (ClanButton(details, 1, D::kExit) || details.KeyPressedHere(ImGuiKey_Escape)) details.Later(CloseClanDetails);
  details.End();
}

void DrawUrl() {
  if (!url.Begin()) return;
  const bool pictured = url.Pictured();
  PlainLabel(pictured, 20, 12, "Oficial Web Site");
  ClanLabels(pictured, U::kLabels);
  const bool entered = ClanLineBox(pictured, "##txtUrl", U::kUrl, SocialWindows().GuildURL.txtUrl);
  // The address is sent by button, by Enter in the box, or by Enter on the window.
  if (ClanButton(url, 0, U::kAccept) || entered || ClanEnterPressed(url)) url.Later(SendClanWebAddress);
  // This window has no close button; Escape unloads the form directly instead of through a close
  // action.
  if (url.KeyPressedHere(ImGuiKey_Escape)) url.Later([] { Forms().Unload(FormId::frmGuildURL); });
  url.End();
}

}  // namespace

void RegisterClanFoundationWindows() {
  foundation.Register(DrawFoundation);
  details.Register(DrawDetails);
  url.Register(DrawUrl);
}

}  // namespace kal
