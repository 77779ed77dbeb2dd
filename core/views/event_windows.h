#pragma once
// Duel, bet, tournament, exchange and character-market windows as the server messages
// fill them; the windows draw from here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/views/inventory_grid.h"
#include "core/views/social_windows.h"

namespace kal {

struct DuelsView {  // FrmDuelos
  std::string lblPrimer, lblSegundo, lblTercer;
};

struct BetsStaffView {  // FrmApuestasGM
  std::vector<std::string> lstUsers;
  std::string lblKvp, lblGld;
};

struct BetsView {  // FrmApuestas
  std::vector<std::string> lstApuestas;
};

struct TournamentView {  // frmPanelTorneo
  std::vector<std::string> cmbModalityCurso;
  std::string lblQuotasCurso, lblNivelCurso, lblOroCurso, lblKvpCurso;
  std::vector<std::string> lstUsers;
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
  int SelectedSlot = 0;  // the control's selection, set by the window
  std::string lblDef, lblRM, lblAtaqueFisico, lblPuntos, lblSeCae, lblRequired;
};

struct MarketView {  // FrmPjsMmo
  std::vector<std::string> lstMercado, lstPjs;
  std::string lblValor;
};

struct MarketOffersView {  // FrmOfferMmo
  std::vector<std::string> lstOfferSend, lstOfferReceive;
};

struct MarketAccountView {  // FrmInfoMmo
  std::vector<std::string> lstPjs, lstCopyAccount, lstAccount;
  std::string lblTitle, lblGld, lblKvp;
};

struct MarketCharacterView {  // FrmInfoMmoPjs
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
