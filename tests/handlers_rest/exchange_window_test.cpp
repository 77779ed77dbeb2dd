// FrmCanje played over the real handlers: which grid slots stand for a catalogue entry,
// what the click and the purchase send, and that every way out of the window gives the
// player's item actions back.
#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "core/views/event_windows.h"
#include "net/connection_events.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_session.h"
#include "rest_fixture.h"
#include "trade/exchange_window_actions.h"

namespace kal::test {
namespace {

constexpr int kColumns = kExchangeGridWidth / 32;

// A left click on a slot of the window's grid, as the control itself takes it.
void Select(int slot) {
  const int x = ((slot - 1) % kColumns) * 32 + 5, y = ((slot - 1) / kColumns) * 32 + 5;
  EventWindows().Canje.Control.MouseUp(PointerButton::Left, x, y, true);
}

Bytes Entry(uint8_t id, int16_t object, int16_t required, int16_t echo) {
  Bytes b{id};
  for (const int16_t v : {object, required, echo}) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  return b;
}

class ExchangeWindow : public RestHandlerTest {
 public:
  using HandlerTest::Send;

 protected:
  void SetUp() override {
    RestHandlerTest::SetUp();
    Open();
  }
  // Two entries: a sword for two gems and a coin; a potion with no requirement and no picture.
  void Open() {
    MsgExchangeWindowOpen open;
    open.Offers = {{2, {{20, 2}, {21, 1}}, 7, 1, 700, 33}, {0, {}, 8, 5, 0, -4}};
    open.Count = 2;
    Send(open);
    ASSERT_TRUE(EventWindows().Canje.ExchangeOpen);
    ExchangeWindowLoaded();
  }
  Bytes Taken() {
    Bytes b = Outgoing();
    OutgoingQueue().Clear();
    return b;
  }
};

TEST_F(ExchangeWindow, OnlySlotsOfReceivedEntriesStandForAnEntry) {
  struct Case {
    int slot;
    std::optional<CanjeEntry> entry;
  };
  const Case cases[] = {
      {0, std::nullopt}, {1, CanjeEntry{7, 20, 33}}, {2, CanjeEntry{8, 0, -4}}, {3, std::nullopt}, {40, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const std::optional<CanjeEntry> got = CanjeEntryOfSlot(c.slot);
    ASSERT_EQ(got.has_value(), c.entry.has_value());
    if (!got) continue;
    EXPECT_EQ(got->ObjectNumber, c.entry->ObjectNumber);
    EXPECT_EQ(got->RequiredObject, c.entry->RequiredObject);
    EXPECT_EQ(got->LastValue, c.entry->LastValue);
  }
}

TEST_F(ExchangeWindow, AGridClickAsksForTheEntryWithinTheCatalogueOnly) {
  const std::pair<int, Bytes> cases[] = {{1, Entry(33, 7, 20, 33)}, {2, Entry(33, 8, 0, -4)}, {3, {}}, {40, {}}};
  for (const auto& [slot, sent] : cases) {
    SCOPED_TRACE(slot);
    Select(slot);
    ExchangeGridClicked();
    EXPECT_EQ(Taken(), sent);
    EXPECT_EQ(EventWindows().Canje.SelectedSlot, slot);
  }
}

TEST_F(ExchangeWindow, BuyingAsksFirstAndOnYesSendsAndCloses) {
  struct Case {
    const char* name;
    int slot;
    std::optional<MsgBoxResult> answer;  // nothing: no question expected
    Bytes sent;
    bool open;  // afterwards
  };
  const Case cases[] = {
      {"yes", 1, MsgBoxResult::Yes, Entry(13, 7, 20, 33), false},
      {"no", 1, MsgBoxResult::No, {}, true},
      {"without requirements", 2, MsgBoxResult::Yes, Entry(13, 8, 0, -4), false},
      {"a slot beyond the catalogue", 5, std::nullopt, {}, true},
      {"nothing selected", 0, std::nullopt, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!EventWindows().Canje.ExchangeOpen) Open();
    EventWindows().Canje.Control.DeselectItem();
    if (c.slot > 0) Select(c.slot);
    ExchangeBuyButton();
    const MessageBoxRequest* question = Dialogs().TopMessage();
    ASSERT_EQ(question != nullptr, c.answer.has_value());
    if (question) {
      EXPECT_EQ(question->text, "\xC2\xBF" "Est\xC3\xA1s seguro que deseas comprar este objeto?");
      EXPECT_EQ(question->buttons, MsgBoxButtons::YesNo);
      Dialogs().Answer(*c.answer);
    }
    EXPECT_EQ(Taken(), c.sent);
    EXPECT_EQ(EventWindows().Canje.ExchangeOpen, c.open);
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmCanje), c.open);
  }
}

// The close button tells the server nothing; a session ending under the window, or the
// connection closing, gives the item actions back as well.
TEST_F(ExchangeWindow, EveryWayOutClearsTheExchangeFlagAndTheCatalogue) {
  struct Case {
    const char* name;
    void (*leave)(ExchangeWindow&);
  };
  const Case cases[] = {
      {"close button", [](ExchangeWindow&) { CloseExchangeWindow(); }},
      {"GameEnd", [](ExchangeWindow& t) { t.Send(MsgGameEnd{}); }},
      {"connection closed", [](ExchangeWindow&) { OnSocketClose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!EventWindows().Canje.ExchangeOpen) Open();
    c.leave(*this);
    EXPECT_EQ(Taken(), Bytes{});
    EXPECT_FALSE(EventWindows().Canje.ExchangeOpen);
    EXPECT_EQ(EventWindows().Canje.ExchangeItemCount, 0);
    EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCanje));
    EXPECT_FALSE(CanjeEntryOfSlot(1).has_value());
  }
}

}  // namespace
}  // namespace kal::test
