#pragma once
// The work of the character market's windows (FrmPjsMmo, FrmInfoMmo, FrmInfoMmoPjs,
// FrmOfferMmo): the chosen-character lists, the publish, information, offer and accept
// buttons, and which window replaces which.
#include <string>
#include <vector>

namespace kal {

// Adds `name` to a chosen-character list unless it is already there, whatever its case
// ("El personaje ya está agregado" then); false when refused.
bool AddChosenCharacter(std::vector<std::string>& chosen, const std::string& name);
// Removes the entry at a 0-based row; other rows are ignored.
void RemoveChosenCharacter(std::vector<std::string>& chosen, int row);
// The names joined with "-".
std::string JoinedCharacters(const std::vector<std::string>& names);

// FrmPjsMmo.
void MarketCharacterDoubleClicked();        // lstPjs
void MarketChosenCharacterDoubleClicked();  // lstCopyPjs
void MarketPublishButton();                 // ImgAddMmo
void MarketInfoButton();                    // ImgInfo
void MarketOffersButton();                  // imgOffer
void CloseMarketWindow();                   // Image1

// FrmInfoMmo.
void PublicationCharacterDoubleClicked();      // lstPjs: asks for the character's sheet
void PublicationAccountDoubleClicked();        // lstAccount
void PublicationOfferedDoubleClicked();        // lstCopyAccount
void PublicationConfirmButton();               // imgConfirm
void ClosePublicationWindow();                 // ImgSalir

// FrmInfoMmoPjs: Image1 goes back to the publication.
void MarketSheetBackButton();

// FrmOfferMmo.
void MarketAcceptOfferButton();  // imgAccept: the PIN prompt, then the acceptance
void CloseMarketOffers();        // ImgUnload

}  // namespace kal
