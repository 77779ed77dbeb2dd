/*
 * Paints the player-trade window from WindowBackground with labelled insets at fixed coordinates.
 * It then writes the window's six buttons through WriteWindowButton from a table of name, caption
 * and size.
 */
#include "tools/data/user_trade_pictures.h"

#include <tuple>

#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {

namespace {

void WriteUserTradePicture(const TextPainter& text, const OutputFolder& out) {
  Image img = WindowBackground(text, 580, 460, "Comercio");
  // The three column captions sit on baseline 54, just above insets starting at y = 60.
  WindowLabel(text, img, "Tu inventario", 20, 54);
  WindowLabel(text, img, "Tu oferta", 210, 54);
  WindowLabel(text, img, "Su oferta", 400, 54);
  WindowInset(img, 20, 60, 160, 192);   // the player's inventory
  WindowInset(img, 210, 60, 160, 128);  // his offer
  WindowInset(img, 400, 60, 160, 128);  // the other's offer
  // Each 32 px gold cell has its caption 8 px to its right, on a baseline 20 px below the cell's
  // top.
  WindowInset(img, 20, 262, 32, 32);    // gold not offered
  WindowLabel(text, img, "Tu oro", 60, 282);
  WindowInset(img, 210, 196, 32, 32);  // gold offered
  WindowLabel(text, img, "Oro", 250, 216);
  WindowInset(img, 400, 196, 32, 32);  // the other's gold
  WindowLabel(text, img, "Oro", 440, 216);
  WindowLabel(text, img, "Cantidad:", 210, 250);
  WindowInset(img, 280, 234, 90, 22);
  WindowInset(img, 20, 330, 540, 92);  // the trade's console
  WindowInset(img, 20, 428, 540, 22);  // the chat box
  WriteWindowPicture(out, "ComercioUsuario.jpg", img);
}

}  // namespace

void WriteUserTradePictures(const OutputFolder& out) {
  const TextPainter text;
  WriteUserTradePicture(text, out);
  // Agregar through Rechazar are 78 by 26. Confirmar and Cancelar are wider, at 160.
  for (const auto& [name, caption, w, h] :
       {std::tuple{"BotonAgregar", "Agregar", 78, 26}, {"BotonQuitar", "Quitar", 78, 26},
        {"BotonAceptar", "Aceptar", 78, 26}, {"BotonRechazar", "Rechazar", 78, 26},
        {"BotonConfirmar", "Confirmar", 160, 26}, {"BotonCancelar", "Cancelar", 160, 26}})
    WriteWindowButton(out, text, name, caption, w, h);
}

}  // namespace kal::data
