#pragma once
// The exchange, duel, bet and character-market windows.

namespace kal {

void RegisterExchangeWindow();  // FrmCanje
void RegisterDuelWindow();      // FrmDuelos
void RegisterBetWindow();       // FrmApuestas
void RegisterMarketWindow();       // FrmPjsMmo
void RegisterPublicationWindow();  // FrmInfoMmo
void RegisterOffersWindow();       // FrmOfferMmo
void RegisterMarketSheetWindow();  // FrmInfoMmoPjs

inline void RegisterMarketViews() {
  RegisterExchangeWindow();
  RegisterDuelWindow();
  RegisterBetWindow();
  RegisterMarketWindow();
  RegisterPublicationWindow();
  RegisterOffersWindow();
  RegisterMarketSheetWindow();
}

}  // namespace kal
