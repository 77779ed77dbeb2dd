/*
 * Handles the buttons and lists of the connect, new-account, account, character-creation,
 * secret-change and head-choice windows. Most handlers copy text from a window's view into the
 * shared Account() record, then either send a request or swap forms. Account login, creation,
 * recovery and password change go through StartOperation, so their Account() fields must be filled
 * before it runs. Playing, removing and creating a character only set Connection().LoginMode and
 * call SendLoginRequest, without opening a connection. Windows report 0-based list positions,
 * while Account() keeps 1-based slot, class, race and gender numbers.
 */
#include "account/account_actions.h"

#include <array>

#include "audio/audio.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/remembered_account.h"
#include "core/session_state.h"
#include "core/text_encoding.h"
#include "core/views/account_checks.h"
#include "core/views/account_creation.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "protocol/account_data.h"
#include "protocol/account_writers.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

// Shown by both the play and remove handlers when SelectedName finds no valid slot.
constexpr const char* kChooseCharacter = "Selecciona el personaje al que deseas entrar.";
// Title of the mismatch box in AcceptSecretChange. The literal is split after the escape so that
// the following letter is not read as one more hex digit of it.
constexpr const char* kChangeTitle = "Cambiar Contrase\xC3\xB1" "a";

// Login, creation, recovery and password change each start from a fresh connection.
void StartOperation(int16_t loginMode) {
  // The mode is stored first, so it is already set when the connection opens and the request goes
  // out.
  Connection().LoginMode = loginMode;
  OpenConnection();
  SendLoginRequest();
}

// Disconnects and resets the game socket only when one exists and is connected. With no socket, or
// one that is not connected, it does nothing. It runs before account creation, password change and
// leaving the account window.
void DropGameConnection() {
  IGameSocket* socket = GameSocket();
  if (socket && socket->IsConnected()) {
    socket->Disconnect();
    socket->Reset();
  }
}

// The listed name at the selection, or nothing when no character is selected.
const std::string* SelectedName() {
  // SelectedCharSlot is 1-based, as SelectAccountCharacter stores position + 1, so 0 means nothing
  // is selected. With 5 listed names, slot 3 returns list[2] and slot 6 returns nullptr.
  const int slot = Account().SelectedCharSlot;
  const std::vector<std::string>& list = AccountWindow().Characters;
  if (slot < 1 || static_cast<size_t>(slot) > list.size()) return nullptr;
  return &list[static_cast<size_t>(slot) - 1];
}

void AcceptSecretChange(SecretChangeView& view, const char* mismatch, FormId form,
                        void (*write)(std::string_view, std::string_view)) {
  // The second and third boxes must match exactly. On a mismatch the form is not unloaded, so the
  // player can retype.
  if (view.boxes[1] != view.boxes[2]) {
    MsgBox(mismatch, MsgBoxButtons::OK, MsgBoxIcon::Critical, kChangeTitle);
    return;
  }
  // Only the first two boxes are passed to the writer; the third serves just the comparison. The
  // form is unloaded only after the write.
  write(view.boxes[0], view.boxes[1]);
  Forms().Unload(form);
}

}  // namespace

// Runs on every show. The name and password boxes are filled only when the remembered state is 1;
// otherwise they keep whatever they already held, while the checkbox is cleared.
void ActivateConnectWindow() {
  Session().UserHasClan = false;
  const RememberedAccount remembered = ReadRememberedAccount();
  ConnectView& view = ConnectWindow();
  view.checkrecu = remembered.State == 1;
  if (view.checkrecu) {
    view.txtNombre = remembered.Name;
    view.txtPasswd = remembered.Password;
  }
}

void ConnectLogin() {
  const ConnectView& view = ConnectWindow();
  // Filled before StartOperation, so the fields are set when the login request is sent.
  Account().Name = view.txtNombre;
  Account().Password = view.txtPasswd;
  StartOperation(kLoginAccount);
  // Saved after the request with the checkbox state, whether or not the login later succeeds.
  SaveRememberedAccount(view.checkrecu, view.txtNombre, view.txtPasswd);
}

