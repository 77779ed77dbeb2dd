#pragma once
// Where the exchange, duel, bet and character-market windows put their controls, in window
// pixels: the windows place them here and the demo data paints the pictures' insets and
// button faces at the same places.
#include "core/views/main_window_view.h"
#include "core/views/slot_shapes.h"

namespace kal {

namespace canje_layout {  // FrmCanje
inline constexpr int kWidth = 420, kHeight = 380;
inline constexpr WindowSlot kGrid{50, 52, 320, 128};  // PicCanje, 10 x 4 slots
inline constexpr int kLabelLeft = 30, kValueLeft = 160, kLabelTop = 200, kLabelStep = 24;  // lblDef .. lblPuntos
inline constexpr WindowSlot kValues{150, 194, 90, 124};
inline constexpr WindowSlot kRequired{256, 214, 144, 104};  // lblRequired
inline constexpr WindowSlot kCanje{30, 334, 150, 30};       // imgCanje
inline constexpr WindowSlot kClose{240, 334, 150, 30};      // Image1
}  // namespace canje_layout

namespace duelos_layout {  // FrmDuelos
inline constexpr int kWidth = 460, kHeight = 380;
inline constexpr int kBoxHeight = 22;
inline constexpr WindowSlot kKvp{150, 56, 90, kBoxHeight};     // txtKvp
inline constexpr WindowSlot kOro{150, 86, 90, kBoxHeight};     // txtOro
inline constexpr WindowSlot kRojas{150, 116, 90, kBoxHeight};  // txtRojas
inline constexpr WindowSlot kCompa{30, 150, 200, kBoxHeight};  // chkCompa
inline constexpr int kCheckSize = 19;                          // its box
inline constexpr WindowSlot kTeam{150, 182, 280, kBoxHeight};  // txtTeam
inline constexpr WindowSlot kEnemy{150, 212, 280, kBoxHeight}; // txtEnemy
inline constexpr WindowSlot kSend{30, 246, 400, 30};           // imgSendSolicitud
inline constexpr WindowSlot kLider{150, 298, 150, kBoxHeight}; // txtLider
inline constexpr WindowSlot kClan{310, 294, 120, 30};          // Image1
inline constexpr WindowSlot kBest{260, 50, 170, 94};           // lblPrimer, lblSegundo, lblTercer
inline constexpr int kBestTop = 76, kBestStep = 22;
inline constexpr WindowSlot kClose = CornerCross(kWidth);  // Image2
inline constexpr int kLabelLeft = 30;
}  // namespace duelos_layout

namespace apuestas_layout {  // FrmApuestas
inline constexpr int kWidth = 380, kHeight = 340;
inline constexpr WindowSlot kList{20, 50, 340, 170};       // lstApuestas
inline constexpr WindowSlot kKvp{70, 236, 100, 22};        // txtKvp
inline constexpr WindowSlot kGld{250, 236, 110, 22};       // txtGld
inline constexpr WindowSlot kBet{110, 282, 160, 34};       // "¡APOSTAR!"
inline constexpr WindowSlot kClose = CornerCross(kWidth);
}  // namespace apuestas_layout

namespace pjs_mmo_layout {  // FrmPjsMmo
inline constexpr int kWidth = 600, kHeight = 440;
inline constexpr WindowSlot kMercado{20, 60, 360, 190};   // lstMercado
inline constexpr WindowSlot kValor{20, 258, 360, 22};     // lblValor
inline constexpr WindowSlot kInfo{20, 290, 170, 30};      // ImgInfo
inline constexpr WindowSlot kOffer{210, 290, 170, 30};    // imgOffer
inline constexpr WindowSlot kPjs{400, 60, 180, 110};      // lstPjs
inline constexpr WindowSlot kCopyPjs{400, 196, 180, 84};  // lstCopyPjs
inline constexpr WindowSlot kGld{80, 338, 110, 22};       // txtGld
inline constexpr WindowSlot kKvp{260, 338, 110, 22};      // txtKvp
inline constexpr WindowSlot kTittle{80, 372, 300, 22};    // txtTittle
inline constexpr WindowSlot kAdd{400, 334, 180, 30};      // ImgAddMmo
inline constexpr WindowSlot kClose = CornerCross(kWidth);  // Image1
inline constexpr int kLabelLeft = 20;
}  // namespace pjs_mmo_layout

namespace info_mmo_layout {  // FrmInfoMmo
inline constexpr int kWidth = 560, kHeight = 400;
inline constexpr WindowSlot kTitle{20, 48, 520, 22};         // lblTitle
inline constexpr WindowSlot kGld{70, 80, 180, 22};           // lblGld
inline constexpr WindowSlot kKvp{330, 80, 180, 22};          // lblKvp
inline constexpr WindowSlot kPjs{20, 136, 160, 196};         // lstPjs
inline constexpr WindowSlot kAccount{200, 136, 160, 196};    // lstAccount
inline constexpr WindowSlot kCopyAccount{380, 136, 160, 196};// lstCopyAccount
inline constexpr WindowSlot kConfirm{20, 350, 170, 30};      // imgConfirm
inline constexpr WindowSlot kSalir{370, 350, 170, 30};       // ImgSalir
}  // namespace info_mmo_layout

namespace offer_mmo_layout {  // FrmOfferMmo
inline constexpr int kWidth = 560, kHeight = 380;
inline constexpr WindowSlot kSend{20, 66, 520, 104};     // lstOfferSend
inline constexpr WindowSlot kReceive{20, 206, 520, 104}; // lstOfferReceive
inline constexpr WindowSlot kAccept{20, 330, 160, 30};   // imgAccept
inline constexpr WindowSlot kBorrar{200, 330, 160, 30};  // imgBorrarOferta, a picture only
inline constexpr WindowSlot kUnload{380, 330, 160, 30};  // ImgUnload
}  // namespace offer_mmo_layout

namespace info_mmo_pjs_layout {  // FrmInfoMmoPjs
inline constexpr int kWidth = 600, kHeight = 470;
inline constexpr WindowSlot kName{20, 44, 174, 22};        // lblName
inline constexpr int kLabelLeft = 20, kValueLeft = 100, kLabelTop = 78, kLabelStep = 20;  // lblLvl .. lblUserPremium
inline constexpr WindowSlot kValues{94, 72, 100, 244};
inline constexpr WindowSlot kAttributes{20, 330, 174, 40};  // lblAT(1..5)
inline constexpr WindowSlot kInv{220, 62, 160, 160};        // picInv, 5 x 5
inline constexpr WindowSlot kBank{220, 250, 320, 128};      // PicBancoInv, 10 x 4
inline constexpr WindowSlot kSkill{400, 62, 180, 80};       // lstSkill
inline constexpr WindowSlot kSpell{400, 162, 180, 60};      // lstSpell
inline constexpr WindowSlot kBack{220, 410, 160, 30};       // Image1
}  // namespace info_mmo_pjs_layout

}  // namespace kal
