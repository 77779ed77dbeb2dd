/*
 * Registers the eight staff window views with the form system, one after another.
 */
#include "ui/staff/staff_views.h"

namespace kal {

void RegisterStaffViews() {
  RegisterPanelGmView();
  RegisterPanelGmsView();
  RegisterSpawnListView();
  RegisterSearchView();
  RegisterHelpRequestsView();
  RegisterFollowPanelView();
  RegisterTournamentView();
  RegisterBetsView();
}

}  // namespace kal
