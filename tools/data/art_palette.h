/*
 * Named colour constants shared by the scenery drawing code, mostly grouped as dark, base and
 * light steps of one material so a drawing can pick a step per pixel from its own lighting value.
 */
#pragma once
// The one palette every drawing of the demo art takes its colours from.
#include "tools/data/pixel_image.h"

namespace kal::data::pal {

// kInk is also the stroke colour for bark marks and the dark rims along roof tiles and lamp tops.
inline constexpr Rgb kInk{28, 22, 30};  // outlines
// Crown, Trunk and RoofTile each take one such dark, base, light triple and choose among its three
// steps by thresholds on brightness or position.
inline constexpr Rgb kGrassDark{52, 104, 48}, kGrass{76, 138, 58}, kGrassLight{118, 172, 74};
inline constexpr Rgb kDirtDark{104, 76, 52}, kDirt{138, 104, 68}, kDirtLight{168, 134, 92};
inline constexpr Rgb kSandDark{190, 164, 112}, kSand{220, 196, 140}, kSandLight{238, 220, 170};
inline constexpr Rgb kStoneDark{84, 84, 96}, kStone{128, 126, 136}, kStoneLight{170, 168, 174};
inline constexpr Rgb kWaterDeep{30, 62, 120}, kWater{44, 92, 160}, kWaterLight{96, 150, 206};
inline constexpr Rgb kFoam{210, 232, 244};
inline constexpr Rgb kWoodDark{82, 52, 34}, kWood{124, 82, 48}, kWoodLight{164, 118, 70};
inline constexpr Rgb kLeafDark{30, 76, 42}, kLeaf{46, 110, 52}, kLeafLight{86, 150, 66};
inline constexpr Rgb kPineDark{22, 62, 50}, kPine{34, 90, 66};
// RoofTile uses the red triple for colour 0 and the slate triple for any other colour.
inline constexpr Rgb kRoofRedDark{120, 44, 38}, kRoofRed{164, 66, 50}, kRoofRedLight{200, 100, 72};
inline constexpr Rgb kRoofSlateDark{50, 60, 84}, kRoofSlate{74, 88, 118}, kRoofSlateLight{110, 126, 156};
// Wall plaster is the base colour, and the dark step is scattered over it as speckles.
inline constexpr Rgb kPlaster{226, 214, 186}, kPlasterDark{186, 170, 140};
inline constexpr Rgb kCaveDark{40, 34, 38}, kCave{66, 56, 58}, kCaveLight{96, 84, 82};
inline constexpr Rgb kFireDeep{196, 52, 24}, kFire{236, 124, 30}, kFireLight{252, 214, 96};
inline constexpr Rgb kSkinLight{240, 196, 160}, kSkin{212, 160, 118}, kSkinTan{176, 120, 84};
inline constexpr Rgb kSkinDarkElf{126, 124, 158}, kSkinGnome{232, 184, 150};
// Gold and steel serve small metal details such as coins, hinges, barrel hoops and the lamp frame.
inline constexpr Rgb kGold{232, 190, 60}, kGoldDark{176, 124, 30}, kSteel{190, 196, 206},
    kSteelDark{112, 118, 132};
// Single accent colours for small details such as berries, flowers, sign icons and bone piles.
inline constexpr Rgb kRed{184, 48, 48}, kBlue{52, 84, 176}, kBlueLight{96, 134, 214},
    kGreen{62, 150, 70}, kYellow{226, 200, 64}, kPurple{118, 66, 150}, kWhite{244, 240, 230},
    kBone{226, 218, 196}, kGhost{200, 224, 240};
inline constexpr Rgb kClothBrown{120, 88, 60}, kClothGreen{70, 108, 64}, kClothBlue{60, 84, 140},
    kClothRed{150, 50, 50}, kLeather{138, 90, 52}, kLeatherDark{96, 60, 36};

}  // namespace kal::data::pal
