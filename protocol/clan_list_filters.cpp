/*
 * Each filter handler refills the shown list from the full name or member list kept in
 * SocialWindows, matching without regard to case, and drops the selection every time.
 */
#include "protocol/clan_list_filters.h"

#include "core/text_encoding.h"
#include "core/views/social_windows.h"

namespace kal {
namespace {

// The list is refilled, so a selected row would name another entry.
void Refill(std::vector<std::string>& list, int& selected, const std::vector<std::string>& entries,
            std::string_view filter) {
  list = FilterClanEntries(entries, filter);
  selected = -1;
}

}  // namespace

bool CutToLimit(std::string& text, size_t limit) {
  // Measured and cut in characters through CharCount and CharPrefix; a text exactly at the limit
  // is left alone and false is returned.
  if (CharCount(text) <= limit) return false;
  text = CharPrefix(text, limit);
  return true;
}

std::vector<std::string> FilterClanEntries(const std::vector<std::string>& entries, std::string_view filter) {
  const std::string wanted = UpperCase(filter);
  std::vector<std::string> shown;
  for (const std::string& entry : entries)
    if (UpperCase(entry).find(wanted) != std::string::npos) shown.push_back(entry);
  return shown;
}

void FilterGuildAdmList() {
  SocialWindowsView& v = SocialWindows();
  // With exactly one kept name, the list and its selection are not touched.
  if (v.Guilds.GuildNames.size() == 1) return;
  Refill(v.GuildAdm.GuildsList, v.GuildAdm.Selected, v.Guilds.GuildNames, v.GuildAdm.txtBuscar);
}

void FilterGuildMemberClans() {
  SocialWindowsView& v = SocialWindows();
  if (v.Guilds.GuildNames.size() == 1) return;
  Refill(v.GuildMember.lstClanes, v.GuildMember.SelectedClan, v.Guilds.GuildNames, v.GuildMember.txtSearch);
}

void FilterLeaderClans() {
  SocialWindowsView& v = SocialWindows();
  Refill(v.GuildLeader.guildslist, v.GuildLeader.SelectedClan, v.Guilds.GuildNames, v.GuildLeader.txtFiltrarClanes);
}

void FilterLeaderMembers() {
  SocialWindowsView& v = SocialWindows();
  Refill(v.GuildLeader.members, v.GuildLeader.SelectedMember, v.Guilds.GuildMembers,
         v.GuildLeader.txtFiltrarMiembros);
}

}  // namespace kal
