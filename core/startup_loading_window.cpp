/*
 * Keeps the loading window's state in one static and resets the bar to one pixel each time the
 * window is loaded.
 */
#include "core/startup_loading_window.h"

#include "core/forms.h"

namespace kal {

LoadingWindowState& LoadingWindow() {
  static LoadingWindowState state;
  return state;
}

void CreateLoadingWindow() {
  Forms().Load(kLoadingForm);
  LoadingWindow().barWidth = 1;
}

}  // namespace kal
