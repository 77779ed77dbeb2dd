#pragma once
// A client message decoded from exactly its bytes: anything left over makes it malformed.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "net/wire.h"

namespace kal::server {

template <class M>
M DecodeWhole(const uint8_t* data, size_t size) {
  WireReader r(data, size);
  M m = DecodeMessage<M>(r);
  if (r.Remaining() != 0) throw BadMessage("Longitud inesperada");
  return m;
}

// Decodes the message whole, then hands it to `act`: a malformed message throws before
// anything is done, so a case of the message switch that needs several fields reads as one call.
template <class M, class Act>
void DecodeThen(const uint8_t* data, size_t size, Act&& act) {
  std::forward<Act>(act)(DecodeWhole<M>(data, size));
}

}  // namespace kal::server
