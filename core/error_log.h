#pragma once
// The support log "\Pasar_Archivo_Al_Soporte.log": one dated line per entry.
// Never write a password, a PIN or an account payload here.
#include <string_view>

namespace kal {

void WriteErrorLog(std::string_view text);

}  // namespace kal
