#pragma once
// A client message decoded from exactly its bytes: anything left over makes it malformed.
#include <cstddef>
#include <cstdint>

#include "net/wire.h"

namespace kal::server {

template <class M>
M DecodeWhole(const uint8_t* data, size_t size) {
  WireReader r(data, size);
  M m = DecodeMessage<M>(r);
  if (r.Remaining() != 0) throw BadMessage("Longitud inesperada");
  return m;
}

}  // namespace kal::server
