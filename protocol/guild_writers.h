#pragma once
// Writers of the clan messages, with the transforms their windows apply to typed texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/guild_text.h"

namespace kal {

void WriteClanWindowRequest();
void WriteFundarClan();
// 0 royal army, 1 dark legion, 2 neutral, 3 the staff foundation.
void WriteClanAlignment(uint8_t alignment);
void WriteClanFound(std::string_view description, std::string_view clanName,
                    std::string_view webAddress, const Codex& codex);
void WriteClanRulesUpdate(std::string_view description, const Codex& codex);
void WriteClanNewsUpdate(std::string_view news);
// Sends nothing for an empty address.
void WriteClanWebAddress(std::string_view webAddress);
void WriteClanNewsRequest();
void WriteClanDetailsRequest(std::string_view clanName);
void WriteClanMemberDetails(std::string_view characterName);
void WriteClanApplicantDetails(std::string_view characterName);
void WriteClanMemberAccept(std::string_view characterName);
void WriteClanMemberExpel(std::string_view characterName);
// Commas and line breaks of the reason become spaces.
void WriteClanMemberReject(std::string_view characterName, std::string_view reason);
// Commas become ";" and line breaks "º".
void WriteClanApply(std::string_view clanName, std::string_view text);
void WriteClanElections();
void WriteClanWar(std::string_view clanName);
void WriteClanPeaceOffer(std::string_view clanName, std::string_view text);
void WriteClanAllianceOffer(std::string_view clanName, std::string_view text);
void WriteClanPeaceOffersRequest();
void WriteClanPeaceText(std::string_view clanName);
void WriteClanAllianceText(std::string_view clanName);
void WriteClanPeaceAccept(std::string_view clanName);
void WriteClanAllianceAccept(std::string_view clanName);
void WriteClanPeaceReject(std::string_view clanName);
void WriteClanAllianceReject(std::string_view clanName);
void WriteSalirClan();
void WriteDisolverClan();
void WriteReanudarClan(std::string_view clanName);

// The comment window: peace offer, alliance offer or rejection of an applicant.
enum class ClanCommentMode { Peace, Alliance, Rejection };
// Sends the comment, or returns the refusal text (an empty text) and sends nothing.
std::string SubmitClanComment(ClanCommentMode mode, std::string_view target, std::string_view text);

}  // namespace kal
