#pragma once
// A console box: the runs of a ConsoleModel with their colour and weight, wrapped to
// the box's width, scrolled to the end whenever text arrives. Links open on a click.
#include <imgui.h>

namespace kal {

class ConsoleModel;

void DrawConsoleView(const char* id, const ConsoleModel& console, ImVec2 size);

}  // namespace kal
