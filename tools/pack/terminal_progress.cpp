/*
 * Draws a progress bar on stderr as the ProgressIndicator base reports changes. The bar is redrawn
 * only when stderr is a terminal, Maximum is positive and the whole percentage has changed. Each
 * redraw returns to the line start with '\r', and the destructor ends the line if anything was
 * drawn.
 */
#include "tools/pack/terminal_progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace kal::pack {

TerminalProgress::TerminalProgress() : terminal_(isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
  if (drawn_) std::fputc('\n', stderr);
}

void TerminalProgress::Changed() {
  if (!terminal_ || Maximum() <= 0) return;
  // Value is widened to 64 bits before multiplying by 100 to avoid overflow; for example Value 3
  // and Maximum 8 gives 37%, so 37*40/100 = 14 '#' characters.
  const int percent = static_cast<int>(std::clamp(int64_t{Value()} * 100 / Maximum(), int64_t{0}, int64_t{100}));
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  constexpr int kWidth = 40;
  const int filled = percent * kWidth / 100;
  const std::string bar = std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kWidth - filled), '.');
  std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace kal::pack
