#pragma once
// Headless tests play the part of the user interface: every window counts as drawn, so
// handlers and logic can be checked on the windows the client does not draw yet.
#include "core/forms.h"

namespace kal::test {

inline void AssumeEveryWindowHasAView() {
  for (const FormInfo& form : AllForms()) Forms().SetHasView(form.id);
}

}  // namespace kal::test
