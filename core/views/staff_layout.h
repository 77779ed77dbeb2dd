#pragma once
// Where the staff windows put the controls a click reaches, in window pixels.
#include "core/views/main_window_view.h"

namespace kal {

namespace panel_gm_layout {
inline constexpr int kWidth = 484, kHeight = 420;
inline constexpr WindowSlot kUserBox{70, 32, 220, 20};  // cboListaUsus
inline constexpr int kTabLeft = 8, kTabTop = 60, kTabStep = 78, kTabWidth = 74, kTabHeight = 22;
inline constexpr int kButtonLeft = 8, kButtonTop = 92, kButtonColumns = 4;
inline constexpr int kButtonStepX = 117, kButtonStepY = 26, kButtonWidth = 114, kButtonHeight = 22;
inline constexpr WindowSlot kClose{8, 390, 90, 22};

inline constexpr WindowSlot Tab(int tab) { return {kTabLeft + tab * kTabStep, kTabTop, kTabWidth, kTabHeight}; }
// The n-th button of the shown tab.
inline constexpr WindowSlot Button(int n) {
  return {kButtonLeft + (n % kButtonColumns) * kButtonStepX, kButtonTop + (n / kButtonColumns) * kButtonStepY,
          kButtonWidth, kButtonHeight};
}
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

namespace tournament_layout {
inline constexpr int kWidth = 620, kHeight = 560;
inline constexpr WindowSlot kCreate{16, 470, 80, 22};         // cmbCrear, "OK!"
inline constexpr WindowSlot kAskRunning{320, 56, 200, 22};    // "Solicitar eventos en curso"
inline constexpr WindowSlot kRunning{320, 100, 200, 90};      // cmbModalityCurso
inline constexpr WindowSlot kCloseEvent{528, 100, 24, 22};    // lblClose, "X"
}  // namespace tournament_layout

}  // namespace kal
