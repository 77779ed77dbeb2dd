/*
 * Registers each clan window by calling every group's registration in turn; each group registers
 * its own frames with their draw functions.
 */
#include "ui/clans/clan_views.h"

namespace kal {

void RegisterClanViews() {
  RegisterClanListWindows();
  RegisterClanLeaderWindow();
  RegisterClanBriefWindow();
  RegisterClanFoundationWindows();
  RegisterClanTextWindows();
  RegisterClanDiplomacyWindows();
  RegisterCharInfoWindow();
}

}  // namespace kal
