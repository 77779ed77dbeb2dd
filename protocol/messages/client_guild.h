/*
 * Declares the clan messages, each a kId plus string or byte fields that Visit emits in
 * declaration order. Field-less requests reuse NoFieldMessage, and dissolving and resuming a clan
 * share id 165 with sub-ids 0 and 1. The writers in guild_writers.cpp fill the text fields with
 * their already-transformed strings, so these structs do no encoding.
 */
#pragma once
// Client messages of clans (guilds).
#include <array>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientClanWindowRequest = NoFieldMessage<24>;
using ClientFundarClan = NoFieldMessage<142>;
struct ClientClanAlignment {
  static constexpr uint8_t kId = 143;
  uint8_t Alignment{};
  template <class V>
  void Visit(V& v) {
    // A single byte that WriteClanAlignment passes through without a range check.
    v(Alignment);
  }
};

struct ClientClanFound {
  static constexpr uint8_t kId = 36;
  std::string Description{};
  std::string ClanName{};
  std::string WebAddress{};
  std::string Codex{};
  template <class V>
  void Visit(V& v) {
    // The order is description, name, address, codex; the writer fills Description from
    // ClanMultiLine and Codex from JoinCodex.
    v(Description);
    v(ClanName);
    v(WebAddress);
    v(Codex);
  }
};

struct ClientClanRulesUpdate {
  static constexpr uint8_t kId = 50;
  std::string Description{};
  std::string Codex{};
  template <class V>
  void Visit(V& v) {
    // The same two encoded fields as ClientClanFound, without the name and the address.
    v(Description);
    v(Codex);
  }
};

struct ClientClanNewsUpdate {
  static constexpr uint8_t kId = 103;
  std::string News{};
  template <class V>
  void Visit(V& v) {
    // The news text arrives already converted by ClanMultiLine.
    v(News);
  }
};

struct ClientClanWebAddress {
  static constexpr uint8_t kId = 60;
  std::string WebAddress{};
  template <class V>
  void Visit(V& v) {
    v(WebAddress);
  }
};

using ClientClanNewsRequest = NoFieldMessage<153>;
struct ClientClanDetailsRequest {
  static constexpr uint8_t kId = 74;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct ClientClanMemberDetails {
  static constexpr uint8_t kId = 104;
  std::string CharacterName{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
  }
};

struct ClientClanApplicantDetails {
  static constexpr uint8_t kId = 41;
  std::string CharacterName{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
  }
};

struct ClientClanMemberAccept {
  static constexpr uint8_t kId = 67;
  std::string CharacterName{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
  }
};

struct ClientClanMemberExpel {
  static constexpr uint8_t kId = 102;
  std::string CharacterName{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
  }
};

struct ClientClanMemberReject {
  static constexpr uint8_t kId = 71;
  std::string CharacterName{};
  std::string Reason{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
    // The reason arrives with its commas and line breaks already turned into spaces.
    v(Reason);
  }
};

struct ClientClanApply {
  static constexpr uint8_t kId = 73;
  std::string ClanName{};
  std::string Text{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
    // The text arrives with its line breaks as "º" and its commas as ";".
    v(Text);
  }
};

using ClientClanElections = NoFieldMessage<72>;
struct ClientClanWar {
  static constexpr uint8_t kId = 58;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct ClientClanPeaceOffer {
  static constexpr uint8_t kId = 37;
  std::string ClanName{};
  std::string Text{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
    // The text goes through ClanMultiLine; the peace and alliance offers differ only in their id,
    // 37 against 38.
    v(Text);
  }
};

struct ClientClanAllianceOffer {
  static constexpr uint8_t kId = 38;
  std::string ClanName{};
  std::string Text{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
    v(Text);
  }
};

using ClientClanPeaceOffersRequest = NoFieldMessage<57>;
struct ClientClanPeaceText {
  static constexpr uint8_t kId = 39;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    // Carries only the clan name, as does its alliance counterpart with id 40.
    v(ClanName);
  }
};

struct ClientClanAllianceText {
  static constexpr uint8_t kId = 40;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct ClientClanPeaceAccept {
  static constexpr uint8_t kId = 55;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    // The accept and reject messages all carry one clan name; only their ids differ (peace 55 and
    // 53, alliance 52 and 54).
    v(ClanName);
  }
};

struct ClientClanAllianceAccept {
  static constexpr uint8_t kId = 52;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct ClientClanPeaceReject {
  static constexpr uint8_t kId = 53;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct ClientClanAllianceReject {
  static constexpr uint8_t kId = 54;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

using ClientSalirClan = NoFieldMessage<59>;
using ClientDisolverClan = NoFieldSubMessage<165, 0>;
struct ClientReanudarClan {
  static constexpr uint8_t kId = 165;
  // Sub-id 1 sets this apart from ClientDisolverClan, which shares id 165 with sub-id 0.
  static constexpr uint8_t kSub = 1;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

}  // namespace kal
