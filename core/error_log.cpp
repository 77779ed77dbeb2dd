#include "core/error_log.h"

#include <ctime>
#include <fstream>

#include "core/paths.h"
#include "core/text_encoding.h"

namespace kal {

// Appends one line made of the local time as day/month/year hours:minutes:seconds, a space, the
// text in Windows-1252 and a CRLF; if the file cannot be opened, the entry is dropped.
void WriteErrorLog(std::string_view text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &local);
  std::ofstream out(ResolvePath("\\Pasar_Archivo_Al_Soporte.log"), std::ios::app | std::ios::binary);
  if (!out) return;
  out << stamp << ' ' << Utf8ToCp1252(text) << "\r\n";
}

}  // namespace kal
