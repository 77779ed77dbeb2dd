#include "client/client_devices.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "engine/surface_manager.h"
#include "platform/sdl/render_device.h"

namespace kal {
namespace {

GameWindow* window = nullptr;

// Counts the passes a condition has held; true on the pass it has held for a few.
bool Settled(int& passes, bool holds) {
  constexpr int kSettledPasses = 3;
  passes = holds ? passes + 1 : 0;
  return passes == kSettledPasses;
}

}  // namespace

GameWindow* ClientWindow() { return window; }
void SetClientWindow(GameWindow* gameWindow) { window = gameWindow; }

std::unique_ptr<SdlDrawDevice>& ClientDrawDevice() {
  static std::unique_ptr<SdlDrawDevice> device;
  return device;
}

std::unique_ptr<clsSurfaceManager>& PendingSurfaceCache() {
  static std::unique_ptr<clsSurfaceManager> surfaces;
  return surfaces;
}

void ReportProgress() {
  // The windows of the way into the game, its first tip, and of trade.
  static std::array<std::pair<FormId, int>, 7> forms = {
      {{FormId::frmConnect, 0}, {FormId::FrmCuenta, 0}, {FormId::frmMain, 0}, {FormId::frmtip, 0},
       {FormId::frmComerciar, 0}, {FormId::frmBancoObj, 0}, {FormId::FrmCantidad, 0}}};
  for (auto& [form, passes] : forms)
    if (Settled(passes, Forms().IsVisible(form)))
      std::fprintf(stderr, "kalvoria: %s shown\n", std::string(FormName(form)).c_str());
  static int inputPasses = 0;
  if (Settled(inputPasses, Dialogs().TopInput() != nullptr)) std::fprintf(stderr, "kalvoria: input box shown\n");
  static int messagePasses = 0;
  if (Settled(messagePasses, Dialogs().TopMessage() != nullptr))
    std::fprintf(stderr, "kalvoria: message box shown\n");
  static TilePosition reported;
  const TilePosition at = Session().UserPosition;
  if (Forms().IsVisible(FormId::frmMain) && (at.X != reported.X || at.Y != reported.Y)) {
    std::fprintf(stderr, "kalvoria: position %d %d\n", static_cast<int>(at.X), static_cast<int>(at.Y));
    reported = at;
  }
  std::fflush(stderr);
}

}  // namespace kal
