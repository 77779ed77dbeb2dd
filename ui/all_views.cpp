#include "ui/all_views.h"

#include "ui/account/account_views.h"
#include "ui/dialogs/trade_views.h"
#include "ui/game/main_window.h"
#include "ui/loading/loading_view.h"
#include "ui/message_window_view.h"

namespace kal {

void RegisterAllViews() {
  RegisterLoadingView();
  RegisterAccountViews();
  RegisterMainWindow();  // with the windows it opens itself: map, key bindings, lines
  RegisterMessageWindowView();
  RegisterTradeWindows();
}

}  // namespace kal
