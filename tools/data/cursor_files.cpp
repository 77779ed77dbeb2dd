/*
 * Builds icon, cursor and animated cursor files in memory as byte strings. ImageFile lays out a
 * one-image icon or cursor: a directory, one entry, a 40-byte bitmap header, bottom-up 32-bit BGRA
 * pixels and a 1-bit mask. Put16 and Put32 write every number little-endian. AnimatedCursorFile
 * wraps finished cursor files in RIFF chunks with a header, per-step rates and a frame sequence,
 * and GamePointerFile feeds it three drawn arrows.
 */
#include "tools/data/cursor_files.h"

namespace kal::data {
namespace {

void Put16(std::string& out, uint32_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The directory entry's last two words hold planes and depth for an icon, the hot spot
// for a cursor.
std::string ImageFile(const Image& picture, uint32_t kind, uint32_t word1, uint32_t word2) {
  const uint32_t w = uint32_t(picture.W()), h = uint32_t(picture.H());
  // Mask rows are padded to whole 32-bit words: a 32-pixel width gives 4 bytes, and 33 gives 8.
  const uint32_t maskRow = (w + 31) / 32 * 4;
  const uint32_t pixelBytes = w * h * 4, maskBytes = maskRow * h;
  std::string out;
  Put16(out, 0), Put16(out, kind), Put16(out, 1);
  // Only the low byte of each side is kept, so a 256-pixel side is written as 0; the colour count
  // and reserved bytes are 0.
  out += std::string{char(w & 0xFF), char(h & 0xFF), 0, 0};
  // The image data starts at byte 22, right after the 6-byte directory and the 16-byte entry.
  Put16(out, word1), Put16(out, word2), Put32(out, 40 + pixelBytes + maskBytes), Put32(out, 22);
  // The height is doubled because the colour pixels and the mask are counted as one stacked
  // bitmap.
  Put32(out, 40), Put32(out, w), Put32(out, h * 2), Put16(out, 1), Put16(out, 32), Put32(out, 0);
  Put32(out, pixelBytes + maskBytes), Put32(out, 0), Put32(out, 0), Put32(out, 0), Put32(out, 0);
  for (int y = picture.H() - 1; y >= 0; --y)
    for (int x = 0; x < picture.W(); ++x) {
      const Rgb c = picture.Get(x, y);
      // Transparent pixels get alpha 0 and all others 255; the mask below marks the same pixels.
      out += std::string{char(c.b), char(c.g), char(c.r), char(c == kTransparent ? 0 : 255)};
    }
  for (int y = picture.H() - 1; y >= 0; --y) {
    std::string row(maskRow, '\0');
    for (int x = 0; x < picture.W(); ++x)
      if (picture.Get(x, y) == kTransparent) row[size_t(x) / 8] = char(uint8_t(row[size_t(x) / 8]) | (0x80 >> (x % 8)));
    out += row;
  }
  return out;
}

std::string Chunk(const std::string& id, const std::string& data) {
  std::string out = id;
  Put32(out, uint32_t(data.size()));
  out += data;
  // Odd-sized data gets one pad byte, which the size field does not count.
  if (data.size() % 2) out.push_back('\0');
  return out;
}

Image Arrow(Rgb tip) {
  Image arrow(32, 32);
  const Rgb body{236, 222, 190}, edge{150, 112, 60};
  for (int y = 0; y < 17; ++y) arrow.Fill(1, 1 + y, 1 + y * 10 / 17, 1, body);
  arrow.Fill(6, 15, 4, 9, body);  // the tail
  arrow.Fill(1, 1, 3, 3, tip);
  arrow.Line(1, 1, 1, 18, edge);
  arrow.Line(1, 1, 11, 17, edge);
  arrow.Outline({24, 16, 10});
  return arrow;
}

}  // namespace

std::string IconFile(const Image& picture) { return ImageFile(picture, 1, 1, 32); }

std::string CursorFile(const Image& picture, int hotX, int hotY) {
  return ImageFile(picture, 2, uint32_t(hotX), uint32_t(hotY));
}

std::string AnimatedCursorFile(const std::vector<std::string>& cursorFiles, const std::vector<CursorStep>& steps) {
  std::string header;
  // Nine words, so the stated size of 36 is the header's own.
  for (uint32_t v : {36u, uint32_t(cursorFiles.size()), uint32_t(steps.size()), 0u, 0u, 0u, 0u, 10u, 3u})
    Put32(header, v);  // size, frames, steps, unused sizes, default rate, icon frames + sequence
  std::string rates, sequence, frames = "fram";
  for (const CursorStep& s : steps) Put32(rates, s.jiffies), Put32(sequence, s.frame);
  for (const std::string& file : cursorFiles) frames += Chunk("icon", file);
  const std::string body = "ACON" + Chunk("anih", header) + Chunk("rate", rates) + Chunk("seq ", sequence) +
                           Chunk("LIST", frames);
  std::string out = "RIFF";
  // The RIFF size covers the ACON tag and every chunk, but not the RIFF tag or the size field
  // itself.
  Put32(out, uint32_t(body.size()));
  return out + body;
}

std::string GamePointerFile() {
  const std::vector<std::string> frames = {CursorFile(Arrow({236, 222, 190}), 1, 1),
                                           CursorFile(Arrow({255, 240, 150}), 1, 1),
                                           CursorFile(Arrow({255, 255, 255}), 1, 1)};
  // Frame 0 shows for 60 jiffies, then frames 1, 2 and 1 for 6 each, 78 in all; the hot spot (1,
  // 1) is the corner where the tip square and both edge lines start.
  return AnimatedCursorFile(frames, {{0, 60}, {1, 6}, {2, 6}, {1, 6}});
}

}  // namespace kal::data
