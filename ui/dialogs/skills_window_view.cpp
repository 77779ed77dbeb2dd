// frmSkills3: attributes, reputation and kill counts on the left, the 22 skills with their
// minus and plus buttons on the right, free points and the level line at the bottom.
#include <imgui.h>

#include <array>
#include <memory>
#include <string>

#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/session_state.h"
#include "dialogs/skills_window.h"
#include "ui/account/account_widgets.h"
#include "ui/dialogs/game_dialog_views.h"
#include "ui/dialogs/trade_widgets.h"
#include "ui/form_views.h"
#include "ui/game/main_window_panel.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {
namespace {

// Used for the deferred click's Run, the Escape unload and the registration, so every step of this
// window works on the same form.
constexpr FormId kForm = FormId::frmSkills3;
// The places of VentanaSkills.jpg's columns and buttons.
constexpr float kWidth = 620, kHeight = 520;
// The left column's captions start at x 24 and their values at x 200, one row every 19 pixels.
constexpr float kLeftColumn = 24, kLeftValues = 200, kRowStep = 19;
// Skill row i sits at 50 + (i - 1) * 19, so skill 22 is drawn at 449, which is above the bottom
// line at 520 - 40 = 480.
constexpr float kSkillsLeft = 330, kSkillValue = 500, kMinusLeft = 540, kPlusLeft = 568, kSkillsTop = 50;
constexpr float kSkillStep = 19;

// The pair of picture buttons beside one skill's value.
struct SkillButtons {
  std::unique_ptr<clsGraphicalButton> minus, plus;
};

// This state is shared by load, draw and release. It is filled on the first frame the form is
// drawn and emptied when the form unloads, so each show rebuilds it.
struct SkillsWindowParts {
  std::unique_ptr<WindowPicture> picture;
  GraphicalButtonOwner owner;
  // The array is indexed by skill number, so slot 0 stays empty and the array needs kSkillSlots +
  // 1 entries.
  std::array<SkillButtons, kSkillSlots + 1> skills;  // 1..22
  std::unique_ptr<clsGraphicalButton> accept;
  DeferredClick clicked;
  clsFormMovementManager mover;
  // Set when the form is shown and cleared at the end of the next drawn frame, so focus is forced
  // only once per show.
  bool focusPending = false;
};

SkillsWindowParts parts;

// The picture names are "\RECURSOS\Boton" + "Mas" or "Menos" + "Skills.jpg", "RolloverSkills.jpg"
// or "ClickSkills.jpg". When locked is true, the plain picture is also passed as the extra picture
// together with the locked flag; otherwise the extra picture is an empty string.
std::unique_ptr<clsGraphicalButton> SkillButton(float top, bool plus, bool locked) {
  auto button = std::make_unique<clsGraphicalButton>();
  const std::string kind = plus ? "Mas" : "Menos";
  const std::string base = "\\RECURSOS\\Boton" + kind;
  button->Initialize({plus ? kPlusLeft : kMinusLeft, top, 22, 17, plus ? "+" : "-"}, base + "Skills.jpg",
                     base + "RolloverSkills.jpg", base + "ClickSkills.jpg", parts.owner,
                     locked ? base + "Skills.jpg" : std::string(), locked);
  return button;
}

void LoadPictures() {
  // The picture marks the whole set as loaded. Each skill's Locked flag is therefore read only
  // here, and a change to it shows only after the form unloads and loads again.
  if (parts.picture) return;
  parts.picture = std::make_unique<WindowPicture>("\\RECURSOS\\VentanaSkills.jpg");
  const SkillsWindowState& w = SkillsWindow();
  for (int i = 1; i <= kSkillSlots; ++i) {
    const float top = kSkillsTop + (i - 1) * kSkillStep;
    parts.skills[i].minus = SkillButton(top, false, w.Locked[i]);
    parts.skills[i].plus = SkillButton(top, true, w.Locked[i]);
  }
  parts.accept = std::make_unique<clsGraphicalButton>();
  InitializeAccountButton(*parts.accept, parts.owner, {kWidth - 150, kHeight - 46, 120, 30, "Aceptar"},
                          "BotonAceptarSkills");
}

void ReleasePictures() {
  // Any click still waiting is cleared before the buttons it may refer to are destroyed.
  parts.clicked.Clear();
  // Assigning an empty pair destroys both buttons of every slot, including the unused slot 0.
  for (SkillButtons& b : parts.skills) b = SkillButtons{};
  parts.accept.reset();
  // Release is called before reset so the picture is handed back to the picture store before its
  // owner goes away.
  if (parts.picture) parts.picture->Release();
  parts.picture.reset();
}

// The caption always uses the label colour; only the value takes rgba.
void Row(float top, const std::string& caption, const std::string& value, uint32_t rgba = IM_COL32(240, 226, 190, 255)) {
  DrawWindowText(kLeftColumn, top, caption, IM_COL32(240, 226, 190, 255));
  DrawWindowText(kLeftValues, top, value, rgba);
}

void DrawAttributesAndFame() {
  const SessionState& s = Session();
  static const char* const kAttributes[] = {"Fuerza:", "Agilidad:", "Inteligencia:", "Carisma:",
                                            "Constituci\xC3\xB3n:"};
  float top = 50;
  // CharAttributes is read from index 1, and the captions are read at i - 1. Only five captions
  // exist, so kAttributeCount must not exceed five.
  for (int i = 1; i <= kAttributeCount; ++i, top += kRowStep) Row(top, kAttributes[i - 1], std::to_string(s.CharAttributes[i]));
  // The 8-pixel gap separates the groups. With five attributes, the fame rows start at 50 + 5 * 19
  // + 8 = 153.
  top += 8;
  static const char* const kFame[] = {"Asesino:", "Bandido:", "Burgues: ", "Ladr\xC3\xB3n:", "Noble:", "Plebe:"};
  // Reputation[0..5] fill the six rows; Reputation[6] is used only to choose the status line
  // below.
  for (int i = 0; i < 6; ++i, top += kRowStep) Row(top, kFame[i], std::to_string(s.Reputation[i]));
  const StatusLine status = SkillsStatusLine(s.Reputation[6]);
  DrawWindowText(kLeftColumn, top, status.text, StoredColor(status.color));
  top += kRowStep + 8;
  const KillCountValues& k = s.KillCounts;
  // Criminals come from Second and citizens from First, so the rows do not follow the field order.
  Row(top, "Criminales Matados:", std::to_string(k.Second));
  Row(top + kRowStep, "Ciudadanos Matados:", std::to_string(k.First));
  Row(top + 2 * kRowStep, "Usuarios Matados:", std::to_string(k.Third));
  Row(top + 3 * kRowStep, "NPCs matados:", std::to_string(k.Fourth));
  Row(top + 4 * kRowStep, "Clase:", k.ClassName);
  Row(top + 5 * kRowStep, "Tiempo restante en carcel:", std::to_string(k.Sixth));
}

// Each skill's work runs at once: it only changes numbers, and the window stays.
void DrawSkills() {
  const SkillsWindowState& w = SkillsWindow();
  for (int i = 1; i <= kSkillSlots; ++i) {
    const float top = kSkillsTop + (i - 1) * kSkillStep;
    DrawWindowText(kSkillsLeft, top, SkillName(i), IM_COL32(240, 226, 190, 255));
    DrawWindowText(kSkillValue, top, std::to_string(w.Skill[i]), IM_COL32(255, 255, 255, 255));
    // Each row gets its own ID scope, since every row's buttons carry the same "-" and "+"
    // captions.
    ImGui::PushID(i);
    // The skill's action runs during drawing, unlike Accept and Escape, which are deferred.
    if (parts.skills[i].minus->Draw()) SkillMinus(i);
    if (parts.skills[i].plus->Draw()) SkillPlus(i);
    ImGui::PopID();
  }
}

// Enter accepts; Escape closes without sending, as the window's close request does.
void HandleKeys() {
  // The keys are ignored unless this window or one of its children has focus.
  if (!WindowHasKeyboard()) return;
  // Escape unloads through the deferred click, so the form is not removed in the middle of
  // drawing.
  if (KeyPressed(ImGuiKey_Escape)) parts.clicked.Set([] { Forms().Unload(kForm); });
  else if (KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter)) parts.clicked.Set(SkillsAccept);
}

