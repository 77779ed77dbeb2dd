/*
 * Picks the game server's host and port from environment variables, and falls back to the build's
 * host and kGameServerPort when a variable is missing or unusable.
 */
#include "net/connection_address.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#ifndef KAL_GAME_SERVER_HOST
#define KAL_GAME_SERVER_HOST "localhost"
#endif

namespace kal {

std::string GameServerHost() {
  const char* host = std::getenv("KALVORIA_SERVER_HOST");
  return host && *host ? host : KAL_GAME_SERVER_HOST;
}

uint16_t GameServerPort() {
  const char* text = std::getenv("KALVORIA_SERVER_PORT");
  if (!text) return kGameServerPort;
  unsigned port = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, port);
  // The port text must be a whole decimal number from 1 to 65535. For example, "80x" or "0" falls
  // back to 7666.
  if (error != std::errc() || stop != end || port == 0 || port > 65535) return kGameServerPort;
  return static_cast<uint16_t>(port);
}

}  // namespace kal
