// The demo program folder written by kalvoria-data: complete, consistent with the client's
// readers and built-in digest, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/settings_builtin_values.h"
#include "core/settings_records.h"
#include "engine/body_index_files.h"
#include "engine/byte_reader.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"
#include "engine/map.h"
#include "resources/animated_cursor.h"
#include "resources/archive_key.h"
#include "resources/archive_reader.h"
#include "resources/bitmap_file.h"
#include "resources/file_digest.h"
#include "tools/data/demo_world_table.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using namespace kal::data;

// Runs the data tool, whose path is compiled in as KAL_DATA_TOOL, on a fresh folder named by
// process id and `name`. This way parallel test runs, and the two generations of one run, never
// share a folder. A non-zero exit gives an empty path, which callers assert against.
fs::path Generate(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("kal_demo_data_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  // Both paths are quoted for the shell, so a temporary folder whose path has spaces still works.
  const std::string command = std::string("\"") + KAL_DATA_TOOL + "\" \"" + dir.string() + "\"";
  if (std::system(command.c_str()) != 0) return {};
  return dir;
}

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::vector<uint8_t> bytes;
  ReadWholeFile(file, bytes);
  return bytes;
}

// Binary mode keeps the file's bytes as written, line ends included.
std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DemoData : public ::testing::Test {
 protected:
  // The folder is generated once for the whole suite. The graphics archive key is set here before
  // any test extracts from the archive.
  static void SetUpTestSuite() {
    dir_ = Generate("a");
    SetArchiveKey(kDefaultArchivePassPhrase, ResourceKind::Graphics);
    // The table lives across every test of the suite and is deleted in TearDownTestSuite.
    // graphicsOk_ records whether the index parsed, and tests that walk the table assert it.
    grh_ = new IndexedTable<GrhInfo>("graphics");
    graphicsOk_ = ReadGrhIndex(Bytes(dir_ / "INIT/Graficos.ind"), *grh_);
  }
  static void TearDownTestSuite() {
    fs::remove_all(dir_);
    delete grh_;
  }
  // Stops each test when generation failed, instead of reading from an empty path.
  void SetUp() override { ASSERT_FALSE(dir_.empty()) << "kalvoria-data failed"; }

  // Defined only when the index has the number and the entry has at least one frame. An entry with
  // zero frames is a hole.
  static bool Defined(int32_t grh) { return grh_->Has(grh) && grh_->Find(grh)->NumFrames > 0; }
  template <class Info, size_t N>
  static void ExpectHeadings(const std::array<GrhInstance, N>& walk, const std::string& what) {
    // Entries 1 to 4 are checked, one per heading; entry 0 is left out.
    for (int h = 1; h <= 4; ++h) EXPECT_TRUE(Defined(walk[size_t(h)].GrhIndex)) << what << " heading " << h;
  }

  static inline fs::path dir_;
  static inline IndexedTable<GrhInfo>* grh_ = nullptr;
  static inline bool graphicsOk_ = false;
};

TEST_F(DemoData, HeadTableDigestIsTheClientsExpectedDigest) {
  // The class index must hash to the digest built into the client; the head index under INIT only
  // has to exist.
  EXPECT_EQ(GetFileDigest(dir_ / "RECURSOS/Clases/Clases.ind"), kDefaultClassIndexDigest);
  EXPECT_TRUE(fs::exists(dir_ / "INIT/CABEZAS.IND"));
}

