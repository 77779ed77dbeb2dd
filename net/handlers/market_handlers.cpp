// The item exchange and the character market.
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_list_fields.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_events.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

// Two values as "first/second", so 12 and 30 give "12/30".
std::string Pair(int16_t first, int16_t second) {
  return std::to_string(first) + "/" + std::to_string(second);
}

// Thousands grouped with ","; zero is shown as nothing.
std::string Grouped(int32_t value) {
  // Widening to int64 lets the sign be dropped even for the smallest int32. Commas go in from the
  // right: 1234567 gets one at position 4, giving "1234,567", and then one at position 1, giving
  // "1,234,567".
  if (value == 0) return "";
  const int64_t wide = value;
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return wide < 0 ? "-" + digits : digits;
}

std::vector<std::string> OwnCharacterNames() {
  std::vector<std::string> names;
  // Empty names and the name "0" are left out.
  for (const AccountCharacter& c : Session().AccountCharacterList)
    if (!c.Name.empty() && c.Name != "0") names.push_back(c.Name);
  return names;
}

void HandleExchangeWindowOpen() {
  const auto m = ReadMessage<MsgExchangeWindowOpen>(IncomingQueue());
  ExchangeView& v = EventWindows().Canje;
  // The count is set even when no offers arrived, and then it is 0.
  v.ExchangeItemCount = static_cast<int>(m.Offers.size());  // offers beyond the slots are dropped
  // With no offers, the grid, the item list and the window are left as they were.
  if (m.Offers.empty()) return;
  v.PicCanje.Init(kExchangeSlots);
  // Entry 0 is a blank placeholder, so offer i sits at index i + 1, which matches its 1-based grid
  // slot and SelectedSlot.
  v.ExchangeItems.assign(1, ExchangeItem{});
  for (size_t i = 0; i < m.Offers.size(); ++i) {
    const ExchangeOffer& o = m.Offers[i];
    ExchangeItem item{{}, o.ObjIndex, o.Amount, o.GrhIndex, o.Echo};
    for (const ExchangeRequirement& r : o.Requirements) item.Requirements.push_back({r.ObjIndex, r.Amount});
    v.ExchangeItems.push_back(std::move(item));
    // An offer with graphic 0 is still kept in the list for its requirements, but it gets no grid
    // slot.
    if (o.GrhIndex == 0) continue;
    SlotItem slot;
    slot.ObjIndex = o.ObjIndex;
    slot.Amount = o.Amount;
    slot.GrhIndex = o.GrhIndex;
    slot.Name = ObjectTable(o.ObjIndex);
    v.PicCanje.SetItem(static_cast<int>(i) + 1, slot);
  }
  // ExchangeOpen records what Show returns.
  v.ExchangeOpen = Forms().Show(FormId::FrmCanje, FormId::frmMain);
}

void HandleExchangeInfo() {
  const auto m = ReadMessage<MsgExchangeInfo>(IncomingQueue());
  ExchangeView& v = EventWindows().Canje;
  v.lblDef = Pair(m.Pairs[0], m.Pairs[1]);
  v.lblRM = Pair(m.Pairs[2], m.Pairs[3]);
  v.lblAtaqueFisico = Pair(m.Pairs[4], m.Pairs[5]);
  v.lblPuntos = std::to_string(m.Points);
  // A Drops value of 0 shows "SI", and any other value shows "NO".
  v.lblSeCae = m.Drops == 0 ? "SI" : "NO";
  v.lblRequired.clear();
  const int selected = v.SelectedSlot;
  // Index 0 is the placeholder, so only 1..size-1 is a real offer; in any other case the
  // requirement label stays empty.
  if (selected < 1 || selected >= static_cast<int>(v.ExchangeItems.size())) return;
  for (const ExchangeRequirementItem& r : v.ExchangeItems[static_cast<size_t>(selected)].Requirements) {
    // Requirements go one per line, each as the object name followed by " (xAmount)", for example
    // "name (x2)".
    if (!v.lblRequired.empty()) v.lblRequired += "\r\n";
    v.lblRequired += ObjectTable(r.ObjIndex) + " (x" + std::to_string(r.Amount) + ")";
  }
}

// "account|characters" items of the two offer lists.
struct Offer {
  std::string Account, Characters;
};
// A missing '|' leaves Characters empty, and an empty item leaves both fields empty, through
// ListItem.
Offer SplitOffer(const std::string& item) {
  const std::vector<std::string> fields = SplitList(item, '|');
  return {ListItem(fields, 0), ListItem(fields, 1)};
}

void HandleMarketLists() {
  const auto m = ReadMessage<MsgMarketLists>(IncomingQueue());
  MarketView& market = EventWindows().PjsMmo;
  MarketOffersView& offers = EventWindows().OfferMmo;
  // All three lists are cleared first, so a repeated message replaces their contents rather than
  // appending to them.
  market.lstMercado.clear();
  offers.lstOfferSend.clear();
  offers.lstOfferReceive.clear();
  market.lstPjs = OwnCharacterNames();
  // Empty entries are shown as "(Vacio)".
  if (!m.Entries.empty())
    for (const std::string& item : SplitList(m.Entries))
      market.lstMercado.push_back(item.empty() ? "(Vacio)" : item);
  if (!m.OffersSent.empty()) {
    for (const std::string& item : SplitList(m.OffersSent)) {
      const Offer o = SplitOffer(item);
      // An offer with no characters is worded as kvp and gold only.
      offers.lstOfferSend.push_back(
          "A cuenta " + o.Account +
          (o.Characters.empty() ? "solo das kvp+oro que pide la publicación"
                                : " ofreciste a pjs " + o.Characters + "+ Kvp + Oro"));
    }
  }
  if (!m.OffersReceived.empty()) {
    for (const std::string& item : SplitList(m.OffersReceived)) {
      const Offer o = SplitOffer(item);
      offers.lstOfferReceive.push_back(
          "La cuenta " + o.Account +
          (o.Characters.empty() ? " te ofrece comprarlo solo por Kvp+Oro publicado."
                                : " te ofrece pjs " + o.Characters + "+ Kvp + Oro"));
    }
  }
  Forms().Show(FormId::FrmPjsMmo, FormId::frmMain);
}

