#pragma once
// Marks a routine as running for the length of a scope, so that a call reaching it again
// from inside returns at once. The mark goes with the scope however it is left, a thrown
// exception included: a routine that failed once still runs the next time.
namespace kal {

class ReentryGuard {
 public:
  explicit ReentryGuard(bool& running) : running_(running), outermost_(!running) { running_ = true; }
  ~ReentryGuard() {
    if (outermost_) running_ = false;
  }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

  // True when the routine was already running: the caller returns without doing anything.
  bool Nested() const { return !outermost_; }

 private:
  bool& running_;
  bool outermost_;
};

}  // namespace kal
