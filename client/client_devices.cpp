#include "client/client_devices.h"

#include <array>
#include <cstdio>
#include <string>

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
  // The windows of the way into the game, its first tip, of trade, the options, the sheet,
  // the smith and the first of the clans: when each is up, and when it is gone again, so
  // that scripts act on what the player sees.
  struct Watched {
    FormId form;
    int shownPasses = 0, hiddenPasses = 0;
    bool up = false;
  };
  static std::array<Watched, 13> forms = {{{FormId::frmConnect}, {FormId::FrmCuenta}, {FormId::frmMain},
                                           {FormId::frmtip}, {FormId::frmComerciar}, {FormId::frmBancoObj},
                                           {FormId::FrmCantidad}, {FormId::frmComerciarUsu}, {FormId::frmOpciones},
                                           {FormId::frmSkills3}, {FormId::frmHerrero}, {FormId::frmGuildAdm},
                                           {FormId::frmGuildBrief}}};
  for (Watched& w : forms) {
    const bool visible = Forms().IsVisible(w.form);
    const std::string name(FormName(w.form));
    if (Settled(w.shownPasses, visible)) {
      std::fprintf(stderr, "kalvoria: %s shown\n", name.c_str());
      w.up = true;
    }
    if (w.up && Settled(w.hiddenPasses, !visible)) {
      std::fprintf(stderr, "kalvoria: %s closed\n", name.c_str());
      w.up = false;
    }
  }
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