// Recovery reads its own boxes (name, pin, mail) and leaves Account().Password untouched. The
// recovery box is hidden right after sending.
void SendRecovery() {
  ConnectView& view = ConnectWindow();
  Account().Name = view.txtName;
  Account().Pin = view.txtPin;
  Account().Email = view.txtMail;
  StartOperation(kLoginRecoverAccount);
  view.recoveryShown = false;
}

// The new-account form is shown before the connect form is unloaded.
void OpenNewAccountWindow() {
  Forms().Show(FormId::FrmNuevaCuenta);
  Forms().Unload(FormId::frmConnect);
}

// The answer arrives later through the callback. Only Yes clears Process().RunFlag; any other
// answer leaves the client running.
void AskToLeave() {
  MsgBox("\xC2\xBF" "Desea cerrar Kalvoria MO?", MsgBoxButtons::YesNo, MsgBoxIcon::Question, kAppTitle,
         [](MsgBoxResult answer) {
           if (answer == MsgBoxResult::Yes) Process().RunFlag = false;
         });
}

// Drops any live game connection first. It then copies the form into Account() before validation,
// so a refused form still leaves these fields changed. When NewAccountRefusal returns a message,
// it is shown and nothing is sent. Otherwise the request goes out and the connect window replaces
// this one.
void CreateAccount() {
  DropGameConnection();
  const NewAccountView& view = NewAccountWindow();
  Account().Name = view.txtName;
  Account().Email = view.txtEmail;
  // Only the first password box is stored; the second is passed to NewAccountRefusal for the check
  // alone.
  Account().Password = view.txtPasswd[0];
  Account().Pin = view.txtPin;
  const auto refusal =
      NewAccountRefusal({view.txtName, view.txtEmail, view.txtPasswd[0], view.txtPasswd[1], view.txtPin});
  if (refusal) {
    MsgBox(*refusal);
    return;
  }
  StartOperation(kLoginCreateAccount);
  Forms().Show(FormId::frmConnect);
  Forms().Unload(FormId::FrmNuevaCuenta);
}

void BackToConnect() {
  Forms().Show(FormId::frmConnect);
  Forms().Unload(FormId::FrmNuevaCuenta);
}

// The position is 0-based and out-of-range clicks are ignored. A click at 0 stores slot 1. The
// selection is recorded even for a row reading "(Vacio)" or a character whose Class is 0. The
// class, race and level labels are only rewritten for other rows, so such rows leave the previous
// labels in place.
void SelectAccountCharacter(int position) {
  const std::vector<std::string>& list = AccountWindow().Characters;
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return;
  AccountWindowExtras& view = AccountWindowState();
  view.selected = position;
  Account().SelectedCharSlot = static_cast<uint8_t>(position + 1);
  // Session().AccountCharacterList is indexed with the same position as the window list, so it
  // needs at least as many entries.
  const AccountCharacter& c = Session().AccountCharacterList[static_cast<size_t>(position)];
  if (list[static_cast<size_t>(position)] == "(Vacio)" || c.Class == 0) return;
  view.lblClase = "Clase: " + ClassName(c.Class);
  view.lblRaza = "Raza: " + RaceName(c.Race);
  view.lblNivel = "Nivel: " + std::to_string(c.Level);
}

