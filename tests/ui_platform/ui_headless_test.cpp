// Dialog boxes from the keyboard, the form registry, modal blocking and game keys, over
// a headless window.
#include <optional>
#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "ui/form_views.h"
#include "ui/ui_event_pump.h"
#include "game/game_keys.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

enum class Key { Enter, Escape, Tab, ShiftTab };

class DialogKeysTest : public HeadlessUiTest {
 protected:
  // Each key is a Tap: press and release in one batch, then two frames, so the dialog has handled
  // the key before the next one.
  static void Press(Key key) {
    switch (key) {
      case Key::Enter: Tap(SDLK_RETURN, SDL_SCANCODE_RETURN); break;
      case Key::Escape: Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); break;
      case Key::Tab: Tap(SDLK_TAB, SDL_SCANCODE_TAB); break;
      case Key::ShiftTab: Tap(SDLK_TAB, SDL_SCANCODE_TAB, true); break;
    }
  }
};

TEST_F(DialogKeysTest, MessageBoxAnswersFromTheKeyboard) {
  struct Case {
    MsgBoxButtons buttons;
    std::vector<Key> keys;
    MsgBoxResult expected;
  };
  // Enter picks the focused button, which is the first one. Tab moves focus forward and wraps, so
  // two Tabs in YesNo return to Yes. Shift+Tab from Yes in YesNoCancel wraps back to Cancel.
  // Escape gives the box's cancel-like answer, or OK when OK is the only button.
  const Case cases[] = {
      {MsgBoxButtons::YesNo, {Key::Enter}, MsgBoxResult::Yes},
      {MsgBoxButtons::YesNo, {Key::Escape}, MsgBoxResult::No},
      {MsgBoxButtons::YesNo, {Key::Tab, Key::Enter}, MsgBoxResult::No},
      {MsgBoxButtons::YesNo, {Key::Tab, Key::Tab, Key::Enter}, MsgBoxResult::Yes},
      {MsgBoxButtons::YesNoCancel, {Key::Escape}, MsgBoxResult::Cancel},
      {MsgBoxButtons::YesNoCancel, {Key::ShiftTab, Key::Enter}, MsgBoxResult::Cancel},
      {MsgBoxButtons::OKCancel, {Key::Enter}, MsgBoxResult::OK},
      {MsgBoxButtons::OK, {Key::Escape}, MsgBoxResult::OK},
      {MsgBoxButtons::RetryCancel, {Key::Enter}, MsgBoxResult::Retry},
  };
  for (const Case& c : cases) {
    // The trace label is the button-set value times 100 plus the key count, which tells the cases
    // apart.
    SCOPED_TRACE(static_cast<int>(c.buttons) * 100 + static_cast<int>(c.keys.size()));
    std::vector<MsgBoxResult> answers;
    MsgBox("\xC2\xBF" "Seguro?", c.buttons, MsgBoxIcon::Question, "Kalvoria MO",
           [&](MsgBoxResult r) { answers.push_back(r); });
    Frames(1);
    for (Key key : c.keys) Press(key);
    // Exactly one answer, and the box closes once it has answered.
    EXPECT_EQ(answers, std::vector<MsgBoxResult>{c.expected});
    EXPECT_TRUE(Dialogs().Empty());
  }
}

