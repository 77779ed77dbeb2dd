/*
 * Tests for the dynamic and static surface caches, which turn a graphic file number into a device
 * texture. The dynamic cache builds textures on demand from a bitmap source and stamps each with
 * the fake clock's tick when used. It evicts the least recently used textures once its byte budget
 * or the device runs out. The static cache loads every bitmap its source yields at Initialize. A
 * missing bitmap is logged once to the support log in the program folder. A texture the device
 * cannot create with nothing left to evict shows an out-of-memory dialog and requests the
 * program's end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/dialogs.h"
#include "core/paths.h"
#include "core/text_encoding.h"
#include "core/process_state.h"
#include "engine/fatal_error.h"
#include "engine/surface_cache.h"
#include "engine_test_support.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

// 512 x 512 pixels of 4 bytes: 1 MiB each.
std::optional<Bitmap32> MiBBitmap(int32_t fileNumber) {
  // Non-positive numbers stand for bitmaps the source lacks. All others give the same 1 MiB image,
  // so used bytes count in whole MiB.
  if (fileNumber <= 0) return std::nullopt;
  return Bitmap32{512, 512, std::vector<uint32_t>(512 * 512, 0xFF00FF)};
}

class SurfaceCache : public ::testing::Test {
 protected:
  void SetUp() override {
    Dialogs().Clear();
    ResetEndRequest();
    // A per-process folder serves as the program folder, so the support log that each test reads
    // starts absent.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetProgramFolder(folder_);
  }
  void TearDown() override {
    Dialogs().Clear();
    ResetEndRequest();
    std::filesystem::remove_all(folder_);
  }
  // Lines of the support log that hold `text`.
  int SupportLogLines(const std::string& text) const {
    std::ifstream log(folder_ / "Pasar_Archivo_Al_Soporte.log", std::ios::binary);
    int count = 0;
    // The log is read as CP-1252 and converted, so accented search text such as gráfico matches.
    for (std::string line; std::getline(log, line);) count += Cp1252ToUtf8(line).find(text) != std::string::npos;
    return count;
  }
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("kal_surface_cache_" + std::to_string(::getpid()));
  test::FakeClock clock{5000};
  test::RecordingDevice device;
};

TEST_F(SurfaceCache, BudgetFromTheOptions) {
  struct Case {
    int32_t mb;
    int64_t budget;
  };
  // Budgets in MiB: -1 gives 16, anything from 0 to 4 is raised to 4, and larger values are used
  // as given.
  for (Case c : {Case{-1, 16}, Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{5, 5}, Case{255, 255}}) {
    clsSurfaceManDyn cache(MiBBitmap);
    cache.Initialize(&device, false, "", c.mb);
    EXPECT_EQ(cache.MaxBytes(), c.budget * clsSurfaceManDyn::kMiB) << c.mb;
  }
}

TEST_F(SurfaceCache, HitsRefreshAgeAndTheLeastRecentlyUsedGoesFirst) {
  clsSurfaceManDyn cache(MiBBitmap);
  cache.Initialize(&device, false, "", 4);
  for (int32_t file = 1; file <= 4; ++file) {
    ASSERT_NE(cache.Surface(file), 0u);
    clock.Advance(10);
  }
  // Files 1 to 4 fill the 4 MiB budget, each loaded 10 ms after the one before.
  const int created = device.createAttempts;
  const TextureId first = cache.Surface(1);  // a hit: nothing created, age refreshed
  EXPECT_EQ(device.createAttempts, created);
  EXPECT_EQ(cache.Surface(1), first);
  clock.Advance(10);
  cache.Surface(5);  // over budget: file 2 is now the oldest
  EXPECT_TRUE(cache.Contains(1));
  EXPECT_FALSE(cache.Contains(2));
  EXPECT_TRUE(cache.Contains(5));
  // One texture was loaded and one evicted, so the total stays at the budget.
  EXPECT_EQ(cache.UsedBytes(), 4 * clsSurfaceManDyn::kMiB);
}

TEST_F(SurfaceCache, NothingUsedInTheCurrentMillisecondIsEvicted) {
  clsSurfaceManDyn cache(MiBBitmap);
  cache.Initialize(&device, false, "", 4);
  // Entries stamped with the current tick are never evicted, so within one millisecond the cache
  // may exceed its budget.
  for (int32_t file = 1; file <= 6; ++file) cache.Surface(file);  // all at one tick
  EXPECT_EQ(cache.UsedBytes(), 6 * clsSurfaceManDyn::kMiB);  // above budget, nothing evictable
  clock.Advance(1);
  cache.Surface(7);
  // One tick later, loading 7 evicts three of the seven textures to get back to 4 MiB.
  EXPECT_EQ(cache.UsedBytes(), 4 * clsSurfaceManDyn::kMiB);
  EXPECT_FALSE(cache.Contains(1));
  EXPECT_FALSE(cache.Contains(3));
  EXPECT_TRUE(cache.Contains(4));
}

TEST_F(SurfaceCache, AgesStayRightAcrossTheTickCountersWrap) {
  // Ages must be measured across the 32-bit tick counter's wrap. File 1, loaded at 0xFFFFFFF0,
  // must still rank older than files loaded after the counter passes zero.
  clock.Set(0xFFFFFFF0u);
  clsSurfaceManDyn cache(MiBBitmap);
  cache.Initialize(&device, false, "", 4);
  cache.Surface(1);  // just before the wrap: the oldest
  clock.Advance(0x20);  // wrapped to 0x10
  for (int32_t file = 2; file <= 4; ++file) cache.Surface(file);
  clock.Advance(1);
  cache.Surface(5);
  EXPECT_FALSE(cache.Contains(1));
  EXPECT_TRUE(cache.Contains(2));
}

TEST_F(SurfaceCache, EvictsAndRetriesWhenTheDeviceIsFull) {
  // Only two textures fit on the device, while the 100 MiB budget is never reached, so eviction
  // here is driven by failed creation.
  device.maxLiveTextures = 2;
  clsSurfaceManDyn cache(MiBBitmap);
  cache.Initialize(&device, false, "", 100);
  cache.Surface(1);
  clock.Advance(1);
  cache.Surface(2);
  clock.Advance(1);
  // Creating texture 3 fails, so file 1, the oldest, is evicted and the creation retried.
  EXPECT_NE(cache.Surface(3), 0u);
  EXPECT_FALSE(cache.Contains(1));
  EXPECT_TRUE(Dialogs().Empty());

  // Nothing evictable: the out-of-memory message, and the program ends.
  device.maxLiveTextures = 0;
  clock.Advance(1);
  cache.Surface(4);  // evicts 2 and 3, still cannot create
  // Once the cache is empty, the request returns 0.
  EXPECT_EQ(cache.Surface(4), 0u);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text.rfind("No hay memoria disponible!", 0), 0u);
  EXPECT_TRUE(EndRequested());
  // Closing the message ends the main loop; the client then shuts down.
  Process().RunFlag = true;
  Dialogs().Answer(MsgBoxResult::OK);
  EXPECT_FALSE(Process().RunFlag);
}

TEST_F(SurfaceCache, SharedBucketsAndMissingBitmaps) {
  clsSurfaceManDyn cache(MiBBitmap);
  cache.Initialize(&device, false, "", 16);
  const TextureId a = cache.Surface(3);
  // Files 3 and 340 share a bucket yet keep separate textures, and repeated lookups return the
  // same ones.
  const TextureId b = cache.Surface(3 + 337);
  EXPECT_NE(a, b);
  EXPECT_EQ(cache.Surface(3), a);
  EXPECT_EQ(cache.Surface(340), b);

  // The source has no such bitmap: drawn as nothing, logged once, and play goes on.
  EXPECT_EQ(cache.Surface(-8), 0u);
  // A second request for the missing bitmap is not logged again.
  EXPECT_EQ(cache.Surface(-8), 0u);
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_FALSE(EndRequested());
  EXPECT_EQ(SupportLogLines("gráfico -8.BMP"), 1);
}

TEST_F(SurfaceCache, StaticCacheLoadsEverythingAndReportsUnknownNumbers) {
  const std::vector<int32_t> numbers = {1, 542, 9};
  // The source is called repeatedly with an index that it advances itself, and returning false
  // ends loading. Here it yields numbers 1, 542 and 9.
  clsSurfaceManStatic cache([&](int32_t& index, Bitmap32& bitmap, int32_t& number) {
    if (index >= int32_t(numbers.size())) return false;
    number = numbers[size_t(index++)];
    bitmap = *MiBBitmap(1);
    return true;
  });
  cache.Initialize(&device, false, "", 0);
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_NE(cache.Surface(1), cache.Surface(542));  // same bucket, both found
  EXPECT_TRUE(Dialogs().Empty());
  // A number the source never gave returns 0 and is logged once, without a dialog.
  EXPECT_EQ(cache.Surface(2), 0u);
  EXPECT_EQ(cache.Surface(2), 0u);
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_FALSE(EndRequested());
  EXPECT_EQ(SupportLogLines("gráfico 2.BMP"), 1);
}

TEST_F(SurfaceCache, ReleasingTheCacheReleasesItsTextures) {
  {
    clsSurfaceManDyn cache(MiBBitmap);
    cache.Initialize(&device, false, "", 16);
    cache.Surface(1);
    cache.Surface(2);
    EXPECT_EQ(device.live.size(), 2u);
  }
  // Leaving the scope destroys the cache, which must release both textures from the device.
  EXPECT_TRUE(device.live.empty());
}

}  // namespace
}  // namespace kal
