#include "tools/data/social_pictures.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/views/social_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

void Sunken(Image& img, const WindowSlot& s) { WindowInset(img, s.x, s.y, s.w, s.h); }

// A button face painted into the background, where the window keeps a clickable area.
void Plate(const TextPainter& text, Image& img, const WindowSlot& s, const std::string& caption) {
  img.Paste(WindowButtonPlate(text, s.w, s.h, caption), s.x, s.y);
}

void Label(const TextPainter& text, Image& img, const std::string& s, int x, int baseline) {
  WindowLabel(text, img, s, x, baseline, 13);
}

void PartyPictures(const TextPainter& text, const OutputFolder& out) {
  namespace L = party_layout;
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Miembros del grupo");
    Sunken(img, L::kRows);
    Label(text, img, "Nombre", L::kUserLeft, L::kRows.y + 8);
    Label(text, img, "Exp. %", L::kExpLeft, L::kRows.y + 8);
    Label(text, img, "Oro %", L::kOroLeft, L::kRows.y + 8);
    for (int row = 0; row < 5; ++row) {
      const int top = L::kRowTop + row * L::kRowStep;
      WindowInset(img, L::kExpLeft, top, L::kShareWidth, L::kRowHeight);
      WindowInset(img, L::kOroLeft, top, L::kShareWidth, L::kRowHeight);
    }
    Plate(text, img, L::kSave, "Guardar porcentajes");
    Plate(text, img, L::kRequests, "Solicitudes");
    Plate(text, img, L::kReward, "Obtenido");
    Plate(text, img, L::kLeave, "Abandonar");
    Plate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoMiembros.jpg", img);
  }
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Solicitudes");
    Sunken(img, L::kRequestList);
    Plate(text, img, L::kAccept, "Aceptar");
    Plate(text, img, L::kReject, "Rechazar");
    Plate(text, img, L::kBack, "Volver");
    Plate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoSolicitudes.jpg", img);
  }
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Obtenido por el grupo");
    Label(text, img, "Experiencia", 50, L::kExpGained.y + 16);
    Sunken(img, L::kExpGained);
    Label(text, img, "Oro", 50, L::kGoldGained.y + 16);
    Sunken(img, L::kGoldGained);
    Plate(text, img, L::kBack, "Volver");
    Plate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoObtenido.jpg", img);
  }
  Image yes(L::kBonusSize, L::kBonusSize), no(L::kBonusSize, L::kBonusSize);
  yes.Fill(0, 0, 16, 16, {52, 38, 30});
  no.Fill(0, 0, 16, 16, {52, 38, 30});
  for (int i = 0; i < 4; ++i) yes.Fill(3 + i, 8 + i, 2, 2, {90, 210, 90});
  for (int i = 0; i < 7; ++i) yes.Fill(6 + i, 11 - i, 2, 2, {90, 210, 90});
  for (int i = 0; i < 10; ++i) {
    no.Fill(3 + i, 3 + i, 2, 2, {220, 70, 60});
    no.Fill(12 - i, 3 + i, 2, 2, {220, 70, 60});
  }
  WriteWindowPicture(out, "Grupos/SI.JPG", yes);
  WriteWindowPicture(out, "Grupos/NO.JPG", no);
}

