/*
 * Registers every social window in one call, each through its own registration function.
 */
#include "ui/social/social_views.h"

namespace kal {

void RegisterSocialViews() {
  RegisterTipWindow();
  RegisterPartyWindow();
  RegisterQuestWindows();
  RegisterRankingWindows();
  RegisterProfileWindow();
  RegisterTravelWindow();
}

}  // namespace kal
