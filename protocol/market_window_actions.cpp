/*
 * Handles the clicks of the character market windows. Double clicks move names between a source
 * list and a chosen list in the view state held by EventWindows(). The buttons pass those lists
 * and the typed prices to the Submit* and Write* functions, and a non-empty refusal text shows in
 * a message box while the window stays open. A successful publish or information request, and the
 * confirmation, unload their window; the offers and back buttons show one form, then unload the
 * other. SelectedMarketPublication() is the shared publication number that the publication window
 * reads and CloseMarketWindow resets to 0.
 */
#include "protocol/market_window_actions.h"

#include <optional>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/text_encoding.h"
#include "core/views/event_windows.h"
#include "protocol/argument_checks.h"
#include "protocol/exchange_market_writers.h"

namespace kal {
namespace {

// The largest value a uint8_t holds; rows and publication numbers above it return before any cast
// to one byte.
constexpr int kLastBytePosition = 255;

// A negative selection, such as -1 for none, fails, and so does a row at or past the end.
bool ValidRow(const std::vector<std::string>& list, int row) {
  return row >= 0 && row < static_cast<int>(list.size());
}

// An empty text means the request was accepted, so no box is shown.
void Refuse(const std::string& text) {
  if (!text.empty()) MsgBox(text);
}

// A price box as a whole number; anything else counts as a negative price, refused.
int64_t Price(const std::string& text) {
  // An empty box counts as 0 and text that does not parse counts as -1; "" gives 0 and "abc" gives
  // -1.
  if (text.empty()) return 0;
  return ParseNumberArg(text, NumberKind::Long).value_or(-1);
}

}  // namespace

bool AddChosenCharacter(std::vector<std::string>& chosen, const std::string& name) {
  for (const std::string& entry : chosen) {
    // The comparison ignores case, so "Juan" already in the list refuses "JUAN".
    if (EqualsIgnoreCase(entry, name)) {
      MsgBox("El personaje ya est\xC3\xA1 agregado");
      return false;
    }
  }
  chosen.push_back(name);
  return true;
}

void RemoveChosenCharacter(std::vector<std::string>& chosen, int row) {
  if (ValidRow(chosen, row)) chosen.erase(chosen.begin() + row);
}

std::string JoinedCharacters(const std::vector<std::string>& names) {
  std::string joined;
  // "-" goes only between names: {"a","b","c"} gives "a-b-c", and an empty list gives "".
  for (const std::string& name : names) joined += (joined.empty() ? "" : "-") + name;
  return joined;
}

// --- FrmPjsMmo ---

void MarketCharacterDoubleClicked() {
  MarketView& v = EventWindows().PjsMmo;
  if (ValidRow(v.lstPjs, v.SelectedPjs)) AddChosenCharacter(v.lstCopyPjs, v.lstPjs[static_cast<size_t>(v.SelectedPjs)]);
}

void MarketChosenCharacterDoubleClicked() {
  MarketView& v = EventWindows().PjsMmo;
  RemoveChosenCharacter(v.lstCopyPjs, v.SelectedCopyPjs);
  // The selection goes back to -1 after each removal, so a second double click removes nothing
  // until a new row is chosen.
  v.SelectedCopyPjs = -1;
}

void MarketPublishButton() {
  const MarketView& v = EventWindows().PjsMmo;
  // Both prices are parsed here; a refusal keeps the window open with its contents.
  const std::string refusal = SubmitMarketPublish(v.lstCopyPjs, Price(v.txtGld), Price(v.txtKvp), v.txtTittle);
  if (!refusal.empty()) return Refuse(refusal);
  Forms().Unload(FormId::FrmPjsMmo);
}

void MarketInfoButton() {
  const MarketView& v = EventWindows().PjsMmo;
  // Without a valid row, SubmitMarketInfo still runs with no publication, and its refusal is
  // shown.
  if (!ValidRow(v.lstMercado, v.SelectedMercado)) return Refuse(SubmitMarketInfo(std::nullopt, false));
  // Publication numbers are 1-based: row 0 sends 1, and row 255 would give 256, so it returns with
  // nothing sent or shown.
  const int publication = v.SelectedMercado + 1;
  if (publication > kLastBytePosition) return;
  // A row reading exactly "(Vacio)" is flagged to SubmitMarketInfo as an empty slot.
  const bool empty = v.lstMercado[static_cast<size_t>(v.SelectedMercado)] == "(Vacio)";
  const std::string refusal = SubmitMarketInfo(static_cast<uint8_t>(publication), empty);
  if (!refusal.empty()) return Refuse(refusal);
  Forms().Unload(FormId::FrmPjsMmo);
}

void MarketOffersButton() {
  Forms().Show(FormId::FrmOfferMmo);
  Forms().Unload(FormId::FrmPjsMmo);
}

void CloseMarketWindow() {
  // Resets the shared publication number before the window closes.
  SelectedMarketPublication() = 0;
  Forms().Unload(FormId::FrmPjsMmo);
}

// --- FrmInfoMmo ---

void PublicationCharacterDoubleClicked() {
  const MarketAccountView& v = EventWindows().InfoMmo;
  if (!ValidRow(v.lstPjs, v.SelectedPjs)) return;
  const std::string& name = v.lstPjs[static_cast<size_t>(v.SelectedPjs)];
  WriteMarketCharInfo(name, SelectedMarketPublication());
  // The request uses the name as listed, while the sheet's label shows it upper-cased.
  EventWindows().InfoMmoPjs.lblName = UpperCase(name);
}

void PublicationAccountDoubleClicked() {
  MarketAccountView& v = EventWindows().InfoMmo;
  if (ValidRow(v.lstAccount, v.SelectedAccount))
    AddChosenCharacter(v.lstCopyAccount, v.lstAccount[static_cast<size_t>(v.SelectedAccount)]);
}

void PublicationOfferedDoubleClicked() {
  MarketAccountView& v = EventWindows().InfoMmo;
  RemoveChosenCharacter(v.lstCopyAccount, v.SelectedCopyAccount);
  v.SelectedCopyAccount = -1;
}

void PublicationConfirmButton() {
  // This also sends when nothing is chosen; the character field is then an empty string.
  WriteMarketOfferConfirm(SelectedMarketPublication(), JoinedCharacters(EventWindows().InfoMmo.lstCopyAccount));
  Forms().Unload(FormId::FrmInfoMmo);
}

void ClosePublicationWindow() { Forms().Unload(FormId::FrmInfoMmo); }

void MarketSheetBackButton() {
  Forms().Show(FormId::FrmInfoMmo);
  Forms().Unload(FormId::FrmInfoMmoPjs);
}

// --- FrmOfferMmo ---

void MarketAcceptOfferButton() {
  const MarketOffersView& v = EventWindows().OfferMmo;
  // The row is bounds-checked before the cast to uint8_t, so row 256 or above sends nothing.
  if (!ValidRow(v.lstOfferReceive, v.SelectedReceive) || v.SelectedReceive > kLastBytePosition) return;
  const auto offer = static_cast<uint8_t>(v.SelectedReceive);
  InputBox("Escribe la clave PIN de la cuenta para confirmar.", "Control de seguridad", "", true,
           [offer](std::optional<std::string> pin) { Refuse(SubmitMarketAcceptOffer(pin.value_or(""), offer)); });
}

void CloseMarketOffers() {
  // The server is told about the close before the form unloads.
  WriteMarketOffersClose();
  Forms().Unload(FormId::FrmOfferMmo);
}

}  // namespace kal
