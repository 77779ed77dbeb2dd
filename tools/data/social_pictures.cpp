/*
 * Paints the social windows' pictures. Each helper starts from WindowBackground, then adds sunken
 * insets, labels and button plates at the rectangles its core/views layout namespace gives, and
 * saves the result with WriteWindowPicture, so the art lines up with where the windows draw.
 * WriteSocialPictures builds one TextPainter and passes it with the output folder to every helper.
 * The helpers share nothing else.
 */
#include "tools/data/social_pictures.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/views/social_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

void PartyPictures(const TextPainter& text, const OutputFolder& out) {
  namespace L = party_layout;
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Miembros del grupo");
    WindowInset(img, L::kRows);
    // The column captions sit on a baseline 8 px below the top of kRows, inside the list inset
    // drawn just before them.
    WindowLabel(text, img, "Nombre", L::kUserLeft, L::kRows.y + 8);
    WindowLabel(text, img, "Exp. %", L::kExpLeft, L::kRows.y + 8);
    WindowLabel(text, img, "Oro %", L::kOroLeft, L::kRows.y + 8);
    // There are five rows, each kRowStep below the last, starting at kRowTop. Row 2, for example,
    // gets its two share boxes at kRowTop + 2 * kRowStep.
    for (int row = 0; row < 5; ++row) {
      const int top = L::kRowTop + row * L::kRowStep;
      WindowInset(img, L::kExpLeft, top, L::kShareWidth, L::kRowHeight);
      WindowInset(img, L::kOroLeft, top, L::kShareWidth, L::kRowHeight);
    }
    WindowPlate(text, img, L::kSave, "Guardar porcentajes");
    WindowPlate(text, img, L::kRequests, "Solicitudes");
    WindowPlate(text, img, L::kReward, "Obtenido");
    WindowPlate(text, img, L::kLeave, "Abandonar");
    WindowPlate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoMiembros.jpg", img);
  }
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Solicitudes");
    WindowInset(img, L::kRequestList);
    WindowPlate(text, img, L::kAccept, "Aceptar");
    WindowPlate(text, img, L::kReject, "Rechazar");
    WindowPlate(text, img, L::kBack, "Volver");
    WindowPlate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoSolicitudes.jpg", img);
  }
  {
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Obtenido por el grupo");
    // Each caption starts at x = 50 on a baseline 16 px below its box's top, level with the box.
    WindowLabel(text, img, "Experiencia", 50, L::kExpGained.y + 16);
    WindowInset(img, L::kExpGained);
    WindowLabel(text, img, "Oro", 50, L::kGoldGained.y + 16);
    WindowInset(img, L::kGoldGained);
    WindowPlate(text, img, L::kBack, "Volver");
    WindowPlate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Grupos/GrupoObtenido.jpg", img);
  }
  // Both marks get the same dark ground, then strokes made of overlapping 2×2 blocks.
  Image yes(L::kBonusSize, L::kBonusSize), no(L::kBonusSize, L::kBonusSize);
  yes.Fill(0, 0, 16, 16, {52, 38, 30});
  no.Fill(0, 0, 16, 16, {52, 38, 30});
  // The tick's short stroke steps down-right from (3, 8) to (6, 11). Its long stroke climbs from
  // (6, 11) to (12, 5), so the two strokes meet at the bottom corner.
  for (int i = 0; i < 4; ++i) yes.Fill(3 + i, 8 + i, 2, 2, {90, 210, 90});
  for (int i = 0; i < 7; ++i) yes.Fill(6 + i, 11 - i, 2, 2, {90, 210, 90});
  // The cross draws both diagonals in one loop: (3, 3) to (12, 12) and (12, 3) to (3, 12).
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
    WindowPlate(text, img, L::kClose, "X");
    WriteWindowPicture(out, "Ranking.jpg", img);
  }
  // Normal and roll-over pictures; the roll-over is the lighter plate of the account buttons.
  for (const auto& [normal, rollOver, caption] :
       {std::tuple{"BotonFrags.jpg", "BotonFrags1.jpg", "Frags"}, {"BotonClanes.jpg", "BotonClanes1.jpg", "Clanes"},
        {"BotonOro.jpg", "BotonOro1.jpg", "Oro"}, {"BotonRetos.jpg", "BotonRetos1.jpg", "Retos"},
        {"Botontorneos.jpg", "BotonTorneos1.jpg", "Torneos"}, {"BotonNivel.jpg", "BotonNivel1.jpg", "Nivel"}}) {
    WriteWindowPicture(out, normal, WindowButtonPlate(text, L::kButtonWidth, L::kButtonHeight, caption));
    Image lit = WindowButtonPlate(text, L::kButtonWidth, L::kButtonHeight, caption);
    // Only pixels at least two from every edge are pulled toward the warm light by Mix with t =
    // 0.25. The outer two-pixel border therefore stays as in the normal picture.
    for (int y = 2; y < lit.H() - 2; ++y)
      for (int x = 2; x < lit.W() - 2; ++x) lit.Set(x, y, Mix(lit.Get(x, y), {255, 230, 160}, 0.25f));
    WriteWindowPicture(out, rollOver, lit);
  }
  for (const auto& [name, title] :
       {std::pair{"RankingFrags.jpg", "Ranking de frags"}, {"RankingTorneos.jpg", "Ranking de torneos"},
        {"CiudadanosMatados.jpg", "Ciudadanos matados"}, {"RankingOro.jpg", "Ranking de oro"},
        {"RankingRetos.jpg", "Ranking de retos"}, {"CriminalesMatados.jpg", "Criminales matados"}}) {
    Image img = WindowBackground(text, L::kResultWidth, L::kResultHeight, title);
    WindowInset(img, L::kPlaces);
    // Draws nine one-pixel rules, for places 1 to 9. Each lies 8 px above kPlaceTop + place *
    // kPlaceStep and is inset 8 px from each side of kPlaces.
    for (int place = 1; place < 10; ++place)
      img.Fill(L::kPlaces.x + 8, L::kPlaceTop + place * L::kPlaceStep - 8, L::kPlaces.w - 16, 1, {96, 70, 36});
    WindowPlate(text, img, L::kResultClose, "X");
    WriteWindowPicture(out, name, img);
  }
}

