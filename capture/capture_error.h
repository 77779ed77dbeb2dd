#pragma once
// The errors of a capture: a number and a description, shown together on the console.
#include <stdexcept>
#include <string>

namespace kal {

inline constexpr int kJpegErrorNumber = 26001;
inline constexpr int kOutOfMemoryErrorNumber = 7;
inline constexpr int kPathAccessErrorNumber = 75;
inline constexpr int kInvalidPictureErrorNumber = 481;

class CaptureError : public std::runtime_error {
 public:
  CaptureError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace kal