TEST_F(DemoData, EveryStillIsInTheArchiveAndEveryFrameIsAStill) {
  ASSERT_TRUE(graphicsOk_);
  std::map<int32_t, BitmapInfoHeader> bitmaps;
  for (int32_t i = 1; i <= grh_->Last(); ++i) {
    const GrhInfo& g = *grh_->Find(i);
    // Each frame of an animation must itself be a single still, so the bounds checks on stills
    // below cover every frame that gets drawn.
    if (g.NumFrames > 1) {
      for (int32_t f : g.Frames) EXPECT_EQ(grh_->Find(f)->NumFrames, 1) << "graphic " << i << " frame " << f;
      continue;
    }
    // Holes, with zero frames, are skipped.
    if (g.NumFrames != 1) continue;
    // Each bitmap is extracted and parsed once; later stills on the same file reuse the header
    // kept in the map.
    if (!bitmaps.count(g.FileNum)) {
      std::vector<uint8_t> file;
      ASSERT_TRUE(ExtractResource(dir_ / "RECURSOS", std::to_string(g.FileNum) + ".BMP", file)) << g.FileNum;
      BitmapInfo info;
      std::vector<uint8_t> pixels;
      ASSERT_TRUE(SplitBitmapFile(file, info, pixels));
      bitmaps[g.FileNum] = info.header;
    }
    const BitmapInfoHeader& h = bitmaps[g.FileNum];
    EXPECT_LE(g.SourceX + g.PixelWidth, h.width) << "graphic " << i;
    // The height may be stored negative for a top-down file, hence abs. For example, a 64-row
    // top-down file stores -64, and a still at y 32 that is 32 high just fits (32 + 32 = 64).
    EXPECT_LE(g.SourceY + g.PixelHeight, std::abs(h.height)) << "graphic " << i;
  }
}

TEST_F(DemoData, FixedGraphicsTheClientKnowsAreThere) {
  for (int32_t grh = kDemoWaterGrhs.First; grh <= kDemoWaterGrhs.Last; ++grh)
    EXPECT_TRUE(Defined(grh)) << grh;
  for (int32_t grh = kTreeGrhs.First; grh <= kTreeGrhs.Last; ++grh) EXPECT_TRUE(Defined(grh)) << grh;
  EXPECT_TRUE(Defined(kTreeGrh));
  EXPECT_TRUE(Defined(kGoldGrh));
  EXPECT_GT(grh_->Find(kCampFireGrh)->NumFrames, 1);
  for (const DemoObject& o : kDemoObjects) EXPECT_TRUE(Defined(ObjectGrh(o.number))) << o.name;
}

TEST_F(DemoData, CharacterTablesPointAtDefinedGraphics) {
  IndexedTable<BodyInfo> bodies{"bodies"};
  ASSERT_TRUE(ReadBodies(Bytes(dir_ / "INIT/Personajes.ind"), bodies));
  // Every named body, and every NPC's body, must walk in all four headings.
  for (int body : {int(kBodyGhost), int(kBodySpectre), int(kBodyWraith), int(kBodyTunic)})
    ExpectHeadings<BodyInfo>(bodies.Find(body)->Walk, "body " + std::to_string(body));
  for (const DemoNpc& n : kDemoNpcs) ExpectHeadings<BodyInfo>(bodies.Find(n.body)->Walk, std::string(n.name));

  IndexedTable<HeadInfo> heads{"heads"};
  ASSERT_TRUE(ReadHeads(Bytes(dir_ / "RECURSOS/Clases/Clases.ind"), heads));
  InitHeadTables();
  // The ghost head and the number after it are wanted besides every head the race and gender
  // tables offer. The set keeps heads that several tables share only once.
  std::set<int> wanted{kGhostHeadNumber, kGhostHeadNumber + 1};
  for (int race = 1; race <= kRaceCount; ++race)
    for (int gender : {kGenderMale, kGenderFemale})
      for (int16_t h : HeadTables(race, gender)) wanted.insert(h);
  for (int h : wanted) {
    ExpectHeadings<HeadInfo>(heads.Find(h)->Head, "head " + std::to_string(h));
    // Only heads below the ghost's number need a portrait picture under RECURSOS/HEAD.
    if (h < kGhostHeadNumber) {
      EXPECT_TRUE(fs::exists(dir_ / ("RECURSOS/HEAD/" + std::to_string(h) + ".jpg"))) << h;
    }
  }

  IndexedTable<HeadInfo> helmets{"helmets"};
  ASSERT_TRUE(ReadHeads(Bytes(dir_ / "INIT/Cascos.ind"), helmets));
  // The empty helmet, like the empty weapon below, must have graphic 0 in heading 1, so nothing is
  // drawn for it.
  EXPECT_EQ(helmets.Find(kHelmetNone)->Head[1].GrhIndex, 0);
  ExpectHeadings<HeadInfo>(helmets.Find(kHelmetIron)->Head, "helmet");

  IndexedTable<WeaponInfo> weapons{"weapons"};
  ASSERT_TRUE(ReadWeapons(Text(dir_ / "INIT/armas.dat"), weapons));
  EXPECT_EQ(weapons.Find(kWeaponNone)->Walk[1].GrhIndex, 0);
  for (int w = 1; w <= kWeaponCount; ++w)
    if (w != kWeaponNone) {
      ExpectHeadings<WeaponInfo>(weapons.Find(w)->Walk, "weapon " + std::to_string(w));
    }
  IndexedTable<ShieldInfo> shields{"shields"};
  ASSERT_TRUE(ReadShields(Text(dir_ / "INIT/escudos.dat"), shields));
  ExpectHeadings<ShieldInfo>(shields.Find(kShieldIron)->Walk, "shield");

  IndexedTable<FxInfo> fxs{"effects"};
  ASSERT_TRUE(ReadFxs(Bytes(dir_ / "INIT/Fxs.ind"), fxs));
  // Each demo effect must point at an animation of more than one frame, not at a still.
  for (int fx : kDemoFxNumbers) EXPECT_GT(grh_->Find(fxs.Find(fx)->Animation)->NumFrames, 1) << "effect " << fx;
}

