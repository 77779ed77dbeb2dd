#pragma once
// A progress bar on stderr, drawn only when stderr is a terminal.
#include "resources/progress.h"

namespace kal::pack {

class TerminalProgress : public ProgressIndicator {
 public:
  TerminalProgress();
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

 protected:
  void Changed() override;

 private:
  bool terminal_;
  bool drawn_ = false;
  int lastPercent_ = -1;
};

}  // namespace kal::pack
