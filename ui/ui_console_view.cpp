/*
 * Draws a console model's text runs as wrapped, coloured words. DrawConsoleView opens a child box
 * and passes each run to DrawRun, which splits it into words and line breaks; Flow decides whether
 * each word joins the current line or starts a new one, and underlines and handles the words that
 * are links. A revision kept per box id decides when the box scrolls to the end.
 */
#include "ui/ui_console_view.h"

#include <map>
#include <string>
#include <string_view>

#include "core/console.h"
#include "platform/sdl/imgui_layer.h"
#include "ui/ui_console_links.h"

namespace kal {
namespace {

ImVec4 ToColour(uint32_t rgb) {
  // Red sits in the low byte, then green, then blue: 0x0000FF gives pure red.
  return ImVec4(static_cast<float>(rgb & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, 1.0f);
}

// Lays words out left to right, starting a new line when the next one does not fit.
class Flow {
 public:
  explicit Flow(float width) : width_(width) {}

  void NewLine() {
    // A line with no words would take no height, so an empty item is drawn to keep blank lines
    // visible.
    if (lineEmpty_) ImGui::TextUnformatted("");
    lineEmpty_ = true;
    used_ = 0;
  }

  void Word(std::string_view word, const ConsoleRun& run) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    const float wordWidth = ImGui::CalcTextSize(begin, end).x;
    // A word wider than the whole box still goes on an empty line whole; words are never split.
    if (!lineEmpty_ && used_ + wordWidth > width_) {
      lineEmpty_ = true;
      used_ = 0;
    }
    // Item spacing is zeroed by DrawConsoleView, so words touch; the gaps come from the spaces
    // each word carries at its end.
    if (!lineEmpty_) ImGui::SameLine(0, 0);
    ImGui::PushStyleColor(ImGuiCol_Text, ToColour(run.color));
    ImGui::TextUnformatted(begin, end);
    ImGui::PopStyleColor();
    std::string_view trimmed = word;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (IsConsoleLink(trimmed)) LinkBehaviour(trimmed, run);
    used_ += wordWidth;
    lineEmpty_ = false;
  }

 private:
  static void LinkBehaviour(std::string_view link, const ConsoleRun& run) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, max.y - 1), ImVec2(max.x, max.y - 1),
                                        ImGui::GetColorU32(ToColour(run.color)));
    if (ImGui::IsItemHovered()) {
      ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) OpenConsoleLink(link);
    }
  }

  float width_;
  float used_ = 0;
  bool lineEmpty_ = true;
};

void DrawRun(Flow& flow, const ConsoleRun& run) {
  ImFont* font = run.bold ? BoldFont() : RegularFont();
  if (font) ImGui::PushFont(font);
  std::string_view text = run.text;
  while (!text.empty()) {
    // CR LF ends a line; both characters are consumed.
    if (text.substr(0, 2) == "\r\n") {
      flow.NewLine();
      text.remove_prefix(2);
      continue;
    }
    size_t end = text.find_first_of(" \r");
    if (end == std::string_view::npos) end = text.size();
    else if (text[end] == ' ') end = text.find_first_not_of(' ', end);
    if (end == std::string_view::npos) end = text.size();
    // If the text starts with a CR and no LF, find returns 0; taking one character keeps the loop
    // moving.
    if (end == 0) end = 1;  // a lone CR
    flow.Word(text.substr(0, end), run);
    text.remove_prefix(end);
  }
  if (font) ImGui::PopFont();
}

}  // namespace

void DrawConsoleView(const char* id, const ConsoleModel& console, ImVec2 size) {
  // One last seen revision per box id, kept for the program's life, so separate console boxes
  // scroll on their own.
  static std::map<std::string, uint64_t> seenRevision;
  ImGui::BeginChild(id, size, false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
  // The width is measured inside the child, where the always-shown scrollbar keeps it the same
  // whether or not the text overflows.
  Flow flow(ImGui::GetContentRegionAvail().x);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  for (const ConsoleRun& run : console.Runs()) DrawRun(flow, run);
  ImGui::PopStyleVar();
  uint64_t& seen = seenRevision[id];
  // Scrolling to the end happens only when the revision changes, so between arrivals the user can
  // scroll up freely.
  if (seen != console.Revision()) {
    ImGui::SetScrollHereY(1.0f);
    seen = console.Revision();
  }
  ImGui::EndChild();
}

}  // namespace kal
