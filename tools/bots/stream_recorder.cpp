/*
 * Writes each direction of a bot's traffic into numbered piece files, one series per connection. A
 * new piece opens once the current one reaches kPieceBytes, so no message is ever split across
 * pieces.
 */
#include "tools/bots/stream_recorder.h"

#include <utility>

namespace kal::bots {

StreamRecorder::StreamRecorder(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {
  std::filesystem::create_directories(folder_);
}

void StreamRecorder::NewConnection() {
  ++connection_;
  sent_.Restart();
  received_.Restart();
}

void StreamRecorder::Direction::Restart() {
  file_.close();
  written_ = 0;
  piece_ = 0;
}

void StreamRecorder::Direction::Add(std::span<const uint8_t> message) {
  // The size is checked before writing, so a piece already holding 8000 bytes still takes a
  // 9000-byte message and ends at 17000.
  if (!file_.is_open() || written_ >= kPieceBytes) {
    file_.close();
    const std::string file = owner_.name_ + "-" + std::to_string(owner_.connection_) + "-" +
                             std::to_string(++piece_) + suffix_;
    file_.open(owner_.folder_ / file, std::ios::binary | std::ios::trunc);
    written_ = 0;
  }
  file_.write(reinterpret_cast<const char*>(message.data()), static_cast<std::streamsize>(message.size()));
  // Flushing after every message keeps each file current with every message so far, even if the
  // process stops without closing it.
  file_.flush();
  written_ += message.size();
}

}  // namespace kal::bots
