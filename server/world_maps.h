#pragma once
// The maps the server walks its characters on: which tiles are blocked or water, and the
// links from one map's edge to the next.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kal::server {

struct MapLink {
  int16_t ToMap;
  uint8_t ToX, ToY;
};

class ServerMap {
 public:
  ServerMap(int16_t number, std::string name, int16_t music, bool safe);
  int16_t Number() const { return number_; }
  const std::string& Name() const { return name_; }
  int16_t Music() const { return music_; }
  bool Safe() const { return safe_; }

  // Outside the map counts as blocked.
  bool Blocked(int x, int y) const;
  bool Water(int x, int y) const;
  std::optional<MapLink> LinkAt(int x, int y) const;

  void SetTile(int x, int y, bool blocked, bool water);
  void AddLink(int x, int y, MapLink link);

 private:
  static size_t At(int x, int y) { return size_t(y - 1) * 100 + size_t(x - 1); }
  int16_t number_;
  std::string name_;
  int16_t music_;
  bool safe_;
  std::vector<uint8_t> blocked_, water_;
  struct Link { int x, y; MapLink to; };
  std::vector<Link> links_;
};

bool IsInside(int x, int y);

class WorldMaps {
 public:
  const ServerMap* Find(int16_t number) const;
  ServerMap* Find(int16_t number);
  void Add(ServerMap map) { maps_.push_back(std::move(map)); }
  const std::vector<ServerMap>& All() const { return maps_; }

 private:
  std::vector<ServerMap> maps_;
};

// The demo world's maps from "<data>/RECURSOS/MAPAS/Mapa<n>.map". A missing or short file
// is reported in `problems` and leaves its map (or the unread part of it) open ground.
WorldMaps LoadWorldMaps(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);

}  // namespace kal::server