void DrawSkillsWindow() {
  // When Run returns false, nothing else is loaded or drawn this frame.
  if (!parts.clicked.Run(kForm)) return;
  LoadPictures();
  // Focus is forced only on the first frame after a show.
  if (parts.focusPending) ImGui::SetWindowFocus();
  parts.picture->Draw(kWidth, kHeight);
  const bool pictured = parts.picture->Available();
  // Whether the background picture is available is passed to the heading label.
  PlainLabel(pictured, 24, 14, "Estad\xC3\xADsticas");
  DrawAttributesAndFame();
  DrawSkills();
  const SkillsWindowState& w = SkillsWindow();
  DrawWindowText(kSkillsLeft, kHeight - 40, "Skills Libres: " + std::to_string(w.PointsLeft),
                 IM_COL32(255, 255, 128, 255));
  // The Datos text shares the bottom line with the free-points count, on the left column.
  DrawWindowText(kLeftColumn, kHeight - 40, w.Datos, IM_COL32(240, 226, 190, 255));
  // Accept runs through the deferred click, like Enter.
  if (parts.accept->Draw()) parts.clicked.Set(SkillsAccept);
  // EndFrame is called after every button of the frame has drawn, so all of them have reported to
  // the owner.
  parts.owner.EndFrame();
  // Keys are read after the buttons, so a key press replaces a click set earlier in the same
  // frame.
  HandleKeys();
  // This flag is cleared even when focus was not pending.
  parts.focusPending = false;
  parts.mover.Update();
}

}  // namespace

// The layout is 620 by 520 with no padding and with a background, and keepsKeys is on, so the game
// window does not also act on Enter and Escape.
void RegisterSkillsWindow() {
  parts.mover.Initialize(kForm);
  RegisterFormView(kForm, DrawSkillsWindow, {static_cast<int>(kWidth), static_cast<int>(kHeight), false, true, true});
  // The show hook only requests focus. The buttons are built on the next draw.
  Forms().OnShow(kForm, [] { parts.focusPending = true; });
  // Unloading drops every button and the picture, so the next show rebuilds them with the current
  // lock states.
  Forms().OnUnload(kForm, ReleasePictures);
}

}  // namespace kal
