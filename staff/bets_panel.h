#pragma once
// FrmApuestasGM's work ("Realización de apuestas"): a new round of bets, the stakes and the
// prize.
#include <string>
#include <vector>

namespace kal {

const std::vector<std::string>& BetAmountEntries();  // cmbAmount: "10".."100"
const std::vector<std::string>& BetTimeEntries();    // cmbTime: "5".."30" minutes

// "ENVIAR": the first refusal as a message box, or the round sent.
void SendNewBet();
// "OTORGAR PREMIO": "Elije el nombre de la apuesta ganadora" for an empty winner.
void AwardBet();
// "ACTUALIZAR INFORMACIÓN", "CANCELAR APUESTAS".
void RefreshBets();
void CancelBets();

}  // namespace kal
