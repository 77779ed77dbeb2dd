#include "ui/ui_caret_blink.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

namespace kal {
namespace {

// ImGui's blink: on while its timer is below zero (just after typing), then on for the
// first 0.8 s of every 1.2 s.
constexpr float kBlinkPeriod = 1.20f;
constexpr float kBlinkOn = 0.80f;

float SecondsToTurn(float anim) {
  if (anim < 0.0f) return kBlinkOn - anim;
  const float phase = std::fmod(anim, kBlinkPeriod);
  return phase <= kBlinkOn ? kBlinkOn - phase : kBlinkPeriod - phase;
}

}  // namespace

std::optional<uint32_t> CaretTurnInMs() {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context || !context->IO.ConfigInputTextCursorBlink) return std::nullopt;
  const ImGuiInputTextState& state = context->InputTextState;
  if (state.ID == 0 || context->ActiveId != state.ID) return std::nullopt;
  // A millisecond past the turn, so the frame drawn then shows it.
  return static_cast<uint32_t>(SecondsToTurn(state.CursorAnim) * 1000.0f) + 1;
}

}  // namespace kal
