#pragma once
// What the connect, new-account, account, password and head windows hold between frames.
// Each is reset when its window unloads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/game_tables_fixed.h"

namespace kal {

struct ConnectView {  // frmConnect
  std::string txtNombre;
  std::string txtPasswd;
  bool checkrecu = false;  // "Recordar Password"
  bool recoveryShown = false;  // PicRecuperar
  std::string txtName, txtMail, txtPin;  // the recovery box
};

struct NewAccountView {  // FrmNuevaCuenta
  std::string txtName;
  std::array<std::string, 2> txtPasswd;  // password, repeat
  std::string txtEmail;
  std::string txtPin;
};

struct AccountWindowExtras {  // FrmCuenta, beside AccountView's list
  int selected = -1;  // lstPjs position, -1 when none
  std::string lblClase, lblRaza, lblNivel;
  bool passwordBoxShown = false;  // PicCambiarPw
  std::string txtAcc, txtPinaso, txtMail, txtPwOld, txtPwNew;
};

struct SecretChangeView {  // frmNewPassword and frmNewpin
  std::array<std::string, 3> boxes;  // current, new, repeat
};

struct HeadChoiceView {  // FrmNewCara
  int race = 0;
  int gender = 0;
  int position = 1;  // 1-based in HeadTables(race, gender)
};

// frmConnect's label `version`: written at start-up, kept while the window comes and goes.
inline std::string& ConnectVersionCaption() {
  static std::string caption;
  return caption;
}

inline ConnectView& ConnectWindow() {
  static ConnectView view;
  return view;
}
inline NewAccountView& NewAccountWindow() {
  static NewAccountView view;
  return view;
}
inline AccountWindowExtras& AccountWindowState() {
  static AccountWindowExtras view;
  return view;
}
inline SecretChangeView& PasswordChangeWindow() {
  static SecretChangeView view;
  return view;
}
inline SecretChangeView& PinChangeWindow() {
  static SecretChangeView view;
  return view;
}
inline HeadChoiceView& HeadChoiceWindow() {
  static HeadChoiceView view;
  return view;
}

// The server's head-window message: the head list for that race and gender, from its first
// head. Refused (false, nothing shown) for a race outside 1..5 or a gender outside 1..2.
inline bool OpenHeadChoice(int race, int gender) {
  if (race < 1 || race > kRaceCount || gender < 1 || gender > 2) return false;
  if (HeadTables(race, gender).empty()) return false;
  HeadChoiceWindow() = HeadChoiceView{race, gender, 1};
  Forms().Show(FormId::FrmNewCara);
  return true;
}

// The head at the window's position, 0 when the list is empty.
inline int16_t ChosenHead(const HeadChoiceView& view) {
  const std::vector<int16_t>& heads = HeadTables(view.race, view.gender);
  if (view.position < 1 || static_cast<size_t>(view.position) > heads.size()) return 0;
  return heads[static_cast<size_t>(view.position) - 1];
}

// An arrow: -1 down, +1 up; a move off the list does nothing.
inline void MoveHeadChoice(HeadChoiceView& view, int step) {
  const int next = view.position + step;
  const int count = static_cast<int>(HeadTables(view.race, view.gender).size());
  if (next >= 1 && next <= count) view.position = next;
}

}  // namespace kal
