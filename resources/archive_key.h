#pragma once
// One scrambling key per archive kind. Scrambling XORs the first key-length bytes of a
// stored stream with the key; it is its own inverse and applies only when the kind's key
// is set, is at least 2 bytes long, and the stream is at least as long as the key.
#include <cstdint>
#include <span>
#include <string_view>

#include "resources/resource_kind.h"

namespace kal {

// Sets the kind's key from a UTF-8 text (one Windows-1252 byte per character); an empty
// text leaves the kind unscrambled. Invalid kinds are ignored.
void SetArchiveKey(std::string_view keyText, ResourceKind kind);

void ScrambleStream(std::span<uint8_t> stream, ResourceKind kind);

}  // namespace kal
