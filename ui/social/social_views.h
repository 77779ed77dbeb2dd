#pragma once
// The party, quest, ranking, profile, travel and tip windows.
namespace kal {

void RegisterSocialViews();

// Each window's own registration.
void RegisterTipWindow();
void RegisterPartyWindow();
void RegisterQuestWindows();
void RegisterRankingWindows();
void RegisterProfileWindow();
void RegisterTravelWindow();

}  // namespace kal
