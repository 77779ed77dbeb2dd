/*
 * Checks the table of declared client messages, and ClientMessageLength, which measures the first
 * whole message at the start of a byte buffer.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/account_writers.h"
#include "protocol/client_message_catalogue.h"
#include "protocol/outgoing_capture.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

using test::Bytes;
using test::Captured;

TEST(ClientMessageCatalogue, IdsAndSubIds) {
  std::set<int> plain;
  std::set<int> staff;
  // A negative sub-id marks a message without one. Id 92 carries the staff sub-ids: 149 of them,
  // since 132 to 134 are left out of 1 to 152.
  for (const auto& [id, sub] : DeclaredClientMessages()) {
    if (sub < 0) plain.insert(id);
    if (id == 92) staff.insert(sub);
  }
  for (int never : {0, 30, 90, 97, 98, 140, 144, 145, 146, 154, 162, 175, 176, 177, 184, 185}) {
    EXPECT_FALSE(plain.contains(never)) << never;
  }
  EXPECT_EQ(staff.size(), 149u);  // 1..152 but 132..134
  EXPECT_FALSE(staff.contains(132) || staff.contains(133) || staff.contains(134));
  EXPECT_TRUE(staff.contains(1) && staff.contains(152));
}

TEST(ClientMessageCatalogue, CutsAStreamIntoWholeMessages) {
  const Bytes stream = Captured([] {
    WriteCarcel("Ana", "spam", 30);
    WriteCreateChar("c", "p", "Señor", 1, 2, 1);
    WriteDiceRoll();
  });
  size_t at = 0;
  std::vector<size_t> lengths;
  while (at < stream.size()) {
    const auto length = ClientMessageLength(stream.data() + at, stream.size() - at);
    ASSERT_TRUE(length);
    lengths.push_back(*length);
    at += *length;
  }
  // Traced lengths: two leading bytes, "Ana" as count plus 3, "spam" as count plus 4, and one byte
  // for 30. Then the 4-byte operation header, the 18-letter name with its count, "c", "p", "Señor"
  // as 5 bytes plus count, and three bytes. Then the dice roll's single byte.
  EXPECT_EQ(lengths, (std::vector<size_t>{2 + 5 + 6 + 1, 4 + 20 + 3 + 3 + 7 + 3, 1}));
  // A message cut short yields no length instead of throwing, while an undeclared sub-id or id
  // throws BadMessage.
  for (size_t cut = 1; cut < lengths[0]; ++cut) EXPECT_FALSE(ClientMessageLength(stream.data(), cut)) << cut;
  const uint8_t unknown[] = {92, 133};
  EXPECT_THROW(ClientMessageLength(unknown, 2), BadMessage);
  const uint8_t never[] = {30};
  EXPECT_THROW(ClientMessageLength(never, 1), BadMessage);
}

}  // namespace
}  // namespace kal
