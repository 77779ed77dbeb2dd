/*
 * Takes a screenshot and reports the result on the main console. The picture comes from the
 * installed grabber and is converted to a cDIBSection. It is saved as a JPEG in the Screenshots
 * folder, under a name built from the local time and made unused. The grabber and the time source
 * are function-local statics that the setters replace; when no time source is set, the system's
 * local time is used. Every failure on the way is thrown and turned into one console line by
 * CaptureScreen.
 */
#include "capture/capture_screen.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "capture/capture_error.h"
#include "capture/dib_section.h"
#include "capture/jpeg_file.h"
#include "core/console.h"
#include "core/paths.h"

namespace kal {
namespace {

ScreenGrabber& Grabber() {
  static ScreenGrabber grabber;
  return grabber;
}

LocalTimeSource& TimeSource() {
  static LocalTimeSource source;
  return source;
}

std::tm LocalNow() {
  // An installed time source wins; otherwise the system clock is converted to local time with
  // localtime_r.
  if (TimeSource()) return TimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

constexpr const char* kInvalidPicture = "Imagen no v\xC3\xA1lida";
constexpr const char* kPathAccess = "Error de acceso a la ruta o el archivo";

void Report(const std::string& text) {
  AddToConsole(MainConsole(), text, 200, 200, 200, false, false, true);
}

ScreenPicture GrabPicture() {
  std::optional<ScreenPicture> picture;
  if (Grabber()) picture = Grabber()();
  // Both a missing grabber and a grabber that returns nothing end in the invalid-picture error.
  if (!picture) throw CaptureError(kInvalidPictureErrorNumber, kInvalidPicture);
  return std::move(*picture);
}

std::filesystem::path ScreenshotFolder() {
  const std::filesystem::path folder = ResolvePath("\\Screenshots");
  std::error_code ec;
  // An empty resolved path, or a folder that neither exists nor can be created, is a path-access
  // error. The error_code overloads keep these filesystem calls from throwing.
  if (folder.empty() || (!std::filesystem::is_directory(folder, ec) &&
                         !std::filesystem::create_directories(folder, ec)))
    throw CaptureError(kPathAccessErrorNumber, kPathAccess);
  return folder;
}

// A second picture within the same second gets " (2)", " (3)"... before the extension, so
// that it never replaces the first.
std::filesystem::path UnusedScreenshotPath(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path file = folder / name;
  const std::string stem = std::filesystem::path(name).stem().string();
  const std::string extension = std::filesystem::path(name).extension().string();
  std::error_code ec;
  // If "a.jpg" and "a (2).jpg" both exist, the loop settles on "a (3).jpg". An error from exists
  // counts as a free name and ends the loop.
  for (int copy = 2; std::filesystem::exists(file, ec); ++copy)
    file = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
  return file;
}

void SavePicture(const ScreenPicture& picture) {
  const std::filesystem::path folder = ScreenshotFolder();
  const std::filesystem::path file = UnusedScreenshotPath(folder, ScreenshotFileName(LocalNow()));
  cDIBSection bitmap;
  // Conversion fails when a side lies outside 1..kMaxSide or the byte count does not match Width *
  // Height * 3.
  if (!bitmap.CreateFromPicture(picture))
    throw CaptureError(kInvalidPictureErrorNumber, kInvalidPicture);
  SaveJpeg(bitmap, file, kScreenshotQuality);
}

}  // namespace

void SetScreenGrabber(ScreenGrabber grabber) { Grabber() = std::move(grabber); }
void SetCaptureTimeSource(LocalTimeSource source) { TimeSource() = std::move(source); }

std::string ScreenshotFileName(const std::tm& when) {
  char name[96];
  // tm_mon counts from zero and tm_year from 1900, hence +1 and +1900.
  std::snprintf(name, sizeof name, "%02d-%02d-%04d %02d-%02d-%02d.jpg", when.tm_mday,
                when.tm_mon + 1, when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return name;
}

void CaptureScreen() {
  try {
    // The picture is grabbed before anything is saved, and the success line is written only after
    // SavePicture returns.
    SavePicture(GrabPicture());
    Report("Screen Capturada!");
  } catch (const CaptureError& e) {
    // The order of the handlers matters: CaptureError keeps its own number, bad_alloc becomes the
    // out-of-memory number, and any other std::exception is reported as a path-access error.
    Report(std::to_string(e.Number()) + "-" + e.what());
  } catch (const std::bad_alloc&) {
    Report(std::to_string(kOutOfMemoryErrorNumber) + "-Memoria insuficiente");
  } catch (const std::exception&) {
    Report(std::to_string(kPathAccessErrorNumber) + "-" + kPathAccess);
  }
}

}  // namespace kal
