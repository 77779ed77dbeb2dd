// The load tool's --record: each bot's traffic, both ways, lands in pieces that cut into
// whole messages (a piece never ends inside one), the play connection's pieces hold the
// world's start, and no piece grows much past its size.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/server_session.h"
#include "net/server_message_length.h"
#include "protocol/client_message_catalogue.h"
#include "server/server_log.h"
#include "support/demo_world.h"
#include "ui_e2e/demo_server.h"

namespace kal::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using LengthOf = std::optional<size_t> (*)(const uint8_t*, size_t);

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ids of the whole messages the bytes hold; fails the test when the last is cut short.
std::vector<uint8_t> MessageIds(const Bytes& bytes, LengthOf lengthOf, const std::string& file) {
  std::vector<uint8_t> ids;
  for (size_t at = 0; at < bytes.size();) {
    const std::optional<size_t> length = lengthOf(bytes.data() + at, bytes.size() - at);
    if (!length || *length == 0) {
      ADD_FAILURE() << file << ": a message cut at byte " << at;
      break;
    }
    ids.push_back(bytes[at]);
    at += *length;
  }
  return ids;
}

TEST(LoadTool, RecordKeepsWholeMessagesBothWays) {
  const DemoWorldFolder& world = DemoWorldFolder::Get();
  ASSERT_FALSE(world.Path().empty()) << world.Log();
  server::SetServerLogQuiet(true);
  const fs::path folder = fs::temp_directory_path() / ("kal_record_" + std::to_string(::getpid()));
  const fs::path database = folder / "server.db";
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    DemoServer server(world.Path(), database);
    const std::string command = std::string(KAL_BOTS_BINARY) + " --port " + std::to_string(server.Port()) +
                                " --bots 2 --seconds 2 --prefix graba --record " + (folder / "streams").string();
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;
    server.Stop();
  }
  struct Case {
    const char* suffix;
    LengthOf lengthOf;
  };
  const Case cases[] = {{".from_server", &ServerMessageLength}, {".to_server", &ClientMessageLength}};
  bool worldStarted = false;
  for (const Case& c : cases) {
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(folder / "streams")) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(c.suffix)) continue;
      ++pieces;
      const Bytes bytes = ReadAll(entry.path());
      EXPECT_FALSE(bytes.empty()) << name;
      EXPECT_LT(bytes.size(), 16384u) << name;
      for (uint8_t id : MessageIds(bytes, c.lengthOf, name)) worldStarted |= c.suffix[1] == 'f' && id == MsgGameStart::kId;
    }
    EXPECT_GE(pieces, 4) << c.suffix << ": two connections of two bots";
  }
  EXPECT_TRUE(worldStarted);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace kal::test
