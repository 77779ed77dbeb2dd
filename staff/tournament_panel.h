#pragma once
// frmPanelTorneo's work ("TORNEOS"): a new event from the panel's choices, the running
// events, and the automatic invasions.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

struct NewTournamentChoices;

// The entries of the panel's lists, in their order.
const std::vector<std::string>& ModalityEntries();   // cmbModality
const std::vector<std::string>& QuotaEntries();      // cmbQuotas: "2".."64"
const std::vector<std::string>& LevelEntries();      // cmbLvlMin, cmbLvlMax: "1".."47"
const std::vector<std::string>& GoldFeeEntries();    // cmbOro
const std::vector<std::string>& KvpFeeEntries();     // cmbKvp
const std::vector<std::string>& MinuteEntries();     // cmbCancel, cmbInit: "1".."10"
const std::vector<std::string>& TeamEntries();       // cmbTeam: "1".."10"
inline constexpr std::array<std::string_view, 11> kClassBoxes = {"Mago",   "Clerigo", "Guerrero", "Asesino",
                                                                  "Ladrón", "Bardo",   "Druida",   "Paladin",
                                                                  "Cazador", "Trabajador", "Pirata"};
inline constexpr std::array<std::string_view, 4> kFactionBoxes = {"Criminal", "Ciudadano", "Legión Oscura",
                                                                  "Armada Real"};

// "OK!": the first refusal as a message box, or the event sent. The panel stays open.
// Returns the refusal text (empty when sent).
std::string CreateTournament(const NewTournamentChoices& choices);

// "Solicitar eventos en curso".
void RequestRunningEvents();
// Choosing an entry of the running events: "X" shows for a real event, whose details are
// asked for; "Vacio" tells it has none.
void ChooseRunningEvent(int position);
// "X": closes the chosen event.
void CloseRunningEvent();

// "ABRIR": sends the invasion when its boxes hold a name, a description and whole numbers
// for the invasion (1..255) and the map (1..32767); otherwise nothing. "CERRAR".
void OpenInvasion();
void CloseInvasion();

}  // namespace kal
