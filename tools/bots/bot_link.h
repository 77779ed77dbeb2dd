#pragma once
// One bot's TCP connection to the server: connected once, written and read without
// blocking, its incoming stream cut into whole server messages by their declarations.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bots/stream_recorder.h"

namespace kal::bots {

class BotLink {
 public:
  BotLink() = default;
  ~BotLink();
  BotLink(const BotLink&) = delete;
  BotLink& operator=(const BotLink&) = delete;

  // Connects (waiting for it); false with `error` set when the server cannot be reached.
  bool Open(const std::string& host, uint16_t port, std::string& error);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  bool WantsToWrite() const { return !out_.empty(); }
  // From the next connection on, every whole message both ways is also kept in `folder`.
  void RecordInto(const std::filesystem::path& folder, const std::string& name);

  void Send(const std::vector<uint8_t>& bytes);
  // Writes what the socket takes and reads what has arrived. False once the connection
  // ended (`error` says how).
  bool Pump(std::string& error);
  // The next whole server message; throws BadMessage when the stream cannot be cut.
  std::optional<std::vector<uint8_t>> NextMessage();

 private:
  int fd_ = -1;
  std::vector<uint8_t> out_;
  std::vector<uint8_t> in_;
  std::unique_ptr<StreamRecorder> recorder_;
};

}  // namespace kal::bots
