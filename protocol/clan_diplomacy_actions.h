#pragma once
// The comment window (peace offer, alliance offer, rejection reason), the proposals window
// and the character sheet's clan buttons.
namespace kal {

// frmCommet.imgEnviar: an empty text is refused in a message box and the window stays;
// otherwise sent, a rejected applicant leaves the leader window's requests and the sheet
// closes, and the comment window closes.
void SendClanComment();
void CloseClanComment();  // imgCerrar

// frmPeaceProp, for its list's kind: Image2 the offer's text, Image3 accept and Image4
// reject (both then close), each for the selected clan; nothing without one. Image1 closes.
void AskProposalText();
void AcceptProposal();
void RejectProposal();
void CloseProposals();

// frmCharInfo.
void AcceptApplicant();    // imgAceptar: accepted, and a fresh leader window asked for
void ExpelMember();        // imgEchar: expelled, likewise
void RejectApplicant();    // imgRechazar: frmCommet for the reason, modeless
void AskApplicantText();   // imgPeticion
void CloseCharInfo();      // imgCerrar

}  // namespace kal
