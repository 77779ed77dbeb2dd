#pragma once
// Duel, bet, tournament, exchange and character-market windows as the server messages
// fill them; the windows draw from here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/graphical_inventory.h"
#include "core/views/inventory_grid.h"
#include "core/views/social_windows.h"

namespace kal {

struct DuelsView {  // FrmDuelos
  std::string lblPrimer, lblSegundo, lblTercer;
  // What the player types: stakes and red-potion limit, companions, opponents, clan leader.
  std::string txtKvp = "0", txtOro = "0", txtRojas = "0";
  bool chkCompa = false;
  std::string txtTeam, txtEnemy, txtLider;
};

struct BetsStaffView {  // FrmApuestasGM
  std::vector<std::string> lstUsers;
  std::string lblKvp = "Kvp apostado: PROXIMAMENTE", lblGld = "Oro apostado: PROXIMAMENTE";
  std::string txtApuestas, txtDesc, txtApuesta;
  int cmbAmount = -1, cmbTime = -1;  // nothing chosen: "Seleccionar"
  int SelectedUser = -1;
};

struct BetsView {  // FrmApuestas
  std::vector<std::string> lstApuestas;
  int Selected = -1;  // 0-based row of lstApuestas, -1 for none
  std::string txtKvp = "0", txtGld = "0";
};

// The choices of the tournament panel's "Nuevo torneo" area: list positions (-1 while a
// list shows "Vacio"), check boxes and text boxes.
struct NewTournamentChoices {
  int cmbModality = -1, cmbQuotas = -1;
  int cmbLvlMin = 0, cmbLvlMax = 46;  // "1" and "47"
  int cmbOro = 0, cmbKvp = 0;
  int cmbCancel = 7, cmbInit = 0;  // 8 and 1 minutes
  int cmbTeam = 0;
  int cmbKvpPremio = -1, cmbOroPremio = -1;
  bool chkAcum = false, chkItem = true, chkGanadorSigue = false;
  std::string txtRojas = "0", txtObjPremio = "0";
  std::array<bool, 11> chkClass{true, true, true, true, false, true, true, true, true, false, false};
  std::array<bool, 4> chkFaccion{true, true, true, true};
};

struct InvasionChoices {  // PicInvasiones
  bool Shown = false;
  std::string txtName = ">INVASIÓN MUTANTE";
  std::string txtDesc = "Ohh.. Una increíble cantidad de mutantes ha renacido. ¡Acabad con ellos!";
  std::string txtInvasion = "1", txtMap = "1";
};

struct TournamentView {  // frmPanelTorneo
  std::vector<std::string> cmbModalityCurso;
  int SelectedCurso = -1;
  bool lblCloseVisible = false;
  std::string lblQuotasCurso, lblNivelCurso, lblOroCurso, lblKvpCurso;
  std::vector<std::string> lstUsers;
  NewTournamentChoices New;
  InvasionChoices Invasion;
};

struct ExchangeRequirementItem {
  int16_t ObjIndex = 0, Amount = 0;
};

struct ExchangeItem {
  std::vector<ExchangeRequirementItem> Requirements;
  int16_t ObjIndex = 0, Amount = 0, GrhIndex = 0;
  int16_t Echo = 0;  // sent back in the exchange messages
};

struct ExchangeView {  // FrmCanje
  int ExchangeItemCount = 0;
  std::vector<ExchangeItem> ExchangeItems;  // entries 1..count; 0 unused
  bool ExchangeOpen = false;
  InventoryGrid PicCanje;
  clsGrapchicalInventory Control;  // the window's grid control over PicCanje
  int SelectedSlot = 0;  // the control's selection, set by the window
  std::string lblDef, lblRM, lblAtaqueFisico, lblPuntos, lblSeCae, lblRequired;
};

struct MarketView {  // FrmPjsMmo
  std::vector<std::string> lstMercado, lstPjs, lstCopyPjs;
  std::string lblValor;
  std::string txtGld = "0", txtKvp = "0", txtTittle;
  int SelectedMercado = -1, SelectedPjs = -1, SelectedCopyPjs = -1;  // 0-based rows, -1 for none
};

struct MarketOffersView {  // FrmOfferMmo
  std::vector<std::string> lstOfferSend, lstOfferReceive;
  int SelectedSend = -1, SelectedReceive = -1;
};

struct MarketAccountView {  // FrmInfoMmo
  std::vector<std::string> lstPjs, lstCopyAccount, lstAccount;
  std::string lblTitle, lblGld, lblKvp;
  int SelectedPjs = -1, SelectedAccount = -1, SelectedCopyAccount = -1;
};

struct MarketCharacterView {  // FrmInfoMmoPjs
  std::string lblName;  // set by the publication window when it asks for the character
  InventoryGrid picInv, PicBancoInv;
  std::string lblLvl, lblclase, lblraza, lblFamas, lblVida, lblMana, lblGld, lblAsesino;
  std::string lblBandido, lblStatus, lblUserOro, lblUserPremium;
  Rgb lblStatusColour;
  std::vector<std::string> lstSkill, lstSpell;
  std::array<std::string, 6> lblAT;  // 1..5
};

struct EventWindowsView {
  DuelsView Duelos;
  BetsStaffView ApuestasGM;
  BetsView Apuestas;
  TournamentView PanelTorneo;
  ExchangeView Canje;
  MarketView PjsMmo;
  MarketOffersView OfferMmo;
  MarketAccountView InfoMmo;
  MarketCharacterView InfoMmoPjs;
};

inline EventWindowsView& EventWindows() {
  static EventWindowsView view;
  return view;
}

}  // namespace kal
