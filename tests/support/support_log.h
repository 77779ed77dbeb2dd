#pragma once
// The support log of a program folder, without the lines that name a window the client
// cannot draw yet: those report a known gap, not a fault of what is under test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kal::test {

inline std::string SupportLogFaults(const std::filesystem::path& programFolder) {
  std::ifstream log(programFolder / "Pasar_Archivo_Al_Soporte.log", std::ios::binary);
  std::string faults;
  for (std::string line; std::getline(log, line);)
    if (line.find(" no existe en este cliente; no se muestra.") == std::string::npos) faults += line + "\n";
  return faults;
}

}  // namespace kal::test
