#pragma once
// The stored form of an entry: a zlib stream with its first bytes scrambled when that is
// smaller than the file, otherwise the file's bytes as they are.
#include <cstdint>
#include <vector>

#include "resources/resource_kind.h"
#include "resources/resource_messages.h"

namespace kal {

// Unscrambles and inflates `bytes` in place. The stream must inflate to exactly
// `uncompressedSize` bytes (at most the largest size an entry may have); otherwise the
// bytes are left as they were and `failure` says why.
bool DecompressEntry(std::vector<uint8_t>& bytes, int32_t uncompressedSize, ResourceKind kind,
                     ResourceFailure* failure = nullptr);

// What the builder stores for a file's bytes.
std::vector<uint8_t> PackEntry(const std::vector<uint8_t>& file, ResourceKind kind);

}  // namespace kal
