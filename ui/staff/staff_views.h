#pragma once
// The staff windows' views.
namespace kal {

void RegisterPanelGmView();
void RegisterPanelGmsView();
void RegisterSpawnListView();
void RegisterSearchView();
void RegisterHelpRequestsView();
void RegisterFollowPanelView();

// All of them, from RegisterAllViews.
void RegisterStaffViews();

}  // namespace kal
