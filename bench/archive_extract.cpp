// Extracting every entry of a 5000-entry archive of bitmaps against plain `uncompress`
// of the same stored streams, and one lookup by name in an open archive.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "resources/archive_builder.h"
#include "resources/archive_key.h"
#include "resources/archive_reader.h"
#include "resources/archive_table.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An 8-bit bitmap of a square tile: a few flat areas, edges and some noise, as game art
// compresses.
Bytes MakeTile(int side, std::mt19937& random) {
  // Bitmap rows are padded to a multiple of 4 bytes; for example, a side of 33 gives rows of 36.
  const int rowSize = (side + 3) & ~3;
  // 54 bytes of file and info headers, then a palette of 256 four-byte entries (1024 bytes), then
  // the pixel rows.
  Bytes file(54 + 1024 + static_cast<size_t>(rowSize * side));
  file[0] = 'B';
  file[1] = 'M';
  // Writes v little-endian, starting at byte offset `at`.
  const auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // The header fields are the file size, the pixel data offset, an info header of 40 bytes, the
  // width and height, one plane and 8 bits per pixel.
  put(2, static_cast<uint32_t>(file.size()));
  put(10, 54 + 1024);
  put(14, 40);
  put(18, static_cast<uint32_t>(side));
  put(22, static_cast<uint32_t>(side));
  file[26] = 1;
  file[28] = 8;
  for (size_t i = 54; i < 54 + 1024; ++i) file[i] = static_cast<uint8_t>(random());
  const uint8_t base = static_cast<uint8_t>(random());
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Values change in 8-pixel blocks, cycling through four values near base, and about one
      // pixel in 16 is replaced by noise.
      uint8_t v = static_cast<uint8_t>(base + (x / 8 + y / 8) % 4);
      if (random() % 16 == 0) v = static_cast<uint8_t>(random());
      file[54 + 1024 + static_cast<size_t>(y * rowSize + x)] = v;
    }
  return file;
}

struct Fixture {
  std::filesystem::path folder;
  std::vector<std::string> names;
  std::vector<Bytes> streams;  // unscrambled stored streams of the compressed entries
  std::vector<size_t> sizes;   // their unpacked sizes
};

const Fixture& TheFixture() {
  // Built once, on first use, and shared by every benchmark. Any failure aborts rather than
  // letting the benchmarks time a broken archive.
  static const Fixture fixture = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-archive-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates a unique folder.
    if (!mkdtemp(pattern.data())) std::abort();
    Fixture f{pattern, {}, {}, {}};
    kal::SetResourceMessageSink([](const std::string&, const std::string&) {});
    kal::SetArchiveKey("Kalvoria/MO: una clave de prueba para medir la lectura!!", kal::ResourceKind::Graphics);
    // A fixed seed makes every run build the same 5000 tiles.
    std::mt19937 random(7);
    const auto src = f.folder / "src";
    std::filesystem::create_directories(src);
    const int sides[] = {32, 64, 128, 256};
    for (int i = 0; i < 5000; ++i) {
      const Bytes tile = MakeTile(sides[i % 4], random);
      f.names.push_back(std::to_string(i + 1) + ".bmp");
      std::ofstream(src / f.names.back(), std::ios::binary)
          .write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
    }
    if (!kal::BuildArchive(src, f.folder, 1, nullptr, kal::ResourceKind::Graphics)) std::abort();
    // The loose sources are deleted once packed, so only the archive stays on disk.
    std::filesystem::remove_all(src);
    const auto opened = kal::OpenArchive(f.folder / "Graficos.MO");
    // Each entry's stored bytes are turned into the unscrambled stream, so UncompressAll can hand
    // them straight to zlib.
    for (const kal::ArchiveEntry& entry : opened.table->Entries()) {
      Bytes stored;
      opened.table->ReadStored(entry, stored, nullptr);
      kal::ScrambleStream(stored, kal::ResourceKind::Graphics);
      f.streams.push_back(std::move(stored));
      // Gives UncompressAll an output buffer of the exact size.
      f.sizes.push_back(static_cast<size_t>(entry.UncompressedSize));
    }
    return f;
  }();
  return fixture;
}

// Each entry is extracted by name. A failure aborts, so a broken extract can never look fast.
void ExtractAll(const Fixture& f) {
  for (const std::string& name : f.names) {
    Bytes bytes;
    if (!kal::ExtractResource(f.folder, name, bytes)) std::abort();
    benchmark::DoNotOptimize(bytes.data());
  }
}

// The baseline: plain zlib into a buffer of the exact size, aborting on any result other than
// Z_OK.
void UncompressAll(const Fixture& f) {
  for (size_t i = 0; i < f.streams.size(); ++i) {
    Bytes out(f.sizes[i]);
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &length, f.streams[i].data(), static_cast<uLong>(f.streams[i].size())) != Z_OK)
      std::abort();
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_ExtractEveryEntry(benchmark::State& state) {
  const Fixture& f = TheFixture();
  for (auto _ : state) ExtractAll(f);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.names.size()));
}
BENCHMARK(BM_ExtractEveryEntry)->Unit(benchmark::kMillisecond);

void BM_PlainUncompressEveryStream(benchmark::State& state) {
  const Fixture& f = TheFixture();
  for (auto _ : state) UncompressAll(f);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.streams.size()));
}
BENCHMARK(BM_PlainUncompressEveryStream)->Unit(benchmark::kMillisecond);

// Both in one loop, alternating, so that the ratio compares like with like (goal: <= 1.2).
void BM_ExtractOverUncompressRatio(benchmark::State& state) {
  // Totals accumulate over all iterations; for example, 1200 ms of extracting against 1000 ms of
  // plain decompression gives a ratio of 1.2.
  const Fixture& f = TheFixture();
  using Clock = std::chrono::steady_clock;
  Clock::duration extract{};
  Clock::duration plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ExtractAll(f);
    const auto t1 = Clock::now();
    UncompressAll(f);
    extract += t1 - t0;
    plain += Clock::now() - t1;
  }
  state.counters["ratio"] = static_cast<double>(extract.count()) / static_cast<double>(plain.count());
}
BENCHMARK(BM_ExtractOverUncompressRatio)->Unit(benchmark::kMillisecond);

void BM_FindInOpenArchive(benchmark::State& state) {
  const Fixture& f = TheFixture();
  // Opened once, outside the loop, so that only Find is timed.
  const auto opened = kal::OpenArchiveCached(f.folder, "Graficos.MO");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(opened.table->Find(f.names[i]));
    // Walks the names in order and wraps after the last, so consecutive iterations look up
    // different entries.
    i = (i + 1) % f.names.size();
  }
}
BENCHMARK(BM_FindInOpenArchive);

// The client's lookup: checks the archive is still the same file, then bisects (goal: < 2 µs).
void BM_GetArchiveEntry(benchmark::State& state) {
  const Fixture& f = TheFixture();
  kal::ArchiveEntry entry;
  size_t i = 0;
  for (auto _ : state) {
    if (!kal::GetArchiveEntry(f.folder, f.names[i], entry, kal::ResourceKind::Graphics)) std::abort();
    i = (i + 1) % f.names.size();
  }
}
BENCHMARK(BM_GetArchiveEntry);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The temporary folder is removed only after every benchmark has run, because they all share the
  // fixture.
  std::filesystem::remove_all(TheFixture().folder);
  return 0;
}
