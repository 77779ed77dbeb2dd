// frmOpciones: three tabs across the top (sound, general, other), the chosen section's
// switches, sliders and buttons below them, and "Salir" at the bottom.
#include <imgui.h>

#include <array>
#include <memory>

#include "audio/audio.h"
#include "core/forms.h"
#include "dialogs/options_window.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/game_dialog_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

constexpr FormId kForm = FormId::frmOpciones;
// The places of VentanaOpciones.jpg's tabs, section inset and buttons.
constexpr float kWidth = 340, kHeight = 400;
// Left and top of the section inset; every section's controls and the three buttons of the last
// section are placed from it.
constexpr float kSectionLeft = 30, kSectionTop = 96;
// Height of each volume slider; with its top at y 212 it reaches 322.
constexpr float kSliderHeight = 110;

struct OptionsWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  // Indexed in the same order as kShow in DrawTabs: 0 sound, 1 general, 2 other.
  std::array<std::unique_ptr<clsGraphicalButton>, 3> tabs;  // Image3, Image4, Image2
  std::unique_ptr<clsGraphicalButton> messages, keys, average, close;
  DeferredClick clicked;
  clsFormMovementManager mover;
  bool focusPending = false;
};

OptionsWindowParts parts;

// Runs as a stored click: plays the click sound, then opens kAverageCalculatorAddress with
// kAverageCalculatorSetting.
void OpenAverageCalculator() {
  Audio().PlayWave("click.Wav");
  OpenWebAddress(kAverageCalculatorSetting, kAverageCalculatorAddress);
}

// Builds one button that is tied to parts.owner; LoadPictures keeps each result in parts.
std::unique_ptr<clsGraphicalButton> Button(const ButtonImage& where, const char* picture) {
  auto button = std::make_unique<clsGraphicalButton>();
  // The window's own work plays the click, as each of these buttons has its sound rule.
  InitializeTradeButton(*button, parts.owner, where, picture, false);
  return button;
}

void LoadPictures() {
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\VentanaOpciones.jpg");
  parts.tabs[0] = Button({20, 46, 96, 30, "Sonido"}, "BotonOpcionesSonido");
  parts.tabs[1] = Button({122, 46, 96, 30, "General"}, "BotonOpcionesGeneral");
  parts.tabs[2] = Button({224, 46, 96, 30, "Otros"}, "BotonOpcionesOtros");
  // The three buttons of the last section stand 40 apart, at y 116, 156 and 196.
  parts.messages = Button({kSectionLeft + 10, kSectionTop + 20, 240, 30, "Mensajes Personalizados"},
                          "BotonMensajesPersonalizados");
  parts.keys = Button({kSectionLeft + 10, kSectionTop + 60, 240, 30, "Configurar Teclas"}, "BotonConfigurarTeclas");
  parts.average = Button({kSectionLeft + 10, kSectionTop + 100, 240, 30, "Calcular Promedio"},
                         "BotonCalcularPromedio");
  // Centred in the 340 wide window, 50 above its bottom edge.
  parts.close = Button({120, kHeight - 50, 100, 30, "Salir"}, "BotonSalirOpciones");
}

void ReleasePictures() {
  parts.clicked.Clear();
  for (auto& tab : parts.tabs) tab.reset();
  parts.messages.reset();
  parts.keys.reset();
  parts.average.reset();
  parts.close.reset();
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
}

// Switch boxes and slider tracks sunk into the wood, so that an empty box still shows.
class SunkenControls {
 public:
  // Six colours are pushed; the destructor pops exactly six, so adding a push here means raising
  // that count too.
  SunkenControls() {
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(72, 52, 36, 255));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(92, 66, 44, 255));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(104, 74, 48, 255));
    ImGui::PushStyleColor(ImGuiCol_CheckMark, IM_COL32(240, 200, 120, 255));
    ImGui::PushStyleColor(ImGuiCol_SliderGrab, IM_COL32(176, 132, 70, 255));
    ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, IM_COL32(222, 176, 96, 255));
  }
  ~SunkenControls() { ImGui::PopStyleColor(6); }
  // Copying is blocked so that a single object pops once; each section makes one on its stack for
  // the span of its controls.
  SunkenControls(const SunkenControls&) = delete;
  SunkenControls& operator=(const SunkenControls&) = delete;
};

// A switch: a box that shows `shown` and calls `toggle` when clicked.
void Switch(const char* label, bool shown, void (*toggle)(), float left, float top) {
  ImGui::SetCursorPos(ImVec2(left, top));
  // Checkbox writes to a copy; the shown state changes only when the stored toggle runs.
  bool box = shown;
  if (ImGui::Checkbox(label, &box)) parts.clicked.Set(toggle);
}

void VolumeSlider(const char* id, const char* caption, int value, bool enabled, void (*moved)(int), float left) {
  // The caption sits 8 left of the slider, at y 192, and the slider starts at y 212.
  WindowText({left - 8, kSectionTop + 96}, caption);
  ImGui::SetCursorPos(ImVec2(left, kSectionTop + 116));
  ImGui::BeginDisabled(!enabled);
  int position = value;
  // Unlike a switch, a slider move calls moved at once, during drawing, with the new value from 0
  // to 100.
  if (ImGui::VSliderInt(id, ImVec2(28, kSliderHeight), &position, 0, 100)) moved(position);
  ImGui::EndDisabled();
}

