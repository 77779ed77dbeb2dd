#pragma once
// What the buttons of the clan list, member, leader, details, web-address and application
// windows do. Each reads the window's state (core/views/social_windows.h) and sends.
#include <string>
#include <string_view>

namespace kal {

inline constexpr const char* kSelectClanText = "Debes seleccionar un clan para ver sus detalles.";
inline constexpr const char* kElectionsQuestion = "\xC2\xBF" "Est\xC3\xA1s seguro de abrir elecciones?";
inline constexpr const char* kClanOptionsTitle = "Opciones del clan";

// frmGuildAdm.imgDetalles: the selected clan's details, or the message box without one.
void AskAdmClanDetails();
void CloseGuildAdm();  // imgCerrar
// frmGuildMember: "Ver detalles" (nothing without a selection), "Ver noticias", "Cerrar ventana".
void AskMemberClanDetails();
void AskMemberClanNews();
void CloseGuildMember();

// frmGuildLeader.
void AskLeaderClanDetails();     // imgDetallesClan: the details with the diplomacy buttons
void AskLeaderMemberDetails();   // imgDetallesMiembros: a member's sheet with the expel button
void AskLeaderRequestDetails();  // imgDetallesSolicitudes: an applicant's sheet
void SendLeaderNews();           // imgActualizar
// ImgElecciones: asks, sends on Yes, then `closeWindow` either way (the answer comes while
// the frame is drawn, so the view puts the unload off to its next frame).
void AskClanElections(void (*closeWindow)());
void AskPeaceProposals();        // imgPropuestasPaz
void ShowClanWebWindow();        // imgEditarURL: frmGuildURL over the leader window
void ShowClanCodexEditor();      // imgEditarCodex: frmGuildDetails modally over it
void CloseGuildLeader();         // imgCerrar

// frmGuildBrief.
void DeclareClanWar();      // ImgDeclararGuerra: sends and closes
void OfferClanPeace();      // ImgOfrecerPaz: frmCommet for a peace offer, modally
void OfferClanAlliance();   // ImgOfrecerAlianza: frmCommet for an alliance offer, modally
void ApplyToClan();         // imgSolicitarIngreso: frmGuildSol for this clan, modally
void CloseGuildBrief();     // imgCerrar

void SendClanWebAddress();  // frmGuildURL.imgAceptar: sent unless empty; closes
// frmGuildSol.RecieveSolicitud: the clan the application goes to.
void RecieveSolicitud(std::string_view clanName);
void SendClanApplication();  // frmGuildSol.imgEnviar: sends and closes
void CloseGuildSol();        // imgCerrar
void CloseGuildNews();       // frmGuildNews.imgAceptar

// frmUserRequest.recievePeticion: the text with each "º" turned back into a line break.
std::string RequestTextWithLineBreaks(std::string_view text);
void CloseUserRequest();     // Command1

}  // namespace kal
