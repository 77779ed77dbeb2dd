#pragma once
// Game-master windows and the client-integrity state as the server messages fill them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

struct StaffPanelView {  // frmPanelGm
  std::vector<std::string> cboListaUsus;
  int SelectedUser = -1;  // cboListaUsus.ListIndex
  std::string UserText;   // the combo's text: the chosen entry, or a name typed over it
  int Tab = 0;            // the tab whose frame shows
};

struct CityPanelView {  // frmPanelGMS
  std::string Combo1;
};

struct SpawnListView {  // frmSpawnList
  std::vector<std::string> lstCriaturas;
  int Selected = -1;
};

struct HelpRequestsView {  // frmMSG
  std::vector<std::string> List1;
  int Selected = -1;
};

struct SearchView {  // frmBuscar
  std::vector<std::string> ListCrearObj, ListCrearNpcs, List1;
  int SelectedObj = -1, SelectedNpc = -1;
  std::string txtObj = "Ingrese nombre de objeto(ej: espada)";
  std::string txtNpc = "Ingrese Nombre de NPC(ej: Lilith)";
  std::string txtCant = "9999";
};

struct FollowPanelView {  // frmPanelSeguimiento
  std::string lblVida, lblMana;
  int ImgVidaWidth = 1400, ImgManaWidth = 1400;
  std::array<int16_t, 4> Values{};  // the followed user's health and mana pairs
};

struct IntegrityView {  // frmCaptions, and the last measure ordered
  std::string Report;
  uint8_t Count = 0;
  uint8_t LastPunishment = 0;
  int PunishmentsReceived = 0;
};

struct StaffWindowsView {
  StaffPanelView PanelGm;
  CityPanelView PanelGMS;
  SpawnListView SpawnList;
  HelpRequestsView Msg;
  SearchView Buscar;
  FollowPanelView Seguimiento;
  IntegrityView Integrity;
};

inline StaffWindowsView& StaffWindows() {
  static StaffWindowsView view;
  return view;
}

}  // namespace kal
