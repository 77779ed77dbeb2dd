#pragma once
// One INI text with every line rule in it, for the settings reader's tests and for the
// check that the data files' bulk reader reads it alike. UTF-8, CRLF and LF lines mixed.
namespace kal::test {

inline constexpr const char* kIniSample =
    "; comentario\r\n"
    "Suelto=fuera\r\n"
    "  [ Config ]  \r\n"
    "NotWalk = 1 \r\n"
    "Comillas=\"  con espacios  \"\r\n"
    "Simples='x'\r\n"
    "Una=\"sin cierre\r\n"
    "Vacia=\r\n"
    "SinIgual\r\n"
    "Igual=a=b\r\n"
    ";Oculta=1\r\n"
    "NotWalk=segunda\r\n"
    "\r\n"
    "[OTRA]\n"
    "notwalk=2\n"
    "[config]\n"
    "Tarde=no se ve\n"
    "[Año]\n"
    "Eñe=ñ\n"
    "[Sin cierre\n"
    "k=v\n";

}  // namespace kal::test
