// The whole server stream through the dispatcher with every handler registered, the
// social, event and staff windows included, cut into reads of varying size. Each input
// starts from cleared window states so that appending lists cannot grow without end.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/paths.h"
#include "core/views/event_windows.h"
#include "core/views/social_windows.h"
#include "core/views/staff_windows.h"
#include "engine/characters.h"
#include "engine/grh.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"
#include "net/dispatch.h"
#include "net/handlers/register_all_handlers.h"
#include "net/queues.h"

namespace {

// Runs once per process. The process id in the folder name gives each fuzzing process its own
// files, and every loadable table gets small fixed bounds from the two arguments.
void SetUpOnce() {
  using namespace kal;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("kal_fuzz_all_handlers_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  SetProgramFolder(folder);
  InitConsoleFonts();
  InitConstantTables();
  InitHeadTables();
  RegisterAllHandlers();
  // A lost stream empties the incoming queue, so the chunks that follow start from an empty queue
  // instead of the tail of a broken message.
  SetStreamLostAction([] { IncomingQueue().Clear(); });
  LoadableGrhData().Reset(0, 50);
  LoadableBodyTable().Reset(0, 10);
  LoadableHeadTable().Reset(0, 10);
  LoadableHelmetTable().Reset(0, 5);
  LoadableWeaponTable().Reset(1, 5);
  LoadableShieldTable().Reset(1, 5);
  LoadableFxTable().Reset(1, 50);
  Area() = {1, kMapSize, 1, kMapSize};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The initializer of a function-local static runs on the first input only, so SetUpOnce is not
  // repeated.
  static const bool ready = (SetUpOnce(), true);
  (void)ready;
  using namespace kal;
  // Every shared queue and window is cleared per input, so one input's outcome never depends on
  // the inputs before it.
  IncomingQueue().Clear();
  OutgoingQueue().Clear();
  Dialogs().Clear();
  SocialWindows() = {};
  EventWindows() = {};
  StaffWindows() = {};
  Forms().UnloadAll();
  if (size == 0) return 0;
  // The first byte picks the read size, 1 to 64: for example 130 % 64 = 2 gives chunks of 3 bytes.
  const size_t chunk = 1 + data[0] % 64;
  ++data;
  --size;
  for (size_t at = 0; at < size; at += chunk) {
    // The last piece takes what is left: 10 bytes in chunks of 3 arrive as 3, 3, 3 and 1.
    const size_t n = size - at < chunk ? size - at : chunk;
    // A queue that cannot take the next piece is emptied, dropping any partial message, rather
    // than written past its space.
    if (IncomingQueue().FreeSpace() < static_cast<int32_t>(n)) IncomingQueue().Clear();
    IncomingQueue().WriteBlock(data + at, static_cast<int32_t>(n));
    HandleIncomingData();
    // Handlers may queue replies that nothing sends here, so the outgoing queue is emptied before
    // it fills.
    if (OutgoingQueue().FreeSpace() < 64) OutgoingQueue().Clear();
  }
  // The console is emptied past 5000 characters, so printed lines cannot pile up across inputs.
  if (MainConsole().CharacterCount() > 5000) MainConsole().Clear();
  return 0;
}
