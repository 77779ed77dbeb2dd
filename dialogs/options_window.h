#pragma once
// frmOpciones: what its switches, boxes and sliders do to the settings they show. The view
// draws OptionsWindow() and calls these; the settings themselves stay with their owners
// (audio module, settings records, guild chat renderer, engine).
#include <cstdint>

namespace kal {

enum class OptionsSection : uint8_t { Sound, General, Other };  // Image3, Image4, Image2

struct OptionsWindowState {
  OptionsSection Visible = OptionsSection::Sound;
  bool Loading = false;
  // The window's copies of the three sound switches.
  bool MusicOn = false, SoundsOn = false, EffectsOn = false;
  int MusicSlider = 0, SoundSlider = 0;  // Slider1(0), Slider1(1): 0..100
  bool MusicSliderEnabled = false, SoundSliderEnabled = false;
  bool NewsShown = false;     // imgChkMostrarNews
  bool GuildConsole = false;  // Check1: the floating guild chat
  bool AlphaBlending = false, LimitFps = false, CombatEffects = false;  // Check2, Check3, Check4
  bool NoWalk = false, RightClickProfile = false;  // chkWalk, chkDerecho
  int Language = 0;  // lstlenguajes: "Español", "Ingles"; it changes nothing
  bool Loaded = false;  // filled since the window was loaded
};

OptionsWindowState& OptionsWindow();

// The window's load: every control from its setting, the sound section shown.
void OptionsWindowLoaded();
// Hooks the load to the window's first show after each unload.
void InstallOptionsWindowActions();

void OptionsShowSection(OptionsSection section);

// The sound switches flip the window's copy and the audio module's setting.
void OptionsToggleMusic();
void OptionsToggleSounds();
void OptionsToggleEffects();
// A slider's new position is the volume, whether dragged, clicked or set by the window.
void OptionsMusicSliderMoved(int position);
void OptionsSoundSliderMoved(int position);

// The general switches: each one switches its setting both ways and shows it.
void OptionsToggleNews();
void OptionsToggleGuildConsole();
void OptionsToggleAlphaBlending();
void OptionsToggleLimitFps();
void OptionsToggleCombatEffects();
// These two are written at once to "\INIT\CONFIGKV.DAT", so they outlive the session.
void OptionsToggleNoWalk();
void OptionsToggleRightClickProfile();

// The other section's buttons; "Calcular Promedio" opens the calculator's page (the view does).
void OptionsOpenKeyBindings();
void OptionsOpenMessages();
inline constexpr const char* kAverageCalculatorSetting = "PROMEDIO";
inline constexpr const char* kAverageCalculatorAddress = "https://kalvoria.example/promedio";

// imgSalir: the window goes and the game window takes the focus back.
void OptionsClose();

}  // namespace kal
