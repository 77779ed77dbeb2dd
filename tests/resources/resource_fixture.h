#pragma once
// Small helpers for archive tests: a scratch folder, whole-file reads and writes, and a
// record of the messages the operations show.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/archive_key.h"
#include "resources/resource_messages.h"

namespace kal::test {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes a new file and renames it into place, as the tools do, so that readers holding
// the old file see a different one.
inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  auto temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::rename(temporary, path);
}

inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline void PutInt32(Bytes& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// A bitmap file: headers, the given colour table bytes, then the given pixel rows.
inline Bytes MakeBitmap(int32_t width, int32_t height, uint16_t bitCount, const Bytes& colorTable,
                        const Bytes& pixels, uint32_t compression = 0, uint32_t colorsUsed = 0) {
  Bytes b(54);
  b[0] = 'B';
  b[1] = 'M';
  PutInt32(b, 2, static_cast<int32_t>(54 + colorTable.size() + pixels.size()));
  PutInt32(b, 10, static_cast<int32_t>(54 + colorTable.size()));
  PutInt32(b, 14, 40);
  PutInt32(b, 18, width);
  PutInt32(b, 22, height);
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bitCount);
  PutInt32(b, 30, static_cast<int32_t>(compression));
  PutInt32(b, 34, static_cast<int32_t>(pixels.size()));
  PutInt32(b, 46, static_cast<int32_t>(colorsUsed));
  b.insert(b.end(), colorTable.begin(), colorTable.end());
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

struct Message {
  std::string text;
  std::string title;
};

// A scratch folder and a message record for one test; messages go to the record.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kal-res-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    SetResourceMessageSink([this](const std::string& text, const std::string& title) {
      messages_.push_back({text, title});
    });
    SetArchiveKey("clave-de-prueba", ResourceKind::Graphics);
    SetArchiveKey("", ResourceKind::Maps);
  }
  void TearDown() override {
    SetResourceMessageSink({});
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path Dir(const std::string& name) {
    const auto path = dir_ / name;
    std::filesystem::create_directories(path);
    return path;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages_) texts.push_back(m.text);
    return texts;
  }
  // Names of the files in a folder, sorted.
  static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
  std::vector<Message> messages_;
};

}  // namespace kal::test
