#pragma once
// The console lines of the typed-line parser, in its three styles.
#include <string_view>

namespace kal {

// Console font 3: red 65, green 190, blue 156.
void PrintInfo(std::string_view text);
// White, plain.
void PrintUsage(std::string_view text);
// Console font 2: red 32, green 51, blue 223, bold and italic.
void PrintAlert(std::string_view text);

inline constexpr std::string_view kDeadText = "¡¡Estás muerto!!";
inline constexpr std::string_view kUnknownCommandText = "Comando desconocido.";

// True (after printing the dead message) when the user is dead.
bool RefusedWhileDead();

}  // namespace kal
