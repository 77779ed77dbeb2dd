/*
 * Paints the client's window pictures into images and writes each one as a JPEG under "RECURSOS/".
 * Wood, Bevel, Frame and Inset are the basic layers, and later paint covers earlier paint. Window
 * stacks wood, a frame and an optional title, and Button shades a plate for each ButtonState.
 * WriteWindowPictures runs everything with one shared TextPainter: the loading window, the account
 * windows, the main game window built from main_layout slots, the panel faces, the chat and skill
 * buttons, the diplomacy windows, one portrait per head, and then the hand icon and the cursor.
 * The exported functions at the end wrap the private helpers so that other files can paint in the
 * same style.
 */
#include "tools/data/window_pictures.h"

#include <turbojpeg.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/game_tables_fixed.h"
#include "core/views/main_window_view.h"
#include "tools/data/art_palette.h"
#include "tools/data/cursor_files.h"
#include "tools/data/text_painter.h"

namespace kal::data {

namespace {

// The two golds light and shadow every bevel. Wood blends between the two panel browns.
constexpr Rgb kFrameGold{214, 172, 88}, kFrameGoldDark{120, 88, 40}, kPanel{52, 38, 30}, kPanelLight{74, 56, 42};
// Text colours: kLabel for labels and button captions, kTitle for window titles.
constexpr Rgb kLabel{240, 226, 190}, kTitle{250, 214, 120};

// Packs the pixels row by row into a tight RGB buffer of three bytes each, then compresses it with
// TurboJPEG at quality 92 with no chroma subsampling. It throws if the encoder cannot start or if
// compression fails.
std::string EncodeJpeg(const Image& img) {
  std::vector<unsigned char> rgb;
  // The casts to size_t come before the multiply, so the byte count of a large picture is not
  // computed in int.
  rgb.reserve(size_t(img.W()) * size_t(img.H()) * 3);
  for (int y = 0; y < img.H(); ++y)
    for (int x = 0; x < img.W(); ++x) {
      const Rgb c = img.Get(x, y);
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  tjhandle handle = tjInitCompress();
  if (!handle) throw std::runtime_error("the JPEG encoder could not start");
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // A pitch of 0 tells TurboJPEG that rows are W*3 bytes apart, which is how the buffer above is
  // packed. The null output pointer lets the library allocate the JPEG buffer, which tjFree
  // releases.
  const int failed = tjCompress2(handle, rgb.data(), img.W(), 0, img.H(), TJPF_RGB, &jpeg, &size, TJSAMP_444, 92,
                                 TJFLAG_ACCURATEDCT);
  // The bytes are copied out before tjFree. On failure the result is left empty, and the error is
  // thrown only after the buffer and the handle are released.
  std::string out = failed ? std::string() : std::string(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  if (failed) throw std::runtime_error("the JPEG encoder failed");
  return out;
}

// Dark wood with a grain, the background of every window.
void Wood(Image& img, int x0, int y0, int w, int h) {
  // Each pixel gets a grain value and a noise value. The outer sine makes horizontal stripes at
  // 0.55 radians per row, and the inner sine bends them by up to ±4 radians. The result is mapped
  // into 0..1.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const float grain = std::sin(float(y) * 0.55f + std::sin(float(x) * 0.02f + float(y) * 0.01f) * 4) * 0.5f + 0.5f;
      // x/3 makes the noise come in blocks three pixels wide. It adds at most 0.25, so the blend
      // weight grain*0.6+n stays within 0..0.85. For example, grain 1 and n 0.25 give 0.85 of the
      // way toward kPanelLight.
      const float n = Hash01(x / 3, y, 1200) * 0.25f;
      img.Set(x, y, Mix(kPanel, kPanelLight, grain * 0.6f + n));
    }
}

// Draws width nested one-pixel rings, each inset by i. Top and left edges take light and bottom
// and right edges take dark. The dark edges are drawn second, so the top-right and bottom-left
// corner pixels end up dark. Swapping light and dark turns a raised edge into a sunken one.
void Bevel(Image& img, int x0, int y0, int w, int h, Rgb light, Rgb dark, int width) {
  for (int i = 0; i < width; ++i) {
    img.Fill(x0 + i, y0 + i, w - 2 * i, 1, light);
    img.Fill(x0 + i, y0 + i, 1, h - 2 * i, light);
    img.Fill(x0 + i, y0 + h - 1 - i, w - 2 * i, 1, dark);
    img.Fill(x0 + w - 1 - i, y0 + i, 1, h - 2 * i, dark);
  }
}

// A gilt frame with corner studs.
void Frame(Image& img, int x0, int y0, int w, int h) {
  // A raised bevel three pixels wide, then a one-pixel bevel with the colours swapped, five pixels
  // in, which reads as a groove. Each stud is a dark disc of radius 4, offset by half a pixel,
  // under a gold disc of radius 2.5, placed six pixels in from its corner.
  Bevel(img, x0, y0, w, h, kFrameGold, kFrameGoldDark, 3);
  Bevel(img, x0 + 5, y0 + 5, w - 10, h - 10, kFrameGoldDark, kFrameGold, 1);
  for (int cx : {x0 + 6, x0 + w - 7})
    for (int cy : {y0 + 6, y0 + h - 7}) {
      img.Ellipse(float(cx) + 0.5f, float(cy) + 0.5f, 4, 4, kFrameGoldDark);
      img.Ellipse(float(cx), float(cy), 2.5f, 2.5f, kFrameGold);
    }
}

// A sunken field where the window puts a text box or a list.
void Inset(Image& img, int x0, int y0, int w, int h) {
  // The shadow colour is on the top-left and gold on the bottom-right, the reverse of Frame, so
  // the field looks pressed in.
  img.Fill(x0, y0, w, h, {30, 22, 18});
  Bevel(img, x0, y0, w, h, {20, 14, 10}, kFrameGoldDark, 1);
}

// The title is centred on the width with its baseline at y 30 and size 20. An empty title, as the
// main game window uses, skips the text entirely.
Image Window(const TextPainter& text, int w, int h, const std::string& title) {
  Image img(w, h);
  Wood(img, 0, 0, w, h);
  Frame(img, 0, 0, w, h);
  if (!title.empty()) text.DrawCentered(img, title, w / 2, 30, 20, true, kTitle);
  return img;
}

// The near-black copy one pixel down and right is drawn first, so the label-coloured copy lands on
// top of its own shadow.
void Label(const TextPainter& text, Image& img, const std::string& s, int x, int baseline, float size = 13) {
  text.Draw(img, s, x + 1, baseline + 1, size, true, {16, 10, 8});
  text.Draw(img, s, x, baseline, size, true, kLabel);
}

enum class ButtonState { Normal, Hover, Pressed };

// Paints a vertical gradient of the state's base colour, shaded from 1.15 at the top row to 0.8 at
// the bottom. The pressed state swaps the bevel colours and moves the caption one pixel right and
// down, so the face looks pushed in. The plates use an empty caption.
Image Button(const TextPainter& text, int w, int h, const std::string& caption, ButtonState state) {
  Image img(w, h);
  const Rgb base = state == ButtonState::Hover ? Rgb{150, 104, 52} : state == ButtonState::Pressed ? Rgb{92, 62, 32} : Rgb{122, 84, 44};
  for (int y = 0; y < h; ++y)
    img.Fill(0, y, w, 1, Mix(Shade(base, 1.15f), Shade(base, 0.8f), float(y) / float(h)));
  if (state == ButtonState::Pressed) Bevel(img, 0, 0, w, h, kFrameGoldDark, kFrameGold, 2);
  else Bevel(img, 0, 0, w, h, kFrameGold, kFrameGoldDark, 2);
  const int shift = state == ButtonState::Pressed ? 1 : 0;
  // The text size is 14, or less on short buttons: h 17 gives 11, while h 24 and h 30 give 14.
  const float size = float(std::min(14, h - 6));
  // Baseline h/2 + 0.35*size roughly centres the glyphs vertically. For h 30 and size 14 it is 15
  // + 4 = 19, plus the pressed shift.
  text.DrawCentered(img, caption, w / 2 + shift, h / 2 + int(size * 0.35f) + shift, size, true,
                    state == ButtonState::Hover ? Rgb{255, 240, 170} : kLabel);
  return img;
}

// A valley at dusk behind the connect window.
void Landscape(Image& img) {
  // The sky goes from blue at the top to orange and reaches full orange at 1/1.6 = 62.5% of the
  // height. Stars are hashed into the top-left 800×180 area. A far ridge around row 330 (±56) and
  // a nearer green ridge around row 420 (±36) are painted per column, and the castle is painted
  // last at fixed coordinates.
  for (int y = 0; y < img.H(); ++y) {
    const float t = float(y) / float(img.H());
    img.Fill(0, y, img.W(), 1, Mix({40, 52, 110}, {236, 150, 96}, std::min(1.0f, t * 1.6f)));
  }
  for (int i = 0; i < 60; ++i) img.Set(int(Hash01(i, 0, 1300) * 800), int(Hash01(i, 1, 1300) * 180), pal::kWhite);
  for (int x = 0; x < img.W(); ++x) {
    const float far = 330 + std::sin(float(x) * 0.011f) * 40 + std::sin(float(x) * 0.037f) * 16;
    const float near = 420 + std::sin(float(x) * 0.007f + 2) * 30 + std::sin(float(x) * 0.05f) * 6;
    for (int y = int(far); y < img.H(); ++y) img.Set(x, y, {70, 70, 110});
    // The near ridge is painted after the far one, so it covers it. Its green darkens over 200
    // rows below the ridge line.
    for (int y = int(near); y < img.H(); ++y) img.Set(x, y, Mix({40, 70, 50}, {20, 40, 30}, float(y - near) / 200));
  }
  // A castle on the hill.
  img.Fill(560, 300, 120, 110, {36, 34, 58});
  for (int tx : {550, 640})
    for (int y = 250; y < 410; ++y) img.Fill(tx, y, 40, 1, {30, 28, 50});
  // Battlements are six pixels wide every 12 pixels along row 244, above the two towers that start
  // at row 250.
  for (int tx = 552; tx < 680; tx += 12) img.Fill(tx, 244, 6, 8, {30, 28, 50});
  // i%5 picks the column and i/5 the row. Windows 0–4 go on row 320 and windows 5–8 on row 350, so
  // the second row holds four.
  for (int i = 0; i < 9; ++i) img.Fill(575 + (i % 5) * 20, 320 + (i / 5) * 30, 4, 7, pal::kFireLight);
}

// Every window picture goes under "RECURSOS/", whatever name the caller gives.
void Write(const OutputFolder& out, const std::string& name, const Image& img) {
  out.Write("RECURSOS/" + name, EncodeJpeg(img));
}

// "<name>.jpg", "<name>Rollover.jpg" and "<name>Click.jpg".
void WriteButton(const OutputFolder& out, const TextPainter& text, const std::string& name, const std::string& caption,
                 int w, int h) {
  Write(out, name + ".jpg", Button(text, w, h, caption, ButtonState::Normal));
  Write(out, name + "Rollover.jpg", Button(text, w, h, caption, ButtonState::Hover));
  Write(out, name + "Click.jpg", Button(text, w, h, caption, ButtonState::Pressed));
}

// Takes the graphic in element 3 of the head's heading list and copies its 32×32 source block at
// double size onto a brown gradient. Transparent pixels are skipped so the gradient shows through.
// The copy is raised by 14 pixels, so source rows 0–6 map above the top edge. If the graphic is
// not registered, the portrait is just the gradient and its bevel.
Image Portrait(const DemoArt& art, const HeadingGrhs& head) {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y) img.Fill(0, y, 64, 1, Mix({90, 70, 50}, {50, 36, 28}, float(y) / 64));
  const GrhInfo* info = art.registry.Find(head[3]);
  if (info) {
    const Image& sheet = art.registry.Bitmaps().at(info->FileNum);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const Rgb c = sheet.Get(info->SourceX + x, info->SourceY + y);
        if (c != kTransparent) img.Fill(x * 2, y * 2 - 14, 2, 2, c);
      }
  }
  Bevel(img, 0, 0, 64, 64, kFrameGold, kFrameGoldDark, 2);
  return img;
}

// Paints a pointing hand from filled rectangles: a finger, a palm, three knuckles, a thumb and a
// blue cuff. It outlines the shape and returns it as icon-file bytes, not as JPEG.
std::string HandIcon() {
  Image hand(32, 32);
  const Rgb skin{250, 226, 196}, shade{210, 176, 140};
  hand.Fill(9, 2, 5, 16, skin);       // pointing finger
  hand.Fill(9, 14, 16, 12, skin);     // palm
  // The knuckles sit at x 14, 18 and 22. Only the middle one (f 1) takes the darker shade.
  for (int f = 0; f < 3; ++f) hand.Fill(14 + f * 4, 11, 4, 6, f % 2 ? shade : skin);
  hand.Fill(4, 15, 5, 6, skin);       // thumb
  hand.Fill(11, 26, 12, 4, {60, 90, 170});
  hand.Outline({20, 16, 16});
  return IconFile(hand);
}

// A wooden panel with a gilt frame laid over a picture.
void Panel(Image& img, int x0, int y0, int w, int h) {
  Wood(img, x0, y0, w, h);
  Frame(img, x0, y0, w, h);
}

// A text box's inset with its label above it, where the account windows put their boxes.
void LabelledInset(const TextPainter& text, Image& img, const std::string& label, int x, int y, int w) {
  // The label's baseline sits eight pixels above the box. The box is always 22 pixels high, a
  // single text line.
  Label(text, img, label, x, y - 8);
  Inset(img, x, y, w, 22);
}

// Boxes of one column at the given tops.
void InsetColumn(const TextPainter& text, Image& img, std::initializer_list<std::pair<const char*, int>> boxes, int x,
                 int w) {
  // Each pair is a label and the top of its box. All the boxes share the left x and the width w.
  for (const auto& [label, top] : boxes) LabelledInset(text, img, label, x, top, w);
}

// The connect, new-account, account, character-creation, password and head windows and
// their buttons. The insets lie where those windows place their boxes and lists.
void WriteAccountPictures(const TextPainter& text, const OutputFolder& out) {
  {
    // The connect window: the landscape under a full-size frame with the game title and a motto. A
    // wooden panel holds the two boxes, which are 52 pixels apart.
    Image img(800, 600);
    Landscape(img);
    Frame(img, 0, 0, 800, 600);
    text.DrawCentered(img, "Kalvoria MO", 400, 110, 64, true, kTitle);
    text.DrawCentered(img, "Un mundo por descubrir", 400, 150, 20, false, kLabel);
    Panel(img, 250, 230, 300, 265);
    InsetColumn(text, img, {{"Nombre de la cuenta", 270}, {"Contraseña", 322}}, 280, 240);
    Write(out, "Conectar.jpg", img);
  }
  {
    // The new-account window uses the same scenery with a smaller title. Its taller panel holds
    // five boxes, 52 pixels apart from 200 to 408.
    Image img(800, 600);
    Landscape(img);
    Frame(img, 0, 0, 800, 600);
    text.DrawCentered(img, "Kalvoria MO", 400, 85, 40, true, kTitle);
    Panel(img, 250, 120, 300, 385);
    text.DrawCentered(img, "Creando una nueva cuenta...", 400, 162, 16, true, kTitle);
    InsetColumn(text, img,
                {{"Nombre de la cuenta", 200}, {"Contraseña", 252}, {"Repetir contraseña", 304}, {"E-mail", 356}, {"PIN", 408}},
                280, 240);
    Write(out, "NuevaCuenta.jpg", img);
  }
  {
    Image img = Window(text, 270, 250, "Recuperar cuenta");
    InsetColumn(text, img, {{"Cuenta", 64}, {"E-mail", 112}, {"PIN", 160}}, 25, 220);
    Write(out, "Recuperar.jpg", img);
  }
  {
    // The character list: one labelled list field and a shorter field below it, with a hint line
    // near the bottom.
    Image img = Window(text, 800, 600, "Lista de Personajes");
    Label(text, img, "Personajes", 60, 82);
    Inset(img, 60, 90, 260, 200);
    Inset(img, 60, 306, 260, 84);
    Label(text, img, "Elige un personaje o crea uno nuevo", 60, 520);
    Write(out, "Cuenta.jpg", img);
  }
  {
    Image img = Window(text, 240, 350, "Cambiar contraseña");
    InsetColumn(text, img,
                {{"Cuenta:", 64}, {"PIN:", 112}, {"E-mail:", 160}, {"Contraseña actual:", 208}, {"Contraseña nueva:", 256}}, 20,
                200);
    Write(out, "CuentaPassword.jpg", img);
  }
  {
    Image img = Window(text, 800, 600, "Creación de personaje");
    InsetColumn(text, img, {{"Nombre", 96}, {"Clase", 148}, {"Raza", 200}, {"Género", 252}}, 60, 240);
    Label(text, img, "Descripción de la clase", 60, 292);
    Inset(img, 60, 300, 300, 220);
    Label(text, img, "Atributos", 420, 100, 15);
    const char* columns[] = {"Dados", "Raza", "Total"};
    for (int c = 0; c < 3; ++c) {
      // The column centres are 572, 632 and 692. Each is its inset's left edge plus 22, half the
      // inset width of 44. Each caption is measured at size 13 in bold, the same as Label draws
      // it, so that it centres exactly.
      const int centre = 550 + c * 60 + 22;
      const int width = text.Width(columns[c], 13, true);
      Label(text, img, columns[c], centre - width / 2, 100);
    }
    const char* attributes[] = {"Fuerza", "Agilidad", "Inteligencia", "Carisma", "Constitucion"};
    for (int i = 0; i < 5; ++i) {
      // The attribute rows are 32 pixels apart. Each label's baseline is 16 pixels below the top
      // of its row's 22-pixel insets.
      Label(text, img, attributes[i], 420, 124 + i * 32);
      for (int c = 0; c < 3; ++c) Inset(img, 550 + c * 60, 108 + i * 32, 44, 22);
    }
    Label(text, img, "Ayuda", 420, 322);
    Inset(img, 420, 330, 340, 170);
    Write(out, "CrearPersonaje.jpg", img);
  }
  // Two windows share one layout and one title and differ only in their file name and in the
  // labels of the first two boxes.
  for (const auto& [name, current, next] : {std::tuple{"CambiarPassword.jpg", "Contraseña actual", "Contraseña nueva"},
                                            {"CambiarPin.jpg", "PIN actual", "PIN nuevo"}}) {
    Image img = Window(text, 300, 256, "Cambiar Contraseña");
    InsetColumn(text, img, {{current, 70}, {next, 122}, {"Repetir", 174}}, 30, 240);
    Write(out, name, img);
  }
  {
    Image img = Window(text, 260, 250, "Cambio de cara");
    Inset(img, 80, 48, 100, 100);
    Write(out, "CambioCara.jpg", img);
  }
  // Each entry is a file stem, a caption and a size. WriteButton turns every entry into three
  // files, one per state.
  for (const auto& [name, caption, w, h] :
       {std::tuple{"BotonConectar", "Conectar", 240, 34}, {"BotonCrearCuenta", "Crear cuenta", 240, 34},
        {"BotonRecuperar", "Recuperar", 170, 30}, {"BotonSitioWeb", "Página web", 170, 30},
        {"BotonDonaciones", "Donaciones", 170, 30}, {"BotonSalir", "Salir", 170, 30}, {"BotonX", "X", 24, 24},
        {"BotonEnviar", "Enviar", 110, 30}, {"BotonCerrar", "Cerrar", 110, 30}, {"BotonCrear", "Crear", 115, 32},
        {"BotonVolver", "Volver", 115, 32}, {"BotonJugar", "Jugar", 170, 30},
        {"BotonBorrar", "Borrar personaje", 170, 30}, {"BotonCrearPersonaje", "Crear personaje", 170, 30},
        {"BotonCambiarPassword", "Cambiar contraseña", 170, 30}, {"BotonOpciones", "Opciones", 170, 30},
        {"BotonCambiarContrasena", "CAMBIAR CONTRASEÑA", 200, 30}, {"BotonTirarDados", "Tirar dados", 170, 30},
        {"BotonAceptar", "Aceptar", 110, 30}, {"BotonCancelar", "Cancelar", 110, 30},
        {"BotonIzquierda", "<", 30, 30}, {"BotonDerecha", ">", 30, 30}})
    WriteButton(out, text, name, caption, w, h);
}

}  // namespace

