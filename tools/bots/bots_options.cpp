/*
 * Turns the command-line words into a BotsOptions, starting from its defaults and stopping at the
 * first problem with error filled in. The three flags take no value. Every other word takes the
 * next word as its value, and that value must pass the check for that option. The caller looks at
 * help first and then at error; fields parsed before a failure stay set.
 */
#include "tools/bots/bots_options.h"

#include <charconv>

namespace kal::bots {
namespace {

// from_chars must consume the whole text, and the number must lie in [low, high]. So "12x", "" and
// "0" for a range starting at 1 all fail, and out is left untouched.
bool ParseNumber(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

// Accepts only 1 to 12 ASCII letters: "bot" passes, while "bot7" and a 13-letter prefix are
// refused.
bool ValidPrefix(const std::string& prefix) {
  if (prefix.empty() || prefix.size() > 12) return false;
  for (char c : prefix)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

}  // namespace

BotsOptions ParseBotsOptions(const std::vector<std::string>& args) {
  BotsOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--reconnect") {
      o.reconnect = true;
      continue;
    }
    if (a == "--stand") {
      o.stand = true;
      continue;
    }
    // Any other word, known or not, needs a value after it; a trailing "--port" gets the
    // missing-value error.
    if (i + 1 >= args.size()) {
      o.error = "Falta el valor de " + a + ".";
      return o;
    }
    // The value is taken even for an unknown option, which then reaches the invalid-value branch:
    // "--foo 3" reports an invalid value for --foo.
    const std::string& value = args[++i];
    int number = 0;
    if (a == "--host") {
      o.host = value;
    } else if (a == "--port" && ParseNumber(value, 1, 65535, number)) {
      o.port = static_cast<uint16_t>(number);
    } else if (a == "--bots" && ParseNumber(value, 1, 1000, number)) {
      o.bots = number;
    } else if (a == "--seconds" && ParseNumber(value, 1, 86400, number)) {
      o.seconds = number;
    } else if (a == "--prefix" && ValidPrefix(value)) {
      o.prefix = value;
    } else if (a == "--state" && !value.empty()) {
      o.stateFile = value;
    } else if (a == "--record" && !value.empty()) {
      o.record = value;
    } else {
      o.error = "Valor inválido para " + a + ": " + value + ".";
      return o;
    }
  }
  return o;
}

std::string BotsUsage() {
  return "kalvoria-bots: conecta personajes automáticos al servidor de demostración y mide la carga.\n"
         "  --host H      servidor (127.0.0.1)\n"
         "  --port P      puerto (7666)\n"
         "  --bots N      personajes, 1 a 1000 (10)\n"
         "  --seconds S   duración del juego, en segundos (60)\n"
         "  --prefix X    letras del nombre de las cuentas y personajes (bot)\n"
         "  --reconnect   si el servidor cae, esperar a que vuelva y entrar de nuevo\n"
         "  --state F     escribir en F el último estado confirmado de cada personaje (posición,\n"
         "                oro, inventario) cuando todos han perdido la conexión y al final\n"
         "  --record DIR  guarda en DIR los mensajes de cada personaje, en ambos sentidos\n"
         "  --stand       quietos donde entran: ni caminan, ni atacan, ni hablan, ni comercian\n"
         "                (solo ping)\n"
         "Cada personaje entra (creando su cuenta y su personaje la primera vez), camina cerca de\n"
         "donde entró, habla, ataca y comercia con su pareja (1 y 2, 3 y 4...); al final se informa\n"
         "de los mensajes por segundo, la ida y vuelta (p50, p99), los comercios por minuto, el oro\n"
         "y los objetos de todos (iguales al entrar y al final), las negativas y las desconexiones.\n";
}

}  // namespace kal::bots
