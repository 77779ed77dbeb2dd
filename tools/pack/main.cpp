// kalvoria-pack: builds, inspects, unpacks and patches resource archives.
#include <iostream>
#include <string>
#include <vector>

#include "resources/archive_key.h"
#include "resources/resource_messages.h"
#include "tools/pack/pack_commands.h"
#include "tools/pack/pack_options.h"

// Exits 0 after help or a successful command, and 1 after a command-line error or a failed
// command.
int main(int argc, char** argv) {
  using namespace kal;
  const pack::PackOptions options = pack::ParsePackOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.help) {
    std::cout << pack::PackUsage();
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << options.error << "\nkalvoria-pack --help muestra el uso.\n";
    return 1;
  }
  // Resource messages go to stderr one per line, and the sink ignores its second argument, so
  // failures never mix with the listing or digest on stdout.
  SetResourceMessageSink([](const std::string& text, const std::string&) { std::cerr << text << "\n"; });
  // The key is installed for graphics archives before any command runs, because every command that
  // reads or writes graphics entries depends on it.
  SetArchiveKey(pack::ChooseArchiveKey(options), ResourceKind::Graphics);
  return pack::RunPackCommand(options, std::cout) ? 0 : 1;
}