void WriteWindowPictures(const DemoArt& art, const OutputFolder& out) {
  // A single TextPainter serves every picture painted here and in WriteAccountPictures.
  const TextPainter text;
  {
    Image img = Window(text, 400, 200, "Kalvoria MO");
    Inset(img, 40, 120, 320, 22);
    text.DrawCentered(img, "Cargando...", 200, 95, 15, true, kLabel);
    Write(out, "Cargando.jpg", img);
  }
  WriteAccountPictures(text, out);
  {
    // The game window, painted to the client's plan of it: the console, the talk box and
    // the world view on the left, the side panel on the right. Captions are the window's.
    namespace L = main_layout;
    // plate pastes a captionless normal button over a slot. sunken grows the inset by two pixels
    // on each side, so that its bevel lies outside the slot and the slot's own area stays flat.
    auto plate = [&](Image& img, const WindowSlot& s) { img.Paste(Button(text, s.w, s.h, "", ButtonState::Normal), s.x, s.y); };
    auto sunken = [&](Image& img, const WindowSlot& s) { Inset(img, s.x - 2, s.y - 2, s.w + 4, s.h + 4); };
    Image img = Window(text, 800, 600, "");
    sunken(img, L::kConsole);
    sunken(img, L::kTalkBox);
    sunken(img, L::kMapView);
    // After its inset, the world view is filled near-black over exactly the slot's area.
    img.Fill(L::kMapView.x, L::kMapView.y, L::kMapView.w, L::kMapView.h, {12, 10, 12});
    const int panelLeft = L::kMapView.x + L::kMapView.w + 10;
    // The side panel's frame starts ten pixels right of the world view and runs to x 796, from y 4
    // with a height of 592. This leaves a four-pixel margin to the window's outer edge at right,
    // top and bottom.
    Frame(img, panelLeft, 4, 796 - panelLeft, 592);
    sunken(img, L::kName);
    for (int row = 0; row < 3; ++row)
      sunken(img, {L::kBarsLeft, L::kFirstBarTop + row * L::kBarStep, kFullBarWidth, L::kBarHeight});
    for (const WindowSlot& tab : {L::kInventoryTab, L::kSpellsTab, L::kClanChat, L::kPartyChat, L::kMinimise, L::kClose}) plate(img, tab);
    sunken(img, L::kPanel);
    for (int row = 0; row < L::kShortcutRows; ++row)
      for (int column = 0; column < 3; ++column)
        plate(img, {L::kShortcutsLeft + column * L::kShortcutWidth, L::kShortcutsTop + row * L::kShortcutStep,
                    L::kShortcutWidth - 4, L::kShortcutHeight});
    sunken(img, L::kMapName);
    Write(out, "Principal.jpg", img);
  }
  // The panel faces fill the panel's slot; their controls sit where the window puts them.
  for (const std::string name : {"Centroinventario.JPG", "Centrohechizos.JPG"}) {
    namespace L = main_layout;
    // The picture is only the panel's size, so window coordinates are moved to be relative to the
    // panel's top-left corner.
    auto local = [](const WindowSlot& s) { return WindowSlot{s.x - L::kPanel.x, s.y - L::kPanel.y, s.w, s.h}; };
    Image img(L::kPanel.w, L::kPanel.h);
    Wood(img, 0, 0, img.W(), img.H());
    Bevel(img, 0, 0, img.W(), img.H(), kFrameGold, kFrameGoldDark, 2);
    // Here the inset grows by only one pixel on each side, less than in the main window.
    auto sunken = [&](const WindowSlot& s) { Inset(img, s.x - 1, s.y - 1, s.w + 2, s.h + 2); };
    auto plate = [&](const WindowSlot& s) { img.Paste(Button(text, s.w, s.h, "", ButtonState::Normal), s.x, s.y); };
    if (name == "Centroinventario.JPG") {
      const WindowSlot grid = local(L::kInventory);
      // The inventory grid is 30 cells of 32 pixels, five per row, so six rows. Cell 7, for
      // example, lands at column 2, row 1, which is (64, 32) from the grid's corner.
      for (int i = 0; i < 30; ++i) Inset(img, grid.x + (i % 5) * 32, grid.y + (i / 5) * 32, 32, 32);
      for (const WindowSlot& s : {L::kSafe, L::kDragSafe, L::kOnline}) plate(local(s));
    } else {
      sunken(local(L::kSpellList));
      for (const WindowSlot& s : {L::kSpellUp, L::kSpellDown, L::kCast, L::kSpellInfo}) plate(local(s));
    }
    Write(out, name, img);
  }
  // The chat buttons while their modes are on: lit plates under the window's captions.
  for (const char* name : {"CMSG.jpg", "Pmsg.jpg"}) {
    // Both chat pictures take the clan-chat slot's size. A pressed plate is tinted 45% toward cyan
    // inside a two-pixel border, so the bevel stays untouched.
    Image lit(main_layout::kClanChat.w, main_layout::kClanChat.h);
    lit.Paste(Button(text, lit.W(), lit.H(), "", ButtonState::Pressed), 0, 0);
    for (int y = 2; y < lit.H() - 2; ++y)
      for (int x = 2; x < lit.W() - 2; ++x) lit.Set(x, y, Mix(lit.Get(x, y), {60, 200, 200}, 0.45f));
    Write(out, name, lit);
  }
  // The names of the skill buttons carry the state in the middle.
  for (const char* sign : {"Mas", "Menos"}) {
    // The sign word only picks the caption. The three file names are built around it.
    const std::string caption = std::string(sign) == "Mas" ? "+" : "-";
    Write(out, std::string("Boton") + sign + "Skills.jpg", Button(text, 17, 17, caption, ButtonState::Normal));
    Write(out, std::string("Boton") + sign + "RolloverSkills.jpg", Button(text, 17, 17, caption, ButtonState::Hover));
    Write(out, std::string("Boton") + sign + "ClickSkills.jpg", Button(text, 17, 17, caption, ButtonState::Pressed));
  }
  for (const auto& [name, title] : {std::pair{"VentanaOfertaPaz.jpg", "Ofertas de paz"}, {"VentanaOfertaAlianza.jpg", "Ofertas de alianza"},
                                    {"VentanaPropuestaPaz.jpg", "Propuesta de paz"}, {"VentanaPropuestaAlianza.jpg", "Propuesta de alianza"},
                                    {"VentanaMotivoRechazo.jpg", "Motivo del rechazo"}}) {
    // The diplomacy windows share one size and one message field and differ only in their title
    // and file name.
    Image img = Window(text, 400, 300, title);
    Inset(img, 30, 50, 340, 180);
    Write(out, name, img);
  }
  // InitHeadTables is called before the HeadTables lists are read. Then every head of every race
  // from 1 to kRaceCount, for both genders, gets a portrait named by its head number. A number
  // found in more than one list is written again under the same name.
  InitHeadTables();
  for (int race = 1; race <= kRaceCount; ++race)
    for (int gender : {kGenderMale, kGenderFemale})
      for (int16_t head : HeadTables(race, gender))
        Write(out, "HEAD/" + std::to_string(head) + ".jpg", Portrait(art, art.characters.heads.at(head)));
  // The icon goes to "EXTRAS/", outside the JPEG folder, and is written directly.
  out.Write("EXTRAS/Hand.ico", HandIcon());
  out.Write("RECURSOS/Cursor.ani", GamePointerFile());
}

