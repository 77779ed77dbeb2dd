/*
 * Parses the server's command line into ServerOptions, starting from the struct's defaults and
 * applying options in order, so a repeated option keeps its last value. Every option but --help
 * takes one value, and --grant takes two. Numbers must be whole decimal text inside their range.
 * The first problem stops parsing with a message in error, and an unset database path is filled in
 * at the end from the environment.
 */
#include "server/server_options.h"

#include <charconv>
#include <cstdlib>

namespace kal::server {

namespace {

// The end check refuses trailing characters such as "80x", and from_chars refuses a leading '+' or
// spaces.
bool ParseNumber(const std::string& text, long low, long high, long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

std::string ServerUsage() {
  return "uso: kalvoria-server [--data CARPETA] [--db ARCHIVO] [--port N] [--listen DIRECCION]\n"
         "  --data CARPETA      carpeta del juego con RECURSOS/MAPAS (por omisión, la actual)\n"
         "  --db ARCHIVO        base de datos de cuentas (por omisión, $XDG_DATA_HOME/kalvoria/server.db)\n"
         "  --port N            puerto TCP (por omisión, 7666)\n"
         "  --listen DIRECCION  dirección IPv4 donde escuchar (por omisión, 127.0.0.1)\n"
         "  --hash-iterations N vueltas de PBKDF2 para contraseñas nuevas\n"
         "  --grant NOMBRE N    da al personaje el rango de staff N (1 a 5; 0 lo quita) y termina\n"
         "  --clan-level N      nivel para fundar un clan (por omisión, 45)\n"
         "  --help              muestra esta ayuda\n";
}

std::filesystem::path DefaultDatabasePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  // An empty XDG_DATA_HOME counts as unset; with neither variable set, the database goes to
  // ./kalvoria/server.db under the working folder.
  if (xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  return base / "kalvoria" / "server.db";
}

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
  ServerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.Help = true;
      continue;
    }
    // Checked before the option name is matched, so a lone word not starting with "--" is reported
    // as unknown, while a lone "--port" or "--anything" is reported as missing its value.
    if (i + 1 >= args.size()) {
      error = a.rfind("--", 0) == 0 ? "falta el valor de " + a : "argumento desconocido: " + a;
      return std::nullopt;
    }
    // The value is consumed even for an unknown option, which is reported only after the known
    // names are tried.
    const std::string& value = args[++i];
    long number = 0;
    if (a == "--grant") {
      // For --grant the value just taken is the name and the next argument the rank, 0..5; i then
      // moves past both.
      if (i + 1 >= args.size() || !ParseNumber(args[i + 1], 0, 5, number)) {
        error = "uso: --grant NOMBRE N, con N de 0 a 5";
        return std::nullopt;
      }
      o.GrantRank = ServerOptions::Grant{value, uint8_t(number)};
      ++i;
      continue;
    }
    if (a == "--data") {
      o.DataFolder = value;
    } else if (a == "--db") {
      o.Database = value;
    } else if (a == "--listen") {
      o.Listen = value;
    } else if (a == "--port") {
      if (!ParseNumber(value, 0, 65535, number)) {
        error = "puerto inválido: " + value;
        return std::nullopt;
      }
      o.Port = uint16_t(number);
    } else if (a == "--hash-iterations") {
      if (!ParseNumber(value, 1, 10'000'000, number)) {
        error = "número de vueltas inválido: " + value;
        return std::nullopt;
      }
      o.HashIterations = int(number);
    } else if (a == "--clan-level") {
      if (!ParseNumber(value, 1, 255, number)) {
        error = "nivel inválido: " + value;
        return std::nullopt;
      }
      o.ClanFoundingLevel = uint8_t(number);
    } else {
      error = "argumento desconocido: " + a;
      return std::nullopt;
    }
  }
  // The default path applies when --db was not given or was given as an empty string.
  if (o.Database.empty()) o.Database = DefaultDatabasePath();
  return o;
}

}  // namespace kal::server
