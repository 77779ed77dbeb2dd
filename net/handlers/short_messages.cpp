// ShortMsj: the fixed texts the server selects by number instead of sending them.
#include <string>

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/game_tables_files.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/handlers/short_message_text.h"
#include "net/messages/server_chat.h"
#include "net/queues.h"

namespace kal {
namespace {

// Appended to the text of message 15.
constexpr const char* kDonationsPage = "https://www.kalvoria.com.ar/donaciones";
// Appended to the text of message 72.
constexpr const char* kOfficialSite = "https://www.kalvoria.com.ar";

// Texts with no parameters, keyed by message number. Returns null for any other number, so
// ShortMessageText then composes the text from the message's fields.
const char* FixedText(int number) {
  switch (number) {
    case 5: return "¡No puedes realizar ésta acción estando muerto!";
    case 6: return "Estás demasiado lejos del vendedor.";
    case 7: return "El sacerdote no puede curarte debido a que estás demasiado lejos.";
    case 8: return "Estas demasiado lejos.";
    case 9: return "La puerta esta cerrada con llave.";
    case 10: return "No puedes hacer fogatas en zona segura.";
    case 11: return "Has prendido la fogata";
    case 12: return "La ley impide realizar fogatas en las ciudades.";
    case 13: return "No has podido hacer fuego.";
    case 14: return "Servidor> Iniciando WorldSave y limpieza del mundo en 10 segundos.";
    case 16: return "Servidor> Mundo limpiado.";
    case 17: return "Servidor> WorldSave ha concluído.";
    case 18: return "¡Has sido liberado!";
    case 21: return "El personaje no está online.";
    case 22: return "La acción no se puede aplicar a personajes de mayor jerarquía.";
    case 23: return "El personaje ya se encuentra baneado.";
    case 24: return "El personaje no existe.";
    case 26: return "No puedes banear a al alguien de mayor jerarquía.";
    case 27: return "La mascota no atacará a ciudadanos si eres miembro del ejército real o tienes el seguro activado.";
    case 31: return "Cuenta» ¡Comienza!";
    case 33: return "No puedes participar en eventos estando muerto.";
    case 34: return "No puedes entrar mimetizado.";
    case 35: return "No puedes entrar montando.";
    case 36: return "No puedes entrar invisible.";
    case 37: return "Ya te encuentras en un evento. Tipea /SALIREVENTO para salir del mismo.";
    case 38: return "No puedes participar de los eventos en la cárcel. Maldito prisionero!";
    case 39: return "No puedes participar de los eventos estando en zona insegura. Vé a la ciudad mas cercana";
    case 40: return "No puedes participar de los eventos si estás comerciando.";
    case 41: return "No hay ningun torneo disponible con ese nombre o bien las inscripciones no están disponibles aún.";
    case 42: return "El torneo ya ha comenzado. Mejor suerte para la próxima.";
    case 43: return "Tu nivel no te permite ingresar a este evento.";
    case 44: return "Tu clase no está permitida en el evento.";
    case 45: return "No tienes suficiente oro para pagar el torneo. Pide prestado a un compañero.";
    case 46: return "No tienes suficientes monedas KVP para participar del evento.";
    case 47: return "Los cupos del evento al que deseas participar ya fueron alcanzados.";
    case 48: return "No hay más lugar disponible para crear un evento simultaneo. Espera a que termine alguno o bien cancela alguno.";
    case 50: return "¡¡Hemos notado que no tienes espacio en el inventario para recibir los KVP ganadores. Un gm se contactará contigo a la brevedad.";
    case 53: return "Has abandonado el evento. Podrás recibir una pena por hacer esto.";
    case 60: return "Has sido envenenado por Aracnus, has muerto de inmediato por su veneno letal.";
    case 61: return "¡El minotauro ha logrado paralizar tu cuerpo con su dosis de veneno. Has quedado afuera del evento.";
    case 64: return "Felicitaciones. Has ganado el enfrentamiento";
    case 65: return "Has ganado el evento. ¡Felicitaciones!";
    case 66: return "Has sido aniquilado. Pero no pierdas las esperanzas joven guerrero, reviviste y tu sangre está hambrienta, ve trás el que te asesino y haz justicia!";
    case 70: return ">Bienvenido a Kalvoria MO noble aventurero.";
    case 71: return ">El máximo de oro es 200.000.000 por personaje.";
    case 73: return ">NO INSULTES. NO CHITEES. NO JUEGUES SUCIO. NO VALE LA PENA.";
    case 74: return ">El uso de cheats será sancionado de forma estricta por el Staff.";
    case 75: return "¡¡ATENCIÓN!! Tu personaje esta en modo VENTA por KVP o MONEDAS DE ORO. No podrán comprartelo. /QUITARPJ para quitarlo del MERCADO.";
    case 76: return "¡¡Tienes el poder de los Dioses. Tienes 30 puntos de vida extra. Aprovechalos. Cuando te inmovilicen, tendrás 40% de posibilidad de removerte solo!!";
    default: return nullptr;
  }
}

// A spell outside 1 to SpellCount makes CheckRange fail the message with BadMessage. This includes
// spell 0, so the table is never read with a bad index.
const SpellEntry& CheckedSpell(int spell) {
  CheckRange(spell, 1, SpellCount());
  return SpellTable(spell);
}

// The read happens outside the try, so only failures in the checking, composing and printing steps
// are caught and logged here.
void HandleShortMsj() {
  const MsgShortMsj m = ReadMessage<MsgShortMsj>(IncomingQueue());
  // line records the step reached: 1 is the font check, 2 is composing the text, and 3 is printing
  // it. The log then tells which step threw.
  int line = 1;
  try {
    // The font must index one of the console fonts, 0 to kConsoleFontCount - 1.
    CheckRange(m.Font, 0, kConsoleFontCount - 1);
    line = 2;
    const std::string text = ShortMessageText(m);
    line = 3;
    // A number with no text gives an empty string, which is still passed to the console.
    PrintConsoleFont(MainConsole(), text, m.Font, true);
  } catch (const BadMessage& e) {
    LogHandlerError("HandleShortMsj", e.Code(), e.what(), " en linea " + std::to_string(line));
  }
}

}  // namespace

std::string ShortMessageText(const MsgShortMsj& m) {
  // Fixed texts are checked first, so numbers such as 5 or 70 never reach the switch below.
  if (const char* fixed = FixedText(m.Number)) return fixed;
  // Count and Amount are formatted up front even for cases that use neither.
  const std::string count = std::to_string(m.Count);
  const std::string amount = std::to_string(m.Amount);
  const std::string& name = m.Name;
  switch (m.Number) {
    // Cases 0 to 4 build the text from the spell table entry. For example, with CasterText "X" and
    // name "Bob", case 0 gives "X Bob" and case 2 gives "Bob " followed by TargetText.
    case 0: return CheckedSpell(m.Spell).CasterText + " " + name;
    case 1: return CheckedSpell(m.Spell).CasterText + " alguien.";
    case 2: return name + " " + CheckedSpell(m.Spell).TargetText;
    case 3: return CheckedSpell(m.Spell).SelfText;
    case 4: return CheckedSpell(m.Spell).CasterText + " la criatura.";
    case 15:
      return std::string("Servidor> Aportando al servidor a partir de ahora tienen un plus de 50% más "
                         "en KvPoints y Puntos de Canje. Entrá acá: ") + kDonationsPage;
    case 19: return "Has sido encarcelado, deberás permanecer en la cárcel " + count + " minutos.";
    case 20:
      return name + " te ha encarcelado, deberás permanecer en la cárcel " + count + " minutos.";
    case 25: return name + " banned by the server por bannear un Administrador.";
    // Cases 28 and 29 differ only in the plural. The server picks the number, so a name
    // "DeathMatch" with count 5 under case 28 gives "DeathMatch» Las inscripciones abren en 5
    // minutos."
    case 28: return name + "» Las inscripciones abren en " + count + " minutos.";
    case 29: return name + "» Las inscripciones abren en " + count + " minuto.";
    case 30:
      // The name serves twice here: as the event's label and as the argument the player types
      // after /INGRESAR.
      return name + "» Inscripciones abiertas. /INGRESAR " + name +
             " para ingresar al evento. /INFOEVENTO para que leas toda la información del evento en curso.";
    case 32: return "Cuenta» " + count;
    case 49:
      return "¡¡ATENCIÓN GM!! Al personaje " + name +
             " no se le entrego el kvp porque no tenia espacio en el inventario.";
    case 51:
      return "Has ingresado al evento " + name + ". Espera a que se completen los cupos para que comience.";
    case 52:
      return name + "» Los cupos han sido alcanzados. Les deseamos mucha suerte a cada uno de los "
                    "participantes y que gane el mejor!";
    case 54:
      return "Felicitaciones, has recibido " + amount + " monedas de oro por haber ganado el evento!";
    case 55:
      return "Hemos notado que has aniquilado con la vida del rey oponente. ¡FELICITACIONES! Aquí "
             "tienes tu recompensa! " + amount + " monedas de oro extra y su equipamiento";
    case 56:
      return "DagaRusa» El ganador es " + name +
             ". Felicitaciones para el personaje, quien se ha ganado una MD! (Espada mata dragones)";
    case 57:
      return "DeathMatch» El ganador es " + name +
             " quien se lleva 1 punto de torneo y 450.000 monedas de oro.";
    // Amount is printed as a bare number, with no unit added.
    case 58: return "Has recibido " + amount + " por haber aniquilado a todos los usuarios.";
    case 59: return "Has recibido " + amount + " por haber aniquilado a " + name;
    case 62:
      return "Busqueda de objetos» El ganador de la búsqueda de objetos es " + name +
             ". Felicitaciones! Se lleva como premio 350.000 monedas de oro";
    case 63:
      return "Has recolectado un objeto del piso. En total llevas " + count +
             " objetos recolectados. Sigue así!";
    case 67:
      return "Felicitaciones, has sumado una muerte más a tu lista. Actualmente llevas " + count +
             " asesinatos. Sigue así y ganarás el evento.";
    case 68:
      return "Felicitaciones. Tus " + count +
             " asesinatos han hecho que ganes el evento. Aquí tienes 500.000 monedas de oro como "
             "recompensa y un punto de torneo.";
    case 69:
      return "Usuario Unstoppable» El ganador del evento es " + name + " con " + count +
             " asesinatos. Se lleva 500.000 monedas de oro y un punto de torneo.";
    case 72: return std::string(">Recuerda visitar nuestro sitio oficial: ") + kOfficialSite;
    // Any number in neither table gives the empty text.
    default: return {};
  }
}

// ShortMsj is registered on its own, apart from the other chat handlers.
void RegisterShortMsjHandler() { RegisterHandler<MsgShortMsj>(HandleShortMsj); }

}  // namespace kal