void HandleMarketAccountInfo() {
  const auto m = ReadMessage<MsgMarketAccountInfo>(IncomingQueue());
  MarketAccountView& v = EventWindows().InfoMmo;
  v.lstCopyAccount.clear();
  v.lblTitle = m.Title;
  // Grouped shows zero as a blank label and larger amounts with commas.
  v.lblGld = Grouped(m.Gold);
  v.lblKvp = Grouped(m.Premium);
  // The character list is split on '-', while the account list comes from the session rather than
  // from the message.
  v.lstPjs = SplitList(m.Characters, '-');
  v.lstAccount = OwnCharacterNames();
  Forms().Show(FormId::FrmInfoMmo);
}

// N is the array size of the message field, so the grid always gets exactly that many slots,
// numbered from 1.
template <size_t N>
void FillGrid(InventoryGrid& grid, const std::array<MarketSlot, N>& entries) {
  grid.Init(static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    SlotItem slot;
    slot.ObjIndex = entries[i].ObjIndex;
    slot.Amount = entries[i].Amount;
    slot.GrhIndex = entries[i].GrhIndex;
    // Slots with ObjIndex below 1 are named "(Vacio)" instead of being looked up.
    slot.Name = entries[i].ObjIndex < 1 ? "(Vacio)" : ObjectTable(entries[i].ObjIndex);
    grid.SetItem(static_cast<int>(i) + 1, slot);
  }
}

void HandleMarketCharacterInfo() {
  const auto m = ReadMessage<MsgMarketCharacterInfo>(IncomingQueue());
  MarketCharacterView& v = EventWindows().InfoMmoPjs;
  FillGrid(v.picInv, m.Inventory);
  FillGrid(v.PicBancoInv, m.Bank);
  v.lblLvl = std::to_string(m.Level);
  v.lblclase = ClassName(m.Class);
  v.lblraza = RaceName(m.Race);
  v.lblFamas = std::to_string(m.Fame);
  v.lblVida = std::to_string(m.Health);
  v.lblMana = std::to_string(m.Mana);
  v.lblGld = std::to_string(m.Gold);
  v.lblAsesino = std::to_string(m.AssassinPoints);
  v.lblBandido = std::to_string(m.BanditPoints);
  // The status text follows Criminal while its colour follows ColourFlag, and the two are set
  // independently.
  v.lblStatus = m.Criminal ? "CRIMINAL" : "CIUDADANO";
  v.lblStatusColour = m.ColourFlag ? Rgb{255, 128, 128} : Rgb{0, 192, 192};
  v.lblUserOro = m.HasGold == 0 ? "NO" : "SI";
  v.lblUserPremium = m.HasPremium == 0 ? "NO" : "SI";
  // Skills are numbered from 1 for SkillName and appended to lstSkill, which this handler does not
  // clear, as is also true of lstSpell.
  for (size_t i = 0; i < m.Skills.size(); ++i)
    v.lstSkill.push_back(SkillName(static_cast<int>(i) + 1) + ": " + std::to_string(m.Skills[i]));
  // A spell number of 0 is shown as "(Vacio)".
  for (const uint8_t spell : m.Spells) v.lstSpell.push_back(spell == 0 ? "(Vacio)" : SpellTable(spell).Name);
  // Attribute labels are 1-based, so the message's first value goes to lblAT[1].
  for (size_t i = 0; i < m.Attributes.size(); ++i) v.lblAT[i + 1] = std::to_string(m.Attributes[i]);
  Forms().Show(FormId::FrmInfoMmoPjs);
}

void HandleMarketPrice() {
  const auto m = ReadMessage<MsgMarketPrice>(IncomingQueue());
  // Exchange listings show "X CAMBIO" in place of the gold and kvp prices.
  EventWindows().PjsMmo.lblValor =
      m.Exchange ? "X CAMBIO" : "ORO: " + std::to_string(m.Gold) + ", KVP: " + std::to_string(m.Premium);
  // The market window is only shown if it is not already visible, so a price update leaves an open
  // window in place.
  if (!Forms().IsVisible(FormId::FrmPjsMmo)) Forms().Show(FormId::FrmPjsMmo, FormId::frmMain);
}

}  // namespace

// Registers the six exchange and market handlers.
void RegisterMarketHandlers() {
  RegisterHandler<MsgExchangeWindowOpen>(HandleExchangeWindowOpen);
  RegisterHandler<MsgExchangeInfo>(HandleExchangeInfo);
  RegisterHandler<MsgMarketLists>(HandleMarketLists);
  RegisterHandler<MsgMarketAccountInfo>(HandleMarketAccountInfo);
  RegisterHandler<MsgMarketCharacterInfo>(HandleMarketCharacterInfo);
  RegisterHandler<MsgMarketPrice>(HandleMarketPrice);
}

}  // namespace kal
