#pragma once
// The dispatcher fixture with the social, event and staff views cleared as well.
#include "core/views/event_windows.h"
#include "core/views/social_windows.h"
#include "core/views/staff_windows.h"
#include "handlers/handler_fixture.h"
#include "net/queues.h"

namespace kal::test {

class RestHandlerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    SocialWindows() = {};
    EventWindows() = {};
    StaffWindows() = {};
    OutgoingQueue().Clear();
  }
  Bytes Outgoing() const {
    const clsByteQueue& q = OutgoingQueue();
    return Bytes(q.Data(), q.Data() + q.Length());
  }
  static bool ShownOwned(FormId form) {
    const FormState* f = Forms().Find(form);
    return f && f->visible && f->owner == FormId::frmMain;
  }
};

}  // namespace kal::test
