/*
 * Draws the exchange, duel, betting, character market, publication, offers and character sheet
 * windows at the sizes and boxes their layout namespaces give, and writes each to its own picture.
 * Every picture function builds a titled background, sinks its boxes, places captions against them
 * through Above, CaptionedInset and Beside, paints its plates and writes the result.
 * WriteEventPictures runs them in turn with one shared text painter. Moving a box in a layout
 * moves its captions with it, except where a caption's x is fixed at the layout's label column.
 */
#include "tools/data/event_pictures.h"

#include <string>

#include "core/views/event_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

// A caption just above a box or list.
void Above(const TextPainter& text, Image& img, const WindowSlot& s, const std::string& caption) {
  // The caption's given y is 5 pixels above the box's top, at the box's left x.
  WindowLabel(text, img, caption, s.x, s.y - 5);
}
// A sunken box or list with its caption above it.
void CaptionedInset(const TextPainter& text, Image& img, const WindowSlot& s, const std::string& caption) {
  Above(text, img, s, caption);
  WindowInset(img, s);
}
// A caption on the left of a one-line box, `left` pixels from the window's edge.
void Beside(const TextPainter& text, Image& img, const WindowSlot& s, int left, const std::string& caption) {
  // Only the box's y is used, 16 pixels below its top; the x comes from `left`, so callers pass
  // either the layout's label column or an offset from the box.
  WindowLabel(text, img, caption, left, s.y + 16);
}

void ExchangePicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = canje_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Canjes Kalvoria");
  WindowInset(img, L::kGrid);
  const char* captions[] = {"Defensa:", "Resistencia mágica:", "Ataque físico:", "Se cae:", "Puntos:"};
  // The count 5 must match the captions array; row i's y is kLabelTop + i * kLabelStep + 13, so
  // row 2 sits two steps below row 0.
  for (int i = 0; i < 5; ++i) WindowLabel(text, img, captions[i], L::kLabelLeft, L::kLabelTop + i * L::kLabelStep + 13);
  // One box holds all five values beside the caption column.
  WindowInset(img, L::kValues);
  CaptionedInset(text, img, L::kRequired, "Requisitos:");
  WindowPlate(text, img, L::kCanje, "Canjear");
  WindowPlate(text, img, L::kClose, "Salir");
  WriteWindowPicture(out, "Canje.jpg", img);
}

void DuelPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = duelos_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Duelos");
  Beside(text, img, L::kKvp, L::kLabelLeft, "KvP:");
  Beside(text, img, L::kOro, L::kLabelLeft, "Oro:");
  Beside(text, img, L::kRojas, L::kLabelLeft, "Límite de rojas:");
  Beside(text, img, L::kTeam, L::kLabelLeft, "Compañeros:");
  Beside(text, img, L::kEnemy, L::kLabelLeft, "Enemigos:");
  Beside(text, img, L::kLider, L::kLabelLeft, "Líder del clan:");
  // The six boxes are sunk after their captions, which all share the label column.
  for (const WindowSlot& s : {L::kKvp, L::kOro, L::kRojas, L::kTeam, L::kEnemy, L::kLider}) WindowInset(img, s);
  // Only the check box's position comes from kCompa; its size is the square kCheckSize.
  WindowInset(img, L::kCompa.x, L::kCompa.y, L::kCheckSize, L::kCheckSize);
  WindowInset(img, L::kBest);
  // Drawn after its inset, 8 pixels in from the list's left edge, as the list's heading.
  WindowLabel(text, img, "Mejores duelistas", L::kBest.x + 8, L::kBest.y + 17);
  WindowPlate(text, img, L::kSend, "Enviar solicitud");
  WindowPlate(text, img, L::kClan, "Duelo de clanes");
  WindowPlate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Duelos.jpg", img);
}

void BetPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = apuestas_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "¡Apuesta por tus favoritos!");
  WindowInset(img, L::kList);
  // The KvP caption starts at the list's left edge, and the gold caption 42 pixels left of its own
  // box.
  Beside(text, img, L::kKvp, L::kList.x, "KvP:");
  WindowInset(img, L::kKvp);
  Beside(text, img, L::kGld, L::kGld.x - 42, "Oro:");
  WindowInset(img, L::kGld);
  WindowPlate(text, img, L::kBet, "¡APOSTAR!");
  WindowPlate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Apuestas.jpg", img);
}

void MarketPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = pjs_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Mercado de personajes");
  Above(text, img, L::kMercado, "Publicaciones");
  Above(text, img, L::kPjs, "Tus personajes");
  Above(text, img, L::kCopyPjs, "A publicar");
  // All seven boxes are sunk after the three headings are drawn.
  for (const WindowSlot& s : {L::kMercado, L::kValor, L::kPjs, L::kCopyPjs, L::kGld, L::kKvp, L::kTittle}) WindowInset(img, s);
  Beside(text, img, L::kGld, L::kLabelLeft, "Oro:");
  // The KvP caption is placed relative to its box rather than the label column, so it follows the
  // box if the layout moves it.
  Beside(text, img, L::kKvp, L::kKvp.x - 42, "KvP:");
  Beside(text, img, L::kTittle, L::kLabelLeft, "Título:");
  WindowPlate(text, img, L::kInfo, "Información");
  WindowPlate(text, img, L::kOffer, "Ofertas");
  WindowPlate(text, img, L::kAdd, "Publicar");
  WindowPlate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "MercadoPjs.jpg", img);
}

void PublicationPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = info_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Publicación");
  for (const WindowSlot& s : {L::kTitle, L::kGld, L::kKvp, L::kPjs, L::kAccount, L::kCopyAccount}) WindowInset(img, s);
  // Both captions sit 44 pixels left of their boxes.
  Beside(text, img, L::kGld, L::kGld.x - 44, "Oro:");
  Beside(text, img, L::kKvp, L::kKvp.x - 44, "KvP:");
  Above(text, img, L::kPjs, "Personajes");
  Above(text, img, L::kAccount, "Tus personajes");
  Above(text, img, L::kCopyAccount, "Ofreces");
  WindowPlate(text, img, L::kConfirm, "Confirmar oferta");
  WindowPlate(text, img, L::kSalir, "Salir");
  WriteWindowPicture(out, "MercadoPublicacion.jpg", img);
}

void OffersPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = offer_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Ofertas");
  CaptionedInset(text, img, L::kSend, "Ofertas hechas");
  CaptionedInset(text, img, L::kReceive, "Ofertas recibidas");
  WindowPlate(text, img, L::kAccept, "Aceptar oferta");
  WindowPlate(text, img, L::kBorrar, "Borrar oferta");
  WindowPlate(text, img, L::kUnload, "Salir");
  WriteWindowPicture(out, "MercadoOfertas.jpg", img);
}

void SheetPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = info_mmo_pjs_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Informacion de personaje");
  WindowInset(img, L::kName);
  const char* captions[] = {"Nivel:", "Clase:", "Raza:", "Famas:", "Vida:", "Maná:", "Oro:",
                            "Asesino:", "Bandido:", "Estado:", "Con oro:", "Premium:"};
  // The count 12 must match the captions array; the rows are spaced the same way as the exchange
  // window's.
  for (int i = 0; i < 12; ++i) WindowLabel(text, img, captions[i], L::kLabelLeft, L::kLabelTop + i * L::kLabelStep + 13);
  WindowInset(img, L::kValues);
  // A bare caption at the attributes place; no box is sunk there.
  WindowLabel(text, img, "Atributos:", L::kAttributes.x, L::kAttributes.y + 13);
  CaptionedInset(text, img, L::kInv, "Inventario");
  CaptionedInset(text, img, L::kBank, "Bóveda");
  CaptionedInset(text, img, L::kSkill, "Habilidades");
  CaptionedInset(text, img, L::kSpell, "Hechizos");
  WindowPlate(text, img, L::kBack, "Volver");
  WriteWindowPicture(out, "MercadoPersonaje.jpg", img);
}

}  // namespace

void WriteEventPictures(const OutputFolder& out) {
  // Each picture writes a different file and builds its own image, so the call order sets only the
  // order of writing.
  const TextPainter text;
  ExchangePicture(text, out);
  DuelPicture(text, out);
  BetPicture(text, out);
  MarketPicture(text, out);
  PublicationPicture(text, out);
  OffersPicture(text, out);
  SheetPicture(text, out);
}

}  // namespace kal::data
