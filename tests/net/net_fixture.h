#pragma once
// Shared set-up of the connection tests: a fresh program folder for the support log, empty
// queues, windows and boxes, and a few test-only messages with handlers that record what
// they saw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/paths.h"
#include "net/connection_state.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "net/wire.h"
#include "support/window_views.h"

namespace kal::test {

// Two fields of different widths and a counted text: enough to split anywhere.
struct MsgProbeText {
  static constexpr uint8_t kId = 3;
  int16_t Number{};
  std::string Text;
  template <class V>
  void Visit(V& v) {
    v(Number);
    v(Text);
  }
};

// A fixed five bytes after the id.
struct MsgProbeFixed {
  static constexpr uint8_t kId = 7;
  uint8_t Kind{};
  int32_t Value{};
  template <class V>
  void Visit(V& v) {
    v(Kind);
    v(Value);
  }
};

// A counted group of at most four entries.
struct MsgProbeList {
  static constexpr uint8_t kId = 9;
  uint8_t Count{};
  std::vector<int16_t> Items;
  template <class V>
  void Visit(V& v) {
    v(Count);
    v.List(Items, Count, 4, [&](int16_t& item) { v(item); });
  }
};

// Nothing after the id.
struct MsgProbeEmpty {
  static constexpr uint8_t kId = 21;
  template <class V>
  void Visit(V&) {}
};

// What the test handlers saw, in order: "text:<n>:<text>", "fixed:<kind>:<value>"...
inline std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

inline void HandleProbeText() {
  const auto m = ReadMessage<MsgProbeText>(IncomingQueue());
  Seen().push_back("text:" + std::to_string(m.Number) + ":" + m.Text);
}

inline void HandleProbeFixed() {
  const auto m = ReadMessage<MsgProbeFixed>(IncomingQueue());
  Seen().push_back("fixed:" + std::to_string(m.Kind) + ":" + std::to_string(m.Value));
}

inline void HandleProbeList() {
  const auto m = ReadMessage<MsgProbeList>(IncomingQueue());
  Seen().push_back("list:" + std::to_string(m.Items.size()));
}

inline std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class NetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kal_net_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetProgramFolder(folder_);
    ClearHandlers();
    RegisterHandler<MsgProbeText>(HandleProbeText);
    RegisterHandler<MsgProbeFixed>(HandleProbeFixed);
    RegisterHandler<MsgProbeList>(HandleProbeList);
    SetStreamLostAction(nullptr);
    SetGameSessionReset(nullptr);
    Seen().clear();
    ResetQueues();
    Connection() = ConnectionState{};
    Forms().UnloadAll();
    AssumeEveryWindowHasAView();
    Dialogs().Clear();
  }

  void TearDown() override {
    ClearHandlers();
    std::filesystem::remove_all(folder_);
  }

  std::string SupportLog() const {
    std::ifstream in(folder_ / "Pasar_Archivo_Al_Soporte.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
};

}  // namespace kal::test
