// clsAudio: the 30 effect slots and their placement around the listener.
#include <system_error>

#include "audio/audio.h"
#include "audio/sound_placement.h"
#include "core/paths.h"
#include "core/text_encoding.h"

namespace kal {

// A slot counts as playing only while it holds a file name and the device reports Playing, so a
// slot whose load failed or was never used is never playing.
bool clsAudio::SlotPlaying(int slot) {
  return !slots_[slot].name.empty() && device_->GetVoiceStatus(slot) == VoiceStatus::Playing;
}

// Returns a slot from 1 to kSoundSlots, or 0 when the name resolves to no existing file or the
// load fails. An idle slot already holding the same upper-cased name is reused without reloading;
// otherwise the first empty slot is taken, then the first one not playing, and when all are
// playing slot 1 is stopped and reloaded.
int clsAudio::SlotForFile(std::string_view fileName, int loopSound) {
  const std::string name = UpperCase(fileName);
  const std::filesystem::path file = ResolvePathUnder(soundPath_, name);
  std::error_code ec;
  if (name.empty() || file.empty() || !std::filesystem::is_regular_file(file, ec)) return 0;

  for (int i = 1; i <= kSoundSlots; ++i) {
    Slot& slot = slots_[i];
    if (slot.name != name) continue;
    const VoiceStatus status = device_->GetVoiceStatus(i);
    if (status == VoiceStatus::Playing) continue;
    // kLoopKeep leaves the slot's earlier looping choice in place.
    if (loopSound != kLoopKeep) slot.looping = loopSound == kLoopForever;
    // Undoes any pitch shift that PlaceSound left on the voice before it is replayed.
    device_->SetVoiceFrequency(i, slot.baseFrequency);
    return i;
  }

  int chosen = 0;
  for (int i = 1; i <= kSoundSlots && chosen == 0; ++i)
    if (slots_[i].name.empty()) chosen = i;
  for (int i = 1; i <= kSoundSlots && chosen == 0; ++i)
    if (device_->GetVoiceStatus(i) != VoiceStatus::Playing) chosen = i;
  if (chosen == 0) {
    chosen = 1;
    device_->StopVoice(1);
  }

  // Cleared before loading, so a failed load leaves an empty name and SlotPlaying treats the slot
  // as silent.
  slots_[chosen] = Slot{};
  if (!device_->LoadVoice(chosen, file)) return 0;
  slots_[chosen].name = name;
  slots_[chosen].looping = loopSound == kLoopForever;
  return chosen;
}

int clsAudio::PlayWave(std::string_view FileName, int srcX, int srcY, int LoopSound) {
  if (!initialized_ || !soundActivated_) return 0;
  const int slot = SlotForFile(FileName, LoopSound);
  if (slot == 0) return 0;

  Slot& s = slots_[slot];
  device_->SetVoiceVolume(slot, effectVolume_);
  device_->SetVoiceBalance(slot, 0);
  device_->PlayVoice(slot, s.looping);
  s.srcX = srcX;
  s.srcY = srcY;
  // Read back after SlotForFile reset the pitch, so PlaceSound shifts from the unshifted rate;
  // after a fresh load it is the file's own rate.
  s.baseFrequency = device_->GetVoiceFrequency(slot);
  // A source with x or y at 0 counts as unplaced and plays centred at the plain effect volume.
  if (soundEffectsActivated_ && srcX != 0 && srcY != 0) PlaceSound(slot, 0, 0);
  return slot;
}

void clsAudio::PlaceSound(int slot, int dx, int dy) {
  const Slot& s = slots_[slot];
  const SoundPlacement p =
      kal::PlaceSound(s.srcX, s.srcY, listenerX_, listenerY_, dx, dy, s.baseFrequency, effectVolume_);
  device_->SetVoiceFrequency(slot, p.frequency);
  device_->SetVoiceVolume(slot, p.volume);
  device_->SetVoiceBalance(slot, p.balance);
}

void clsAudio::Beep() {
  if (initialized_) device_->Beep();
}

// The step is measured from the old listener position, so the listener coordinates change only
// after every placed, playing sound has been re-placed.
void clsAudio::MoveListener(int x, int y) {
  if (!initialized_ || !soundEffectsActivated_) return;
  for (int i = 1; i <= kSoundSlots; ++i) {
    if (SlotPlaying(i) && slots_[i].srcX != 0 && slots_[i].srcY != 0)
      PlaceSound(i, x - listenerX_, y - listenerY_);
  }
  listenerX_ = x;
  listenerY_ = y;
}

// Index 0 stops every playing slot; indices outside 1..kSoundSlots are ignored.
void clsAudio::StopWave(int bufferIndex) {
  if (!initialized_) return;
  if (bufferIndex == 0) {
    for (int i = 1; i <= kSoundSlots; ++i)
      if (SlotPlaying(i)) device_->StopVoice(i);
  } else if (bufferIndex >= 1 && bufferIndex <= kSoundSlots && SlotPlaying(bufferIndex)) {
    device_->StopVoice(bufferIndex);
  }
}

bool clsAudio::PlayingSound() {
  if (!initialized_) return false;
  for (int i = 1; i <= kSoundSlots; ++i)
    if (SlotPlaying(i)) return true;
  return false;
}

}  // namespace kal
