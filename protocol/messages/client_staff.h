/*
 * Each staff command is a struct holding the shared message id, its own kSub, and a Visit that
 * hands its fields to the visitor in message order. Commands with no fields are aliases of
 * NoFieldSubMessage, so they consist of the two id bytes alone. Every sub-id from 1 to 152, apart
 * from the unassigned gap, is used exactly once and rises with declaration order. A dispatcher can
 * therefore map each sub-id to one struct. How each field type is encoded is left entirely to the
 * visitor.
 */
#pragma once
// Staff commands: message 92 followed by the command's sub-id, then its fields.
// Sub-ids 132 to 134 are never sent.
#include <array>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

// Every staff struct refers to this constant instead of repeating the literal, so changing it here
// moves all staff commands to a new message id together.
inline constexpr uint8_t kStaffMessageId = 92;

// The simplest staff shape with a body: one string after the two id bytes. Many commands below
// repeat this exact layout under a differently named field.
struct StaffGMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 1;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

using StaffShowName = NoFieldSubMessage<kStaffMessageId, 2>;
using StaffOnlineReal = NoFieldSubMessage<kStaffMessageId, 3>;
using StaffOnlineCaos = NoFieldSubMessage<kStaffMessageId, 4>;
struct StaffIrCerca {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 5;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Same layout as StaffIrCerca and the many other UserName-only commands below. Only kSub, here 6,
// decides which handler the bytes reach.
struct StaffSeBusca {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 6;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffRem {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 7;
  std::string Comment{};
  template <class V>
  void Visit(V& v) {
    v(Comment);
  }
};

using StaffHora = NoFieldSubMessage<kStaffMessageId, 8>;
struct StaffDonde {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 9;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Map is an int16_t, the type every map number in these commands uses. An unset message asks about
// map 0.
struct StaffNene {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 10;
  int16_t Map{};
  template <class V>
  void Visit(V& v) {
    v(Map);
  }
};

using StaffTelepLoc = NoFieldSubMessage<kStaffMessageId, 11>;
// The name comes first and the three numbers follow it, so a reader must finish the string before
// it can reach Map, X and Y. X and Y are single bytes, which limits the target tile to 0 to 255 on
// each axis.
struct StaffTelep {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 12;
  std::string UserName{};
  int16_t Map{};
  uint8_t X{};
  uint8_t Y{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Map);
    v(X);
    v(Y);
  }
};

struct StaffSilenciar {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 13;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffShowSos = NoFieldSubMessage<kStaffMessageId, 14>;
struct StaffSosRemove {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 15;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffIrA {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 16;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffInvisible = NoFieldSubMessage<kStaffMessageId, 17>;
using StaffPanelGM = NoFieldSubMessage<kStaffMessageId, 18>;
using StaffPlayerNamesRequest = NoFieldSubMessage<kStaffMessageId, 19>;
using StaffTrabajando = NoFieldSubMessage<kStaffMessageId, 20>;
using StaffOcultando = NoFieldSubMessage<kStaffMessageId, 21>;
// Minutes is one byte placed after both strings, so a jail term sent this way ranges from 0 to
// 255. An unset message sends 0.
struct StaffCarcel {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 22;
  std::string UserName{};
  std::string Reason{};
  uint8_t Minutes{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Reason);
    v(Minutes);
  }
};

using StaffRMata = NoFieldSubMessage<kStaffMessageId, 23>;
// Two strings back to back. Nothing in the struct marks where UserName ends and Reason begins, so
// the visitor's string encoding must delimit each one by itself.
struct StaffAdvertencia {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 24;
  std::string UserName{};
  std::string Reason{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Reason);
  }
};

// Sub-ids 25 to 31 all carry only a user name. Because they are separate types, code that
// dispatches on the C++ type keeps them apart, even though their bytes match except for the
// sub-id.
struct StaffInfo {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 25;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffStat {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 26;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffBal {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 27;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffInv {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 28;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffBov {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 29;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffSkills {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 30;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffRevivir {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 31;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffOnlineGM = NoFieldSubMessage<kStaffMessageId, 32>;
// The one-field map query takes an int16_t, so map numbers above 32767 cannot be expressed. An
// unset message asks about map 0.
struct StaffOnlineMap {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 33;
  int16_t Map{};
  template <class V>
  void Visit(V& v) {
    v(Map);
  }
};

struct StaffPerdon {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 34;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffEchar {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 35;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffEjecutar {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 36;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Reason follows UserName. The matching unban at sub-id 38 sends the name only, with no reason.
struct StaffBan {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 37;
  std::string UserName{};
  std::string Reason{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Reason);
  }
};

struct StaffUnban {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 38;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffSeguir = NoFieldSubMessage<kStaffMessageId, 39>;
struct StaffSum {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 40;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffCC = NoFieldSubMessage<kStaffMessageId, 41>;
// Creature is a signed 16-bit number and is 0 when left unset.
struct StaffSummonPick {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 42;
  int16_t Creature{};
  template <class V>
  void Visit(V& v) {
    v(Creature);
  }
};

using StaffResetInv = NoFieldSubMessage<kStaffMessageId, 43>;
using StaffLimpiar = NoFieldSubMessage<kStaffMessageId, 44>;
struct StaffGMRol {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 45;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffRMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 46;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffNick2IP {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 47;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffIP2Nick {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 48;
  std::array<uint8_t, 4> Address{};
  template <class V>
  void Visit(V& v) {
    // The loop takes each element by reference. A reading visitor therefore fills the array in
    // place, and a writing visitor always emits exactly four parts, index 0 first, whatever their
    // values.
    for (uint8_t& part : Address) v(part);
  }
};

struct StaffOnClan {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 49;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

// The layout is Map, then X, Y and Radius. Radius, like X and Y, is one byte and so spans 0 to
// 255.
struct StaffCT {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 50;
  int16_t Map{};
  uint8_t X{};
  uint8_t Y{};
  uint8_t Radius{};
  template <class V>
  void Visit(V& v) {
    v(Map);
    v(X);
    v(Y);
    v(Radius);
  }
};

using StaffDT = NoFieldSubMessage<kStaffMessageId, 51>;
using StaffLluvia = NoFieldSubMessage<kStaffMessageId, 52>;
struct StaffSetDesc {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 53;
  std::string Description{};
  template <class V>
  void Visit(V& v) {
    v(Description);
  }
};

// The sound-forcing commands put the sound number first and the map after it. StaffForceWavMap
// below adds X and Y after the map, giving Wav, Map, X, Y.
struct StaffForceMidiMap {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 54;
  uint8_t Midi{};
  int16_t Map{};
  template <class V>
  void Visit(V& v) {
    v(Midi);
    v(Map);
  }
};

struct StaffForceWavMap {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 55;
  uint8_t Wav{};
  int16_t Map{};
  uint8_t X{};
  uint8_t Y{};
  template <class V>
  void Visit(V& v) {
    v(Wav);
    v(Map);
    v(X);
    v(Y);
  }
};

// Sub-ids 56 to 60 each carry one Message string and nothing else, so only kSub distinguishes
// them.
struct StaffRealMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 56;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffCaosMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 57;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffCiuMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 58;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffCriMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 59;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

struct StaffTalkAs {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 60;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

using StaffMassDest = NoFieldSubMessage<kStaffMessageId, 61>;
struct StaffAceptConse {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 62;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffAceptConseCaos {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 63;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffPiso = NoFieldSubMessage<kStaffMessageId, 64>;
struct StaffEstupido {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 65;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffNoEstupido {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 66;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

using StaffDumpSecurity = NoFieldSubMessage<kStaffMessageId, 67>;
struct StaffKickConse {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 68;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Trigger is a raw byte. Visit passes any value from 0 to 255 through unchanged, and no range is
// checked here.
struct StaffTrigger {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 69;
  uint8_t Trigger{};
  template <class V>
  void Visit(V& v) {
    v(Trigger);
  }
};

using StaffTriggerQuery = NoFieldSubMessage<kStaffMessageId, 70>;
using StaffBanIPList = NoFieldSubMessage<kStaffMessageId, 71>;
using StaffBanIPReload = NoFieldSubMessage<kStaffMessageId, 72>;
// Same ClanName-only layout as StaffBanClan, StaffOnClan and StaffShowCMsg; each has its own
// sub-id.
struct StaffMiembrosClan {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 73;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

struct StaffBanClan {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 74;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

// By address: the four address bytes; otherwise the user name. The reason follows.
struct StaffBanIP {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 75;
  bool ByAddress{};
  std::array<uint8_t, 4> Address{};
  std::string UserName;
  std::string Reason;
  template <class V>
  void Visit(V& v) {
    // ByAddress is visited first because it decides the rest of the layout. When a reader fills
    // the struct, the branch below tests the value just read, so these two steps cannot be
    // reordered.
    v(ByAddress);
    // Only one of Address and UserName travels in a given message, and the other keeps whatever it
    // already held. A reused struct may therefore still hold a stale name or address that was not
    // part of this message.
    if (ByAddress) {
      for (uint8_t& part : Address) v(part);
    } else {
      v(UserName);
    }
    // Reason is visited on both branches, after the variable part. With ByAddress true the body is
    // the bool, four address bytes and Reason; with it false it is the bool, the name and Reason.
    v(Reason);
  }
};

// Unlike StaffBanIP there is no flag and no name here. The four address bytes are always sent and
// make up the whole body.
struct StaffUnbanIP {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 76;
  std::array<uint8_t, 4> Address{};
  template <class V>
  void Visit(V& v) {
    for (uint8_t& part : Address) v(part);
  }
};

// Two int16_t fields, ObjectNumber then Amount. An unset message sends object 0 with amount 0.
struct StaffCI {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 77;
  int16_t ObjectNumber{};
  int16_t Amount{};
  template <class V>
  void Visit(V& v) {
    v(ObjectNumber);
    v(Amount);
  }
};

using StaffDest = NoFieldSubMessage<kStaffMessageId, 78>;
struct StaffNoCaos {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 79;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffNoReal {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 80;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffForceMidi {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 81;
  uint8_t Midi{};
  template <class V>
  void Visit(V& v) {
    v(Midi);
  }
};

struct StaffForceWav {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 82;
  uint8_t Wav{};
  template <class V>
  void Visit(V& v) {
    v(Wav);
  }
};

// Penalty, a single byte, sits between two strings. A reader can only reach it after decoding
// UserName, and ThirdPart only after Penalty.
struct StaffBorrarPena {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 83;
  std::string UserName{};
  uint8_t Penalty{};
  std::string ThirdPart{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Penalty);
    v(ThirdPart);
  }
};

using StaffBloq = NoFieldSubMessage<kStaffMessageId, 84>;
using StaffMata = NoFieldSubMessage<kStaffMessageId, 85>;
using StaffMassKill = NoFieldSubMessage<kStaffMessageId, 86>;
struct StaffLastIP {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 87;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffSMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 88;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

// StaffAcc and StaffRAcc both carry one int16_t Number and differ only in kSub, 89 versus 90.
struct StaffAcc {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 89;
  int16_t Number{};
  template <class V>
  void Visit(V& v) {
    v(Number);
  }
};

struct StaffRAcc {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 90;
  int16_t Number{};
  template <class V>
  void Visit(V& v) {
    v(Number);
  }
};

// The layout is identical to StaffAC below: a byte, then an int16_t. Only kSub, 91 versus 92,
// tells the two apart.
struct StaffAI {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 91;
  uint8_t First{};
  int16_t Second{};
  template <class V>
  void Visit(V& v) {
    v(First);
    v(Second);
  }
};

struct StaffAC {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 92;
  uint8_t First{};
  int16_t Second{};
  template <class V>
  void Visit(V& v) {
    v(First);
    v(Second);
  }
};

using StaffNave = NoFieldSubMessage<kStaffMessageId, 93>;
using StaffHabilitar = NoFieldSubMessage<kStaffMessageId, 94>;
using StaffApagar = NoFieldSubMessage<kStaffMessageId, 95>;
struct StaffConden {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 96;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffPerdonarCaos {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 97;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffPerdonarReal {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 98;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffRajarClan {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 99;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffLastEmail {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 100;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Two strings with no meaning given in this file, visited First then Second.
struct StaffAPass {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 101;
  std::string First{};
  std::string Second{};
  template <class V>
  void Visit(V& v) {
    v(First);
    v(Second);
  }
};

struct StaffAEmail {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 102;
  std::string UserName{};
  std::string Email{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Email);
  }
};

// UserName goes first and NewName second. Swapping the Visit calls would swap which text a
// receiver takes as the existing name.
struct StaffAName {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 103;
  std::string UserName{};
  std::string NewName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(NewName);
  }
};

using StaffCentinelaActivado = NoFieldSubMessage<kStaffMessageId, 104>;
using StaffDoBackup = NoFieldSubMessage<kStaffMessageId, 105>;
struct StaffShowCMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 106;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

using StaffGuardaMapa = NoFieldSubMessage<kStaffMessageId, 107>;
// Sub-ids 108 to 118 each carry a single Value. It is a bool for most of them and a string for
// Restringir, Terreno and Zona, so a handler must expect the right type for each sub-id.
struct StaffMapInfoPK {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 108;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoBackup {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 109;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

// Value is a string here, unlike the bool neighbours. Reading it as a bool would misplace every
// field the visitor reads after it.
struct StaffMapInfoRestringir {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 110;
  std::string Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoMagiaSinEfecto {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 111;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoInviSinEfecto {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 112;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoResuSinEfecto {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 113;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoTerreno {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 114;
  std::string Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoZona {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 115;
  std::string Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoRoboNpc {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 116;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoOcultarSinEfecto {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 117;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

struct StaffMapInfoInvocarSinEfecto {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 118;
  bool Value{};
  template <class V>
  void Visit(V& v) {
    v(Value);
  }
};

using StaffGrabar = NoFieldSubMessage<kStaffMessageId, 119>;
using StaffBorrarSos = NoFieldSubMessage<kStaffMessageId, 120>;
using StaffShowInt = NoFieldSubMessage<kStaffMessageId, 121>;
using StaffNoche = NoFieldSubMessage<kStaffMessageId, 122>;
using StaffEcharTodosPjs = NoFieldSubMessage<kStaffMessageId, 123>;
using StaffReloadNpcs = NoFieldSubMessage<kStaffMessageId, 124>;
using StaffReloadSini = NoFieldSubMessage<kStaffMessageId, 125>;
using StaffReloadHechizos = NoFieldSubMessage<kStaffMessageId, 126>;
using StaffReloadObj = NoFieldSubMessage<kStaffMessageId, 127>;
using StaffReiniciar = NoFieldSubMessage<kStaffMessageId, 128>;
using StaffAutoUpdate = NoFieldSubMessage<kStaffMessageId, 129>;
// The color arrives as three bytes in red, green, blue order, each from 0 to 255. An unset message
// sends 0, 0, 0.
struct StaffChatColor {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 130;
  uint8_t Red{};
  uint8_t Green{};
  uint8_t Blue{};
  template <class V>
  void Visit(V& v) {
    v(Red);
    v(Green);
    v(Blue);
  }
};

using StaffIgnorado = NoFieldSubMessage<kStaffMessageId, 131>;
// The first command after the unassigned gap; kSub values from here on run from 135 to 152. The
// name comes before the one-byte Slot.
struct StaffSlot {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 135;
  std::string UserName{};
  uint8_t Slot{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Slot);
  }
};

// Three strings in Section, Key, Value order. Swapping any two Visit calls would change which text
// a receiver takes as the key.
struct StaffSetIniVar {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 136;
  std::string Section{};
  std::string Key{};
  std::string Value{};
  template <class V>
  void Visit(V& v) {
    v(Section);
    v(Key);
    v(Value);
  }
};

struct StaffSeguimiento {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 137;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

// Sub-ids 138 to 140 each take only a user name.
struct StaffVerHD {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 138;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffBanHD {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 139;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffUnbanHD {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 140;
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
  }
};

struct StaffMapMsg {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 141;
  std::string Message{};
  template <class V>
  void Visit(V& v) {
    v(Message);
  }
};

using StaffImpersonar = NoFieldSubMessage<kStaffMessageId, 142>;
using StaffMimetizar = NoFieldSubMessage<kStaffMessageId, 143>;
// Two names, FirstName then SecondName, with no other field.
struct StaffIntercambiar {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 144;
  std::string FirstName{};
  std::string SecondName{};
  template <class V>
  void Visit(V& v) {
    v(FirstName);
    v(SecondName);
  }
};

// The name comes first, then the one-byte Kind.
struct StaffLarry {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 145;
  std::string UserName{};
  uint8_t Kind{};
  template <class V>
  void Visit(V& v) {
    v(UserName);
    v(Kind);
  }
};

// Give is a byte sent before the name. Amount is carried as a string, not a number field, and is
// empty when left unset.
struct StaffDias {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 146;
  uint8_t Give{};
  std::string UserName{};
  std::string Amount{};
  template <class V>
  void Visit(V& v) {
    v(Give);
    v(UserName);
    v(Amount);
  }
};

// Here the number comes before the name, the reverse of StaffSlot and StaffLarry, where the name
// leads.
struct StaffPuntos {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 147;
  int16_t Points{};
  std::string UserName{};
  template <class V>
  void Visit(V& v) {
    v(Points);
    v(UserName);
  }
};

// Two strings, then Kind as a byte and Map as an int16_t. The fixed-size tail can only be reached
// after both strings have been read.
struct StaffCreateInvasion {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 148;
  std::string Name{};
  std::string Description{};
  uint8_t Kind{};
  int16_t Map{};
  template <class V>
  void Visit(V& v) {
    v(Name);
    v(Description);
    v(Kind);
    v(Map);
  }
};

using StaffCloseInvasion = NoFieldSubMessage<kStaffMessageId, 149>;
// Same one-string layout as StaffSearchObj; only kSub, 150 versus 151, tells them apart.
struct StaffSearchNpc {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 150;
  std::string Fragment{};
  template <class V>
  void Visit(V& v) {
    v(Fragment);
  }
};

struct StaffSearchObj {
  static constexpr uint8_t kId = kStaffMessageId;
  static constexpr uint8_t kSub = 151;
  std::string Fragment{};
  template <class V>
  void Visit(V& v) {
    v(Fragment);
  }
};

using StaffBuscador = NoFieldSubMessage<kStaffMessageId, 152>;

}  // namespace kal