void DrawSoundSection() {
  const OptionsWindowState& w = OptionsWindow();
  SunkenControls sunken;
  Switch("M\xC3\xBAsica##imgChkMusica", w.MusicOn, OptionsToggleMusic, kSectionLeft, kSectionTop);
  Switch("Efectos##imgChkSonidos", w.SoundsOn, OptionsToggleSounds, kSectionLeft, kSectionTop + 28);
  Switch("Efectos de Sonido 3D##imgChkEfectosSonido", w.EffectsOn, OptionsToggleEffects, kSectionLeft,
         kSectionTop + 56);
  // The two sliders stand at x 90 and 210.
  VolumeSlider("##Slider1_1", "Efectos", w.SoundSlider, w.SoundSliderEnabled, OptionsSoundSliderMoved, 90);
  VolumeSlider("##Slider1_0", "Musica", w.MusicSlider, w.MusicSliderEnabled, OptionsMusicSliderMoved, 210);
}

void DrawGeneralSection() {
  const OptionsWindowState& w = OptionsWindow();
  SunkenControls sunken;
  struct Row {
    const char* label;
    bool shown;
    void (*toggle)();
  };
  const Row rows[] = {
      {"Mostrar Noticias##imgChkMostrarNews", w.NewsShown, OptionsToggleNews},
      {"Alphableding##Check2", w.AlphaBlending, OptionsToggleAlphaBlending},
      {"Consola Flotante##Check1", w.GuildConsole, OptionsToggleGuildConsole},
      {"Limitar Fps##Check3", w.LimitFps, OptionsToggleLimitFps},
      {"Efecto de Combate##Check4", w.CombatEffects, OptionsToggleCombatEffects},
      {"No moverse al hablar##chkWalk", w.NoWalk, OptionsToggleNoWalk},
      {"Ver perfiles##chkDerecho", w.RightClickProfile, OptionsToggleRightClickProfile},
  };
  // Seven rows 30 apart, from y 96 down to 276.
  float top = kSectionTop;
  for (const Row& row : rows) {
    Switch(row.label, row.shown, row.toggle, kSectionLeft, top);
    top += 30;
  }
}

void DrawOtherSection() {
  if (parts.messages->Draw()) parts.clicked.Set(OptionsOpenMessages);
  if (parts.keys->Draw()) parts.clicked.Set(OptionsOpenKeyBindings);
  if (parts.average->Draw()) parts.clicked.Set(OpenAverageCalculator);
  WindowText({kSectionLeft + 10, kSectionTop + 150}, "Idioma:");
  static const char* const kLanguages[] = {"Espa\xC3\xB1ol", "Ingles"};
  ImGui::SetCursorPos(ImVec2(kSectionLeft + 80, kSectionTop + 146));
  ImGui::SetNextItemWidth(150);
  // The combo writes the chosen index, 0 or 1, straight into the window state, without going
  // through clicked.
  ImGui::Combo("##lstlenguajes", &OptionsWindow().Language, kLanguages, 2);
}

void DrawTabs() {
  // Captureless lambdas convert to plain function pointers, the type Set takes; kShow[i] belongs
  // to tabs[i].
  static void (*const kShow[3])() = {[] { OptionsShowSection(OptionsSection::Sound); },
                                     [] { OptionsShowSection(OptionsSection::General); },
                                     [] { OptionsShowSection(OptionsSection::Other); }};
  for (size_t i = 0; i < parts.tabs.size(); ++i)
    if (parts.tabs[i]->Draw()) parts.clicked.Set(kShow[i]);
}

// Enter is "Salir", the window's only default; Escape closes too.
void HandleKeys() {
  if (!WindowHasKeyboard()) return;
  // Enter and Escape both close.
  if (KeyPressed(ImGuiKey_Escape) || KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter))
    parts.clicked.Set(OptionsClose);
}

void DrawOptionsWindow() {
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  PlainLabel(pictured, 20, 14, "Opciones");
  DrawTabs();
  {
    // The inset frames cover only the chosen section's controls; the close button is drawn after
    // this block ends.
    InsetFrames frames(pictured);
    switch (OptionsWindow().Visible) {
      case OptionsSection::Sound: DrawSoundSection(); break;
      case OptionsSection::General: DrawGeneralSection(); break;
      case OptionsSection::Other: DrawOtherSection(); break;
    }
  }
  if (parts.close->Draw()) parts.clicked.Set(OptionsClose);
  parts.owner.EndFrame();
  HandleKeys();
  parts.focusPending = false;
  // The window is not dragged while any item is active, such as a slider being moved.
  if (!ImGui::IsAnyItemActive()) parts.mover.Update();
}

}  // namespace

void RegisterOptionsWindow() {
  parts.mover.Initialize(kForm);
  RegisterFormView(kForm, DrawOptionsWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false, true, true});
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