void QuestPictures(const TextPainter& text, const OutputFolder& out) {
  {
    namespace L = quests_layout;
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Misiones");
    WindowInset(img, L::kList);
    WindowInset(img, L::kInfo);
    WindowPlate(text, img, L::kAbandon, "Abandonar");
    WindowPlate(text, img, L::kClose, "Cerrar");
    WriteWindowPicture(out, "Misiones.jpg", img);
  }
  namespace L = quest_info_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Información de la misión");
  WindowInset(img, L::kInfo);
  WindowPlate(text, img, L::kAccept, "Aceptar");
  WindowPlate(text, img, L::kReject, "Rechazar");
  WriteWindowPicture(out, "InfoMision.jpg", img);
}

// Each achievement's medal: a disc in its family's colour with its row number.
void ProfilePicture(const TextPainter& text, const OutputFolder& out) {
  namespace L = profile_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Perfil");
  // One inset frames the five label rows. It starts 8 px above and left of the first label, and
  // its height, 5 * kLabelStep + 8, ends at kLabelTop + 5 * kLabelStep.
  WindowInset(img, L::kLabelLeft - 8, L::kLabelTop - 8, 170, 5 * L::kLabelStep + 8);
  for (size_t i = 0; i < 24; ++i) {
    const WindowSlot s = L::Achievement(i);
    // Indices 0–4 take the first colour, 5–10 the second, 11–16 the third and 17–23 the fourth, so
    // the groups hold 5, 6, 6 and 7 medals.
    const Rgb colour = i < 5 ? Rgb{212, 172, 70} : i < 11 ? Rgb{190, 60, 50} : i < 17 ? Rgb{70, 120, 200} : Rgb{80, 170, 90};
    WindowInset(img, s);
    // A radius-15 disc shaded by 0.6, covered by a radius-12 disc in the full colour, leaves a
    // three-pixel dark rim.
    img.Ellipse(float(s.x) + float(s.w) / 2, float(s.y) + float(s.h) / 2, 15, 15, Shade(colour, 0.6f));
    img.Ellipse(float(s.x) + float(s.w) / 2, float(s.y) + float(s.h) / 2, 12, 12, colour);
    // The number is one-based, and its baseline sits 5 px below the slot's centre so the 13 px
    // digits fall near the disc's middle.
    text.DrawCentered(img, std::to_string(i + 1), s.x + s.w / 2, s.y + s.h / 2 + 5, 13, true, {250, 240, 220});
  }
  WindowPlate(text, img, L::kClose, "X");
  WriteWindowPicture(out, "Perfil.jpg", img);
}

void TravelAndTipPictures(const TextPainter& text, const OutputFolder& out) {
  {
    namespace L = travel_layout;
    Image img = WindowBackground(text, L::kWidth, L::kHeight, "Viajes");
    WindowInset(img, L::kList);
    WindowLabel(text, img, "Precio:", L::kList.x, L::kPrice.y + 16);
    WindowInset(img, L::kPrice);
    WindowPlate(text, img, L::kTravel, "Viajar");
    WindowPlate(text, img, L::kCancel, "Cancelar");
    WriteWindowPicture(out, "Viajes.jpg", img);
  }
  namespace L = tip_layout;
  Image img = WindowBackground(text, L::kWidth, L::kHeight, "Kalvoria MO");
  WindowInset(img, L::kTip);
  WriteWindowPicture(out, "Tip.jpg", img);
}

}  // namespace

void WriteSocialPictures(const OutputFolder& out) {
  // If no font can be read, the painter throws here, before any picture is written.
  const TextPainter text;
  PartyPictures(text, out);
  RankingPictures(text, out);
  QuestPictures(text, out);
  ProfilePicture(text, out);
  TravelAndTipPictures(text, out);
}

}  // namespace kal::data
