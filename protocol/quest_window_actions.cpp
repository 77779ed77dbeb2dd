/*
 * Turns quest window clicks into requests and dialogs. List positions are 0-based but the quest
 * numbers sent are 1-based, so row 0 goes out as quest 1.
 */
#include "protocol/quest_window_actions.h"

#include <cstdint>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

QuestsView& View() { return SocialWindows().Quests; }

bool Listed(int index) { return index >= 0 && static_cast<size_t>(index) < View().lstQuests.size(); }

}  // namespace

void SelectQuest(int index) {
  if (!Listed(index)) return;
  View().Selected = index;
  WriteQuestDetails(static_cast<uint8_t>(index + 1));
}

void AbandonSelectedQuest() {
  // An empty list is reported before a missing selection.
  if (View().lstQuests.empty()) return MsgBox(kNoQuests, MsgBoxButtons::OK, MsgBoxIcon::Exclamation);
  if (!Listed(View().Selected)) return MsgBox(kSelectQuestFirst, MsgBoxButtons::OK, MsgBoxIcon::Exclamation);
  // Copied into the callback by value, so the quest that is abandoned is the one asked about, even
  // if Selected changes while the question is open.
  const int quest = View().Selected + 1;
  MsgBox(kAbandonQuestQuestion, MsgBoxButtons::YesNo, MsgBoxIcon::Exclamation, kAppTitle, [quest](MsgBoxResult r) {
    if (r == MsgBoxResult::Yes) WriteQuestAbandon(static_cast<uint8_t>(quest));
  });
}

void CloseQuestList() { Forms().Unload(FormId::frmQuests); }

void AcceptQuestOffer() {
  WriteQuestAccept();
  Forms().Unload(FormId::frmQuestInfo);
}

void RejectQuestOffer() { Forms().Unload(FormId::frmQuestInfo); }

}  // namespace kal
