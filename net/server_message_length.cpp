/*
 * Builds, once, a 256-slot table from message id to a function that decodes that message on a
 * scratch reader and returns how far it read. ServerMessageLength looks up the first byte and runs
 * that function. The result is the message length, or nothing while bytes are missing. The decoded
 * message itself is discarded.
 */
#include "net/server_message_length.h"

#include <array>

#include "net/messages/server_catalogue.h"
#include "net/wire.h"

namespace kal {
namespace {

using LengthOf = size_t (*)(const uint8_t*, size_t);

template <class M>
size_t DecodedLength(const uint8_t* data, size_t size) {
  WireReader r(data, size);
  DecodeMessage<M>(r);
  return r.Position();
}

const std::array<LengthOf, 256>& LengthTable() {
  // The lambda runs once, at the first call; slots whose id belongs to no listed message stay
  // null.
  static const std::array<LengthOf, 256> table = [] {
    std::array<LengthOf, 256> t{};
    auto add = [&t]<class M>() { t[M::kId] = DecodedLength<M>; };
    ForEachMessage(ServerMessagesWithFields{}, add);
    ForEachMessage(ServerMessagesWithoutFields{}, add);
    return t;
  }();
  return table;
}

}  // namespace

std::optional<size_t> ServerMessageLength(const uint8_t* data, size_t size) {
  if (size == 0) return std::nullopt;
  const LengthOf length = LengthTable()[data[0]];
  if (!length) throw BadMessage("Paquete desconocido " + std::to_string(data[0]));
  try {
    return length(data, size);
  } catch (const NotEnoughData&) {
    return std::nullopt;
  }
}

}  // namespace kal
