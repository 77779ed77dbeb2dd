// Characters entering, moving, changing and leaving the player's surroundings.
#include <cmath>
#include <string>

#include "core/session_state.h"
#include "core/settings_files.h"
#include "engine/movement.h"
#include "net/dispatch.h"
#include "net/handlers/character_codes.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_world.h"
#include "net/queues.h"

namespace kal {
namespace {

// A heading the drawing cannot index is kept as 0, which it shows facing east.
uint8_t SafeHeading(uint8_t heading) { return heading <= 4 ? heading : 0; }

// The message is read off the queue before the try, so a BadMessage thrown by a later step is only
// logged and dispatch goes on with the next message. `line` records the last step reached, and the
// log reports it.
void HandleCharacterCreate() {
  const MsgCharacterCreate m = ReadMessage<MsgCharacterCreate>(IncomingQueue());
  int line = 1;
  try {
    Character& c = CheckedCharacter(m.CharIndex);
    CheckTile(m.X, m.Y);
    StartCharacterFx(m.CharIndex, m.Fx, m.FxLoops);
    line = 2;
    c.DisplayName = m.Name;
    line = 3;
    // Only the player's own character shows its clan tag. A '<' anywhere in the name sets
    // UserHasClan, and nothing here ever sets it back to false.
    if (m.CharIndex == OwnCharIndex()) {
      ShowOwnClanTag(m.Name);
      if (m.Name.find('<') != std::string::npos) Session().UserHasClan = true;
    }
    line = 4;
    ApplyStatusByte(c, m.Status);
    // Ranks come from DecodePrivilege, so a privilege byte of 65 gives rank 6 and one of 64 gives
    // rank 0.
    c.Rank = DecodePrivilege(m.Privilege);
    line = 5;
    // The heading goes through SafeHeading, so a heading above 4 is created facing 0. Characters
    // are relinked to the map only after the character is placed.
    CreateCharacter(m.CharIndex, m.Body, m.Head, SafeHeading(m.Heading), m.X, m.Y, m.Weapon,
                    m.Shield, m.Helmet);
    RelinkCharsToMap();
  } catch (const BadMessage& e) {
    WriteErrorLog("Error " + std::to_string(e.Code()) + " (" + e.what() +
                  ") in procedure HandleCharacterCreate of Módulo Protocol in line " +
                  std::to_string(line));
  }
}

void HandleCharacterErase() {
  const MsgCharacterErase m = ReadMessage<MsgCharacterErase>(IncomingQueue());
  // The result is unused: the call only rejects a bad index before RemoveCharacter runs.
  CheckedCharacter(m.CharIndex);
  RemoveCharacter(m.CharIndex);
  RelinkCharsToMap();
}

void HandleCharacterRename() {
  const MsgCharacterRename m = ReadMessage<MsgCharacterRename>(IncomingQueue());
  CheckedCharacter(m.CharIndex).DisplayName = m.Name;
}

// Failures of a step are not reported: the next step corrects the picture.
void HandleCharacterStep() {
  const MsgCharacterStep m = ReadMessage<MsgCharacterStep>(IncomingQueue());
  // Steps for an invalid index are dropped silently, with nothing read or logged beyond the
  // message itself.
  if (!IsValidCharIndex(m.CharIndex)) return;
  Character& c = CharacterAt(m.CharIndex);
  // Any Fx number from 40 to 49 is cleared as soon as the character steps.
  if (c.FxNumber >= 40 && c.FxNumber <= 49) c.FxNumber = 0;
  // Ranks 1, 2, 3 and 5 move without footsteps. The footstep plays before the position check, so a
  // step that is then rejected can still be heard.
  if (c.Rank != 1 && c.Rank != 2 && c.Rank != 3 && c.Rank != 5) PlayFootstep(m.CharIndex);
  // An X or Y of 0, or a tile outside the map, stops here after the Fx and footstep work, leaving
  // the character where it was.
  if (m.X == 0 || m.Y == 0 || !IsInsideMap(m.X, m.Y)) return;
  MoveCharacterToPos(m.CharIndex, m.X, m.Y);
  RelinkCharsToMap();
}

void HandleUserPushed() {
  const MsgUserPushed m = ReadMessage<MsgUserPushed>(IncomingQueue());
  // The player's own character moves one tile by the heading, and the view scrolls the same way,
  // so both stay aligned.
  MoveCharacterByHeading(OwnCharIndex(), m.Heading);
  ScrollView(m.Heading);
  RelinkCharsToMap();
}

void HandleCharacterHeading() {
  const MsgCharacterHeading m = ReadMessage<MsgCharacterHeading>(IncomingQueue());
  Character& c = CheckedCharacter(m.CharIndex);
  // A heading of 5 or more is ignored and the old facing is kept. Unlike SafeHeading, it is not
  // reset to 0.
  if (m.Heading < 5) c.Facing = m.Heading;
  RelinkCharsToMap();
}

// An index missing from the table leaves the part shown before unchanged.
template <class Info>
void CopyPart(const IndexedTable<Info>& table, int index, Info& into) {
  if (const Info* entry = table.Find(index)) into = *entry;
}

// A number outside its table shows entry 0.
template <class Info>
void CopyOrNothing(const IndexedTable<Info>& table, int index, Info& into, int16_t& number) {
  // Example: body 9999 missing from BodyTable copies entry 0, if that exists, and stores
  // BodyNumber 0. Body 12 found copies it and stores 12.
  if (const Info* entry = table.Find(index)) {
    into = *entry;
    number = static_cast<int16_t>(index);
  } else {
    if (const Info* none = table.Find(0)) into = *none;
    number = 0;
  }
}

void HandleCharacterLook() {
  const MsgCharacterLook m = ReadMessage<MsgCharacterLook>(IncomingQueue());
  Character& c = CheckedCharacter(m.CharIndex);
  CopyOrNothing(BodyTable(), m.Body, c.BodyAnim, c.BodyNumber);
  CopyOrNothing(HeadTable(), m.Head, c.HeadAnim, c.HeadNumber);
  c.Silent = m.Head == kGhostHead;
  c.Facing = SafeHeading(m.Heading);
  // A part number of 0 skips the copy, so the previous weapon, shield or helmet animation stays.
  if (m.Weapon != 0) CopyPart(WeaponTable(), m.Weapon, c.WeaponAnim);
  if (m.Shield != 0) CopyPart(ShieldTable(), m.Shield, c.ShieldAnim);
  if (m.Helmet != 0) CopyPart(HelmetTable(), m.Helmet, c.HelmetAnim);
  StartCharacterFx(m.CharIndex, m.Fx, m.FxLoops);
  RelinkCharsToMap();
}

void HandleCharacterTag() {
  const MsgCharacterTag m = ReadMessage<MsgCharacterTag>(IncomingQueue());
  Character& c = CheckedCharacter(m.CharIndex);
  ApplyStatusByte(c, m.Status);
  c.DisplayName = m.Name;
}

void HandleCharacterEffect() {
  const MsgCharacterEffect m = ReadMessage<MsgCharacterEffect>(IncomingQueue());
  CheckedCharacter(m.CharIndex);
  StartCharacterFx(m.CharIndex, m.Fx, m.Loops);
}

void HandleInvisibilitySet() {
  const MsgInvisibilitySet m = ReadMessage<MsgInvisibilitySet>(IncomingQueue());
  // Character indexes of 0 or below return before CheckedCharacter, without any error.
  if (m.CharIndex <= 0) return;
  Character& c = CheckedCharacter(m.CharIndex);
  c.IsInvisible = m.Invisible;
  Session().UserInvisible = m.Invisible ? 1 : 0;
  // Other characters start blinking with a delay of 400 and frame count 0. The player's own
  // character is then overridden below.
  c.BlinkDelay = 400;
  c.BlinkFrames = 0;
  if (m.CharIndex == OwnCharIndex()) {
    // The player always sees himself: his blink count never comes back to 156.
    c.BlinkDelay = 0;
    c.BlinkFrames = 156;
  }
}

void HandleCharacterSwing() {
  const MsgCharacterSwing m = ReadMessage<MsgCharacterSwing>(IncomingQueue());
  Character& c = CheckedCharacter(m.CharIndex);
  // With combat effects off, only Attacking is cleared, and no animation is started.
  if (!Settings().display.config.CombatEffects) {
    c.Attacking = false;
    return;
  }
  // Walk is indexed only for facings 1 to 4. Kind 1 starts the weapon swing and kind 2 the shield.
  // Any other kind only sets Attacking.
  if (c.Facing >= 1 && c.Facing <= 4) {
    if (m.Kind == 1) c.WeaponAnim.Walk[c.Facing].Started = 1;
    if (m.Kind == 2) c.ShieldAnim.Walk[c.Facing].Started = 1;
  }
  c.Attacking = true;
}

}  // namespace

// Example: status 9 gives criminal with mark 1. Status 24 has both faction bits set, and bit 3
// wins, giving mark 1. Status 16 gives mark 2.
void ApplyStatusByte(Character& c, uint8_t status) {
  c.IsCriminal = (status & 1) ? 1 : 0;
  c.FactionMark = (status & 8) ? 1 : (status & 16) ? 2 : 0;
}

uint8_t DecodePrivilege(uint8_t privilege) {
  unsigned u = privilege;
  // Bits 64 and 128 count only when bit 0 is also set. For 64, 128 and 192 that leaves nothing.
  if ((u & 64) && !(u & 1)) u &= ~64u;
  if ((u & 128) && !(u & 1)) u &= ~128u;
  // Any value with bit 32 collapses to 32, which is rank 5, whatever else is set.
  if (u & 32) u = 32;
  // 64, 128 and 192 leave nothing: no rank.
  if (u == 0) return 0;
  // The log2 is rounded to the nearest whole number. Examples: 4 gives 2, 3 gives 2 (log2 1.58),
  // 65 gives 6, and the largest value without bit 32, 223, gives 8.
  return static_cast<uint8_t>(std::nearbyint(std::log2(static_cast<double>(u))));
}

void RegisterCharacterHandlers() {
  // Each handler is registered through the template, so a message that is still arriving waits in
  // the queue instead of being read short.
  RegisterHandler<MsgCharacterCreate>(HandleCharacterCreate);
  RegisterHandler<MsgCharacterErase>(HandleCharacterErase);
  RegisterHandler<MsgCharacterRename>(HandleCharacterRename);
  RegisterHandler<MsgCharacterStep>(HandleCharacterStep);
  RegisterHandler<MsgUserPushed>(HandleUserPushed);
  RegisterHandler<MsgCharacterHeading>(HandleCharacterHeading);
  RegisterHandler<MsgCharacterLook>(HandleCharacterLook);
  RegisterHandler<MsgCharacterTag>(HandleCharacterTag);
  RegisterHandler<MsgCharacterEffect>(HandleCharacterEffect);
  RegisterHandler<MsgInvisibilitySet>(HandleInvisibilitySet);
  RegisterHandler<MsgCharacterSwing>(HandleCharacterSwing);
}

}  // namespace kal
