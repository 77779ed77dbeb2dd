/*
 * Stores the tip box's choice in TipsEnabled as "1" or "0", then unloads frmtip.
 */
#include "core/tip_choice.h"

#include "core/forms.h"
#include "core/process_state.h"
#include "core/views/misc_views.h"

namespace kal {

void AcceptTip() {
  Process().TipsEnabled.assign(1, TipWindow().ShowNextTime ? '1' : '0');  // "1" or "0"
  Forms().Unload(FormId::frmtip);
}

}  // namespace kal
