#pragma once
// Animated cursor files built byte by byte for tests: 2 x 2 cursor frames of one colour
// each, and the chunks around them, every count and rate as the test sets it.
#include <cstdint>
#include <string>
#include <vector>

namespace kal::test {

inline void PutLittle(std::string& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(char(v >> (8 * i)));
}

// A 2 x 2, 32-bit cursor of one colour with its hot spot.
inline std::string CursorFileBytes(uint8_t red, uint32_t hotX, uint32_t hotY) {
  std::string b;
  PutLittle(b, 0, 2), PutLittle(b, 2, 2), PutLittle(b, 1, 2);
  PutLittle(b, 2, 1), PutLittle(b, 2, 1), PutLittle(b, 0, 2), PutLittle(b, hotX, 2), PutLittle(b, hotY, 2), PutLittle(b, 40 + 16 + 8, 4), PutLittle(b, 22, 4);
  PutLittle(b, 40, 4), PutLittle(b, 2, 4), PutLittle(b, 4, 4), PutLittle(b, 1, 2), PutLittle(b, 32, 2);
  for (int i = 0; i < 6; ++i) PutLittle(b, 0, 4);
  for (int i = 0; i < 4; ++i) PutLittle(b, 0, 1), PutLittle(b, 0, 1), PutLittle(b, red, 1), PutLittle(b, 255, 1);
  PutLittle(b, 0, 4), PutLittle(b, 0, 4);
  return b;
}

inline std::string RiffChunk(const std::string& id, const std::string& data) {
  std::string b = id;
  PutLittle(b, uint32_t(data.size()), 4);
  b += data;
  if (data.size() % 2) b.push_back('\0');
  return b;
}

struct AniLayout {
  uint32_t frames = 2, steps = 3, defaultRate = 6, attributes = 3;
  std::vector<uint32_t> rates = {6, 12, 6}, sequence = {0, 1, 0};
  std::vector<std::string> icons = {CursorFileBytes(10, 1, 1), CursorFileBytes(20, 5, 0)};
};

inline std::string AniFile(const AniLayout& l) {
  std::string header, rates, sequence, frames = "fram";
  for (uint32_t v : {36u, l.frames, l.steps, 0u, 0u, 0u, 0u, l.defaultRate, l.attributes}) PutLittle(header, v, 4);
  for (uint32_t r : l.rates) PutLittle(rates, r, 4);
  for (uint32_t s : l.sequence) PutLittle(sequence, s, 4);
  for (const std::string& icon : l.icons) frames += RiffChunk("icon", icon);
  std::string body = "ACON" + RiffChunk("anih", header);
  if (!l.rates.empty()) body += RiffChunk("rate", rates);
  if (!l.sequence.empty()) body += RiffChunk("seq ", sequence);
  body += RiffChunk("LIST", frames);
  std::string b = "RIFF";
  PutLittle(b, uint32_t(body.size()), 4);
  return b + body;
}

}  // namespace kal::test
