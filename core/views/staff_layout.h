#pragma once
// Where the staff windows put the controls a click reaches, in window pixels.
#include "core/views/main_window_view.h"
#include "core/views/slot_shapes.h"

namespace kal {

namespace panel_gm_layout {
inline constexpr int kWidth = 484, kHeight = 420;
inline constexpr WindowSlot kUserBox{70, 32, 220, 20};  // cboListaUsus
inline constexpr int kTabLeft = 8, kTabTop = 60, kTabStep = 78, kTabWidth = 74, kTabHeight = 22;
// The shown tab's buttons, four a row.
inline constexpr SlotGrid kButtons{
    .left = 8, .top = 92, .columns = 4, .stepX = 117, .stepY = 26, .width = 114, .height = 22};
inline constexpr WindowSlot kClose{8, 390, 90, 22};

inline constexpr WindowSlot Tab(int tab) { return {kTabLeft + tab * kTabStep, kTabTop, kTabWidth, kTabHeight}; }
}  // namespace panel_gm_layout

namespace help_requests_layout {
inline constexpr int kWidth = 360, kHeight = 300;
inline constexpr WindowSlot kList{8, 32, 344, 220};  // List1
inline constexpr WindowSlot kClose{8, 266, 90, 22};
}  // namespace help_requests_layout

namespace spawn_list_layout {
inline constexpr int kWidth = 260, kHeight = 320;
inline constexpr WindowSlot kList{8, 32, 244, 230};  // lstCriaturas
inline constexpr WindowSlot kSummon{8, 284, 116, 24};
inline constexpr WindowSlot kExit{136, 284, 116, 24};
}  // namespace spawn_list_layout

namespace city_panel_layout {
inline constexpr int kWidth = 380, kHeight = 400;
inline constexpr WindowSlot kUserBox{70, 32, 180, 20};  // Combo1
inline constexpr WindowSlot kCaptions{8, 60, 176, 22};
inline constexpr WindowSlot kProcesses{192, 60, 176, 22};
inline constexpr WindowSlot kGlobal{8, 88, 176, 22};  // "Activar Global"
// The city teleports, three a row.
inline constexpr SlotGrid kCities{
    .left = 8, .top = 124, .columns = 3, .stepX = 122, .stepY = 28, .width = 118, .height = 24};
inline constexpr WindowSlot kDrops{8, 320, 364, 40};  // the item-drop switch
inline constexpr WindowSlot kClose{8, 368, 90, 22};
}  // namespace city_panel_layout

namespace search_layout {
inline constexpr int kWidth = 470, kHeight = 330;
inline constexpr WindowSlot kObjBox{8, 32, 300, 20};   // the object box
inline constexpr WindowSlot kSearchObj{316, 32, 146, 22};
inline constexpr WindowSlot kNpcBox{8, 60, 300, 20};   // the creature box
inline constexpr WindowSlot kSearchNpc{316, 60, 146, 22};
inline constexpr WindowSlot kResults{8, 92, 238, 180};  // List1
inline constexpr WindowSlot kObjects{254, 92, 100, 180};   // ListCrearObj
inline constexpr WindowSlot kCreatures{362, 92, 100, 180};  // ListCrearNpcs
inline constexpr WindowSlot kAmountBox{316, 280, 80, 20};   // txtCant
inline constexpr WindowSlot kClear{8, 300, 140, 22};        // "Limpiar Listas"
inline constexpr WindowSlot kClose{156, 300, 90, 22};
}  // namespace search_layout

namespace follow_layout {
inline constexpr int kWidth = 250, kHeight = 150;
inline constexpr WindowSlot kStop{8, 116, 140, 22};  // "Dejar de Seguir"
}  // namespace follow_layout

namespace tournament_layout {
inline constexpr int kWidth = 620, kHeight = 560;
inline constexpr WindowSlot kCreate{16, 470, 80, 22};         // cmbCrear, "OK!"
inline constexpr WindowSlot kAskRunning{320, 56, 200, 22};    // "Solicitar eventos en curso"
inline constexpr WindowSlot kRunning{320, 100, 200, 90};      // cmbModalityCurso
inline constexpr WindowSlot kCloseEvent{528, 100, 24, 22};    // lblClose, "X"
inline constexpr WindowSlot kClose{524, 530, 88, 22};
}  // namespace tournament_layout

namespace staff_bets_layout {
inline constexpr int kWidth = 460, kHeight = 520;
inline constexpr WindowSlot kSend{8, 226, 100, 22};  // "ENVIAR"
inline constexpr WindowSlot kClose{8, 490, 90, 22};
}  // namespace staff_bets_layout

}  // namespace kal
