/*
 * Calls each account window's view registration in turn, from the connect window to the head
 * choice.
 */
#include "ui/account/account_views.h"

#include "ui/account/account_view_parts.h"

namespace kal {

void RegisterAccountViews() {
  RegisterConnectView();
  RegisterNewAccountView();
  RegisterAccountWindowView();
  RegisterCharacterCreationView();
  RegisterSecretChangeViews();
  RegisterHeadChoiceView();
}

}  // namespace kal
