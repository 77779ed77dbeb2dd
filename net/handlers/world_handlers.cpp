// The map, the player's position, ground objects, sounds and the switches the server flips.
#include <string>

#include "audio/audio.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/damage_numbers.h"
#include "engine/movement.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_world.h"
#include "net/queues.h"

namespace kal {
namespace {

// The map number goes to process state and the name to session state before the map file for that
// number is loaded.
void HandleMapSwitch() {
  const MsgMapSwitch m = ReadMessage<MsgMapSwitch>(IncomingQueue());
  Process().CurrentMap = m.Map;
  Session().MapName = m.Name;
  LoadMapFile(m.Map);
}

void HandlePositionSync() {
  const MsgPositionSync m = ReadMessage<MsgPositionSync>(IncomingQueue());
  CheckTile(m.X, m.Y);
  SessionState& s = Session();
  const int own = OwnCharIndex();
  const TilePosition old = s.UserPosition;
  // The old position comes from session state, not from the message, so it is tested with
  // IsInsideMap instead of CheckTile. Its tile is cleared only while it still holds the player's
  // own index, so another character now standing there stays in place.
  if (IsInsideMap(old.X, old.Y) && MapTiles()(old.X, old.Y).CharIndex == own) {
    MapTiles()(old.X, old.Y).CharIndex = 0;
  }
  s.UserPosition = {m.X, m.Y};
  // CheckTile has already accepted m.X and m.Y, so this write is in range. The tile takes the own
  // index even when the character record below is skipped.
  MapTiles()(m.X, m.Y).CharIndex = static_cast<int16_t>(own);
  if (IsValidCharIndex(own)) {
    CharacterAt(own).TileX = m.X;
    CharacterAt(own).TileY = m.Y;
  }
  UpdatePositionCaptions();
}

void HandleOwnCharacterIndex() {
  const MsgOwnCharacterIndex m = ReadMessage<MsgOwnCharacterIndex>(IncomingQueue());
  // The character is looked up before the own index changes. The new position is copied from that
  // character's tile and is not carried in the message.
  const Character& c = CheckedCharacter(m.CharIndex);
  OwnCharIndex() = m.CharIndex;
  Session().UserPosition = {c.TileX, c.TileY};
  UpdatePositionCaptions();
}

void HandleAreaSwitch() {
  const MsgAreaSwitch m = ReadMessage<MsgAreaSwitch>(IncomingQueue());
  CheckTile(m.X, m.Y);
  ChangeArea(m.X, m.Y);
}

void HandleDamageNumber() {
  const MsgDamageNumber m = ReadMessage<MsgDamageNumber>(IncomingQueue());
  CheckTile(m.X, m.Y);
  CreateDamageNumber(m.X, m.Y, 0, m.Amount, m.Kind);
}

void HandleGroundObjectPut() {
  const MsgGroundObjectPut m = ReadMessage<MsgGroundObjectPut>(IncomingQueue());
  CheckTile(m.X, m.Y);
  // Index 0 is passed on without a graphics lookup. Any other index must exist in GrhData, or the
  // message is refused with BadMessage.
  if (m.GrhIndex != 0 && !GrhData().Has(m.GrhIndex)) throw BadMessage("Gráfico fuera de rango");
  SetGrhIndex(MapTiles()(m.X, m.Y).GroundObject, m.GrhIndex, 2);
}

void HandleGroundObjectClear() {
  const MsgGroundObjectClear m = ReadMessage<MsgGroundObjectClear>(IncomingQueue());
  CheckTile(m.X, m.Y);
  MapTiles()(m.X, m.Y).GroundObject.GrhIndex = 0;
}

void HandleTileBlocked() {
  const MsgTileBlocked m = ReadMessage<MsgTileBlocked>(IncomingQueue());
  CheckTile(m.X, m.Y);
  MapTiles()(m.X, m.Y).IsBlocked = m.Blocked ? 1 : 0;
}

void HandleMusicStart() {
  const MsgMusicStart m = ReadMessage<MsgMusicStart>(IncomingQueue());
  // Music 0 plays nothing. Any other number becomes a decimal file name, so 7 plays 7.mid with the
  // sent loop count.
  if (m.Music != 0) Audio().PlayMIDI(std::to_string(m.Music) + ".mid", m.Loops);
}

void HandleSoundStart() {
  const MsgSoundStart m = ReadMessage<MsgSoundStart>(IncomingQueue());
  // Unlike music, no sound number is skipped: sound 12 is played as 12.wav, with the sent X and Y.
  Audio().PlayWave(std::to_string(m.Sound) + ".wav", m.X, m.Y, 0);
}

void HandleRidingSwitch() {
  const MsgRidingSwitch m = ReadMessage<MsgRidingSwitch>(IncomingQueue());
  Session().MountSpeed = m.Speed;
  // The mounted flag is flipped rather than taken from the message, so two switches in a row
  // restore it. The speed is stored on both.
  Session().UserMounted = !Session().UserMounted;
}

// The field-less switches: read the id, then flip or set one flag.
template <class M, bool SessionState::*Flag>
void Toggle() {
  // The read only takes the message off the queue; nothing in it is used.
  ReadMessage<M>(IncomingQueue());
  Session().*Flag = !(Session().*Flag);
}

// Writes a fixed value instead of flipping, so a repeated start or end message leaves the flag as
// the first one set it.
template <class M, bool SessionState::*Flag, bool Value>
void Set() {
  ReadMessage<M>(IncomingQueue());
  Session().*Flag = Value;
}

}  // namespace

void RegisterWorldHandlers() {
  RegisterHandler<MsgMapSwitch>(HandleMapSwitch);
  RegisterHandler<MsgPositionSync>(HandlePositionSync);
  RegisterHandler<MsgOwnCharacterIndex>(HandleOwnCharacterIndex);
  RegisterHandler<MsgAreaSwitch>(HandleAreaSwitch);
  RegisterHandler<MsgDamageNumber>(HandleDamageNumber);
  RegisterHandler<MsgGroundObjectPut>(HandleGroundObjectPut);
  RegisterHandler<MsgGroundObjectClear>(HandleGroundObjectClear);
  RegisterHandler<MsgTileBlocked>(HandleTileBlocked);
  RegisterHandler<MsgMusicStart>(HandleMusicStart);
  RegisterHandler<MsgSoundStart>(HandleSoundStart);
  RegisterHandler<MsgRidingSwitch>(HandleRidingSwitch);
  using S = SessionState;
  // Each field-less switch gets its own template instance bound to one SessionState flag.
  // Blindness and confusion use Set pairs; the rest flip with Toggle.
  RegisterHandler<MsgSailingSwitch>(Toggle<MsgSailingSwitch, &S::UserSailing>);
  RegisterHandler<MsgMovementPauseToggle>(Toggle<MsgMovementPauseToggle, &S::MovementPaused>);
  RegisterHandler<MsgMovementHoldToggle>(Toggle<MsgMovementHoldToggle, &S::MovementHeld>);
  RegisterHandler<MsgLocalStepToggle>(Toggle<MsgLocalStepToggle, &S::LocalStepSuppressed>);
  RegisterHandler<MsgBlindStart>(Set<MsgBlindStart, &S::UserBlind, true>);
  RegisterHandler<MsgConfusionStart>(Set<MsgConfusionStart, &S::UserDumb, true>);
  RegisterHandler<MsgStationaryToggle>(Toggle<MsgStationaryToggle, &S::UserStationary>);
  RegisterHandler<MsgBlindEnd>(Set<MsgBlindEnd, &S::UserBlind, false>);
  RegisterHandler<MsgConfusionEnd>(Set<MsgConfusionEnd, &S::UserDumb, false>);
  RegisterHandler<MsgImmobilizedToggle>(Toggle<MsgImmobilizedToggle, &S::UserImmobilized>);
}

}  // namespace kal
