#pragma once
// The accept button of frmSpawnList ("Invocar") and the button of frmPanelSeguimiento.
namespace kal {

// Summons the chosen creature (its 1-based place in the list); nothing without a choice.
void SummonSelectedCreature();

// "Dejar de Seguir".
void StopFollowing();

}  // namespace kal