TEST_F(DemoData, NameTablesMatchTheSharedWorldTable) {
  // Spells are compared in order with the shared table. Objects and NPCs are looked up at number -
  // 1, so object 1 must be entry 0 of the parsed file.
  const auto spells = ParseSpellTable(Text(dir_ / "INIT/Hechizos.dat"));
  ASSERT_EQ(spells.size(), kDemoSpells.size());
  EXPECT_EQ(spells[0].Name, kDemoSpells[0].name);
  EXPECT_EQ(spells.back().SelfText, kDemoSpells.back().selfText);
  const auto objects = ParseObjectTable(Text(dir_ / "INIT/Obj.dat"));
  ASSERT_EQ(objects.size(), kDemoObjects.size());
  for (const DemoObject& o : kDemoObjects) EXPECT_EQ(objects[size_t(o.number - 1)], o.name);
  const auto npcs = ParseNpcTable(Text(dir_ / "INIT/NPC.dat"));
  ASSERT_EQ(npcs.size(), kDemoNpcs.size());
  for (const DemoNpc& n : kDemoNpcs) EXPECT_EQ(npcs[size_t(n.number - 1)].Description, n.description);
  const StartupFile startup = DecodeStartupFile(Text(dir_ / "INIT/Inicio.con"));
  // The sound and music folders named in the startup settings must exist inside the program
  // folder.
  EXPECT_TRUE(fs::is_directory(dir_ / startup.settings.SoundFolder));
  EXPECT_TRUE(fs::is_directory(dir_ / startup.settings.MusicFolder));
}

TEST_F(DemoData, MapsUseDefinedGraphicsAndConnectOnWalkableTiles) {
  // Each map is loaded into the same tile grid, and its checks read MapTiles() right after that
  // load, before the next map replaces it.
  for (const DemoMap& map : kDemoMaps) {
    ASSERT_TRUE(LoadMapFromBytes(Bytes(dir_ / ("RECURSOS/MAPAS/Mapa" + std::to_string(map.number) + ".map"))));
    int water = 0, roofs = 0;
    // Tiles run from 1 to kMapSize on both axes.
    for (int y = 1; y <= kMapSize; ++y)
      for (int x = 1; x <= kMapSize; ++x) {
        const MapTile& t = MapTiles()(x, y);
        for (int layer = 1; layer <= kMapLayers; ++layer)
          if (const int32_t grh = t.Layers[size_t(layer)].GrhIndex; grh != 0) {
            ASSERT_TRUE(Defined(grh)) << map.name << " " << x << "," << y;
          }
        // The ground layer must be filled on every tile.
        EXPECT_TRUE(t.Layers[1].GrhIndex) << map.name << " " << x << "," << y;
        water += IsWaterTile(x, y);
        // Only tiles under a roof trigger that also have a layer-4 graphic count as roofs.
        if (IsRoofTrigger(t.TriggerCode)) roofs += t.Layers[4].GrhIndex != 0;
      }
    // A link's exit is checked while the map it leaves is loaded, and its arrival while the map it
    // enters is loaded. A link within one map gets both checks in the same pass.
    for (const DemoMapLink& link : kDemoMapLinks) {
      if (link.map == map.number) {
        EXPECT_FALSE(MapTiles()(link.x, link.y).IsBlocked) << map.name << " exit";
      }
      if (link.toMap == map.number) {
        EXPECT_FALSE(MapTiles()(link.toX, link.toY).IsBlocked) << map.name << " arrival";
      }
    }
    for (const DemoSpawn& s : kDemoSpawns)
      if (s.map == map.number) {
        EXPECT_FALSE(MapTiles()(s.x, s.y).IsBlocked) << map.name << " spawn " << s.x << "," << s.y;
      }
    // The start map alone must have a free start tile, the campfire at 50,50, and enough water and
    // roofs to show the harbour and houses.
    if (map.number == kStartMap) {
      EXPECT_FALSE(MapTiles()(kStartX, kStartY).IsBlocked);
      EXPECT_EQ(MapTiles()(50, 50).Layers[3].GrhIndex, kCampFireGrh);
      EXPECT_GT(water, 500) << "the harbour";
      EXPECT_GT(roofs, 50) << "houses with roofs";
    }
  }
}