void RankingPictures(const TextPainter& text, const OutputFolder& out) {
  namespace L = ranking_layout;
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Ranking");
    Plate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Ranking.jpg", img);
  }
  // Normal and roll-over pictures; the roll-over is the lighter plate of the account buttons.
  for (const auto& [normal, rollOver, caption] :
       {std::tuple{"BotonFrags.jpg", "BotonFrags1.jpg", "Frags"}, {"BotonClanes.jpg", "BotonClanes1.jpg", "Clanes"},
        {"BotonOro.jpg", "BotonOro1.jpg", "Oro"}, {"BotonRetos.jpg", "BotonRetos1.jpg", "Retos"},
        {"Botontorneos.jpg", "BotonTorneos1.jpg", "Torneos"}, {"BotonNivel.jpg", "BotonNivel1.jpg", "Nivel"}}) {
    WriteWindowPicture(out, normal, WindowButtonPlate(text, L::kButtonWidth, L::kButtonHeight, caption));
    Image lit = WindowButtonPlate(text, L::kButtonWidth, L::kButtonHeight, caption);
    for (int y = 2; y < lit.H() - 2; ++y)
      for (int x = 2; x < lit.W() - 2; ++x) lit.Set(x, y, Mix(lit.Get(x, y), {255, 230, 160}, 0.25f));
    WriteWindowPicture(out, rollOver, lit);
  }
  for (const auto& [name, title] :
       {std::pair{"RankingFrags.jpg", "Ranking de frags"}, {"RankingTorneos.jpg", "Ranking de torneos"},
        {"CiudadanosMatados.jpg", "Ciudadanos matados"}, {"RankingOro.jpg", "Ranking de oro"},
        {"RankingRetos.jpg", "Ranking de retos"}, {"CriminalesMatados.jpg", "Criminales matados"}}) {
    Image img = WindowBackground(text, L::kResultWidth, L::kResultHeight, title);
    Sunken(img, L::kPlaces);
    for (int place = 1; place < 10; ++place)
      img.Fill(L::kPlaces.x + 8, L::kPlaceTop + place * L::kPlaceStep - 8, L::kPlaces.w - 16, 1, {96, 70, 36});
    Plate(text, img, L::kResultClose, "X");
    WriteWindowPicture(out, name, img);
  }
}

void QuestPictures(const TextPainter& text, const OutputFolder& out) {
  {
    namespace L = quests_layout;
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Misiones");
    Sunken(img, L::kList);
    Sunken(img, L::kInfo);
    Plate(text, img, L::kAbandon, "Abandonar");
    Plate(text, img, L::kClose, "Cerrar");
    WriteWindowPicture(out, "Misiones.jpg", img);
  }
  namespace L = quest_info_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Información de la misión");
  Sunken(img, L::kInfo);
  Plate(text, img, L::kAccept, "Aceptar");
  Plate(text, img, L::kReject, "Rechazar");
  WriteWindowPicture(out, "InfoMision.jpg", img);
}

// Each achievement's medal: a disc in its family's colour with its row number.
void ProfilePicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = profile_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Perfil");
  WindowInset(img, L::kLabelLeft - 8, L::kLabelTop - 8, 170, 5 * L::kLabelStep + 8);
  for (size_t i = 0; i < 24; ++i) {
    const WindowSlot s = L::Achievement(i);
    const Rgb colour = i < 5 ? Rgb{212, 172, 70} : i < 11 ? Rgb{190, 60, 50} : i < 17 ? Rgb{70, 120, 200} : Rgb{80, 170, 90};
    WindowInset(img, s.x, s.y, s.w, s.h);
    img.Ellipse(float(s.x) + float(s.w) / 2, float(s.y) + float(s.h) / 2, 15, 15, Shade(colour, 0.6f));
    img.Ellipse(float(s.x) + float(s.w) / 2, float(s.y) + float(s.h) / 2, 12, 12, colour);
    text.DrawCentered(img, std::to_string(i + 1), s.x + s.w / 2, s.y + s.h / 2 + 5, 13, true, {250, 240, 220});
  }
  Plate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Perfil.jpg", img);
}

void TravelAndTipPictures(const TextPainter& text, const OutputFolder& out) {
  {
    namespace L = travel_layout;
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Viajes");
    Sunken(img, L::kList);
    Label(text, img, "Precio:", L::kList.x, L::kPrice.y + 16);
    Sunken(img, L::kPrice);
    Plate(text, img, L::kTravel, "Viajar");
    Plate(text, img, L::kCancel, "Cancelar");
    WriteWindowPicture(out, "Viajes.jpg", img);
  }
  namespace L = tip_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Kalvoria MO");
  Sunken(img, L::kTip);
  WriteWindowPicture(out, "Tip.jpg", img);
}

}  // namespace

void WriteSocialPictures(const OutputFolder& out) {
  const TextPainter text;
  PartyPictures(text, out);
  RankingPictures(text, out);
  QuestPictures(text, out);
  ProfilePicture(text, out);
  TravelAndTipPictures(text, out);
}

}  // namespace kal::data
