/*
 * Checks how GameServerHost and GameServerPort read KALVORIA_SERVER_HOST and KALVORIA_SERVER_PORT.
 * An unset or empty host falls back to KAL_GAME_SERVER_HOST. A port that is unset, empty, outside
 * 1 to 65535 or not wholly numeric falls back to 7666.
 */
#include "net/connection_address.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kal {
namespace {

TEST(ConnectionAddress, TheEnvironmentMayPointTestsElsewhereButNotBreakThePort) {
  const struct {
    const char* host;  // nullptr: unset
    const char* port;
    std::string expectedHost;
    uint16_t expectedPort;
  } cases[] = {
      {nullptr, nullptr, KAL_GAME_SERVER_HOST, 7666},
      {"127.0.0.1", "4000", "127.0.0.1", 4000},
      {"", "65535", KAL_GAME_SERVER_HOST, 65535},
      {nullptr, "0", KAL_GAME_SERVER_HOST, 7666},
      {nullptr, "65536", KAL_GAME_SERVER_HOST, 7666},
      {nullptr, "-1", KAL_GAME_SERVER_HOST, 7666},
      {nullptr, "80x", KAL_GAME_SERVER_HOST, 7666},
      {nullptr, "", KAL_GAME_SERVER_HOST, 7666},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.host ? c.host : "(unset)") + " " + (c.port ? c.port : "(unset)"));
    // Each case sets or unsets both variables, so no earlier case leaks into it.
    c.host ? setenv("KALVORIA_SERVER_HOST", c.host, 1) : unsetenv("KALVORIA_SERVER_HOST");
    c.port ? setenv("KALVORIA_SERVER_PORT", c.port, 1) : unsetenv("KALVORIA_SERVER_PORT");
    EXPECT_EQ(GameServerHost(), c.expectedHost);
    EXPECT_EQ(GameServerPort(), c.expectedPort);
  }
  // Unset afterwards so later tests see the defaults.
  unsetenv("KALVORIA_SERVER_HOST");
  unsetenv("KALVORIA_SERVER_PORT");
}

}  // namespace
}  // namespace kal