// The name is copied and captured by value, so the callback does not depend on the list's later
// contents. Cancelling (nullopt) or typing a name that differs beyond letter case does nothing.
// Otherwise the typed spelling becomes CharacterName: with "Juan" listed, typing "JUAN" stores
// "JUAN".
void PlaySelectedCharacter() {
  const std::string* name = SelectedName();
  if (!name) {
    MsgBox(kChooseCharacter);
    return;
  }
  const std::string listed = *name;
  InputBox("Ingrese como le gustar\xC3\xAD" "a que su nick luzca ACTUALMENTE LUCE: '" + listed + " '",
           kAppTitle, listed, false, [listed](std::optional<std::string> typed) {
             if (!typed || !EqualsIgnoreCase(*typed, listed)) return;
             Account().CharacterName = *typed;
             // Uses the connection already open; no new connection is made for entering with a
             // character.
             Connection().LoginMode = kLoginCharacter;
             SendLoginRequest();
           });
}

// Asks for confirmation before sending the removal request.
void RemoveSelectedCharacter() {
  const std::string* name = SelectedName();
  if (!name) {
    MsgBox(kChooseCharacter);
    return;
  }
  // Set before the confirmation, so CharacterName holds this name even when the player answers No.
  Account().CharacterName = *name;
  MsgBox("\xC2\xBF" "Est\xC3\xA1s seguro que deseas borrar el personaje " + *name + "?", MsgBoxButtons::YesNo,
         MsgBoxIcon::Question, kAppTitle, [](MsgBoxResult answer) {
           if (answer != MsgBoxResult::Yes) return;
           // Like playing, removal reuses the open connection and only changes LoginMode.
           Connection().LoginMode = kLoginRemoveCharacter;
           SendLoginRequest();
         });
}

void OpenCharacterCreation() { Forms().Show(FormId::frmCrearPersonaje, FormId::frmMain); }

// Drops any live game connection, fills all five account fields from the account window's boxes
// (old password into Password, new into NewPassword), then starts a fresh operation. The password
// box is hidden right after.
void ChangeAccountPassword() {
  DropGameConnection();
  AccountWindowExtras& view = AccountWindowState();
  Account().Name = view.txtAcc;
  Account().Pin = view.txtPinaso;
  Account().Email = view.txtMail;
  Account().Password = view.txtPwOld;
  Account().NewPassword = view.txtPwNew;
  StartOperation(kLoginChangePassword);
  view.passwordBoxShown = false;
}

// Drops the game connection before returning to the connect window.
void LeaveAccountWindow() {
  DropGameConnection();
  Forms().Show(FormId::frmConnect);
  Forms().Unload(FormId::FrmCuenta);
}

// Runs on every show of the creation window.
void LoadCharacterCreation() {
  CreationExtras& state = CreationWindowState();
  state.modifiers = ReadRaceModifiers();
  // Attributes is used from index 1 to 5; index 0 is left untouched.
  for (size_t i = 1; i <= 5; ++i) CharacterCreationWindow().Attributes[i] = "18";
  // Position 1 sets CharClass to 2, which is the entry ClassDescription returns for class 2.
  SelectCreationClass(1);  // "Clerigo"
  // The roll is flushed at once rather than waiting for the main loop's own flush step.
  WriteDiceRoll();
  FlushOutgoingQueue();
  // -1 marks gender and race as not chosen; CreateCharacter adds 1, so an unchosen value reaches
  // the check as 0, matching the 0 stored in Account() here.
  state.genderPosition = -1;
  state.racePosition = -1;
  Account().CharGender = 0;
  Account().CharRace = 0;
}

// Accepts 0-based positions 0 to kClassCount - 1 and stores position + 1. Position 0 gives class
// 1, and the last position gives kClassCount. The displayed stats are then recomputed.
void SelectCreationClass(int position) {
  if (position < 0 || position >= kClassCount) return;
  CreationWindowState().classPosition = position;
  Account().CharClass = static_cast<uint8_t>(position + 1);
  UpdateCreationStats(CreationWindowState(), CharacterCreationWindow());
}

// Same scheme as the class: 0-based position in, 1-based race stored, stats recomputed.
void SelectCreationRace(int position) {
  if (position < 0 || position >= kRaceCount) return;
  CreationWindowState().racePosition = position;
  Account().CharRace = static_cast<uint8_t>(position + 1);
  UpdateCreationStats(CreationWindowState(), CharacterCreationWindow());
}

