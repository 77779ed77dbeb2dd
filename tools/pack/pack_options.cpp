/*
 * Turns the argument list into PackOptions in a single pass. Options that take a value may appear
 * anywhere, the first bare word becomes the command, and the later bare words are positional
 * arguments. Parsing stops at the first error or at --help and returns at once, with the message
 * in `error`. Only a pass that reaches the end runs CheckArguments, which validates the command
 * name, the exact argument count and build's required version.
 */
#include "tools/pack/pack_options.h"

#include <charconv>
#include <map>

namespace kal::pack {
namespace {

// Positional arguments each command takes.
const std::map<std::string, size_t>& Commands() {
  // CheckArguments compares these counts exactly, so extra arguments are rejected as firmly as
  // missing ones.
  static const std::map<std::string, size_t> commands = {
      {"build", 2}, {"list", 1},       {"extract", 3},     {"extract-all", 2},
      {"make-patch", 3}, {"apply-patch", 2}, {"digest", 1}};
  return commands;
}

std::optional<int32_t> ParseVersion(const std::string& text) {
  int32_t value = 0;
  // from_chars accepts no leading '+' or whitespace and reports a value outside int32 as an error;
  // the end check rejects trailing text, so "12x" gives nullopt while "-3" parses.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<ResourceKind> ParseKind(const std::string& text) {
  if (text == "graphics") return ResourceKind::Graphics;
  if (text == "maps") return ResourceKind::Maps;
  return std::nullopt;
}

// Reads the value of the option at args[i]; false when it is missing or malformed.
bool TakeOption(const std::vector<std::string>& args, size_t& i, PackOptions& options) {
  const std::string& name = args[i];
  if (i + 1 >= args.size()) {
    options.error = "Falta el valor de " + name + ".";
    return false;
  }
  // Advancing `i` here makes the caller's loop step past the value, so "--kind maps" uses two
  // slots.
  const std::string& value = args[++i];
  if (name == "--version") {
    options.version = ParseVersion(value);
    if (!options.version) options.error = "Versión inválida: " + value + ".";
  } else if (name == "--kind") {
    options.kind = ParseKind(value);
    if (!options.kind) options.error = "Tipo inválido: " + value + " (graphics o maps).";
  } else if (name == "--key") {
    options.key = value;
  } else {
    // Only the four valued option names reach this function, so the final branch is --home. A
    // repeated option keeps its last value.
    options.home = value;
  }
  // `error` was empty on entry, because any earlier error stops parsing, so this reports only this
  // option's problem.
  return options.error.empty();
}

void CheckArguments(PackOptions& options) {
  const auto command = Commands().find(options.command);
  if (command == Commands().end()) {
    // An empty command means only options were given, or nothing at all.
    options.error = options.command.empty() ? "Falta la orden." : "Orden desconocida: " + options.command + ".";
  } else if (options.arguments.size() != command->second) {
    options.error = "Cantidad de argumentos incorrecta para " + options.command + ".";
  } else if (options.command == "build" && !options.version) {
    options.error = "build necesita --version N.";
  }
}

}  // namespace

PackOptions ParsePackOptions(const std::vector<std::string>& args) {
  PackOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help returns before CheckArguments, so "--help" with a wrong command still prints usage; an
    // error found earlier has already returned.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (arg == "--version" || arg == "--kind" || arg == "--key" || arg == "--home") {
      if (!TakeOption(args, i, options)) return options;
    } else if (arg.starts_with("--")) {
      options.error = "Opción desconocida: " + arg + ".";
      return options;
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      options.arguments.push_back(arg);
    }
  }
  CheckArguments(options);
  return options;
}

std::string PackUsage() {
  return "Uso: kalvoria-pack ORDEN [opciones]\n"
         "\n"
         "Órdenes:\n"
         "  build CARPETA_ORIGEN CARPETA_DESTINO --version N [--kind graphics|maps]\n"
         "                          empaqueta los .bmp (o .map) de una carpeta\n"
         "  list ARCHIVO            muestra la cabecera y las entradas\n"
         "  extract ARCHIVO NOMBRE ARCHIVO_SALIDA\n"
         "                          extrae una entrada\n"
         "  extract-all ARCHIVO CARPETA_SALIDA\n"
         "                          extrae todas las entradas\n"
         "  make-patch ANTERIOR NUEVO PARCHE\n"
         "                          crea el parche que lleva de ANTERIOR a NUEVO\n"
         "  apply-patch ARCHIVO PARCHE\n"
         "                          aplica un parche al archivo\n"
         "  digest ARCHIVO          muestra el MD5 de un archivo\n"
         "\n"
         "Opciones:\n"
         "  --kind graphics|maps    tipo de archivo (por defecto: maps si el archivo se llama\n"
         "                          Maps.MO, si no graphics)\n"
         "  --key TEXTO             clave de los gráficos (o KALVORIA_ARCHIVE_KEY)\n"
         "  --home CARPETA          carpeta del cliente cuya clave usar, CLAVEGRAFICOS de\n"
         "                          INIT/ConfigKV.DAT (o KALVORIA_HOME); sin ella, la clave\n"
         "                          incorporada\n"
         "  --help                  muestra esta ayuda\n"
         "\n"
         "Termina con 0 si todo salió bien y con 1 si hubo un error (mensaje en stderr).\n";
}

}  // namespace kal::pack
