#pragma once
// Where the game server is: a build option, port 7666. The environment may point a test
// run elsewhere (KALVORIA_SERVER_HOST, KALVORIA_SERVER_PORT); players cannot change it.
#include <cstdint>
#include <string>

namespace kal {

inline constexpr uint16_t kGameServerPort = 7666;

std::string GameServerHost();
uint16_t GameServerPort();

}  // namespace kal