// Only positions 0 and 1 are accepted, stored as gender 1 or 2. Gender does not trigger a stats
// update.
void SelectCreationGender(int position) {
  if (position < 0 || position > 1) return;
  CreationWindowState().genderPosition = position;
  Account().CharGender = static_cast<uint8_t>(position + 1);
}

// Plays the dice sound, then writes a roll request and flushes it immediately.
void RollAttributes() {
  Audio().PlayWave("cupdice.Wav");
  WriteDiceRoll();
  FlushOutgoingQueue();
}

// Race, gender and class positions are shifted by 1 into the numbers Account() uses. Attribute
// captions 1 to 5 of the window go to AttributeCaptions 0 to 4. CheckNewCharacter decides between
// a refusal message and a checked character; on refusal nothing is sent.
void CreateCharacter() {
  const CreationExtras& state = CreationWindowState();
  const CharacterCreationView& rolled = CharacterCreationWindow();
  NewCharacterFields fields{state.txtNombre, state.racePosition + 1, state.genderPosition + 1,
                            state.classPosition + 1, {}};
  for (size_t i = 0; i < 5; ++i) fields.AttributeCaptions[i] = rolled.Attributes[i + 1];
  // Set from the box before the check, so it holds the typed name even when the check refuses.
  Account().CharacterName = state.txtNombre;
  const NewCharacterCheck check = CheckNewCharacter(fields);
  if (!check.character) {
    MsgBox(check.refusal);
    return;
  }
  // On success the checked values, not the raw box contents, overwrite Account(). The attributes
  // fill Session().CharAttributes from index 1 to 5.
  const NewCharacter& c = *check.character;
  AccountData& account = Account();
  account.CharacterName = c.Name;
  account.CharRace = c.Race;
  account.CharGender = c.Gender;
  account.CharClass = c.Class;
  for (size_t i = 0; i < 5; ++i) Session().CharAttributes[i + 1] = c.Attributes[i];
  // Character creation reuses the open connection like playing and removal.
  Connection().LoginMode = kLoginCreateCharacter;
  SendLoginRequest();
}

void BackToAccountWindow() {
  Forms().Show(FormId::FrmCuenta);
  Forms().Unload(FormId::frmCrearPersonaje);
}

// Passes the password window, its mismatch text, its form id and its writer to the shared accept
// step.
void AcceptPasswordChange() {
  AcceptSecretChange(PasswordChangeWindow(), "Las contrase\xC3\xB1" "as no coinciden", FormId::frmNewPassword,
                     WritePasswordChange);
}

// Same path as the password change, with the pin window and its own writer.
void AcceptPinChange() {
  AcceptSecretChange(PinChangeWindow(), "Las claves no coinciden", FormId::frmNewpin, WritePinChange);
}

// A head of 0 sends nothing, but the form is unloaded either way.
void AcceptHeadChoice() {
  const int16_t head = ChosenHead(HeadChoiceWindow());
  if (head != 0) WriteChangeHead(head);
  Forms().Unload(FormId::FrmNewCara);
}

