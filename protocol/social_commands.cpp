// The slash commands of clans, duels, events and bets.
#include "core/forms.h"
#include "engine/characters.h"
#include "protocol/command_table.h"
#include "protocol/event_bet_writers.h"
#include "protocol/exchange_market_writers.h"
#include "protocol/guild_writers.h"
#include "protocol/party_duel_writers.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

// Staff only; others get nothing, not even a refusal.
CommandHandler ForStaff(void (*action)()) {
  // The check runs each time the command is typed, not at registration, so it follows the current
  // game-master state.
  return [action](const TypedLine&) {
    if (IsUserGameMaster()) action();
  };
}

}  // namespace

// Registers each word by assigning into the table, keyed by the upper-case word with its slash.
void AddSocialCommands(CommandTable& table) {
  const struct {
    const char* word;
    void (*write)();
  } noArgs[] = {
      {"/SALIRCLAN", WriteSalirClan},     {"/SALIRRETO", WriteDuelLeave},
      {"/APUESTAS", WriteApuestas},       {"/INFOEVENTO", WriteInfoEvento},
      {"/DISOLVERCLAN", WriteDisolverClan}, {"/SALIREVENTO", WriteSalirEvento},
      {"/QUITARPJ", WriteQuitarPj},
  };
  // Each word maps to a writer that takes no value, wrapped by NoArgs.
  for (const auto& c : noArgs) table[c.word] = NoArgs(c.write);
  // Any typed text is ignored, and the alignment value 3 is always sent.
  table["/FUNDARCLANGM"] = [](const TypedLine&) { WriteClanAlignment(3); };

  const struct {
    const char* word;
    void (*write)(std::string_view);
    std::string_view usage;
  } textArgs[] = {
      {"/ACEPTAR", WriteDuelAccept, "Tipea /ACEPTAR seguido del nombre del personaje."},
      {"/CVC", WriteClanDuelChallenge, "Escribe /CVC seguido del nombre del clan que deseas retar."},
      {"/REANUDARCLAN", WriteReanudarClan,
       "Escribe /REANUDARCLAN seguido del nombre del clan que deseas reanudar."},
      {"/INGRESAR", WriteIngresarEvento,
       "Escribe /INGRESAR y separado el nombre del evento que aparece en consola. /INFOEVENTO si "
       "tenes dudas."},
  };
  // Usage texts are handed to TextArg with the Info console style.
  for (const auto& c : textArgs) table[c.word] = TextArg(c.write, c.usage, ConsoleStyle::Info);

  // Captureless lambdas convert to plain function pointers, which is what ForStaff accepts. A
  // non-staff typist sees no output for these words.
  table["/CERRARINVASION"] = ForStaff(WriteCloseInvasion);
  // FrmApuestasGM is shown with frmMain passed as the second form.
  table["/PANELAPUESTAS"] = ForStaff([] { Forms().Show(FormId::FrmApuestasGM, FormId::frmMain); });
  table["/EVENTOS"] = ForStaff([] { Forms().Show(FormId::frmPanelTorneo, FormId::frmMain); });
}

}  // namespace kal
