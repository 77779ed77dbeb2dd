/*
 * Paints the merchant, bank and amount window pictures with one shared TextPainter, each from
 * WindowBackground plus labels and sunken insets at fixed coordinates. It then writes the trade
 * buttons from a table.
 */
#include "tools/data/trade_window_pictures.h"

#include <tuple>

#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {

namespace {

void WriteMerchantPicture(const TextPainter& text, const OutputFolder& out) {
  Image img = WindowBackground(text, 520, 440, "Comerciar");
  // Labels sit on baseline 54, six pixels above the insets that begin at y = 60.
  WindowLabel(text, img, "Comerciante", 24, 54);
  WindowLabel(text, img, "Inventario", 272, 54);
  WindowInset(img, 24, 60, 224, 256);
  WindowInset(img, 272, 60, 224, 256);
  WindowInset(img, 20, 320, 480, 66);  // the item's name, price and range
  // This baseline, 414, falls inside the 398–420 span of the amount box to its right.
  WindowLabel(text, img, "Cantidad:", 150, 414);
  WindowInset(img, 216, 398, 104, 22);
  WriteWindowPicture(out, "Comerciar.jpg", img);
}

void WriteBankPicture(const TextPainter& text, const OutputFolder& out) {
  // Captions are passed as UTF-8 bytes, which the painter turns into code points.
  Image img = WindowBackground(text, 500, 420, "B\xC3\xB3veda");
  WindowLabel(text, img, "Objetos guardados", 20, 54);
  WindowLabel(text, img, "Inventario", 20, 240);
  WindowInset(img, 20, 60, 320, 128);
  WindowInset(img, 20, 246, 320, 96);
  WindowInset(img, 346, 60, 142, 84);  // the bank item's details
  WindowInset(img, 346, 246, 142, 84);  // the player's item's details
  WindowInset(img, 150, 199, 70, 22);
  WindowLabel(text, img, "Oro en la b\xC3\xB3veda:", 150, 358);
  WindowInset(img, 150, 375, 90, 22);
  WriteWindowPicture(out, "Boveda.jpg", img);
}

void WriteAmountPicture(const TextPainter& text, const OutputFolder& out) {
  Image img = WindowBackground(text, 260, 150, "Tirar");
  WindowLabel(text, img, "Cantidad:", 30, 56);
  WindowInset(img, 30, 62, 200, 22);
  WriteWindowPicture(out, "Cantidad.jpg", img);
}

}  // namespace

void WriteTradeWindowPictures(const OutputFolder& out) {
  const TextPainter text;
  WriteMerchantPicture(text, out);
  WriteBankPicture(text, out);
  WriteAmountPicture(text, out);
  // Each row gives a button's file name, caption, width and height for WriteWindowButton.
  for (const auto& [name, caption, w, h] :
       {std::tuple{"BotonComprar", "Comprar", 120, 30}, {"BotonVender", "Vender", 120, 30},
        {"BotonRetirar", "Retirar", 120, 28}, {"BotonDepositar", "Depositar", 120, 28},
        {"BotonRetirarOro", "Retirar oro", 120, 28}, {"BotonDepositarOro", "Depositar oro", 120, 28},
        {"BotonTirar", "Tirar", 95, 30}, {"BotonTirarTodo", "Todo", 95, 30}})
    WriteWindowButton(out, text, name, caption, w, h);
}

}  // namespace kal::data
