/*
 * Writes the demo tunes from a chord plan. Compose picks a Plan for each Theme: key, mode, tempo,
 * one chord per bar, three instrument programs, drum and arpeggio switches and a fixed seed. Build
 * turns the plan into a Piece: a seeded melody walking scale degrees on channel 0, held or broken
 * chords on channel 1, bass on channel 2, optional drums on channel 9, and a closing tonic chord.
 * EncodeMidi then flattens the Piece into a single-track standard MIDI file whose timing uses
 * kTicksPerQuarter.
 */
#include "tools/data/music_composer.h"

#include <algorithm>
#include <array>
#include <map>

#include "tools/data/sound_synth.h"

namespace kal::data {

namespace {

// With 480 ticks per quarter, a bar is 1920 ticks and an eighth is 240.
constexpr uint32_t kBar = kTicksPerQuarter * 4, kEighth = kTicksPerQuarter / 2;

struct Chord {
  int root;  // semitones above the key
  bool minor;
};

struct Plan {
  int key;  // MIDI note of the tonic
  bool minorKey;
  int bpm;
  std::vector<Chord> chords;  // one per bar
  uint8_t melody, harmony, bass;
  bool drums, arpeggio;
  uint32_t seed;
};

// A degree counts scale steps from the key, seven per octave. Negative degrees round the octave
// down, so -1 is the seventh step one octave lower. Example: minor key 57, degree 9 gives octave
// 1, step 2, so 57 + 12 + 3 = 72.
int ScaleNote(int key, bool minorKey, int degree) {
  static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10};
  const auto& scale = minorKey ? kMinor : kMajor;
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return key + octave * 12 + scale[size_t(degree - octave * 7)];
}

// The scale degree nearest `degree` that belongs to the chord.
int NearestChordTone(const Plan& p, const Chord& c, int degree) {
  // The search widens one step at a time, up to three steps, trying the lower candidate first.
  // Pitch classes are compared relative to the key, against the chord's root, third and fifth. If
  // nothing within three steps matches, the degree comes back unchanged.
  for (int d = 0; d < 4; ++d)
    for (int candidate : {degree - d, degree + d}) {
      const int pitch = (ScaleNote(0, p.minorKey, candidate) % 12 + 12) % 12;
      const int third = c.minor ? 3 : 4;
      for (int tone : {c.root, c.root + third, c.root + 7})
        if ((tone % 12 + 12) % 12 == pitch) return candidate;
    }
  return degree;
}

Piece Build(const Plan& p) {
  Piece piece;
  piece.bpm = p.bpm;
  piece.programs = {p.melody, p.harmony, p.bass};
  Noise rnd(p.seed);
  static const std::vector<std::vector<int>> kRhythms{
      {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {4, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 2, 4}};
  // The walk starts at degree 7. Melody notes are placed from key + 12, so this first pitch lies
  // two octaves above the key.
  int degree = 7;
  std::map<size_t, std::vector<int>> motifs;  // phrases repeat every four bars with variation
  for (size_t bar = 0; bar < p.chords.size(); ++bar) {
    const Chord& c = p.chords[bar];
    const uint32_t start = uint32_t(bar) * kBar;
    // Melody.
    const std::vector<int>& rhythm = kRhythms[size_t((rnd.Next() + 1) * 3) % kRhythms.size()];
    uint32_t t = start;
    // Bars 3, 7, 11 and so on close a four-bar phrase: their last note snaps to the chord tone
    // nearest degree 7.
    const bool cadence = bar % 4 == 3;
    for (size_t i = 0; i < rhythm.size(); ++i) {
      const uint32_t length = uint32_t(rhythm[i]) * kEighth;
      if (cadence && i + 1 == rhythm.size()) degree = NearestChordTone(p, c, 7);
      else {
        const float step = rnd.Next();
        // Above 0.5 steps up one, above 0 down one, above -0.6 up two, otherwise down two. The
        // clamp keeps the walk within degrees 3 to 12. Notes starting on a half bar (a multiple of
        // 960 ticks) snap to a chord tone.
        degree += step > 0.5f ? 1 : step > 0 ? -1 : step > -0.6f ? 2 : -2;
        degree = std::clamp(degree, 3, 12);
        if (t % (kBar / 2) == 0) degree = NearestChordTone(p, c, degree);
      }
      // Each note ends 20 ticks early, so a repeated pitch is heard as a new attack.
      piece.notes.push_back({t, length - 20, uint8_t(ScaleNote(p.key + 12, p.minorKey, degree)), 92, 0});
      t += length;
    }
    // Harmony: held chord or broken chord.
    const int root = p.key + c.root;
    const int third = c.minor ? 3 : 4;
    const int tones[] = {root, root + third, root + 7, root + 12};
    // The broken chord plays eight eighths cycling root, third, fifth and octave. Each is held two
    // eighths, so neighbouring notes overlap.
    if (p.arpeggio)
      for (int i = 0; i < 8; ++i)
        piece.notes.push_back({start + uint32_t(i) * kEighth, kEighth * 2, uint8_t(tones[(i % 4)]), 60, 1});
    else
      for (int i = 0; i < 3; ++i) piece.notes.push_back({start, kBar - 30, uint8_t(tones[i]), 54, 1});
    // Bass on the first and third beats.
    piece.notes.push_back({start, kTicksPerQuarter * 2 - 30, uint8_t(root - 12), 80, 2});
    // Bass sits an octave below the chord root. Its second note stays on the root in even bars and
    // moves to the fifth in odd bars.
    piece.notes.push_back({start + kTicksPerQuarter * 2, kTicksPerQuarter * 2 - 30, uint8_t(root - 12 + (bar % 2 ? 7 : 0)), 74, 2});
    if (p.drums)
      for (int beat = 0; beat < 4; ++beat)
        piece.notes.push_back({start + uint32_t(beat) * kTicksPerQuarter, 60, uint8_t(beat % 2 ? 54 : 36), uint8_t(beat % 2 ? 50 : 64), 9});
  }
  // A final tonic chord.
  const uint32_t end = uint32_t(p.chords.size()) * kBar;
  // The final chord starts right after the last bar and lasts one bar.
  for (int offset : {0, p.minorKey ? 3 : 4, 7}) piece.notes.push_back({end, kBar, uint8_t(p.key + offset), 70, 1});
  piece.notes.push_back({end, kBar, uint8_t(p.key + 12), 80, 0});
  piece.notes.push_back({end, kBar, uint8_t(p.key - 12), 80, 2});
  return piece;
}

// Repeating an 8-chord phrase 3 times gives 24 bars.
std::vector<Chord> Repeat(std::vector<Chord> phrase, int times) {
  std::vector<Chord> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), phrase.begin(), phrase.end());
  return all;
}

