/*
 * Sets up the trade tests' base fixture. SetUp installs the trade window actions once per process,
 * then resets forms, session state, the main console, the merchant buy throttle and the main
 * inventory, so each test starts from the same state. Item builds slot items whose GrhIndex is
 * derived from the object, and Sent encodes an expected message so tests compare exact bytes with
 * what the code under test queued.
 */
#pragma once
// A clean game session with the trade windows' actions installed, and the requests the
// code under test queued for the server.
#include <gtest/gtest.h>

#include <vector>

#include "core/console.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/trade_views.h"
#include "net/wire.h"
#include "protocol/outgoing_capture.h"
#include "support/fake_clock.h"
#include "support/window_views.h"
#include "trade/buy_throttle.h"
#include "trade/trade_window_actions.h"

namespace kal::test {

template <class M>
Bytes Sent(const M& m) {
  // Expected requests are compared as encoded bytes, so a wrong field anywhere in a message fails
  // the comparison.
  return EncodeMessage(m);
}

class TradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A function-local static runs the install only on the first SetUp of the process.
    static const bool installed = [] {
      InstallTradeWindowActions();
      return true;
    }();
    (void)installed;
    AssumeEveryWindowHasAView();
    Forms().UnloadAll();
    ResetSessionState();
    MainConsole().Clear();
    MerchantBuyThrottle().Reset();
    // Replaces the main inventory with a fresh object before initialising it to kInventorySlots
    // and clearing its selection.
    MainInventory() = clsGrapchicalInventory{};
    MainInventory().Initialize(kInventorySlots, {});
    MainInventory().DeselectItem();
  }

  static SlotItem Item(int16_t object, int32_t amount, float value, const char* name, uint8_t type = 0) {
    SlotItem item;
    item.ObjIndex = object;
    item.Amount = amount;
    // The GrhIndex is always the object index + 100, so object 38 gets 138.
    item.GrhIndex = static_cast<int16_t>(object + 100);
    item.Value = value;
    item.Name = name;
    item.ObjType = type;
    return item;
  }

  static std::string ConsoleText() { return MainConsole().Text(); }

  FakeClock clock_{5000};
};

}  // namespace kal::test