// Entry 0 of the table is empty, so class number n reads index n directly. Numbers outside 1 to
// kClassCount return the static empty string. Both results are statics, so the returned reference
// never dangles.
const std::string& ClassDescription(int characterClass) {
  static const std::array<std::string, kClassCount + 1> kDescriptions = {
      std::string{},
      "Mago : Es la clase por excelencia preferida por muchos de los jugadores. Domina las artes "
      "m\xC3\xA1gicas como ninguna otra: sus hechizos golpean desde lejos, paralizan a sus "
      "enemigos e invocan fuerzas que ning\xC3\xBAn guerrero puede igualar. Necesita paciencia "
      "para crecer, pues al comienzo es fr\xC3\xA1gil y depende siempre de su "
      "man\xC3\xA1.\r\n\r\nVentajas: el mayor da\xC3\xB1o m\xC3\xA1gico del juego y la mayor "
      "reserva de man\xC3\xA1 de las clases.\r\nDesventajas: poca vida, golpes d\xC3\xA9" "biles "
      "cuerpo a cuerpo y armaduras muy livianas.",
      "Cl\xC3\xA9rigo : Sabios y fuertes, es una clase que se especializa tanto en las artes "
      "m\xC3\xA1gicas como la lucha de cuerpo a cuerpo. Cura a sus aliados, resiste muy bien los "
      "golpes y es un compa\xC3\xB1" "ero muy valioso en cualquier grupo de caza o de "
      "guerra.\r\n\r\nVentajas: equilibrio entre magia y combate, y sus curas.\r\nDesventajas: no "
      "sobresale en ninguna de las dos artes.",
      "Guerrero : Una clase que no usa magias sino que directamente usa la fuerza y combate cuerpo "
      "a cuerpo, sus golpes resultan ser incre\xC3\xAD" "blemente devastadores cuando \xC3\xA9ste "
      "se encuentra en su punto m\xC3\xA1s elevado, posee una gran vida pero su desventaja es que "
      "no puede usar magias, esto hace que sea una presa f\xC3\xA1" "cil si no est\xC3\xA1 "
      "acompa\xC3\xB1" "ado.\r\n\r\nVentajas: la mayor vida, golpes fuertes y tambi\xC3\xA9n las "
      "mejores armaduras y escudos del juego.\r\nDesventajas: no usa magias y depende de sus "
      "pociones para sobrevivir.",
      "Asesino : Simplemente un ser sanguinario, la caracter\xC3\xADstica especial de esta clase "
      "es apu\xC3\xB1" "alar mortalmente, esto significa que de un golpe podr\xC3\xAD" "as dejar a "
      "tu enemigo pr\xC3\xA1" "cticamente muerto, su evasi\xC3\xB3n es la mejor y no conoce el "
      "miedo contra quienes intenten pegarle.\r\n\r\nVentajas: apu\xC3\xB1" "alar y "
      "evasi\xC3\xB3n.\r\nDesventajas: tiene poca vida.",
      "Ladr\xC3\xB3n: Sigiloso delincuente. Vive solo de lo ajeno y se mueve entre las sombras de "
      "las ciudades sin que nadie lo note. Puede robar oro y objetos de los bolsillos de otros "
      "personajes, ocultarse a la vista de todos y escapar antes de que sus v\xC3\xAD" "ctimas "
      "descubran lo que pas\xC3\xB3. Su destreza le permite esquivar muchos golpes, aunque en un "
      "combate abierto prefiere huir antes que pelear. Los guardias de las ciudades no le tienen "
      "ninguna simpat\xC3\xAD" "a, y nadie conf\xC3\xAD" "a del todo en "
      "\xC3\xA9l.\r\n\r\nVentajas: robar, ocultarse, abrir cerraduras y una buena "
      "evasi\xC3\xB3n.\r\nDesventajas: golpes d\xC3\xA9" "biles, poca vida y malas armaduras.",
      "Bardo : Una clase muy pr\xC3\xA1" "ctica frente a las clases de cuerpo a cuerpo ya que "
      "posee una gran evasi\xC3\xB3n lo que resulta dif\xC3\xAD" "cil para enemigo cuando intente "
      "acertarle un golpe. Acompa\xC3\xB1" "a sus magias con la m\xC3\xBAsica de su la\xC3\xBA" "d "
      "y anima a todos sus compa\xC3\xB1" "eros en medio de la batalla m\xC3\xA1s dura, "
      "d\xC3\xA1ndoles valor.\r\n\r\nVentajas: gran evasi\xC3\xB3n y magias de "
      "apoyo.\r\nDesventajas: da\xC3\xB1o moderado y vida escasa.",
      "Druida : Amantes de la naturaleza, una clase que se especializa en domar criaturas y "
      "usarlas como mascotas, tambi\xC3\xA9n usa conjuros para invocar otros tipos de criaturas "
      "que acuden a su ayuda, lo que permite que en su entrenamiento nunca est\xC3\xA9 solo. "
      "Conoce las hierbas del bosque y los secretos de los animales salvajes, y sus flautas "
      "m\xC3\xA1gicas le dan fuerza a sus criaturas. Los animales del bosque lo reconocen como uno "
      "de los suyos y por eso nunca lo atacan.\r\n\r\nVentajas: mascotas, invocaciones y magias de "
      "la naturaleza.\r\nDesventajas: poco da\xC3\xB1o propio y poca vida sin sus criaturas.",
      "Palad\xC3\xADn : El palad\xC3\xADn es una clase con mucha vida y una gran fuerza, ideal "
      "para encuentro contra otra clase que lucha cuerpo a cuerpo ya que sus golpes son algo "
      "m\xC3\xA1s d\xC3\xA9" "biles que los del guerrero. Usa algunas magias de apoyo y lleva las "
      "armaduras m\xC3\xA1s pesadas con orgullo. Defiende a los d\xC3\xA9" "biles y no abandona a "
      "un amigo.\r\n\r\nVentajas: vida, fuerza, buenas armaduras y algunas magias.\r\nDesventajas: "
      "poco man\xC3\xA1 y sus magias son d\xC3\xA9" "biles.",
      "Cazador : Clase que no usa magia, pero que es muy h\xC3\xA1" "bil usando armas a "
      "distancias, tiene la habilidad de poder ocultarse entre las sombras cuando \xC3\xA9ste usa "
      "su armadura de cazador, tiene una bonificaci\xC3\xB3n de da\xC3\xB1o cr\xC3\xADtico para "
      "mejorar el rendimiento de su entrenamiento y esto hace que resulte f\xC3\xA1" "cil de "
      "entrenar. Sus flechas alcanzan a sus presas antes de que lo vean venir, y conoce cada lugar "
      "de los bosques donde caza a las bestias feroces.\r\n\r\nVentajas: arcos, ocultarse y "
      "da\xC3\xB1o cr\xC3\xADtico.\r\nDesventajas: no usa magia y pierde fuerza cuerpo a cuerpo.",
      "Trabajador : Tienen gran conocimiento en la construcci\xC3\xB3n o extracci\xC3\xB3n de "
      "bienes materiales para la subsistencia de las ciudades. Tala los \xC3\xA1rboles, pesca, "
      "mina metal y fabrica armas, armaduras y herramientas que luego vende a los dem\xC3\xA1s "
      "jugadores. Sin su trabajo no habr\xC3\xAD" "a comercio en las urbes.\r\n\r\nVentajas: los "
      "mejores oficios del juego y mucho oro.\r\nDesventajas: d\xC3\xA9" "bil en combate y poca "
      "vida.",
      "Pirata : Explorador sin miedo. Recorre los mares en busca de tesoros, islas perdidas y "
      "barcos que saquear. Se mueve sobre el agua con m\xC3\xA1s destreza que nadie y conoce cada "
      "puerto y cada costa del mundo. En tierra firme pelea con sus armas de abordaje y no se deja "
      "intimidar por ning\xC3\xBAn enemigo, por grande que sea. Su tripulaci\xC3\xB3n lo sigue a "
      "donde vaya y comparte con \xC3\xA9l cada bot\xC3\xADn.\r\n\r\nVentajas: navegaci\xC3\xB3n, "
      "buena vida y golpes muy certeros.\r\nDesventajas: poca magia y no domina las artes "
      "m\xC3\xA1gicas.",
  };
  static const std::string kNone;
  if (characterClass < 1 || characterClass > kClassCount) return kNone;
  return kDescriptions[static_cast<size_t>(characterClass)];
}

}  // namespace kal
