/*
 * Writes the music folder. Each theme is composed and saved as MIDI under its demo world number.
 * The town theme's first eight bars are also played on the small synthesizer and encoded to MP3
 * with LAME. Render builds a Stereo buffer from the Piece's notes, and EncodeMp3 owns one encoder
 * for one call and returns the MP3 bytes.
 */
#include "tools/data/music_files.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/data/demo_world_table.h"
#include "tools/data/music_composer.h"
#include "tools/data/sound_synth.h"

namespace kal::data {

namespace {

// Plays the opening bars of a piece on the small synthesizer: bright plucked tones.
Stereo Render(const Piece& piece, uint32_t untilTick) {
  // At 112 bpm this is 60 / 112 / 480, about 0.00112 seconds per tick.
  const float secPerTick = 60.0f / float(piece.bpm) / kTicksPerQuarter;
  // The buffer reaches 1.5 seconds past untilTick, leaving room for the tails of late notes.
  Stereo s(size_t((float(untilTick) * secPerTick + 1.5f) * kSampleRate));
  for (const Note& n : piece.notes) {
    // Notes starting at or after untilTick are skipped, as is the drum channel; only pitched tones
    // are synthesized.
    if (n.tick >= untilTick || n.channel == 9) continue;
    // Equal temperament with key 69 at 440 Hz, so key 60 sounds at about 261.6 Hz.
    const float hz = 440.0f * std::pow(2.0f, (float(n.key) - 69) / 12);
    const float gain = float(n.velocity) / 127 * (n.channel == 0 ? 0.5f : 0.25f);
    const float pan = n.channel == 0 ? 0 : n.channel == 1 ? -0.35f : 0.35f;
    // Tones ring 1.6 times their written length, and never less than 0.25 seconds.
    AddTone(s, float(n.tick) * secPerTick, std::max(0.25f, float(n.length) * secPerTick * 1.6f), hz, gain, pan, 0.006f,
            n.channel == 0 ? 0.35f : 0.2f);
  }
  return s;
}

std::string EncodeMp3(const Stereo& s) {
  // lame_close is the deleter, so the encoder is released on every exit, including the throws
  // below.
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) throw std::runtime_error("the MP3 encoder could not start");
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 2);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 5);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");
  std::vector<int16_t> pcm = ToPcm16(s, 0.7f);
  const int frames = int(s.Frames());
  // Sized at 1.25 bytes per frame plus fixed headroom. The same buffer is reused for the flush
  // output.
  std::vector<unsigned char> buffer(size_t(frames) * 5 / 4 + 7200 + 7200);
  int n = lame_encode_buffer_interleaved(lame.get(), pcm.data(), frames, buffer.data(), int(buffer.size()));
  if (n < 0) throw std::runtime_error("the MP3 encoder failed");
  std::string out(reinterpret_cast<const char*>(buffer.data()), size_t(n));
  // The flush emits the frames the encoder still holds; without it the end of the tune would be
  // lost.
  n = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
  if (n < 0) throw std::runtime_error("the MP3 encoder failed");
  out.append(reinterpret_cast<const char*>(buffer.data()), size_t(n));
  return out;
}

}  // namespace

void WriteMusic(const OutputFolder& out) {
  const std::pair<int, Theme> themes[] = {{kMusicTown, Theme::Town}, {kMusicLogin, Theme::Login},
                                          {kMusicForest, Theme::Forest}, {kMusicDungeon, Theme::Dungeon}};
  for (const auto& [number, theme] : themes)
    out.Write("MIDI/" + std::to_string(number) + ".mid", EncodeMidi(Compose(theme)));
  // Eight bars of 1920 ticks each, 15360 ticks in all.
  out.Write("MP3/101.mp3", EncodeMp3(Render(Compose(Theme::Town), kTicksPerQuarter * 4 * 8)));
}

}  // namespace kal::data
