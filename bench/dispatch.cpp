// Dispatch of a recorded stream of typical small server messages through
// HandleIncomingData, against a plain decode of the same messages without dispatch.
// The handlers only decode, so the difference is the cost of dispatch itself; the
// queued-amount variants show whether that cost depends on how much is waiting.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "net/dispatch.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_world.h"
#include "net/queues.h"
#include "net/wire.h"

namespace {

using namespace kal;

constexpr size_t kStreamBytes = 1 << 20;

// What both sides add up from the decoded fields, so neither can skip the work.
int64_t g_sum = 0;
int64_t g_messages = 0;

void Add(const MsgCharacterStep& m) { g_sum += m.CharIndex + m.X + m.Y; }
void Add(const MsgCharacterHeading& m) { g_sum += m.CharIndex + m.Heading; }
void Add(const MsgPositionSync& m) { g_sum += m.X + m.Y; }
void Add(const MsgSetHealth& m) { g_sum += m.Value; }
void Add(const MsgConsoleLine& m) { g_sum += static_cast<int64_t>(m.Text.size()) + m.Font; }

template <class M>
void Append(std::vector<uint8_t>& stream, const M& message) {
  const std::vector<uint8_t> bytes = EncodeMessage(message);
  stream.insert(stream.end(), bytes.begin(), bytes.end());
}

// About what a crowded screen sends: mostly steps and headings, some stats and chat.
const std::vector<uint8_t>& RecordedStream() {
  static const std::vector<uint8_t> stream = [] {
    std::vector<uint8_t> s;
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    while (s.size() < kStreamBytes) {
      const uint32_t r = next();
      const auto index = static_cast<int16_t>(1 + r % 500);
      switch ((r >> 16) % 10) {
        case 0: case 1: case 2: case 3:
          Append(s, MsgCharacterStep{index, static_cast<uint8_t>(r >> 8), static_cast<uint8_t>(r >> 12)});
          break;
        case 4: case 5:
          Append(s, MsgCharacterHeading{index, static_cast<uint8_t>(1 + (r >> 9) % 4)});
          break;
        case 6:
          Append(s, MsgPositionSync{static_cast<uint8_t>(r >> 3), static_cast<uint8_t>(r >> 11)});
          break;
        case 7: case 8:
          Append(s, MsgSetHealth{static_cast<int16_t>(r % 400)});
          break;
        default:
          Append(s, MsgConsoleLine{"Has golpeado a la criatura por 12 puntos de daño.", 3});
      }
    }
    return s;
  }();
  return stream;
}

template <class M>
void Handle() {
  Add(ReadMessage<M>(IncomingQueue()));
  ++g_messages;
}

template <class M>
void Decode(WireReader& reader) {
  Add(DecodeMessage<M>(reader));
  ++g_messages;
}

void RegisterBenchHandlers() {
  ClearHandlers();
  RegisterHandler<MsgCharacterStep>(Handle<MsgCharacterStep>);
  RegisterHandler<MsgCharacterHeading>(Handle<MsgCharacterHeading>);
  RegisterHandler<MsgPositionSync>(Handle<MsgPositionSync>);
  RegisterHandler<MsgSetHealth>(Handle<MsgSetHealth>);
  RegisterHandler<MsgConsoleLine>(Handle<MsgConsoleLine>);
}

// The stream arrives `queued` bytes at a time and is dispatched after each arrival.
void BM_Dispatch(benchmark::State& state) {
  const std::vector<uint8_t>& stream = RecordedStream();
  const auto queued = static_cast<size_t>(state.range(0));
  RegisterBenchHandlers();
  clsByteQueue& queue = IncomingQueue();
  queue.SetCapacity(static_cast<int32_t>(queued) + 1024);
  for (auto _ : state) {
    g_messages = 0;
    queue.Clear();
    for (size_t pos = 0; pos < stream.size(); pos += queued) {
      const size_t n = std::min(queued, stream.size() - pos);
      queue.WriteBlock(stream.data() + pos, static_cast<int32_t>(n));
      HandleIncomingData();
    }
    benchmark::DoNotOptimize(g_sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  state.SetItemsProcessed(state.iterations() * g_messages);
  queue.SetCapacity(clsByteQueue::kDefaultCapacity);
}
BENCHMARK(BM_Dispatch)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10);

// The same messages read straight off the recorded bytes, with the id picked by a switch.
void BM_PlainDecode(benchmark::State& state) {
  const std::vector<uint8_t>& stream = RecordedStream();
  for (auto _ : state) {
    g_messages = 0;
    // The recording holds whole messages only.
    for (size_t pos = 0; pos < stream.size();) {
      WireReader reader(stream.data() + pos, stream.size() - pos);
      switch (stream[pos]) {
        case MsgCharacterStep::kId: Decode<MsgCharacterStep>(reader); break;
        case MsgCharacterHeading::kId: Decode<MsgCharacterHeading>(reader); break;
        case MsgPositionSync::kId: Decode<MsgPositionSync>(reader); break;
        case MsgSetHealth::kId: Decode<MsgSetHealth>(reader); break;
        case MsgConsoleLine::kId: Decode<MsgConsoleLine>(reader); break;
      }
      pos += reader.Position();
    }
    benchmark::DoNotOptimize(g_sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  state.SetItemsProcessed(state.iterations() * g_messages);
}
BENCHMARK(BM_PlainDecode);

}  // namespace

BENCHMARK_MAIN();
