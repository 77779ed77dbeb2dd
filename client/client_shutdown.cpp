// ShutdownClient: the engine stopped, the settings saved, everything released in order,
// then the process ends. Each step runs even when one before it failed. The saves come
// together, before anything they read is released, so that a display lost at any point
// of the run leaves the same files (SaveSettingsIfUnsaved).
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "audio/audio.h"
#include "client/client.h"
#include "client/client_devices.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/run_step.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/startup_loading_window.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "net/connection_socket.h"
#include "net/queues.h"
#include "platform/sdl/audio_startup.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/imgui_layer.h"
#include "platform/sdl/render_device.h"
#include "ui/ui_frame.h"

namespace kal {
namespace {

void StopTileEngine() {
  StopEngine();
  ClientDrawDevice().reset();
}

// The switches as the player left them (keys and options window), not as they were read.
void SaveLiveClientOptions() {
  LiveOptionValues live;
  live.musicOn = Audio().MusicActivated();
  live.soundsOn = Audio().SoundActivated();
  live.effectsOn = Audio().SoundEffectsActivated();
  live.guildDialogActive = GuildDialogs().Activo;
  live.guildDialogLines = GuildDialogs().CantidadDialogos();
  SaveClientOptions(live);
}

void SaveCustomMessages() {
  if (CustomMessagesCreated()) CustomMessages().Save();
}

void SaveTipsSetting() {
  Settings().startup.settings.ShowTips = Process().TipsEnabled == "1" ? 1 : 0;
  SaveStartupSettings();
}

// Set by ReleaseClient's saves: a display lost after them must not save again what the
// releases have cleared since.
bool settingsSaved = false;

void SaveClientSettings() {
  RunStep("SaveClientOptions", SaveLiveClientOptions);
  RunStep("SaveCustomMessages", SaveCustomMessages);
  RunStep("SaveKeyBindings", [] { CustomKeys().SaveCustomKeys(); });
  RunStep("SaveStartupSettings", SaveTipsSetting);
  RunStep("SaveDisplayConfig", SaveDisplayConfig);
  settingsSaved = true;
}

// The toolkit and the window go before the process ends.
[[noreturn]] void EndProcess() {
  SocketShutdown();
  ShutdownImGui();
  SetUiWindow(nullptr);
  if (GameWindow* window = ClientWindow()) window->Close();
  SDL_Quit();
  std::exit(0);
}

}  // namespace

void ReleaseClient() {
  RunStep("ClearLoggedIn", [] { Session().LoggedIn = false; });
  AddToConsole(LoadingWindow().status, "Liberando recursos...", 0, 0, 0, false, false, false);
  RunStep("StopEngine", StopTileEngine);
  SaveClientSettings();
  RunStep("ReleaseSurfaceCache", [] { PendingSurfaceCache().reset(); });
  RunStep("ReleaseOverheadDialogs", [] { OverheadDialogs().RemoveAllDialogs(); });
  RunStep("ReleaseGuildDialogs", [] { GuildDialogs().RemoveDialogs(); });
  RunStep("ReleaseAudio", ReleaseAudio);
  RunStep("ReleaseActionTimers", ReleaseActionTimers);
  RunStep("ReleaseIncomingQueue", [] { IncomingQueue().Clear(); });
  RunStep("ReleaseOutgoingQueue", [] { OutgoingQueue().Clear(); });
  RunStep("UnloadAllForms", [] { Forms().UnloadAll(); });
}

void SaveSettingsIfUnsaved() {
  if (!settingsSaved) SaveClientSettings();
}

void ShutdownClient() {
  ReleaseClient();
  EndProcess();
}

}  // namespace kal
