/*
 * Decodes a RIFF "ACON" file. It checks the outer header, then walks the top-level chunks to
 * collect the header, rate and sequence chunks along with every icon inside a "fram" LIST. Each
 * icon is decoded as a cursor, or as an icon if that fails. The step list is then built from the
 * header counts. Any inconsistency returns an empty cursor, never a partial one. FrameAt maps
 * elapsed time onto the steps, which repeat.
 */
#include "resources/animated_cursor.h"

#include <optional>

namespace kal {
namespace {

// These limits cap how many frames and steps a file can make this code store and walk.
constexpr size_t kMaxFrames = 256, kMaxSteps = 1024;
constexpr uint32_t kIconFrames = 1, kHasSequence = 2;  // header attribute bits

uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // Reads little-endian: bytes 01 00 00 00 give 1. The caller must make sure four bytes exist at
  // `at`.
  for (int i = 3; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
  return value;
}

struct Chunk {
  std::string_view id;
  std::string_view data;
};

// The chunks of a chunk list, each padded to an even size; nullopt when one runs past the end.
std::optional<std::vector<Chunk>> Chunks(std::string_view bytes) {
  std::vector<Chunk> chunks;
  size_t at = 0;
  while (at < bytes.size()) {
    // Fewer than 8 bytes cannot hold a chunk's id and size.
    if (bytes.size() - at < 8) return std::nullopt;
    const uint32_t size = Read32(bytes, at + 4);
    // Written as a subtraction so that at + 8 + size cannot overflow.
    if (size > bytes.size() - at - 8) return std::nullopt;
    chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
    // Example: a 5-byte chunk advances 8 + 5 + 1 = 14. A pad byte past the end pushes `at` beyond
    // the size, which ends the loop.
    at += 8 + size + (size & 1);
    // Caps the list at 272 chunks.
    if (chunks.size() > kMaxFrames + 16) return std::nullopt;
  }
  return chunks;
}

std::vector<uint32_t> Words(std::string_view data) {
  std::vector<uint32_t> words;
  // Keeps at most kMaxSteps + 1 words; a partial trailing word is ignored.
  for (size_t at = 0; at + 4 <= data.size() && words.size() <= kMaxSteps; at += 4) words.push_back(Read32(data, at));
  return words;
}

// Rates count sixtieths of a second; a zero one still shows its frame for one of them.
uint32_t JiffiesToMs(uint32_t jiffies) {
  // 1000 / 60 truncates to 16 ms.
  if (jiffies == 0) return 1000 / 60;
  // Example: 6 jiffies give 100 ms. Values above 3600 are capped at one minute, which also keeps
  // jiffies * 1000 within 32 bits.
  return jiffies > 60 * 60 ? 60 * 1000 : jiffies * 1000 / 60;
}

}  // namespace

// Callers must check Empty() first, because with no steps the cycle is 0.
const IconImage& AnimatedCursor::FrameAt(uint64_t elapsedMs) const {
  uint64_t cycle = 0;
  for (const Step& s : steps) cycle += s.ms;
  // Example: steps of 100 and 50 ms at 260 ms elapsed give t = 110, which passes the first step
  // with 10 left and lands on the second step's frame.
  uint64_t t = elapsedMs % cycle;
  for (const Step& s : steps) {
    if (t < s.ms) return frames[s.frame];
    t -= s.ms;
  }
  return frames[steps.back().frame];
}

AnimatedCursor DecodeAnimatedCursor(std::string_view bytes) {
  // "RIFF" sits at offset 0 and the form type "ACON" at offset 8.
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "ACON") return {};
  const uint32_t riffSize = Read32(bytes, 4);
  // The RIFF size counts from byte 8, and the chunks start at byte 12, hence riffSize - 4.
  if (riffSize < 4 || riffSize > bytes.size() - 8) return {};
  const auto chunks = Chunks(bytes.substr(12, riffSize - 4));
  if (!chunks) return {};

  std::string_view header, rates, sequence;
  AnimatedCursor cursor;
  for (const Chunk& c : *chunks) {
    // If a chunk id repeats, the later chunk replaces the earlier one.
    if (c.id == "anih") header = c.data;
    if (c.id == "rate") rates = c.data;
    if (c.id == "seq ") sequence = c.data;
    if (c.id != "LIST" || c.data.size() < 4 || c.data.substr(0, 4) != "fram") continue;
    const auto icons = Chunks(c.data.substr(4));
    if (!icons) return {};
    for (const Chunk& icon : *icons) {
      if (icon.id != "icon") continue;
      if (cursor.frames.size() == kMaxFrames) return {};
      IconImage frame = DecodeCursor(icon.data);
      if (frame.rgba.empty()) frame = DecodeIcon(icon.data);  // an icon frame points at its corner
      if (frame.rgba.empty()) return {};
      cursor.frames.push_back(std::move(frame));
    }
  }
  // The header chunk is read at offsets 4 (frames), 8 (steps), 28 (default rate) and 32 (attribute
  // bits).
  if (header.size() < 36 || cursor.frames.empty()) return {};
  const uint32_t frameCount = Read32(header, 4), stepCount = Read32(header, 8);
  const uint32_t defaultRate = Read32(header, 28), attributes = Read32(header, 32);
  if (!(attributes & kIconFrames) || frameCount != cursor.frames.size() || stepCount == 0 || stepCount > kMaxSteps)
    return {};
  const std::vector<uint32_t> order = Words(sequence), perStep = Words(rates);
  const bool sequenced = (attributes & kHasSequence) != 0;
  // Without a sequence, steps show the frames in order, so the two counts must match. A rate
  // chunk, when present, must cover every step.
  if ((sequenced && order.size() < stepCount) || (!sequenced && stepCount != frameCount) ||
      (!rates.empty() && perStep.size() < stepCount))
    return {};
  for (uint32_t i = 0; i < stepCount; ++i) {
    const uint32_t frame = sequenced ? order[i] : i;
    if (frame >= frameCount) return {};
    // Example: a rate of 10 jiffies gives 166 ms.
    cursor.steps.push_back({frame, JiffiesToMs(rates.empty() ? defaultRate : perStep[i])});
  }
  return cursor;
}

}  // namespace kal
