#pragma once
// The staff windows' views.
namespace kal {

void RegisterPanelGmView();
void RegisterPanelGmsView();
void RegisterSpawnListView();
void RegisterSearchView();
void RegisterHelpRequestsView();
void RegisterFollowPanelView();
void RegisterTournamentView();
void RegisterBetsView();

// All of them, from RegisterAllViews.
void RegisterStaffViews();

}  // namespace kal