TEST_F(DemoData, SoundsAre22kStereo16BitAndMusicIsThere) {
  std::vector<std::string> sounds{"23.Wav", "24.Wav", "click.Wav", "cupdice.Wav", "fuego.wav"};
  for (int i = 501; i <= 506; ++i) sounds.push_back(std::to_string(i) + ".Wav");
  for (int s : {kSoundHit, kSoundSwing, kSoundLevelUp, kSoundFireball}) sounds.push_back(std::to_string(s) + ".wav");
  for (const std::string& name : sounds) {
    const std::vector<uint8_t> wav = Bytes(dir_ / "WAV" / name);
    // More than 44 bytes means the header plus at least one byte of data, which also keeps the
    // fixed offsets below in range.
    ASSERT_GT(wav.size(), 44u) << name;
    // Little-endian reads at the offsets of the 44-byte WAV header: channels at 22, sample rate at
    // 24, bits per sample at 34. For example, 22050 is 0x5622, stored as bytes 0x22 0x56 0 0.
    auto u16 = [&](size_t at) { return wav[at] | wav[at + 1] << 8; };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF") << name;
    EXPECT_EQ(u16(22), 2) << name;
    EXPECT_EQ(u32(24), 22050u) << name;
    EXPECT_EQ(u16(34), 16) << name;
  }
  for (const char* midi : {"MIDI/1.mid", "MIDI/2.mid", "MIDI/3.mid"}) EXPECT_EQ(Text(dir_ / midi).substr(0, 4), "MThd") << midi;
  const std::vector<uint8_t> mp3 = Bytes(dir_ / "MP3/101.mp3");
  ASSERT_GT(mp3.size(), 1000u);
  // An MP3 frame starts with the sync bits: 0xFF, then the top three bits of the next byte all
  // set.
  EXPECT_EQ(mp3[0], 0xFF);
  EXPECT_EQ(mp3[1] & 0xE0, 0xE0);
  EXPECT_FALSE(DecodeIcon(Text(dir_ / "EXTRAS/Hand.ico")).rgba.empty());
  const AnimatedCursor pointer = DecodeAnimatedCursor(Text(dir_ / "RECURSOS/Cursor.ani"));
  ASSERT_FALSE(pointer.Empty());
  EXPECT_GT(pointer.frames.size(), 1u) << "it moves";
  // The first frame's hotspot sits one pixel in, at the arrow's tip.
  EXPECT_EQ(pointer.frames[0].hotX, 1) << "the arrow's tip";
  EXPECT_TRUE(fs::exists(dir_ / "RECURSOS/Cargando.jpg"));
}

TEST_F(DemoData, TwoRunsWriteTheSameBytes) {
  // A second generation into another folder must match the first file by file. Counting the second
  // folder's files as well catches any file that only the second run wrote.
  const fs::path again = Generate("b");
  ASSERT_FALSE(again.empty());
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), dir_);
    EXPECT_EQ(Bytes(entry.path()), Bytes(again / relative)) << relative;
    ++files;
  }
  size_t filesAgain = 0;
  for (const auto& entry : fs::recursive_directory_iterator(again)) filesAgain += entry.is_regular_file();
  EXPECT_EQ(files, filesAgain);
  fs::remove_all(again);
}

}  // namespace
}  // namespace kal
