// FrmInfoMmoPjs ("Informacion de personaje"): an offered character's values, inventory,
// bank, skills, spells and attributes, with the button back to the publication.
#include <imgui.h>

#include <string>

#include "core/graphical_inventory.h"
#include "core/views/event_layout.h"
#include "core/views/event_windows.h"
#include "protocol/market_window_actions.h"
#include "ui/game/inventory_grid_view.h"
#include "ui/market/event_window.h"
#include "ui/market/market_views.h"
#include "ui/social/social_window.h"

namespace kal {
namespace {

namespace L = info_mmo_pjs_layout;
constexpr FormId kForm = FormId::FrmInfoMmoPjs;

EventWindow window(kForm, "\\RECURSOS\\MercadoPersonaje.jpg", L::kWidth, L::kHeight);

// The grids only show: their controls give the layout and nothing is ever selected.
clsGrapchicalInventory& GridControl(const WindowSlot& slot, int slots) {
  // Two controls shared by every frame: a count of 25 selects the inventory control, any other
  // count selects the bank control.
  static clsGrapchicalInventory inventory, bank;
  clsGrapchicalInventory& control = slots == 25 ? inventory : bank;
  // Layout is rebuilt only when the count differs from the control's, so the slot's width and
  // height are taken at that time.
  if (control.MaxObjs() != slots) {
    clsGrapchicalInventory::Layout layout;
    layout.width = slot.w;
    layout.height = slot.h;
    control.Initialize(slots, layout);
  }
  return control;
}

void DrawGrid(const WindowSlot& slot, const InventoryGrid& items) {
  // An uninitialised grid draws nothing, but its caption above it is still drawn.
  if (!items.initialised) return;
  const ImVec2 o = ImGui::GetWindowPos();
  // The grid takes screen coordinates: the window position plus the slot offset.
  DrawInventoryGrid(GridControl(slot, items.SlotCount()), items, ImVec2(o.x + float(slot.x), o.y + float(slot.y)));
}

void DrawValues(bool pictured) {
  const MarketCharacterView& v = EventWindows().InfoMmoPjs;
  const char* captions[] = {"Nivel:", "Clase:", "Raza:", "Famas:", "Vida:", "Man\xC3\xA1:", "Oro:",
                            "Asesino:", "Bandido:", "Estado:", "Con oro:", "Premium:"};
  const std::string* values[] = {&v.lblLvl, &v.lblclase, &v.lblraza, &v.lblFamas, &v.lblVida, &v.lblMana,
                                 &v.lblGld, &v.lblAsesino, &v.lblBandido, &v.lblStatus, &v.lblUserOro,
                                 &v.lblUserPremium};
  for (int i = 0; i < 12; ++i) {
    const float top = float(L::kLabelTop + i * L::kLabelStep);
    PlainLabel(pictured, float(L::kLabelLeft), top, captions[i]);
    // The status row is found by address rather than index and is drawn in its own colour.
    if (values[i] == &v.lblStatus) {
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(v.lblStatusColour.R, v.lblStatusColour.G, v.lblStatusColour.B, 255));
      TextAt(float(L::kValueLeft), top, *values[i]);
      ImGui::PopStyleColor();
    } else {
      TextAt(float(L::kValueLeft), top, *values[i]);
    }
  }
  std::string attributes;
  // Entry 0 is skipped and the rest are joined by two spaces: a size of 4 gives entries 1 to 3; a
  // size of 1 or less gives an empty line.
  for (size_t i = 1; i < v.lblAT.size(); ++i) attributes += (i > 1 ? "  " : "") + v.lblAT[i];
  PlainLabel(pictured, float(L::kAttributes.x), float(L::kAttributes.y), "Atributos:");
  TextAt(float(L::kAttributes.x), float(L::kAttributes.y + 20), attributes);
}

void DrawSheetWindow() {
  if (!window.Begin()) return;
  const bool pictured = window.Pictured();
  MarketCharacterView& v = EventWindows().InfoMmoPjs;
  PlainLabel(pictured, 20, 14, "Informacion de personaje");
  ValueAt(L::kName, v.lblName);
  DrawValues(pictured);
  PlainLabel(pictured, float(L::kInv.x), float(L::kInv.y - 20), "Inventario");
  DrawGrid(L::kInv, v.picInv);
  PlainLabel(pictured, float(L::kBank.x), float(L::kBank.y - 20), "B\xC3\xB3veda");
  DrawGrid(L::kBank, v.PicBancoInv);
  {
    InsetFrames frames(pictured);
    // A fresh -1 on each frame, so no row is shown as selected and any choice the list writes is
    // lost.
    int none = -1;
    SlotList("##lstSkill", L::kSkill, v.lstSkill, none);
    SlotList("##lstSpell", L::kSpell, v.lstSpell, none);
  }
  window.Button(L::kBack, "Volver", MarketSheetBackButton);
  // Both Escape and Enter go back to the publication on the next frame.
  if (window.KeyPressedHere(ImGuiKey_Escape) || window.KeyPressedHere(ImGuiKey_Enter)) window.Later(MarketSheetBackButton);
  window.End();
}

}  // namespace

void RegisterMarketSheetWindow() { window.Register(DrawSheetWindow); }

}  // namespace kal
