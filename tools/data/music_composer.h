#pragma once
// Composes the demo music as note lists (the same notes become MIDI files and, rendered by
// the synthesizer, the start-up tune).
#include <cstdint>
#include <string>
#include <vector>

namespace kal::data {

inline constexpr int kTicksPerQuarter = 480;

struct Note {
  uint32_t tick, length;
  uint8_t key, velocity, channel;
};

struct Piece {
  int bpm = 100;
  std::vector<uint8_t> programs;  // General MIDI program per channel 0..n-1
  std::vector<Note> notes;
};

enum class Theme { Town, Login, Forest, Dungeon };
Piece Compose(Theme theme);

// A type-0 standard MIDI file.
std::string EncodeMidi(const Piece& piece);

}  // namespace kal::data
