// Arbitrary bytes as each binary settings record and data table: decoding never crashes
// or allocates beyond the counts' bounds, and a decoded record encodes back to its size.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_tables_files.h"
#include "core/settings_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kal::ClientOptions options = kal::DecodeClientOptions(bytes);
  if (kal::EncodeClientOptions(options).size() != kal::ClientOptions::kSize) __builtin_trap();
  const kal::DisplayFile display = kal::DecodeDisplayFile(bytes);
  if (kal::EncodeDisplayFile(display).size() != kal::DisplayConfig::kFileSize) __builtin_trap();
  const kal::StartupFile startup = kal::DecodeStartupFile(bytes);
  if (kal::DecodeStartupFile(kal::EncodeStartupFile(startup)).settings.Text6 != startup.settings.Text6)
    __builtin_trap();
  if (kal::ParseSpellTable(bytes).size() > 255) __builtin_trap();
  if (kal::ParseObjectTable(bytes).size() > 32767) __builtin_trap();
  if (kal::ParseNpcTable(bytes).size() > 32767) __builtin_trap();
  return 0;
}
