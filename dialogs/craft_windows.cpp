/*
 * Sends the craft or trainer order for the line a crafting window has selected, then closes that
 * window. A selected line is checked against the shown list's length and mapped through the
 * session's index table, skipping entry 0. Only a positive object number is ever sent. Each
 * window's selection is reset to none on every show.
 */
#include "dialogs/craft_windows.h"

#include <array>
#include <cstdint>
#include <optional>

#include "audio/audio.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "engine/tile_engine.h"
#include "protocol/trade_writers.h"

namespace kal {
namespace {

// The object of list line `line` (from 0): entry line + 1 of the window's index table.
std::optional<int16_t> ObjectAt(const std::array<int16_t, kCraftListSize + 1>& indexes, size_t listSize, int line) {
  if (line < 0 || static_cast<size_t>(line) >= listSize || line + 1 >= static_cast<int>(indexes.size()))
    return std::nullopt;
  const int16_t object = indexes[static_cast<size_t>(line) + 1];
  // A zero or negative entry means no object, so the click sends nothing and the window stays
  // open.
  if (object <= 0) return std::nullopt;
  return object;
}

// The order goes out before the window unloads. LastCraftedObject changes only while the work
// macro runs.
void Craft(std::optional<int16_t> object, void (*write)(int16_t), FormId form) {
  if (!object) return;
  write(*object);
  if (Engine().WorkMacroRunning) Session().LastCraftedObject = *object;
  Forms().Unload(form);
}

void Click() { Audio().PlayWave("click.Wav"); }

}  // namespace

SmithWindowState& SmithWindow() {
  static SmithWindowState window;
  return window;
}
LineChoice& CarpenterWindow() {
  static LineChoice window;
  return window;
}
LineChoice& TrainerWindow() {
  static LineChoice window;
  return window;
}

void InstallCraftWindowActions() {
  // The selections are reset on show rather than on unload, so a window shown again starts with no
  // line chosen.
  Forms().OnShow(FormId::frmHerrero, [] { SmithWindow() = SmithWindowState{}; });
  Forms().OnShow(FormId::frmCarp, [] { CarpenterWindow() = LineChoice{}; });
  Forms().OnShow(FormId::frmEntrenador, [] { TrainerWindow() = LineChoice{}; });
}

void SmithCraftClicked() {
  const SmithWindowState& w = SmithWindow();
  const CraftingView& lists = CraftingWindows();
  const SessionState& s = Session();
  // Only the visible list counts, and the hidden list's selection is ignored. The weapon and
  // armour lists each have their own index table.
  const auto object = w.WeaponsVisible ? ObjectAt(s.SmithWeaponIndexes, lists.SmithWeapons.size(), w.Weapon)
                                       : ObjectAt(s.SmithArmorIndexes, lists.SmithArmours.size(), w.Armour);
  Craft(object, WriteSmithCraft, FormId::frmHerrero);
}

void CarpenterCraftClicked() {
  const auto object =
      ObjectAt(Session().CarpenterIndexes, CraftingWindows().CarpenterItems.size(), CarpenterWindow().Selected);
  Craft(object, WriteCarpenterCraft, FormId::frmCarp);
}

void TrainerPickClicked() {
  // The click sounds before the check, so even a rejected pick plays it.
  Click();
  const int line = TrainerWindow().Selected;
  const size_t count = SocialWindows().Entrenador.lstCriaturas.size();
  if (line < 0 || static_cast<size_t>(line) >= count || line + 1 > 255) return;
  WriteTrainerPick(static_cast<uint8_t>(line + 1));
  Forms().Unload(FormId::frmEntrenador);
}

// Closes without the click sound that the trainer's close plays.
void CloseCraftWindow(bool smith) { Forms().Unload(smith ? FormId::frmHerrero : FormId::frmCarp); }

void CloseTrainerWindow() {
  Click();
  Forms().Unload(FormId::frmEntrenador);
}

}  // namespace kal
