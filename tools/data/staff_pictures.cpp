/*
 * Writes the staff windows' backgrounds. Each block aliases its staff_layout namespace and hands
 * the size, title and slot list to Background, which draws and saves one picture.
 */
#include "tools/data/staff_pictures.h"

#include <initializer_list>
#include <string>

#include "core/views/staff_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

void Background(const TextPainter& text, const OutputFolder& out, const std::string& name, int w, int h,
                const std::string& title, std::initializer_list<WindowSlot> insets) {
  Image img = WindowBackground(text, w, h, title);
  // Each inset is 2 px larger than its slot on every side, so the sunken frame surrounds the area
  // the window uses. A slot (10, 20, 100, 22) gets an inset at (8, 18, 104, 26).
  for (const WindowSlot& s : insets) WindowInset(img, s.x - 2, s.y - 2, s.w + 4, s.h + 4);
  WriteWindowPicture(out, name, img);
}

}  // namespace

void WriteStaffPictures(const OutputFolder& out) {
  const TextPainter text;
  {
    namespace L = panel_gm_layout;
    Background(text, out, "Staff/PanelGM.jpg", L::kWidth, L::kHeight, "Panel GM", {L::kUserBox});
  }
  {
    namespace L = city_panel_layout;
    Background(text, out, "Staff/PanelGMS.jpg", L::kWidth, L::kHeight, "Kalvoria MO Panel GM", {L::kUserBox});
  }
  {
    namespace L = spawn_list_layout;
    Background(text, out, "Staff/Invocar.jpg", L::kWidth, L::kHeight, "Invocar", {L::kList});
  }
  {
    namespace L = search_layout;
    Background(text, out, "Staff/Buscador.jpg", L::kWidth, L::kHeight, "Buscador",
               {L::kObjBox, L::kNpcBox, L::kResults, L::kObjects, L::kCreatures, L::kAmountBox});
  }
  {
    namespace L = help_requests_layout;
    Background(text, out, "Staff/MensajesGM.jpg", L::kWidth, L::kHeight, "Mensajes de GMs", {L::kList});
  }
  {
    namespace L = follow_layout;
    // An empty slot list gives only the framed, captioned background.
    Background(text, out, "Staff/Seguimiento.jpg", L::kWidth, L::kHeight, "Seguimiento", {});
  }
  {
    namespace L = tournament_layout;
    Background(text, out, "Staff/Torneos.jpg", L::kWidth, L::kHeight, "TORNEOS", {L::kRunning});
  }
  {
    namespace L = staff_bets_layout;
    Background(text, out, "Staff/ApuestasGM.jpg", L::kWidth, L::kHeight, "Realización de apuestas", {});
  }
}

}  // namespace kal::data
