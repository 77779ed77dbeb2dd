// Every window either has a view or is known to be still missing one: a window without a
// view can never be shown, so the list below is the client's honest gap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/forms.h"
#include "ui/all_views.h"
#include "ui/form_views.h"

namespace kal {
namespace {

const std::set<FormId> kStillToBeDrawn = {
    FormId::frmScreenshots,  // never shown: it only holds the screenshot picture
    FormId::frmCaptions,
};

TEST(WindowTable, EveryWindowHasAViewOrIsStillToBeDrawn) {
  static const bool registered = [] {
    RegisterAllViews();
    return true;
  }();
  (void)registered;
  for (const FormInfo& form : AllForms()) {
    SCOPED_TRACE(std::string(form.name));
    const bool missing = kStillToBeDrawn.count(form.id) == 1;
    EXPECT_NE(HasFormView(form.id), missing);
  }
}

}  // namespace
}  // namespace kal
