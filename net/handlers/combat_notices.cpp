// CombatNotice: hits, misses, kills, safe-mode switches and travel, by sub-type.
#include <array>
#include <string>

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/views/main_window_view.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/handlers/target_request.h"
#include "net/messages/server_chat.h"
#include "net/queues.h"
#include "protocol/game_window_actions.h"

namespace kal {
namespace {

// Each body part has three texts: the whole prefix when a creature hits, the text after the
// attacker's name, and the text after the victim's name when the player hits.
struct BodyPartTexts {
  const char* byCreature;
  const char* byPlayer;
  const char* onPlayer;
};

// Rows follow body parts 1 to 6: head, left leg, right leg, right arm, left arm, torso.
constexpr std::array<BodyPartTexts, 6> kBodyParts{{
    {"¡¡La criatura te ha pegado en la cabeza por ", " te ha pegado en la cabeza por ", " en la cabeza por "},
    {"¡¡La criatura te ha pegado la pierna izquierda por ", " te ha pegado la pierna izquierda por ",
     " en la pierna izquierda por "},
    {"¡¡La criatura te ha pegado la pierna derecha por ", " te ha pegado la pierna derecha por ",
     " en la pierna derecha por "},
    {"¡¡La criatura te ha pegado el brazo derecho por ", " te ha pegado el brazo derecho por ",
     " en el brazo derecho por "},
    {"¡¡La criatura te ha pegado el brazo izquierdo por ", " te ha pegado el brazo izquierdo por ",
     " en el brazo izquierdo por "},
    {"¡¡La criatura te ha pegado en el torso por ", " te ha pegado en el torso por ", " en el torso por "},
}};

// The server sends body parts 1..6 only; another one cannot be named.
const BodyPartTexts& BodyPart(int part) {
  // A part outside 1 to 6 is rejected by CheckRange before the array is indexed.
  CheckRange(part, 1, static_cast<int>(kBodyParts.size()));
  return kBodyParts[static_cast<size_t>(part - 1)];
}

void RedBold(const std::string& text) { PrintConsoleLine(text, 255, 0, 0, true, false); }

void KillScreenshot(int32_t experience) {
  const ClientOptions& o = Settings().options;
  // Both options must be on, and half the experience must exceed the level. Example: 300
  // experience gives 150, which is over a level of 100, so the screenshot is taken.
  if (o.ScreenshotOnKill && o.FragShooter && experience / 2.0 > o.KillScreenshotLevel) {
    Session().TakeScreenshot = true;
  }
}

void DeathScreenshot() {
  const ClientOptions& o = Settings().options;
  if (o.ScreenshotOnDeath && o.FragShooter) Session().TakeScreenshot = true;
}

std::string Experience(int32_t amount) {
  return "Has ganado " + std::to_string(amount) + " puntos de experiencia.";
}

void HandleCombatNotice() {
  const MsgCombatNotice m = ReadMessage<MsgCombatNotice>(IncomingQueue());
  // The damage text is built once and used by sub-types 14, 17 and 18.
  const std::string damage = std::to_string(m.Damage);
  switch (m.SubType) {
    case 1: RedBold("¡¡¡La criatura falló el golpe!!!"); break;
    case 2: RedBold("¡¡¡La criatura te ha matado!!!"); break;
    case 3: RedBold("¡¡¡Has rechazado el ataque con el escudo!!!"); break;
    case 4: RedBold("¡¡¡El usuario rechazó el ataque con su escudo!!!"); break;
    case 5: RedBold("¡¡¡Has fallado el golpe!!!"); break;
    // Sub-types 6 to 9 switch modes 1 and 2 on and off, and 11 switches mode 0 on. Sub-type 10 and
    // any unlisted type fall to default and do nothing.
    case 6: ControlSM(1, true); break;
    case 7: ControlSM(1, false); break;
    case 8: ControlSM(2, true); break;
    case 9: ControlSM(2, false); break;
    case 11: ControlSM(0, true); break;
    case 12:
      PrintConsoleLine("¡¡Has perdido puntaje de nobleza y ganado puntaje de criminalidad!! Si sigues "
                       "ayudando a criminales te convertirás en uno de ellos y serás perseguido por "
                       "las tropas de las ciudades.",
                       255, 0, 0, false, false);
      break;
    case 13:
      PrintConsoleLine("¡Estás meditando! Debes dejar de meditar para usar objetos.", 255, 0, 0,
                       false, false);
      break;
    // Example: part 1 with damage 15 prints "¡¡La criatura te ha pegado en la cabeza por 15!!".
    case 14: RedBold(BodyPart(m.Part).byCreature + damage + "!!"); break;
    case 15: RedBold("¡¡Le has pegado a la criatura por " + std::to_string(m.Amount) + "!!"); break;
    case 16: RedBold("¡¡" + CheckedCharacter(m.CharIndex).DisplayName + " te atacó y falló!!"); break;
    case 17: {
      // Sub-types 17 and 18 strip the clan from the name. Sub-types 16, 20 and 21 print
      // DisplayName as it is.
      const std::string name = NameWithoutClan(CheckedCharacter(m.CharIndex).DisplayName);
      RedBold("¡¡" + name + BodyPart(m.Part).byPlayer + damage + "!!");
      break;
    }
    case 18: {
      const std::string name = NameWithoutClan(CheckedCharacter(m.CharIndex).DisplayName);
      RedBold("¡¡Le has pegado a " + name + BodyPart(m.Part).onPlayer + damage + "!!");
      break;
    }
    // Sub-type 19 reuses Part as the action passed to RequestTarget.
    case 19: RequestTarget(m.Part); break;
    case 20:
      RedBold("Has matado a " + CheckedCharacter(m.CharIndex).DisplayName + "!");
      RedBold(Experience(m.Amount));
      KillScreenshot(m.Amount);
      break;
    case 21:
      RedBold(CheckedCharacter(m.CharIndex).DisplayName + " te ha matado!");
      DeathScreenshot();
      break;
    case 22: RedBold(Experience(m.Amount)); break;
    case 23:
      // Sub-type 23 reuses Part as the number of maps and Damage as the trip's seconds.
      RedBold("Estás a " + std::to_string(m.Part) + " mapas de distancia de " + m.Destination +
              ", este viaje durará " + std::to_string(m.Damage) + " segundos.");
      Session().Traveling = true;
      break;
    case 24:
      RedBold("Tu viaje ha sido cancelado.");
      Session().Traveling = false;
      break;
    case 25:
      PrintConsoleLine("Has llegado a tu hogar. El viaje ha finalizado.", 255, 255, 255, false, false);
      Session().Traveling = false;
      break;
    default: break;
  }
}

}  // namespace

// The CombatNotice handler is registered like the others, so a notice that is still arriving waits
// in the queue.
void RegisterCombatNoticeHandler() { RegisterHandler<MsgCombatNotice>(HandleCombatNotice); }

}  // namespace kal
