#pragma once
// The graphic tables writable, for their loaders alone (and for test fixtures, which load
// small tables of their own); everyone else reads them through engine/grh.h.
#include <array>
#include <string>

#include "engine/grh.h"

namespace kal {

IndexedTable<GrhInfo>& LoadableGrhData();
IndexedTable<BodyInfo>& LoadableBodyTable();
IndexedTable<HeadInfo>& LoadableHeadTable();
IndexedTable<HeadInfo>& LoadableHelmetTable();
IndexedTable<WeaponInfo>& LoadableWeaponTable();
IndexedTable<ShieldInfo>& LoadableShieldTable();
IndexedTable<FxInfo>& LoadableFxTable();
IndexedTable<std::string>& LoadableTipTable();
std::array<RgbColor, kCharColorCount>& LoadableCharColors();

}  // namespace kal
