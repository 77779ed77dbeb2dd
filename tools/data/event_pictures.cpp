#include "tools/data/event_pictures.h"

#include <string>

#include "core/views/event_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

void Sunken(Image& img, const WindowSlot& s) { WindowInset(img, s.x, s.y, s.w, s.h); }

void Plate(const TextPainter& text, Image& img, const WindowSlot& s, const std::string& caption) {
  img.Paste(WindowButtonPlate(text, s.w, s.h, caption), s.x, s.y);
}

void Label(const TextPainter& text, Image& img, const std::string& s, int x, int baseline) {
  WindowLabel(text, img, s, x, baseline, 13);
}
// A caption just above a box or list.
void Above(const TextPainter& text, Image& img, const WindowSlot& s, const std::string& caption) {
  Label(text, img, caption, s.x, s.y - 5);
}
// A caption on the left of a one-line box, `left` pixels from the window's edge.
void Beside(const TextPainter& text, Image& img, const WindowSlot& s, int left, const std::string& caption) {
  Label(text, img, caption, left, s.y + 16);
}

void ExchangePicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = canje_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Canjes Kalvoria");
  Sunken(img, L::kGrid);
  const char* captions[] = {"Defensa:", "Resistencia mágica:", "Ataque físico:", "Se cae:", "Puntos:"};
  for (int i = 0; i < 5; ++i) Label(text, img, captions[i], L::kLabelLeft, L::kLabelTop + i * L::kLabelStep + 13);
  Sunken(img, L::kValues);
  Above(text, img, L::kRequired, "Requisitos:");
  Sunken(img, L::kRequired);
  Plate(text, img, L::kCanje, "Canjear");
  Plate(text, img, L::kClose, "Salir");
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
  for (const WindowSlot& s : {L::kKvp, L::kOro, L::kRojas, L::kTeam, L::kEnemy, L::kLider}) Sunken(img, s);
  WindowInset(img, L::kCompa.x, L::kCompa.y, L::kCheckSize, L::kCheckSize);
  Sunken(img, L::kBest);
  Label(text, img, "Mejores duelistas", L::kBest.x + 8, L::kBest.y + 17);
  Plate(text, img, L::kSend, "Enviar solicitud");
  Plate(text, img, L::kClan, "Duelo de clanes");
  Plate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Duelos.jpg", img);
}

void BetPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = apuestas_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "¡Apuesta por tus favoritos!");
  Sunken(img, L::kList);
  Beside(text, img, L::kKvp, L::kList.x, "KvP:");
  Sunken(img, L::kKvp);
  Beside(text, img, L::kGld, L::kGld.x - 42, "Oro:");
  Sunken(img, L::kGld);
  Plate(text, img, L::kBet, "¡APOSTAR!");
  Plate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Apuestas.jpg", img);
}

void MarketPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = pjs_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Mercado de personajes");
  Above(text, img, L::kMercado, "Publicaciones");
  Above(text, img, L::kPjs, "Tus personajes");
  Above(text, img, L::kCopyPjs, "A publicar");
  for (const WindowSlot& s : {L::kMercado, L::kValor, L::kPjs, L::kCopyPjs, L::kGld, L::kKvp, L::kTittle}) Sunken(img, s);
  Beside(text, img, L::kGld, L::kLabelLeft, "Oro:");
  Beside(text, img, L::kKvp, L::kKvp.x - 42, "KvP:");
  Beside(text, img, L::kTittle, L::kLabelLeft, "Título:");
  Plate(text, img, L::kInfo, "Información");
  Plate(text, img, L::kOffer, "Ofertas");
  Plate(text, img, L::kAdd, "Publicar");
  Plate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "MercadoPjs.jpg", img);
}

void PublicationPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = info_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Publicación");
  for (const WindowSlot& s : {L::kTitle, L::kGld, L::kKvp, L::kPjs, L::kAccount, L::kCopyAccount}) Sunken(img, s);
  Beside(text, img, L::kGld, L::kGld.x - 44, "Oro:");
  Beside(text, img, L::kKvp, L::kKvp.x - 44, "KvP:");
  Above(text, img, L::kPjs, "Personajes");
  Above(text, img, L::kAccount, "Tus personajes");
  Above(text, img, L::kCopyAccount, "Ofreces");
  Plate(text, img, L::kConfirm, "Confirmar oferta");
  Plate(text, img, L::kSalir, "Salir");
  WriteWindowPicture(out, "MercadoPublicacion.jpg", img);
}

void OffersPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = offer_mmo_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Ofertas");
  Above(text, img, L::kSend, "Ofertas hechas");
  Sunken(img, L::kSend);
  Above(text, img, L::kReceive, "Ofertas recibidas");
  Sunken(img, L::kReceive);
  Plate(text, img, L::kAccept, "Aceptar oferta");
  Plate(text, img, L::kBorrar, "Borrar oferta");
  Plate(text, img, L::kUnload, "Salir");
  WriteWindowPicture(out, "MercadoOfertas.jpg", img);
}

void SheetPicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = info_mmo_pjs_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Informacion de personaje");
  Sunken(img, L::kName);
  const char* captions[] = {"Nivel:", "Clase:", "Raza:", "Famas:", "Vida:", "Maná:", "Oro:",
                            "Asesino:", "Bandido:", "Estado:", "Con oro:", "Premium:"};
  for (int i = 0; i < 12; ++i) Label(text, img, captions[i], L::kLabelLeft, L::kLabelTop + i * L::kLabelStep + 13);
  Sunken(img, L::kValues);
  Label(text, img, "Atributos:", L::kAttributes.x, L::kAttributes.y + 13);
  Above(text, img, L::kInv, "Inventario");
  Sunken(img, L::kInv);
  Above(text, img, L::kBank, "Bóveda");
  Sunken(img, L::kBank);
  Above(text, img, L::kSkill, "Habilidades");
  Sunken(img, L::kSkill);
  Above(text, img, L::kSpell, "Hechizos");
  Sunken(img, L::kSpell);
  Plate(text, img, L::kBack, "Volver");
  WriteWindowPicture(out, "MercadoPersonaje.jpg", img);
}

}  // namespace

void WriteEventPictures(const OutputFolder& out) {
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
