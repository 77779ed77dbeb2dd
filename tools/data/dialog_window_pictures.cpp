/*
 * Draws the options, statistics, smith, carpenter and trainer window backgrounds with their sunken
 * sections, then their buttons, and writes each as its own picture in the output folder.
 * WriteDialogWindowPictures shares one text painter among them. The three list windows share one
 * 360 by 380 shape and differ only in file and title.
 */
#include "tools/data/dialog_window_pictures.h"

#include <tuple>

#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {

namespace {

void WriteOptionsPicture(const TextPainter& text, const OutputFolder& out) {
  Image img = WindowBackground(text, 340, 400, "Opciones");
  WindowInset(img, 20, 86, 300, 254);  // the visible section
  WriteWindowPicture(out, "VentanaOpciones.jpg", img);
}

void WriteSkillsPicture(const TextPainter& text, const OutputFolder& out) {
  Image img = WindowBackground(text, 620, 520, "Estad\xC3\xADsticas");
  WindowInset(img, 16, 44, 290, 424);   // attributes, reputation, kill counts
  // Sits beside the first inset with a 16-pixel gap (16 + 290 = 306, next at 322) and ends at 600
  // of 620.
  WindowInset(img, 322, 44, 278, 424);  // the 22 skills
  WriteWindowPicture(out, "VentanaSkills.jpg", img);
}

void WriteListPicture(const TextPainter& text, const OutputFolder& out, const char* name, const char* title) {
  Image img = WindowBackground(text, 360, 380, title);
  // Centred horizontally: 24 + 312 leaves 24 pixels on the right of 360.
  WindowInset(img, 24, 86, 312, 220);
  WriteWindowPicture(out, name, img);
}

}  // namespace

void WriteDialogWindowPictures(const OutputFolder& out) {
  const TextPainter text;
  WriteOptionsPicture(text, out);
  WriteSkillsPicture(text, out);
  WriteListPicture(text, out, "VentanaHerrero.jpg", "Herrero");
  WriteListPicture(text, out, "VentanaCarpintero.jpg", "Carpintero");
  WriteListPicture(text, out, "VentanaEntrenador.jpg", "Seleccione la criatura");
  // Only the first tuple names its type; the other braced rows convert to it, and each binds name,
  // caption, width and height.
  for (const auto& [name, caption, w, h] :
       {std::tuple{"BotonOpcionesSonido", "Sonido", 96, 30}, {"BotonOpcionesGeneral", "General", 96, 30},
        {"BotonOpcionesOtros", "Otros", 96, 30}, {"BotonMensajesPersonalizados", "Mensajes Personalizados", 240, 30},
        {"BotonConfigurarTeclas", "Configurar Teclas", 240, 30}, {"BotonCalcularPromedio", "Calcular Promedio", 240, 30},
        {"BotonSalirOpciones", "Salir", 100, 30}, {"BotonAceptarSkills", "Aceptar", 120, 30},
        {"BotonHerreroArmas", "Armas", 150, 30}, {"BotonHerreroArmaduras", "Armaduras", 150, 30},
        {"BotonConstruir", "Construir", 150, 30}, {"BotonSalirTrabajo", "Salir", 150, 30},
        {"BotonElegirCriatura", "Elegir", 150, 30}})
    WriteWindowButton(out, text, name, caption, w, h);
  // The plus and minus buttons name their normal, roll-over and pressed files one by one, at 22 by
  // 17.
  WriteWindowButtonStates(out, text, {"BotonMasSkills.jpg", "BotonMasRolloverSkills.jpg", "BotonMasClickSkills.jpg"},
                          "+", 22, 17);
  WriteWindowButtonStates(out, text,
                          {"BotonMenosSkills.jpg", "BotonMenosRolloverSkills.jpg", "BotonMenosClickSkills.jpg"}, "-",
                          22, 17);
}

}  // namespace kal::data
