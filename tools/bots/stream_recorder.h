#pragma once
// Keeps a bot's traffic as files for the fuzzers to start from: each connection's whole
// messages in each direction, cut at message boundaries into pieces of a few kilobytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace kal::bots {

class StreamRecorder {
 public:
  // Pieces are named <name>-<connection>-<piece>.from_server and .to_server in `folder`.
  StreamRecorder(std::filesystem::path folder, std::string name);

  void NewConnection();
  void Sent(std::span<const uint8_t> message) { sent_.Add(message); }
  void Received(std::span<const uint8_t> message) { received_.Add(message); }

  // A piece is closed once it holds this much, so that a fuzzer's input stays short.
  static constexpr size_t kPieceBytes = 8192;

 private:
  class Direction {
   public:
    Direction(const StreamRecorder& owner, std::string suffix) : owner_(owner), suffix_(std::move(suffix)) {}
    void Restart();
    void Add(std::span<const uint8_t> message);

   private:
    const StreamRecorder& owner_;
    std::string suffix_;
    std::ofstream file_;
    size_t written_ = 0;
    int piece_ = 0;
  };

  std::filesystem::path folder_;
  std::string name_;
  int connection_ = 0;
  Direction sent_{*this, ".to_server"};
  Direction received_{*this, ".from_server"};
};

}  // namespace kal::bots
