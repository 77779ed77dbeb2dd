/*
 * Keeps one scrambling key per kind in process-wide storage and XORs it over the start of a
 * stream. SetArchiveKey must have run for a kind before ScrambleStream changes anything for it.
 */
#include "resources/archive_key.h"

#include <array>
#include <string>

#include "core/text_encoding.h"

namespace kal {
namespace {

struct ArchiveKey {
  std::string bytes;
  bool set = false;
};

std::array<ArchiveKey, 2>& Keys() {
  static std::array<ArchiveKey, 2> keys;
  return keys;
}

}  // namespace

void SetArchiveKey(std::string_view keyText, ResourceKind kind) {
  // Checked first because the kind indexes a two-slot array.
  if (!IsValidKind(kind)) return;
  ArchiveKey& key = Keys()[static_cast<size_t>(kind)];
  key.bytes = Utf8ToCp1252(keyText);
  key.set = !key.bytes.empty();
}

void ScrambleStream(std::span<uint8_t> stream, ResourceKind kind) {
  if (!IsValidKind(kind)) return;
  const ArchiveKey& key = Keys()[static_cast<size_t>(kind)];
  if (!key.set || key.bytes.size() < 2 || stream.size() < key.bytes.size()) return;
  for (size_t i = 0; i < key.bytes.size(); ++i) stream[i] ^= static_cast<uint8_t>(key.bytes[i]);
}

}  // namespace kal