// Writes a MIDI variable-length number: 7 bits per byte, most significant group first, with the
// high bit set on every byte but the last. For example, 480 becomes 0x83 0x60. Five bytes cover
// any 32-bit value.
void VarLen(std::string& out, uint32_t v) {
  uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = uint8_t(v & 0x7F);
    v >>= 7;
  } while (v);
  while (n--) out.push_back(char(bytes[n] | (n ? 0x80 : 0)));
}

}  // namespace

Piece Compose(Theme theme) {
  switch (theme) {
    case Theme::Town:
      // Fields run key, minor mode, bpm, chords, then melody, harmony and bass programs, drums,
      // arpeggio and seed. Town is C-based at 112 bpm over 24 bars.
      return Build({60, false, 112, Repeat({{0, false}, {7, false}, {9, true}, {5, false}, {0, false}, {5, false}, {7, false}, {0, false}}, 3),
                    73, 24, 32, true, true, 101});
    case Theme::Login:
      return Build({62, true, 76, Repeat({{0, true}, {5, false}, {3, false}, {7, false}, {0, true}, {8, false}, {5, true}, {7, true}}, 2),
                    46, 48, 42, false, true, 202});
    case Theme::Forest:
      return Build({57, true, 92, Repeat({{0, true}, {8, false}, {3, false}, {10, false}, {0, true}, {7, true}, {8, false}, {7, false}}, 3),
                    73, 49, 45, false, true, 303});
    case Theme::Dungeon:
      return Build({50, true, 66, Repeat({{0, true}, {1, false}, {0, true}, {8, false}, {0, true}, {5, true}, {7, false}, {0, true}}, 2),
                    52, 42, 47, false, false, 404});
  }
  // Reached only for a value outside the four themes; it returns a default Piece.
  return {};
}

std::string EncodeMidi(const Piece& piece) {
  struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::string bytes;
  };
  std::vector<Event> events;
  // Tempo in microseconds per quarter, written as three bytes. At 112 bpm this is 535714. bpm must
  // be positive.
  const uint32_t usPerQuarter = 60000000u / uint32_t(piece.bpm);
  events.push_back({0, 0, {char(0xFF), 0x51, 0x03, char(usPerQuarter >> 16), char((usPerQuarter >> 8) & 0xFF), char(usPerQuarter & 0xFF)}});
  for (size_t ch = 0; ch < piece.programs.size(); ++ch)
    events.push_back({0, 0, {char(0xC0 | ch), char(piece.programs[ch])}});
  for (const Note& n : piece.notes) {
    events.push_back({n.tick, 2, {char(0x90 | n.channel), char(n.key), char(n.velocity)}});
    events.push_back({n.tick + n.length, 1, {char(0x80 | n.channel), char(n.key), 0}});
  }
  // Setup events come first, then note-offs before note-ons at the same tick. A note that ends
  // where the same key starts again is therefore not silenced by its own release.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string track;
  uint32_t last = 0;
  for (const Event& e : events) {
    // Delta times are measured from the previous event.
    VarLen(track, e.tick - last);
    last = e.tick;
    track += e.bytes;
  }
  track += std::string("\x00\xFF\x2F\x00", 4);
  auto u32 = [](uint32_t v) { return std::string{char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)}; };
  // The header has length 6, format 0 and one track, followed by the ticks-per-quarter division as
  // two bytes.
  std::string out = "MThd" + u32(6) + std::string("\x00\x00\x00\x01", 4);
  out += char(kTicksPerQuarter >> 8);
  out += char(kTicksPerQuarter & 0xFF);
  out += "MTrk" + u32(uint32_t(track.size())) + track;
  return out;
}

}  // namespace kal::data
