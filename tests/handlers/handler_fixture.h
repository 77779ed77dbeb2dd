/*
 * HandlerTest::SetUp must run before any Feed. It points the program folder at a new temporary
 * directory, registers the handlers again and resets the global views, session, connection and
 * settings that handlers write to. Tests then build bytes with Encode and Join, dispatch them with
 * Feed or Send, and inspect the views, the support log through Log, or data files placed
 * beforehand with WriteFile.
 */
#pragma once
// Feeds server bytes through the real dispatcher with every handler registered, on a
// clean session, in a temporary program folder (for the support log and data files).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/paths.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/text_encoding.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "core/views/trade_views.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "net/connection_state.h"
#include "net/dispatch.h"
#include "net/handlers/register_all_handlers.h"
#include "net/handlers/session_lifetime.h"
#include "net/queues.h"
#include "net/wire.h"
#include "support/window_views.h"

namespace kal::test {

using Bytes = std::vector<uint8_t>;

template <class M>
Bytes Encode(const M& m) {
  return EncodeMessage(m);
}

// Concatenates encoded messages in order, so the dispatcher receives them back to back in one
// read.
inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Data-file text: a 16-bit length, then Windows-1252 bytes (ASCII in these tests).
inline void PutText(std::string& out, const std::string& text) {
  // The length is written low byte first, then the high byte.
  out += static_cast<char>(text.size() & 0xFF);
  out += static_cast<char>(text.size() >> 8);
  out += text;
}

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id together with a per-process counter gives each test its own folder, both
    // within one run and across parallel runs.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("kal_handlers_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
    SetProgramFolder(root_);
    // Handlers are cleared before all of them are registered again, so nothing left over from an
    // earlier test stays registered.
    ClearHandlers();
    RegisterAllHandlers();
    IncomingQueue().Clear();
    ResetGameSessionLifetime();
    MainView() = {};
    PlayerTradeWindow() = {};
    BankWindow() = {};
    MerchantWindow() = {};
    AccountWindow() = {};
    Forms().UnloadAll();
    AssumeEveryWindowHasAView();
    Dialogs().Clear();
    // Reassigning a default guild dialog also makes it active again, which the clan chat test
    // relies on.
    GuildDialogs() = clsGuildDlg{};
    MapTiles().Clear();
    Area() = {1, kMapSize, 1, kMapSize};
    Settings().display.config.CombatEffects = false;
    Settings().options = {};
    Process().CurrentMap = 0;
    Connection() = {};
    InitConsoleFonts();
  }
  void TearDown() override {
    // The error code keeps a failed removal from throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Appends the bytes as one read and dispatches them.
  void Feed(const Bytes& bytes) {
    // The bytes are appended to whatever is still queued, and the dispatcher then handles the
    // messages it can read.
    IncomingQueue().WriteBlock(bytes);
    HandleIncomingData();
  }
  template <class M>
  void Send(const M& m) {
    Feed(Encode(m));
  }

  std::string Log() const {
    // A log that was never written reads as empty text. Conversion from Windows-1252 lets tests
    // compare against UTF-8 literals such as "Número".
    std::ifstream in(root_ / "Pasar_Archivo_Al_Soporte.log", std::ios::binary);
    return Cp1252ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void WriteFile(const std::string& relative, const std::string& bytes) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // The last console run.
  const ConsoleRun& LastRun() const { return MainConsole().Runs().back(); }

  std::filesystem::path root_;
};

}  // namespace kal::test