Image WindowBackground(const TextPainter& text, int w, int h, const std::string& title) { return Window(text, w, h, title); }
void WindowInset(Image& img, int x0, int y0, int w, int h) { Inset(img, x0, y0, w, h); }
void WindowLabel(const TextPainter& text, Image& img, const std::string& s, int x, int baseline, float size) {
  Label(text, img, s, x, baseline, size);
}
Image WindowButtonPlate(const TextPainter& text, int w, int h, const std::string& caption) {
  return Button(text, w, h, caption, ButtonState::Normal);
}
// Unlike the sunken lambdas above, this inset covers the slot exactly and does not grow around it.
void WindowInset(Image& img, const WindowSlot& slot) { Inset(img, slot.x, slot.y, slot.w, slot.h); }
// Pastes a normal-state plate carrying the caption at the slot's corner.
void WindowPlate(const TextPainter& text, Image& img, const WindowSlot& slot, const std::string& caption) {
  img.Paste(WindowButtonPlate(text, slot.w, slot.h, caption), slot.x, slot.y);
}
void WriteWindowPicture(const OutputFolder& out, const std::string& name, const Image& img) { Write(out, name, img); }
void WriteWindowButton(const OutputFolder& out, const TextPainter& text, const std::string& name,
                       const std::string& caption, int w, int h) {
  WriteButton(out, text, name, caption, w, h);
}
// Writes the same three states as WriteButton, but each under the caller's own file name.
void WriteWindowButtonStates(const OutputFolder& out, const TextPainter& text, const ButtonStateNames& names,
                             const std::string& caption, int w, int h) {
  Write(out, names.normal, Button(text, w, h, caption, ButtonState::Normal));
  Write(out, names.rollover, Button(text, w, h, caption, ButtonState::Hover));
  Write(out, names.click, Button(text, w, h, caption, ButtonState::Pressed));
}

}  // namespace kal::data
