/*
 * A clan is founded through two windows. The foundation window sends the alignment as soon as it
 * is chosen and keeps the name and web address in Guilds. The details window then sends them with
 * the description and codex, or only updates the rules when CreatingGuild is false.
 */
#include "protocol/clan_foundation.h"

#include "core/dialogs.h"
#include "core/forms.h"
#include "protocol/guild_writers.h"

namespace kal {
namespace {

uint8_t AlignmentNumber(ClanOption option) {
  switch (option) {
    case ClanOption::ArmadaReal: return 0;
    case ClanOption::LegionOscura: return 1;
    case ClanOption::Neutral: return 2;
    // ChooseClanAlignment returns before None can reach here; the 0 after the switch only covers
    // that case.
    case ClanOption::None: break;
  }
  return 0;
}

}  // namespace

void ChooseClanAlignment(ClanOption option) {
  if (option == ClanOption::None) return;
  SocialWindows().GuildFoundation.Alignment = option;
  WriteClanAlignment(AlignmentNumber(option));
}

std::string FoundationRefusal(const GuildFoundationView& view) {
  if (view.txtClanName.empty() || view.txtWeb.empty()) return kFillEverythingText;
  if (view.Alignment == ClanOption::None) return kChooseAlignmentText;
  return {};
}

void FoundationNext() {
  SocialWindowsView& v = SocialWindows();
  const std::string refusal = FoundationRefusal(v.GuildFoundation);
  if (!refusal.empty()) return MsgBox(refusal);
  // Copied out because the foundation window is unloaded next, and ConfirmClanDetails reads these
  // pending fields later.
  v.Guilds.PendingClanName = v.GuildFoundation.txtClanName;
  v.Guilds.PendingClanWeb = v.GuildFoundation.txtWeb;
  Forms().Unload(FormId::frmGuildFoundation);
  Forms().Show(FormId::frmGuildDetails, FormId::frmMain);
}

void CancelFoundation() { Forms().Unload(FormId::frmGuildFoundation); }

void ConfirmClanDetails() {
  SocialWindowsView& v = SocialWindows();
  Codex codex;
  // Copies codex.size() boxes by index, so txtCodex1 must hold at least that many entries.
  for (size_t i = 0; i < codex.size(); ++i) codex[i] = v.GuildDetails.txtCodex1[i];
  const std::string refusal = CodexRefusal(codex);
  if (!refusal.empty()) return MsgBox(refusal);
  if (v.Guilds.CreatingGuild) {
    WriteClanFound(v.GuildDetails.txtDesc, v.Guilds.PendingClanName, v.Guilds.PendingClanWeb, codex);
  } else {
    WriteClanRulesUpdate(v.GuildDetails.txtDesc, codex);
  }
  // Cleared after either kind of send, so a later confirmation without a new foundation edits the
  // rules.
  v.Guilds.CreatingGuild = false;
  Forms().Unload(FormId::frmGuildDetails);
}

void CloseClanDetails() { Forms().Unload(FormId::frmGuildDetails); }

}  // namespace kal
