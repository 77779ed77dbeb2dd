#pragma once
// The clan windows.
namespace kal {

void RegisterClanViews();

// Each group's own registration.
void RegisterClanListWindows();        // frmGuildAdm, frmGuildMember
void RegisterClanLeaderWindow();       // frmGuildLeader
void RegisterClanBriefWindow();        // frmGuildBrief
void RegisterClanFoundationWindows();  // frmGuildFoundation, frmGuildDetails, frmGuildURL
void RegisterClanTextWindows();        // frmGuildNews, frmGuildSol, frmUserRequest
void RegisterClanDiplomacyWindows();   // frmPeaceProp, frmCommet
void RegisterCharInfoWindow();         // frmCharInfo

}  // namespace kal
