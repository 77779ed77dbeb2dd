// Arbitrary typed lines through the parser, in any player state: the client must never
// crash, and everything it queues or sends must cut into whole client messages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "net/connection_socket.h"
#include "net/queues.h"
#include "net/socket.h"
#include "net/wire.h"
#include "protocol/client_message_catalogue.h"
#include "protocol/typed_line_parser.h"

namespace {

using namespace kal;

// Keeps whatever is flushed to it.
class RecordingSocket final : public IGameSocket {
 public:
  std::vector<uint8_t> written;
  void SetHost(std::string) override {}
  void SetPort(uint16_t) override {}
  void Connect() override {}
  bool IsConnected() const override { return true; }
  bool IsWritable() override { return true; }
  bool IsClosed() const override { return false; }
  int32_t Read(uint8_t*, int32_t) override { return 0; }
  int32_t Write(const uint8_t* bytes, int32_t length) override {
    written.insert(written.end(), bytes, bytes + length);
    return length;
  }
  void Disconnect() override {}
  void Reset() override {}
  void Poll() override {}
};

RecordingSocket& Recorder() {
  static RecordingSocket* socket = [] {
    auto owned = std::make_unique<RecordingSocket>();
    RecordingSocket* raw = owned.get();
    SocketStartup(std::move(owned), nullptr);
    return raw;
  }();
  return *socket;
}

// The parser only reads the world (and marks a ping), so the characters are placed once.
void SetUpWorld(uint8_t flags) {
  static const bool placed = [] {
    ResetCharacters();
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    CreateCharacter(3, 1, 1, 3, 51, 50, 0, 0, 0);
    CharacterAt(1).DisplayName = "Yo";
    CharacterAt(3).DisplayName = "Ana <Clan>";
    OwnCharIndex() = 1;
    return true;
  }();
  (void)placed;
  SessionState& s = Session();
  s.PingSentAt = 0;
  s.UserDead = flags & 1;
  s.UserImmobilized = flags & 2;
  s.Trading = flags & 4;
  s.CharLevel = (flags & 8) ? 50 : 1;
  Process().CurrentMap = 7;
  CharacterAt(1).Rank = (flags & 16) ? 1 : 0;
}

void ExpectWholeMessages(const std::vector<uint8_t>& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    std::optional<size_t> length;
    try {
      length = ClientMessageLength(bytes.data() + at, bytes.size() - at);
    } catch (const BadMessage&) {
      std::abort();  // an id the catalogue does not declare
    }
    if (!length || *length == 0) std::abort();  // a message cut short
    at += *length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  RecordingSocket& socket = Recorder();
  SetUpWorld(data[0]);
  socket.written.clear();
  OutgoingQueue().Clear();
  // The rest is one or more lines separated by line feeds, as a player might type them.
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    ProcessTypedLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<uint8_t> sent = socket.written;
  const clsByteQueue& queue = OutgoingQueue();
  sent.insert(sent.end(), queue.Data(), queue.Data() + queue.Length());
  ExpectWholeMessages(sent);
  return 0;
}