TEST_F(DialogKeysTest, InputBoxReturnsTheTypedTextOrNothing) {
  struct Case {
    const char* defaultText;
    bool masked;
    const char* typed;
    std::vector<Key> keys;
    std::optional<std::string> expected;
  };
  // A default text is returned when nothing is typed. Escape returns nothing. After one Tab, Enter
  // still returns the text; after two Tabs, Enter returns nothing.
  const Case cases[] = {
      {"", false, "hola", {Key::Enter}, "hola"},
      {"", true, "clave", {Key::Enter}, "clave"},
      {"abc", false, "", {Key::Enter}, "abc"},
      {"abc", false, "d", {Key::Escape}, std::nullopt},
      {"", false, "x", {Key::Tab, Key::Enter}, "x"},
      {"", false, "x", {Key::Tab, Key::Tab, Key::Enter}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.defaultText);
    std::vector<std::optional<std::string>> answers;
    InputBox("Nombre:", "Kalvoria MO", c.defaultText, c.masked,
             [&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
    Frames(2);  // the field takes the keyboard first
    if (*c.typed) Type(c.typed);
    for (Key key : c.keys) Press(key);
    // Asserted, not just expected, so answers[0] is only read when it exists.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.expected);
  }
}

class FormViewsTest : public HeadlessUiTest {
 protected:
  // Runs one ImGui frame by hand instead of Frames, so the list of forms DrawForms returns can be
  // captured. The frame is ended without rendering.
  std::vector<FormId> DrawOnce() {
    PrepareImGuiFrame(window_->Renderer());
    ImGui::NewFrame();
    std::vector<FormId> drawn = DrawForms();
    ImGui::EndFrame();
    return drawn;
  }
};

TEST_F(FormViewsTest, DrawsLoadedVisibleFormsWithAViewInZOrder) {
  int drawCount = 0;
  RegisterFormView(FormId::frmMapa, [&] { ++drawCount; ImGui::TextUnformatted("A"); });
  RegisterFormView(FormId::frmMensaje, [] { ImGui::TextUnformatted("B"); });
  // The form is marked as having a view, but no view is registered for it, so DrawForms leaves it
  // out.
  Forms().SetHasView(FormId::frmCaptions);
  Forms().Show(FormId::frmCaptions);  // shown, but nothing here draws it
  EXPECT_TRUE(DrawOnce().empty());

  Forms().Show(FormId::frmMensaje);
  Forms().Show(FormId::frmMapa);
  // The order is bottom to top, in the order the forms were shown, and each form's view runs once
  // per frame.
  EXPECT_EQ(DrawOnce(), (std::vector<FormId>{FormId::frmMensaje, FormId::frmMapa}));
  EXPECT_EQ(drawCount, 1);

  Forms().Show(FormId::frmMensaje);  // shown again: on top
  EXPECT_EQ(DrawOnce(), (std::vector<FormId>{FormId::frmMapa, FormId::frmMensaje}));

  Forms().Hide(FormId::frmMapa);
  EXPECT_EQ(DrawOnce(), std::vector<FormId>{FormId::frmMensaje});
  Forms().Unload(FormId::frmMensaje);
  EXPECT_TRUE(DrawOnce().empty());
}

// Clicks the middle of a rectangle: the mouse arrives, presses, releases.
class ClickTest : public HeadlessUiTest {
 protected:
  // Three frames: the pointer arrives with the button up, presses, then releases. An ImGui button
  // reports a click on release over an item that was pressed, so the first frame gives it the
  // hover.
  void Click(ImVec2 min, ImVec2 max) {
    const ImVec2 at((min.x + max.x) / 2, (min.y + max.y) / 2);
    for (bool down : {false, true, false}) {
      SetBeforeUiFrame([at, down] {
        ImGui::GetIO().MousePos = at;
        ImGui::GetIO().MouseDown[0] = down;
      });
      Frames(1);
    }
    // Clears the hook so later frames no longer force the mouse position or button.
    SetBeforeUiFrame(nullptr);
  }
};

TEST_F(ClickTest, ModalFormsAndBoxesBlockTheOtherForms) {
  struct Button {
    ImVec2 min, max;
    int clicks = 0;
  };
  Button under, modal;
  // Each view records its button's rectangle every frame it draws, so Click aims at where the
  // button really is. The views hold references to the local Buttons, which TearDown's Reset drops
  // before they go out of scope.
  auto view = [](Button& b, const char* label) {
    return [&b, label] {
      if (ImGui::Button(label, ImVec2(100, 30))) ++b.clicks;
      b.min = ImGui::GetItemRectMin();
      b.max = ImGui::GetItemRectMax();
    };
  };
  RegisterFormView(FormId::frmMapa, view(under, "Debajo"));
  RegisterFormView(FormId::frmMensaje, view(modal, "Modal"));
  Forms().Get(FormId::frmMapa).left = 20;
  Forms().Get(FormId::frmMapa).top = 20;
  Forms().Show(FormId::frmMapa);
  Frames(1);
  Click(under.min, under.max);
  EXPECT_EQ(under.clicks, 1);

  // While a modal form is shown, clicks on the form beneath do not count, but the modal's own
  // button still works.
  Forms().ShowModal(FormId::frmMensaje);
  Frames(1);
  Click(under.min, under.max);
  EXPECT_EQ(under.clicks, 1);
  Click(modal.min, modal.max);
  EXPECT_EQ(modal.clicks, 1);

  Forms().Hide(FormId::frmMensaje);
  // A message box blocks the other forms the same way. Clearing the dialogs restores clicks on the
  // form beneath.
  MsgBox("Aviso");
  Frames(1);
  Click(under.min, under.max);
  EXPECT_EQ(under.clicks, 1);
  Dialogs().Clear();
  Frames(1);
  Click(under.min, under.max);
  EXPECT_EQ(under.clicks, 2);
}

TEST_F(HeadlessUiTest, QuickTapIsSeenDownForOneFrame) {
  std::vector<std::pair<int, bool>> events;
  SetGameKeyListener([&](int vk, bool down) { events.emplace_back(vk, down); });
  EventPump pump;
  PushKey(SDLK_a, SDL_SCANCODE_A, true);
  PushKey(SDLK_a, SDL_SCANCODE_A, false);
  // One pump takes the press and holds the release back, so the game sees A down for this pass.
  // HeldOver counts that one held-back release.
  pump.Pump(0);
  EXPECT_TRUE(GameKeys().IsKeyDown('A'));
  EXPECT_EQ(pump.HeldOver(), 1u);
  pump.Pump(0);
  EXPECT_FALSE(GameKeys().IsKeyDown('A'));
  // The listener hears the press and then the release, each once and in order.
  EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{'A', true}, {'A', false}}));
  SetGameKeyListener(nullptr);
}

TEST_F(HeadlessUiTest, GameKeysAreSilentWhileATextBoxHasTheKeyboard) {
  int heard = 0;
  SetGameKeyListener([&](int, bool) { ++heard; });
  InputBox("Nombre:", "Kalvoria MO", "", false, {});
  // Three frames let the input field take the keyboard, which switches the game keys into
  // text-input mode.
  Frames(3);
  EXPECT_TRUE(GameKeys().TextInputActive());
  PushKey(SDLK_w, SDL_SCANCODE_W, true);
  Frames(1);
  // While text input is active, a key press reaches neither the listener nor the key state.
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(GameKeys().IsKeyDown('W'));

  Dialogs().Clear();
  Frames(2);
  EXPECT_FALSE(GameKeys().TextInputActive());
  // Once the box is gone the key shows as held, yet the listener was never told of the press. Only
  // the later release reaches it, making heard 1.
  EXPECT_TRUE(GameKeys().IsKeyDown('W'));  // still held, now visible to the game
  PushKey(SDLK_w, SDL_SCANCODE_W, false);
  Frames(1);
  EXPECT_EQ(heard, 1);
  SetGameKeyListener(nullptr);
}

}  // namespace
}  // namespace kal::test
