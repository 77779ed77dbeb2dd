/*
 * Keeps the options window's copies of the audio, display, guild-chat and walking settings, and
 * pushes every switch flip straight into the module that owns it. OptionsWindowLoaded rebuilds all
 * copies with Loading set. While Loading is set, the sound toggles are ignored and the
 * key-bindings button plays no click. The load runs on the first show after each unload, guarded
 * by Loaded. Of the switches, only alpha blending, the walk switch and the right-click switch are
 * also written to the config file.
 */
#include "dialogs/options_window.h"

#include <algorithm>

#include "audio/audio.h"
#include "core/forms.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/settings_files.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"

namespace kal {
namespace {

void Click() { Audio().PlayWave("click.Wav"); }

// Both sliders use a 0..100 range: 150 becomes 100, and -5 becomes 0.
int Clamp(int position) { return std::clamp(position, 0, 100); }

void LoadSoundSwitches(OptionsWindowState& w) {
  clsAudio& audio = Audio();
  w.MusicOn = audio.MusicActivated();
  w.MusicSliderEnabled = w.MusicOn;
  // Going through the slider function also writes the clamped volume back to the audio module. A
  // channel that is off keeps slider 0 from the fresh state.
  if (w.MusicOn) OptionsMusicSliderMoved(audio.MusicVolume());
  w.SoundsOn = audio.SoundActivated();
  w.SoundSliderEnabled = w.SoundsOn;
  // Only the low byte of the stored sound volume reaches the slider, and it is clamped after that.
  if (w.SoundsOn) OptionsSoundSliderMoved(audio.SoundVolume() & 0xFF);
  w.EffectsOn = audio.SoundEffectsActivated();
}

void LoadGeneralSwitches(OptionsWindowState& w) {
  const uint8_t lines = GuildDialogs().CantidadDialogos();
  // A zero line count is replaced by 5 in the guild dialogs themselves, not only in the window.
  GuildDialogs().CantidadDialogos(lines == 0 ? 5 : lines);
  w.NewsShown = Settings().options.HideNews;
  w.GuildConsole = GuildDialogs().Activo;
  w.AlphaBlending = Engine().AlphaBlending;
  w.LimitFps = Settings().display.config.LimitFps;
  w.CombatEffects = Settings().display.config.CombatEffects;
  w.NoWalk = Settings().walkClick.NoWalkWhileTalking;
  w.RightClickProfile = Settings().walkClick.RightClickShowsProfile;
}

void WriteConfigSwitch(const char* key, bool on) {
  WriteIniValue(ResolvePath(kConfigIniFile), "CONFIG", key, on ? "1" : "0");
}

}  // namespace

OptionsWindowState& OptionsWindow() {
  static OptionsWindowState window;
  return window;
}

void OptionsWindowLoaded() {
  OptionsWindowState& w = OptionsWindow();
  // Starting from a default state means no value from an earlier opening survives the reload.
  w = OptionsWindowState{};
  w.Loading = true;
  LoadSoundSwitches(w);
  LoadGeneralSwitches(w);
  w.Loading = false;
  w.Visible = OptionsSection::Sound;
  w.Loaded = true;
}

void InstallOptionsWindowActions() {
  Forms().OnShow(FormId::frmOpciones, [] {
    // Later shows before an unload keep whatever the window currently holds.
    if (!OptionsWindow().Loaded) OptionsWindowLoaded();
  });
  Forms().OnUnload(FormId::frmOpciones, [] { OptionsWindow().Loaded = false; });
}

void OptionsShowSection(OptionsSection section) {
  Click();
  OptionsWindow().Visible = section;
}

void OptionsToggleMusic() {
  OptionsWindowState& w = OptionsWindow();
  if (w.Loading) return;
  Click();
  w.MusicOn = !w.MusicOn;
  w.MusicSliderEnabled = w.MusicOn;
  // Switching music off leaves the slider where it was. Its position is applied again when music
  // comes back on.
  if (!w.MusicOn) {
    Audio().MusicActivated(false);
    return;
  }
  // Music is activated only when the module reports it off. The current volume is then sent back
  // through the slider, which clamps it.
  if (!Audio().MusicActivated()) Audio().MusicActivated(true);
  OptionsMusicSliderMoved(Audio().MusicVolume());
}

void OptionsToggleSounds() {
  OptionsWindowState& w = OptionsWindow();
  if (w.Loading) return;
  Click();
  w.SoundsOn = !w.SoundsOn;
  w.SoundSliderEnabled = w.SoundsOn;
  // Unlike music, the sound setting is written to the module directly in both directions.
  Audio().SoundActivated(w.SoundsOn);
  if (w.SoundsOn) OptionsSoundSliderMoved(Audio().SoundVolume());
}

void OptionsToggleEffects() {
  OptionsWindowState& w = OptionsWindow();
  if (w.Loading) return;
  Click();
  w.EffectsOn = !w.EffectsOn;
  Audio().SoundEffectsActivated(w.EffectsOn);
}

void OptionsMusicSliderMoved(int position) {
  OptionsWindow().MusicSlider = Clamp(position);
  Audio().MusicVolume(OptionsWindow().MusicSlider);
}

void OptionsSoundSliderMoved(int position) {
  OptionsWindow().SoundSlider = Clamp(position);
  Audio().SoundVolume(OptionsWindow().SoundSlider);
}

void OptionsToggleNews() {
  OptionsWindowState& w = OptionsWindow();
  w.NewsShown = !w.NewsShown;
  Settings().options.HideNews = w.NewsShown;  // in memory true means shown
}

void OptionsToggleGuildConsole() {
  OptionsWindowState& w = OptionsWindow();
  w.GuildConsole = !w.GuildConsole;
  GuildDialogs().Activo = w.GuildConsole;
}

void OptionsToggleAlphaBlending() {
  OptionsWindowState& w = OptionsWindow();
  w.AlphaBlending = !w.AlphaBlending;
  // The engine flag, the settings record and the config file all receive the new value.
  Engine().AlphaBlending = Settings().alphaBlending = w.AlphaBlending;
  WriteConfigSwitch(kAlphaBlendingKey, w.AlphaBlending);
}

void OptionsToggleLimitFps() {
  OptionsWindowState& w = OptionsWindow();
  w.LimitFps = !w.LimitFps;
  Settings().display.config.LimitFps = w.LimitFps;
  // The settings record and engine pacing are updated in memory, but nothing is written to the
  // config file here.
  Engine().FramePacing = w.LimitFps;
}

void OptionsToggleCombatEffects() {
  OptionsWindowState& w = OptionsWindow();
  w.CombatEffects = !w.CombatEffects;
  Settings().display.config.CombatEffects = w.CombatEffects;
  Engine().CombatEffects = w.CombatEffects;
}

void OptionsToggleNoWalk() {
  OptionsWindowState& w = OptionsWindow();
  w.NoWalk = !w.NoWalk;
  Settings().walkClick.NoWalkWhileTalking = w.NoWalk;
  WriteConfigSwitch("NOTWALK", w.NoWalk);
}

void OptionsToggleRightClickProfile() {
  OptionsWindowState& w = OptionsWindow();
  w.RightClickProfile = !w.RightClickProfile;
  Settings().walkClick.RightClickShowsProfile = w.RightClickProfile;
  WriteConfigSwitch("CLICDERECHO", w.RightClickProfile);
}

void OptionsOpenKeyBindings() {
  // Opens modally, owned by the options window. The click is skipped while Loading is set.
  if (!OptionsWindow().Loading) Click();
  Forms().ShowModal(FormId::frmCustomKeys, FormId::frmOpciones);
}

void OptionsOpenMessages() {
  Click();
  Forms().Show(FormId::frmMessageTxt, FormId::frmOpciones);
}

void OptionsClose() {
  Click();
  Forms().Unload(FormId::frmOpciones);
}

}  // namespace kal
