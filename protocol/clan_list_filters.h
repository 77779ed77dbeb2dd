#pragma once
// The clan windows' list filters and the limits their text boxes are cut back to.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr size_t kClanDescriptionLimit = 520;  // frmGuildDetails.txtDesc
inline constexpr size_t kCommandmentLimit = 100;      // each frmGuildDetails.txtCodex1
inline constexpr size_t kClanNewsLimit = 512;         // frmGuildLeader.txtguildnews
inline constexpr size_t kCommentLimit = 520;          // frmCommet.Text1
inline constexpr size_t kApplicationLimit = 400;      // frmGuildSol.Text1

// Cuts the text back to `limit` characters (not bytes); true when it was longer.
bool CutToLimit(std::string& text, size_t limit);

// The entries, in stored order, whose upper-cased text holds the upper-cased filter; all of
// them for an empty filter.
std::vector<std::string> FilterClanEntries(const std::vector<std::string>& entries, std::string_view filter);

// Each filter box after a change: the list it governs refilled from the kept names.
// frmGuildAdm and frmGuildMember leave their list alone while only one clan is kept.
void FilterGuildAdmList();       // txtBuscar -> GuildsList
void FilterGuildMemberClans();   // txtSearch -> lstClanes (FiltrarListaClanes)
void FilterLeaderClans();        // txtFiltrarClanes -> guildslist
void FilterLeaderMembers();      // txtFiltrarMiembros -> members

}  // namespace kal
