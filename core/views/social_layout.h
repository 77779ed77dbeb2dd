#pragma once
// Where the party, quest, ranking, profile, travel and tip windows put their controls, in
// window pixels: the windows place them here and the demo data paints the pictures'
// insets and button faces at the same places.
#include <cstddef>

#include "core/views/main_window_view.h"
#include "core/views/slot_shapes.h"

namespace kal {

namespace party_layout {
inline constexpr int kWidth = 420, kHeight = 340;
inline constexpr WindowSlot kRows{30, 50, 360, 200};  // five member rows inside
inline constexpr int kRowTop = 62, kRowStep = 30, kRowHeight = 22;
inline constexpr int kUserLeft = 44, kExpLeft = 240, kOroLeft = 318, kShareWidth = 56;
inline constexpr int kBonusLeft = 44, kBonusTop = 222, kBonusStep = 36, kBonusSize = 16;
inline constexpr WindowSlot kSave{236, 220, 150, 22};          // lblSavePorcentaje
inline constexpr WindowSlot kRequests{30, 286, 110, 30};       // imgSolicitudes
inline constexpr WindowSlot kReward{155, 286, 110, 30};        // imgReward
inline constexpr WindowSlot kLeave{280, 286, 110, 30};         // imgAbandonate
inline constexpr WindowSlot kClose = CornerCross(kWidth);  // Label1, "X"
inline constexpr WindowSlot kRequestList{30, 50, 360, 200};    // lstRequest
inline constexpr WindowSlot kAccept{30, 286, 110, 30};         // imgAceptar
inline constexpr WindowSlot kReject{155, 286, 110, 30};        // imgRechazar
inline constexpr WindowSlot kBack{280, 286, 110, 30};          // imgVolver, imgVolverObtenido
inline constexpr WindowSlot kExpGained{200, 96, 170, 22};      // lblExpObtenida
inline constexpr WindowSlot kGoldGained{200, 150, 170, 22};    // lblOroObtenido
}  // namespace party_layout

namespace quests_layout {
inline constexpr int kWidth = 480, kHeight = 360;
inline constexpr WindowSlot kList{20, 56, 180, 236};     // lstQuests
inline constexpr WindowSlot kInfo{214, 56, 246, 236};    // txtInfo
inline constexpr WindowSlot kAbandon{20, 310, 130, 30};  // CmdOptions(0)
inline constexpr WindowSlot kClose{330, 310, 130, 30};   // CmdOptions(1)
}  // namespace quests_layout

namespace quest_info_layout {
inline constexpr int kWidth = 420, kHeight = 340;
inline constexpr WindowSlot kInfo{20, 56, 380, 226};    // txtInfo
inline constexpr WindowSlot kAccept{60, 296, 130, 30};  // CmdAceptar
inline constexpr WindowSlot kReject{230, 296, 130, 30}; // CmdRechazar
}  // namespace quest_info_layout

namespace ranking_layout {
inline constexpr int kWidth = 300, kHeight = 320;
inline constexpr int kButtonLeft = 95, kButtonTop = 60, kButtonStep = 40, kButtonWidth = 110, kButtonHeight = 28;
inline constexpr WindowSlot kClose = CornerCross(kWidth);  // Image1
inline constexpr int kResultWidth = 400, kResultHeight = 450;
inline constexpr WindowSlot kPlaces{30, 50, 340, 360};
inline constexpr int kPlaceLeft = 50, kPlaceTop = 64, kPlaceStep = 34;
inline constexpr WindowSlot kResultClose = CornerCross(kResultWidth);  // Image1
}  // namespace ranking_layout

namespace profile_layout {
inline constexpr int kWidth = 540, kHeight = 330;
inline constexpr int kLabelLeft = 30, kLabelTop = 64, kLabelStep = 26;  // lblName .. lblElv
inline constexpr int kGridLeft = 214, kGridTop = 56, kCell = 50, kColumns = 6, kPicture = 40;
inline constexpr WindowSlot kClose = CornerCross(kWidth);  // Image1
inline constexpr float kInfoWidth = 240;
// PicLogro(i) and its frame ImgInfo(i).
inline constexpr WindowSlot Achievement(size_t i) {
  return {kGridLeft + static_cast<int>(i % kColumns) * kCell, kGridTop + static_cast<int>(i / kColumns) * kCell,
          kPicture, kPicture};
}
}  // namespace profile_layout

namespace travel_layout {
inline constexpr int kWidth = 340, kHeight = 300;
inline constexpr WindowSlot kList{20, 56, 300, 120};     // List1
inline constexpr WindowSlot kPrice{160, 196, 160, 22};   // LblPrecio
inline constexpr WindowSlot kTravel{40, 250, 110, 30};   // Image3
inline constexpr WindowSlot kCancel{190, 250, 110, 30};  // Image4
}  // namespace travel_layout

namespace tip_layout {
inline constexpr int kWidth = 360, kHeight = 220;
inline constexpr WindowSlot kTip{20, 52, 320, 108};
inline constexpr WindowSlot kShowNextTime{24, 178, 190, 22};
inline constexpr WindowSlot kAccept{226, 174, 110, 30};
}  // namespace tip_layout

}  // namespace kal
