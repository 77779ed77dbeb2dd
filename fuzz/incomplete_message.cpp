// Any bytes headed by a server message id: the incomplete-message check dispatch relies on
// must say "incomplete" exactly when the parse of that message stops for want of bytes.
// A check that said it too often would hold a whole message back for ever; one that said
// it too seldom would only cost a failed parse, but is not what dispatch was promised.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/incomplete_message.h"
#include "net/messages/server_catalogue.h"
#include "net/wire.h"

namespace {

using namespace kal;

using Agreement = bool (*)(const uint8_t*, size_t);

template <class M>
bool CheckAgreesWithParse(const uint8_t* data, size_t size) {
  bool parseWantsMore = false;
  try {
    WireReader reader(data, size);
    DecodeMessage<M>(reader);
  } catch (const NotEnoughData&) {
    parseWantsMore = true;
  } catch (const BadMessage&) {
  }
  return IsIncompleteMessage<M>(data, size) == parseWantsMore;
}

const std::array<Agreement, 256>& Agreements() {
  static const std::array<Agreement, 256> table = [] {
    std::array<Agreement, 256> t{};
    auto add = [&t]<class M>() { t[M::kId] = CheckAgreesWithParse<M>; };
    ForEachMessage(ServerMessagesWithFields{}, add);
    ForEachMessage(ServerMessagesWithoutFields{}, add);
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Agreement agrees = Agreements()[data[0]];
  if (agrees && !agrees(data, size)) std::abort();
  return 0;
}
