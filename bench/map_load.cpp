// Loading a map file against reading the same file into memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/paths.h"
#include "engine/grh.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"

namespace {

// Writes one map into a temporary folder that becomes the program folder, so MapFilePath(1) and
// LoadMapFile(1) resolve inside it.
std::filesystem::path PrepareMapFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "kal_bench_map";
  std::filesystem::create_directories(folder / "RECURSOS" / "MAPAS");
  kal::SetProgramFolder(folder);
  kal::LoadableGrhData().Reset(0, 20000);
  kal::MapTileGrid grid;
  // Coordinates run from 1 to kMapSize inclusive. Layer 1 is filled everywhere, while the other
  // layers, triggers and blocked flags follow scattered patterns, so the file is not uniform.
  for (int y = 1; y <= kal::kMapSize; ++y)
    for (int x = 1; x <= kal::kMapSize; ++x) {
      kal::MapTile& t = grid(x, y);
      t.Layers[1].GrhIndex = 1 + (x * y) % 5000;
      if ((x + y) % 3 == 0) t.Layers[2].GrhIndex = 7000 + x;
      if ((x * 7 + y) % 11 == 0) t.Layers[3].GrhIndex = 735;
      if (y > 40 && y < 50 && x > 30 && x < 60) t.Layers[4].GrhIndex = 9000;
      if (x % 17 == 0) t.TriggerCode = 2;
      t.IsBlocked = (x + y) % 13 == 0;
    }
  kal::WriteMapFile(kal::MapFilePath(1), grid);
  return kal::MapFilePath(1);
}

const std::filesystem::path& MapPath() {
  // The function-local static prepares the folder and file only once, for all three benchmarks.
  static const std::filesystem::path path = PrepareMapFolder();
  return path;
}

void BM_LoadMapFile(benchmark::State& state) {
  // Called only so that the file exists before timing starts.
  MapPath();
  for (auto _ : state) benchmark::DoNotOptimize(kal::LoadMapFile(1));
}
BENCHMARK(BM_LoadMapFile);

void BM_ReadMapFileIntoMemory(benchmark::State& state) {
  const auto& path = MapPath();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    // The floor: a raw read of the same bytes with no parsing.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadMapFileIntoMemory);

// The decoding alone, for comparison.
void BM_ParseMapBytes(benchmark::State& state) {
  // The file is read once, outside the loop, so only LoadMapFromBytes is timed.
  std::ifstream in(MapPath(), std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) benchmark::DoNotOptimize(kal::LoadMapFromBytes(bytes));
}
BENCHMARK(BM_ParseMapBytes);

}  // namespace

BENCHMARK_MAIN();
