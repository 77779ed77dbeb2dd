#pragma once
#include <string>

#include "core/views/main_window_view.h"
#include "tools/data/art.h"
#include "tools/data/output_folder.h"
#include "tools/data/text_painter.h"

namespace kal::data {

// The window pictures of "RECURSOS" (backgrounds, buttons in their normal, roll-over and
// pressed states, head portraits "HEAD/<n>.jpg") and the hand pointer "EXTRAS/Hand.ico".
void WriteWindowPictures(const DemoArt& art, const OutputFolder& out);

// The look the window pictures share, for pictures painted in other files: a framed wooden
// window with its title, sunken fields, shadowed labels, button plates, and
// "RECURSOS/<name>" written as a JPEG. Labels are 13 pixels high unless said otherwise.
Image WindowBackground(const TextPainter& text, int w, int h, const std::string& title);
void WindowInset(Image& img, int x0, int y0, int w, int h);
void WindowLabel(const TextPainter& text, Image& img, const std::string& s, int x, int baseline, float size = 13);
Image WindowButtonPlate(const TextPainter& text, int w, int h, const std::string& caption);
// The same over a layout's slot: a sunken field, and a button face painted into the
// background where the window keeps a clickable area.
void WindowInset(Image& img, const WindowSlot& slot);
void WindowPlate(const TextPainter& text, Image& img, const WindowSlot& slot, const std::string& caption);
void WriteWindowPicture(const OutputFolder& out, const std::string& name, const Image& img);
// "RECURSOS/<name>.jpg" with its "Rollover" and "Click" states.
void WriteWindowButton(const OutputFolder& out, const TextPainter& text, const std::string& name,
                       const std::string& caption, int w, int h);
// The same three states under names of their own ("RECURSOS/<name>" each).
struct ButtonStateNames {
  std::string normal, rollover, click;
};
void WriteWindowButtonStates(const OutputFolder& out, const TextPainter& text, const ButtonStateNames& names,
                             const std::string& caption, int w, int h);

}  // namespace kal::data
