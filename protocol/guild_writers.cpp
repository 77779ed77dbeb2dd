/*
 * Turns each clan window action into one outgoing message and sends it at once through
 * SendMessage. Free texts first pass through the transforms of guild_text.h: ClanMultiLine for
 * descriptions, news and offers, and JoinCodex for the eight commandments. The reject reason and
 * the application text also get local character swaps. SubmitClanComment sits on top of the peace,
 * alliance and reject writers: it checks the comment window's text, then picks one of them, so
 * callers get either a sent message or a refusal string, never both.
 */
#include "protocol/guild_writers.h"

#include "net/outgoing.h"
#include "protocol/messages/client_guild.h"

namespace kal {
namespace {

// Copies a view into an owned string, because the message structs hold std::string fields.
std::string Str(std::string_view text) { return std::string(text); }

// Every `from` becomes the whole of `to`, which may be longer or empty; "a,b" with ',' and ";"
// gives "a;b". The input is left untouched and a new string is returned.
std::string ReplaceChar(std::string_view text, char from, std::string_view to) {
  std::string out;
  for (char c : text) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void WriteClanWindowRequest() { SendMessage(ClientClanWindowRequest{}); }
void WriteFundarClan() { SendMessage(ClientFundarClan{}); }
void WriteClanAlignment(uint8_t alignment) { SendMessage(ClientClanAlignment{alignment}); }

void WriteClanFound(std::string_view description, std::string_view clanName,
                    std::string_view webAddress, const Codex& codex) {
  // Only the description goes through ClanMultiLine; the name and address are sent as typed. The
  // codex keeps empty commandments, so each one stays at its fixed position.
  SendMessage(ClientClanFound{ClanMultiLine(description), Str(clanName), Str(webAddress),
                              JoinCodex(codex)});
}

void WriteClanRulesUpdate(std::string_view description, const Codex& codex) {
  SendMessage(ClientClanRulesUpdate{ClanMultiLine(description), JoinCodex(codex)});
}

void WriteClanNewsUpdate(std::string_view news) { SendMessage(ClientClanNewsUpdate{ClanMultiLine(news)}); }

void WriteClanWebAddress(std::string_view webAddress) {
  // An empty address sends no message at all, rather than an empty field.
  if (webAddress.empty()) return;
  SendMessage(ClientClanWebAddress{Str(webAddress)});
}

void WriteClanNewsRequest() { SendMessage(ClientClanNewsRequest{}); }
void WriteClanDetailsRequest(std::string_view clanName) {
  SendMessage(ClientClanDetailsRequest{Str(clanName)});
}
void WriteClanMemberDetails(std::string_view characterName) {
  SendMessage(ClientClanMemberDetails{Str(characterName)});
}
void WriteClanApplicantDetails(std::string_view characterName) {
  SendMessage(ClientClanApplicantDetails{Str(characterName)});
}
void WriteClanMemberAccept(std::string_view characterName) {
  SendMessage(ClientClanMemberAccept{Str(characterName)});
}
void WriteClanMemberExpel(std::string_view characterName) {
  SendMessage(ClientClanMemberExpel{Str(characterName)});
}

void WriteClanMemberReject(std::string_view characterName, std::string_view reason) {
  // Line breaks become single spaces first, then commas do; "no,\r\ngracias" becomes "no, gracias"
  // and then "no  gracias", with two spaces.
  const std::string spaced = ReplaceChar(ReplaceLineBreaks(reason, " "), ',', " ");
  SendMessage(ClientClanMemberReject{Str(characterName), spaced});
}

void WriteClanApply(std::string_view clanName, std::string_view text) {
  // The text gets "º" for its breaks, then ";" for its commas; "hola,\nsoy" becomes "hola,ºsoy"
  // and then "hola;ºsoy".
  SendMessage(ClientClanApply{Str(clanName), ReplaceChar(ClanMultiLine(text), ',', ";")});
}

void WriteClanElections() { SendMessage(ClientClanElections{}); }
void WriteClanWar(std::string_view clanName) { SendMessage(ClientClanWar{Str(clanName)}); }

void WriteClanPeaceOffer(std::string_view clanName, std::string_view text) {
  SendMessage(ClientClanPeaceOffer{Str(clanName), ClanMultiLine(text)});
}
void WriteClanAllianceOffer(std::string_view clanName, std::string_view text) {
  SendMessage(ClientClanAllianceOffer{Str(clanName), ClanMultiLine(text)});
}

void WriteClanPeaceOffersRequest() { SendMessage(ClientClanPeaceOffersRequest{}); }
void WriteClanPeaceText(std::string_view clanName) { SendMessage(ClientClanPeaceText{Str(clanName)}); }
void WriteClanAllianceText(std::string_view clanName) {
  SendMessage(ClientClanAllianceText{Str(clanName)});
}
void WriteClanPeaceAccept(std::string_view clanName) {
  SendMessage(ClientClanPeaceAccept{Str(clanName)});
}
void WriteClanAllianceAccept(std::string_view clanName) {
  SendMessage(ClientClanAllianceAccept{Str(clanName)});
}
void WriteClanPeaceReject(std::string_view clanName) {
  SendMessage(ClientClanPeaceReject{Str(clanName)});
}
void WriteClanAllianceReject(std::string_view clanName) {
  SendMessage(ClientClanAllianceReject{Str(clanName)});
}
void WriteSalirClan() { SendMessage(ClientSalirClan{}); }
void WriteDisolverClan() { SendMessage(ClientDisolverClan{}); }
void WriteReanudarClan(std::string_view clanName) { SendMessage(ClientReanudarClan{Str(clanName)}); }

std::string SubmitClanComment(ClanCommentMode mode, std::string_view target, std::string_view text) {
  // An empty text sends nothing and returns a non-empty refusal for the caller to show; the target
  // name is part of that string.
  if (text.empty()) {
    return Str(target) + (mode == ClanCommentMode::Rejection
                              ? "Debes indicar el motivo por el cual rechazas la membresía de "
                              : "Debes redactar un mensaje solicitando la paz o alianza al líder de ");
  }
  // A non-empty text picks its writer by mode, and each writer applies its own transform. The
  // empty return means sent. The switch has no default, so any other mode value sends nothing yet
  // still returns empty.
  switch (mode) {
    case ClanCommentMode::Peace:
      WriteClanPeaceOffer(target, text);
      break;
    case ClanCommentMode::Alliance:
      WriteClanAllianceOffer(target, text);
      break;
    case ClanCommentMode::Rejection:
      WriteClanMemberReject(target, text);
      break;
  }
  return {};
}

}  // namespace kal
