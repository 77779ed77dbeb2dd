// frmQuests ("Misiones"): the player's quests and the chosen one's text; frmQuestInfo
// ("Información de la misión"): a quest on offer.
#include <imgui.h>

#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "protocol/quest_window_actions.h"
#include "ui/social/social_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace Q = quests_layout;
namespace I = quest_info_layout;

// Each window has its own SocialWindow, so pictures, pending clicks and drag are not shared
// between them.
SocialWindow questList(FormId::frmQuests, "\\RECURSOS\\Misiones.jpg", Q::kWidth, Q::kHeight);
SocialWindow questOffer(FormId::frmQuestInfo, "\\RECURSOS\\InfoMision.jpg", I::kWidth, I::kHeight);

void DrawQuestList() {
  if (!questList.Begin()) return;
  const bool pictured = questList.Pictured();
  PlainLabel(pictured, float(Q::kList.x), 18, "Misiones");
  QuestsView& v = SocialWindows().Quests;
  {
    InsetFrames frames(pictured);
    // The selection is copied so the view changes only through SelectQuest, and only when a row
    // was clicked.
    int selected = v.Selected;
    if (SlotList("##lstQuests", Q::kList, v.lstQuests, selected)) SelectQuest(selected);
    SlotText("##txtInfo", Q::kInfo, v.txtInfo);
  }
  // Abandoning runs at once, not through Later.
  if (AreaButton(pictured, Q::kAbandon, "Abandonar")) AbandonSelectedQuest();
  if (AreaButton(pictured, Q::kClose, "Cerrar") || questList.KeyPressedHere(ImGuiKey_Escape))
    questList.Later(CloseQuestList);
  questList.End();
}

void DrawQuestOffer() {
  if (!questOffer.Begin()) return;
  const bool pictured = questOffer.Pictured();
  PlainLabel(pictured, float(I::kInfo.x), 18, "Informaci\xC3\xB3n de la misi\xC3\xB3n");
  {
    InsetFrames frames(pictured);
    SlotText("##txtInfo", I::kInfo, SocialWindows().QuestInfo.txtInfo);
  }
  // This window has no separate close: Enter accepts the offer and Escape rejects it.
  if (AreaButton(pictured, I::kAccept, "Aceptar") || questOffer.KeyPressedHere(ImGuiKey_Enter))
    questOffer.Later(AcceptQuestOffer);
  if (AreaButton(pictured, I::kReject, "Rechazar") || questOffer.KeyPressedHere(ImGuiKey_Escape))
    questOffer.Later(RejectQuestOffer);
  questOffer.End();
}

}  // namespace

// Both windows are registered together, each with its own draw function.
void RegisterQuestWindows() {
  questList.Register(DrawQuestList);
  questOffer.Register(DrawQuestOffer);
}

}  // namespace kal
