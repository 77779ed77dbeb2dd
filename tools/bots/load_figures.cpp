/*
 * Formats what a load run measured as a plain-text report. Rates are divided by the play time, and
 * latencies are summed up by their 50th and 99th percentiles. The goods held at entry are compared
 * with those held at the end. Percentile sorts its own copy, so the caller's vectors keep their
 * order.
 */
#include "tools/bots/load_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kal::bots {
namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Counts(const std::map<std::string, int>& counts) {
  // The leading space or newline lets the caller append the result straight after a heading that
  // ends in a colon.
  if (counts.empty()) return " ninguna\n";
  std::string out = "\n";
  for (const auto& [what, n] : counts) out += "  " + std::to_string(n) + " × " + what + "\n";
  return out;
}

}  // namespace

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank: with 10 values and fraction 0.99, the rank is ceil(9.9) = 10, which gives index
  // 9, the largest; with 0.5 the rank is 5, index 4.
  const double rank = std::ceil(fraction * static_cast<double>(values.size()));
  // A fraction of 0 gives rank 0, which maps to the smallest value; the min below keeps fractions
  // above 1 on the largest.
  const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

std::string FormatLoadReport(const LoadFigures& f) {
  // With no play time the rates are divided by 1, so they print as the raw counts.
  const double seconds = f.playSeconds > 0 ? f.playSeconds : 1;
  std::string out;
  out += "personajes: " + std::to_string(f.entered) + " de " + std::to_string(f.bots) + " en el mundo\n";
  out += "entrada (ms): p50 " + Fixed(Percentile(f.entryMs, 0.5), 1) + ", p99 " + Fixed(Percentile(f.entryMs, 0.99), 1) + "\n";
  out += "juego: " + Fixed(f.playSeconds, 1) + " s\n";
  out += "mensajes por segundo: enviados " + Fixed(static_cast<double>(f.messagesSent) / seconds, 1) +
         ", recibidos " + Fixed(static_cast<double>(f.messagesReceived) / seconds, 1) + "\n";
  out += "ida y vuelta (ms, " + std::to_string(f.roundTripsMs.size()) + " pings): p50 " +
         Fixed(Percentile(f.roundTripsMs, 0.5), 2) + ", p99 " + Fixed(Percentile(f.roundTripsMs, 0.99), 2) + "\n";
  out += "comercios: " + std::to_string(f.tradesDone) + " hechos (" +
         Fixed(static_cast<double>(f.tradesDone) * 60 / seconds, 1) + " por minuto), " +
         std::to_string(f.tradesAbandoned) + " abandonados\n";
  out += "bienes de todos al entrar: " + FormatGoods(f.goodsAtEntry) + "\n";
  out += "bienes de todos al final: " + FormatGoods(f.goodsAtEnd) + "\n";
  out += std::string("bienes conservados: ") + (f.goodsAtEntry == f.goodsAtEnd ? "sí" : "NO") + "\n";
  // The reconnection lines appear only when some connection was lost or a bot entered again.
  if (!f.connectionsLost.empty() || f.reentries > 0) {
    out += "conexiones perdidas (servidor reiniciado):" + Counts(f.connectionsLost);
    out += "entradas de nuevo: " + std::to_string(f.reentries) + "\n";
  }
  out += "negativas del servidor:" + Counts(f.refusals);
  out += "desconexiones:" + Counts(f.disconnects);
  return out;
}

}  // namespace kal::bots
