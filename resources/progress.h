#pragma once
// The optional progress indicator of the maintenance operations: they set it to 0 of a
// maximum before the work and advance it as they go. Override Changed to show it.
namespace kal {

class ProgressIndicator {
 public:
  virtual ~ProgressIndicator() = default;

  void Start(int maximum) {
    value_ = 0;
    maximum_ = maximum;
    Changed();
  }
  void Advance(int steps = 1) { SetValue(value_ + steps); }
  void SetValue(int value) {
    value_ = value;
    Changed();
  }
  int Value() const { return value_; }
  int Maximum() const { return maximum_; }

 protected:
  virtual void Changed() {}

 private:
  int value_ = 0;
  int maximum_ = 0;
};

inline void StartProgress(ProgressIndicator* progress, int maximum) {
  if (progress) progress->Start(maximum);
}
inline void AdvanceProgress(ProgressIndicator* progress, int steps = 1) {
  if (progress) progress->Advance(steps);
}

}  // namespace kal
