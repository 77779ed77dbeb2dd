// The key-binding window's rules without drawing it: which key events it takes, how a key
// binds or is refused, and when its boxes may be saved.
#include <gtest/gtest.h>

#include "core/custom_keys.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "game/custom_keys_window_state.h"
#include "support/window_views.h"

namespace kal {
namespace {

// kKeyG and kKeyF5 are key codes that the defaults bind as the table expects; kUnnamedKey is a
// code with no readable name, as the first test asserts before relying on it.
constexpr int kKeyG = 71, kKeyF5 = 116, kUnnamedKey = 7;

class CustomKeysWindowTest : public ::testing::Test {
 protected:
  // Bindings are reset to defaults before FillCustomKeyBoxes, so each box starts with the default
  // key's name, such as "F6" for meditate.
  void SetUp() override {
    Forms().UnloadAll();
    test::AssumeEveryWindowHasAView();
    Dialogs().Clear();
    CustomKeys().LoadDefaults();
    CustomKeysWindow() = CustomKeysWindowState{};
    FillCustomKeyBoxes();
  }
  void TearDown() override {
    Forms().UnloadAll();
    Dialogs().Clear();
    CustomKeys().LoadDefaults();
    CustomKeysWindow() = CustomKeysWindowState{};
  }
};

// Each case sets whether the window is shown and which box listens, sends one key event, then
// checks whether the window took it and what the box and binding hold afterwards.
TEST_F(CustomKeysWindowTest, KeyEventsWhileTheWindowListens) {
  ASSERT_TRUE(clsCustomKeys::ReadableName(kUnnamedKey).empty());
  ASSERT_EQ(CustomKeys().BindedKey(kKeyMessage12), kKeyF5);
  const int meditate = CustomKeys().BindedKey(kKeyMeditate);
  const struct {
    const char* what;
    bool shown;
    int listening;
    int key;
    bool down;
    bool taken;
    int stillListening;
    int box;            // the box whose text is checked
    const char* text;   // its text afterwards
    int bound;          // the box's binding afterwards
  } cases[] = {
      {"window hidden", false, 0, kKeyG, true, false, 0, kKeyMeditate, "F6", meditate},
      {"shown, no box listening", true, 0, kKeyG, true, true, 0, kKeyMeditate, "F6", meditate},
      {"a key-up is the window's", true, kKeyMeditate, kKeyG, false, true, kKeyMeditate, kKeyMeditate, "F6", meditate},
      {"an unnamed key keeps listening", true, kKeyMeditate, kUnnamedKey, true, true, kKeyMeditate, kKeyMeditate, "F6",
       meditate},
      {"a free key binds", true, kKeyMeditate, kKeyG, true, true, 0, kKeyMeditate, "G", kKeyG},
      {"a key of another action empties the box", true, kKeyUnused23, kKeyF5, true, true, 0, kKeyUnused23, "",
       kKeyF5},
  };
  for (const auto& c : cases) {
    // SetUp runs again for every case, because a case can rebind a key, empty a box or show the
    // window.
    SetUp();
    ASSERT_EQ(CustomKeysWindow().Boxes[kKeyMeditate], "F6") << c.what;
    if (c.shown) Forms().Show(FormId::frmCustomKeys);
    CustomKeysWindow().Listening = c.listening;
    // The return value tells whether the window consumed the event; a hidden window passes
    // everything to the game.
    EXPECT_EQ(BindingKeyEvent(c.key, c.down), c.taken) << c.what;
    EXPECT_EQ(CustomKeysWindow().Listening, c.stillListening) << c.what;
    EXPECT_EQ(CustomKeysWindow().Boxes[c.box], c.text) << c.what;
    EXPECT_EQ(CustomKeys().BindedKey(c.box), c.bound) << c.what;
  }
}

// After a key is bound, its key-up still reaches the binding code once even when the window has
// closed; only then do G events go to the game.
TEST_F(CustomKeysWindowTest, TheKeyUpOfABoundKeyIsSwallowedOnceEvenAfterTheWindowCloses) {
  Forms().Show(FormId::frmCustomKeys);
  CustomKeysWindow().Listening = kKeyMeditate;
  ASSERT_TRUE(BindingKeyEvent(kKeyG, true));
  Forms().Unload(FormId::frmCustomKeys);
  EXPECT_TRUE(BindingKeyEvent(kKeyG, false)) << "the binding's own key-up";
  EXPECT_FALSE(BindingKeyEvent(kKeyG, true));
  EXPECT_FALSE(BindingKeyEvent(kKeyG, false)) << "the next key-up is the game's";
}

TEST_F(CustomKeysWindowTest, SavingRefusesAnEmptyBox) {
  EXPECT_TRUE(SaveCustomKeysWindow());
  EXPECT_TRUE(Dialogs().Empty());
  CustomKeysWindow().Boxes[kKeyUnused23].clear();
  // A single empty box makes saving fail and raises a critical message box instead.
  EXPECT_FALSE(SaveCustomKeysWindow());
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Hay una o m\xC3\xA1s teclas no v\xC3\xA1lidas, por favor verifique.");
  EXPECT_EQ(Dialogs().TopMessage()->icon, MsgBoxIcon::Critical);
}

}  // namespace
}  // namespace kal
