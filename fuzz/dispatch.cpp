// Arbitrary server bytes through the real data-arrival path and dispatch: whatever the
// server sends, the client must neither crash, hang nor grow without bound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/paths.h"
#include "net/connection_events.h"
#include "net/connection_socket.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_session.h"
#include "net/messages/server_world.h"
#include "net/queues.h"
#include "net/wire.h"

#if __has_include("net/handlers/register_all_handlers.h")
#include "net/handlers/register_all_handlers.h"
// When the full registration header exists, every handler is registered. Otherwise
// RegisterHandlers falls back to a fixed list.
#define KAL_HAVE_ALL_HANDLERS 1
#endif

namespace {

using namespace kal;

// Serves the fuzz input in reads of a size the input chooses, like a network would.
class InputSocket final : public IGameSocket {
 public:
  // Sets up one input: the read position starts at zero, the socket reopens, and each arrival
  // offers at most `chunk` bytes.
  void Load(const uint8_t* data, size_t size, size_t chunk) {
    data_ = data;
    size_ = size;
    pos_ = 0;
    chunk_ = chunk;
    open_ = true;
  }
  // The loop in LLVMFuzzerTestOneInput stops either when every byte is read or when a handler
  // closed the socket through Disconnect or Reset.
  bool Drained() const { return !open_ || pos_ >= size_; }
  void Arrive() {
    const size_t left = size_ - pos_;
    // Announces the next piece: with 10 bytes left and chunk 4, OnSocketDataArrival is told 4.
    OnSocketDataArrival(static_cast<int32_t>(left < chunk_ ? left : chunk_));
  }

  void SetHost(std::string) override {}
  void SetPort(uint16_t) override {}
  void Connect() override {}
  bool IsConnected() const override { return open_; }
  bool IsWritable() override { return open_; }
  bool IsClosed() const override { return !open_; }
  // Copies at most `length` bytes from the current position and moves past them. At the end of the
  // data it returns 0.
  int32_t Read(uint8_t* buffer, int32_t length) override {
    size_t n = size_ - pos_;
    if (n > static_cast<size_t>(length)) n = static_cast<size_t>(length);
    std::copy(data_ + pos_, data_ + pos_ + n, buffer);
    pos_ += n;
    return static_cast<int32_t>(n);
  }
  int32_t Write(const uint8_t*, int32_t length) override { return length; }
  void Disconnect() override { open_ = false; }
  void Reset() override { open_ = false; }
  void Poll() override {}

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
  size_t chunk_ = 1;
  bool open_ = false;
};

// The socket is owned by whatever SocketStartup was given. This pointer is kept only to load
// inputs into it.
InputSocket* g_socket = nullptr;

template <class M>
void Register() {
  // The fallback handler decodes its message from the incoming queue and discards it. Only the
  // reading path is exercised.
  RegisterHandler<M>([] { ReadMessage<M>(IncomingQueue()); });
}

void RegisterHandlers() {
#ifdef KAL_HAVE_ALL_HANDLERS
  RegisterAllHandlers();
#else
  Register<MsgGameStart>();
  Register<MsgAccountCharacters>();
  Register<MsgSetEchoLong>();
  Register<MsgConsoleLine>();
  Register<MsgShortMsj>();
  Register<MsgCombatNotice>();
  Register<MsgCharacterCreate>();
  Register<MsgCharacterStep>();
  Register<MsgMapSwitch>();
#endif
}

}  // namespace

// Runs once before the first input. The socket it hands over serves every input after it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const auto folder = std::filesystem::temp_directory_path() / "kal_fuzz_dispatch";
  std::filesystem::create_directories(folder);
  SetProgramFolder(folder);
  auto socket = std::make_unique<InputSocket>();
  g_socket = socket.get();
  SocketStartup(std::move(socket), nullptr);
  RegisterHandlers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static unsigned runs = 0;
  // Every 4096 inputs the log file is deleted, so a long run cannot fill the disk.
  if (++runs % 4096 == 0) {
    std::filesystem::remove(ProgramFolder() / "Pasar_Archivo_Al_Soporte.log");
  }
  if (size == 0) return 0;
  // Both queues start empty for each input, so bytes left over from the last input cannot join
  // this one's messages.
  ResetQueues();
  // The first byte picks the size of each read (1 to 256 bytes).
  g_socket->Load(data + 1, size - 1, static_cast<size_t>(data[0]) + 1);
  while (!g_socket->Drained()) g_socket->Arrive();
  return 0;
}
