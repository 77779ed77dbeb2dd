#pragma once
// What the buttons of the account windows do, apart from drawing: each fills the account
// fields, sets LoginMode and opens or uses the game connection.
#include <string>

namespace kal {

// frmConnect
void ActivateConnectWindow();  // on every show: remembered account into the boxes
void ConnectLogin();            // imgConectar, Enter in txtPasswd
void SendRecovery();            // the recovery box's send button
void OpenNewAccountWindow();
void AskToLeave();              // imgSalir

// FrmNuevaCuenta
void CreateAccount();
void BackToConnect();

// FrmCuenta
void SelectAccountCharacter(int position);  // lstPjs click, 0-based
void PlaySelectedCharacter();
void RemoveSelectedCharacter();
void OpenCharacterCreation();
void ChangeAccountPassword();  // "CAMBIAR CONTRASEÑA"
void LeaveAccountWindow();

// frmCrearPersonaje
void LoadCharacterCreation();  // on every show
void SelectCreationClass(int position);
void SelectCreationRace(int position);
void SelectCreationGender(int position);
void RollAttributes();
void CreateCharacter();
void BackToAccountWindow();

// frmNewPassword and frmNewpin
void AcceptPasswordChange();
void AcceptPinChange();

// FrmNewCara
void AcceptHeadChoice();

// The class descriptions shown in DESCRIPCIONCLASE, by class number 1..11.
const std::string& ClassDescription(int characterClass);

}  // namespace kal
