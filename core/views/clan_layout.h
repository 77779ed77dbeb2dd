/*
 * Fixed pixel layouts for the clan, diplomacy and clan-character windows, all of them compile-time
 * constants. Each namespace describes one window: its size, its background, its boxes and lists as
 * WindowSlot values, its labels and its buttons. kInsets, kLabels and kButtons gather those pieces
 * in the order they are listed, so a ClanWindowPicture can view them through spans. The details
 * and character sheets build their label lists with CaptionColumnLabels. Nothing here changes at
 * run time, so moving a control means editing one constant, and the window and the painted picture
 * then follow together.
 */
#pragma once
// Where the clan windows put their controls, in window pixels: the windows place them here
// and the demo data paints the backgrounds' insets and labels and the button pictures at
// the same places and sizes. A button's picture is "\RECURSOS\<picture>.jpg" with its
// "Rollover" and "Click" pictures.
#include <array>
#include <cstddef>
#include <span>

#include "core/views/main_window_view.h"
#include "core/views/slot_shapes.h"

namespace kal {

// A button's place plus the two strings that dress it. Both pointers are set to string literals,
// so a ClanButtonPlace can sit in constexpr arrays.
struct ClanButtonPlace {
  WindowSlot slot;
  const char* picture;  // under the resource folder, without ".jpg"
  const char* caption;  // on the picture, and on the plain button without it
};

// A fixed text anchored only by its top-left corner. It carries no size, unlike a button.
struct ClanLabelPlace {
  int x, y;  // top left
  const char* text;
};

// A column of captions, one a row `step` apart from `top`, followed by the window's other
// labels: the details and character sheets caption their values so.
template <size_t N, size_t M>
constexpr std::array<ClanLabelPlace, N + M> CaptionColumnLabels(const char* const (&captions)[N], int left, int top,
                                                                int step, const ClanLabelPlace (&others)[M]) {
  // N and M come from the lengths of the array arguments, so the result's size is fixed at compile
  // time and the call can initialise a constexpr array.
  std::array<ClanLabelPlace, N + M> labels{};
  // Row i lands at top + i * step. With the details sheet's top of 52 and step of 19, the eleventh
  // caption (i = 10) sits at y 242.
  for (size_t i = 0; i < N; ++i) labels[i] = {left, top + static_cast<int>(i) * step, captions[i]};
  // The other labels follow the captions unchanged, keeping their own coordinates, at indices N
  // through N + M - 1.
  for (size_t i = 0; i < M; ++i) labels[N + i] = others[i];
  return labels;
}

// What the demo data paints for one window.
struct ClanWindowPicture {
  const char* background;  // under the resource folder
  const char* title;
  int width, height;
  // The spans own no data. Pointed at the namespaces' inline constexpr arrays, which have static
  // storage, they stay valid for the whole run. A window without labels, such as the application
  // window, leaves this span empty.
  std::span<const WindowSlot> insets;
  std::span<const ClanLabelPlace> labels;
  std::span<const ClanButtonPlace> buttons;
};

namespace guild_adm_layout {
// kWidth, kHeight, kInsets and kButtons appear in every namespace below. kLabels is absent from
// guild_sol, peace_prop, commet and user_request. peace_prop and commet carry several named
// backgrounds in place of one kBackground.
inline constexpr int kWidth = 320, kHeight = 400;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\ListaClanes.jpg";
inline constexpr WindowSlot kSearch{20, 62, 280, 22};  // txtBuscar
inline constexpr WindowSlot kList{20, 94, 280, 236};   // GuildsList
// Following ClanButtonPlace's rule, this picture is \RECURSOS\Clanes\ListaDetalles.jpg. Its
// caption is also what the plain button shows without the picture.
inline constexpr ClanButtonPlace kDetails{{20, 346, 130, 30}, "Clanes\\ListaDetalles", "Detalles"};  // imgDetalles
inline constexpr ClanButtonPlace kClose{{170, 346, 130, 30}, "Clanes\\ListaCerrar", "Cerrar"};       // imgCerrar
// kInsets holds copies of the constants above made at compile time, so editing kSearch or kList
// also moves the painted inset.
inline constexpr WindowSlot kInsets[] = {kSearch, kList};
// The label sits 18 pixels above the slot it names (44 against 62). The brief, news and URL
// windows keep the same gap.
inline constexpr ClanLabelPlace kLabels[] = {{20, 44, "Buscar:"}};
inline constexpr ClanButtonPlace kButtons[] = {kDetails, kClose};
}  // namespace guild_adm_layout

namespace guild_member_layout {
inline constexpr int kWidth = 480, kHeight = 400;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Miembro.jpg";
inline constexpr WindowSlot kSearch{20, 62, 210, 22};    // txtSearch
inline constexpr WindowSlot kClans{20, 94, 210, 236};    // lstClanes
// The member count shares the search box's y of 62, so each column has a one-line slot above its
// list.
inline constexpr WindowSlot kCount{250, 62, 210, 22};    // lblCantMiembros
inline constexpr WindowSlot kMembers{250, 94, 210, 236}; // lstMiembros
inline constexpr ClanButtonPlace kDetails{{20, 346, 135, 30}, "Clanes\\MiembroDetalles", "Ver detalles"};
inline constexpr ClanButtonPlace kNews{{172, 346, 135, 30}, "Clanes\\MiembroNoticias", "Ver noticias"};
inline constexpr ClanButtonPlace kClose{{325, 346, 135, 30}, "Clanes\\MiembroCerrar", "Cerrar ventana"};
inline constexpr WindowSlot kInsets[] = {kSearch, kClans, kCount, kMembers};
inline constexpr ClanLabelPlace kLabels[] = {{20, 44, "Clanes"}, {250, 44, "Miembros"}};
inline constexpr ClanButtonPlace kButtons[] = {kDetails, kNews, kClose};
}  // namespace guild_member_layout

namespace guild_leader_layout {
// Three columns start at x 20, 225 and 430, each 205 apart. Their filters sit at y 62 and their
// lists at y 90.
inline constexpr int kWidth = 640, kHeight = 480;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Lider.jpg";
inline constexpr WindowSlot kMemberFilter{20, 62, 190, 22};   // txtFiltrarMiembros
inline constexpr WindowSlot kMembers{20, 90, 190, 160};       // members
inline constexpr WindowSlot kClanFilter{225, 62, 190, 22};    // txtFiltrarClanes
inline constexpr WindowSlot kClans{225, 90, 190, 160};        // guildslist
// The requests list starts level with the filters. 62 + 188 and 90 + 160 both come to 250, the
// same figure the lists beside it reach.
inline constexpr WindowSlot kRequests{430, 62, 190, 188};     // solicitudes
inline constexpr WindowSlot kNews{20, 316, 395, 110};         // txtguildnews
inline constexpr ClanButtonPlace kMemberDetails{{20, 258, 190, 26}, "Clanes\\LiderMiembro", "Detalles del miembro"};
inline constexpr ClanButtonPlace kClanDetails{{225, 258, 190, 26}, "Clanes\\LiderClan", "Detalles del clan"};
inline constexpr ClanButtonPlace kRequestDetails{{430, 258, 190, 26}, "Clanes\\LiderSolicitud", "Ver solicitud"};
inline constexpr ClanButtonPlace kUpdate{{430, 316, 190, 26}, "Clanes\\LiderActualizar", "Actualizar noticias"};
inline constexpr ClanButtonPlace kElections{{430, 350, 190, 26}, "Clanes\\LiderElecciones", "Abrir elecciones"};
inline constexpr ClanButtonPlace kPeace{{430, 384, 190, 26}, "Clanes\\LiderPropuestas", "Propuestas de paz"};
inline constexpr ClanButtonPlace kUrl{{20, 438, 150, 28}, "Clanes\\LiderWeb", "Editar web"};
inline constexpr ClanButtonPlace kCodex{{180, 438, 150, 28}, "Clanes\\LiderCodex", "Editar codex"};
inline constexpr ClanButtonPlace kClose{{470, 438, 150, 28}, "Clanes\\LiderCerrar", "Cerrar"};
inline constexpr WindowSlot kInsets[] = {kMemberFilter, kMembers, kClanFilter, kClans, kRequests, kNews};
inline constexpr ClanLabelPlace kLabels[] = {
    {20, 44, "Miembros"}, {225, 44, "Clanes"}, {430, 44, "Solicitudes"}, {20, 298, "Noticias del clan"}};
// Nine buttons: three detail buttons under the columns at y 258, three stacked 34 apart beside the
// news (316, 350, 384), and a bottom row at y 438.
inline constexpr ClanButtonPlace kButtons[] = {kMemberDetails, kClanDetails, kRequestDetails, kUpdate, kElections,
                                               kPeace, kUrl, kCodex, kClose};
}  // namespace guild_leader_layout

namespace guild_brief_layout {
inline constexpr int kWidth = 520, kHeight = 520;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Detalles.jpg";
// kRowTop, kRowStep and kCaptionLeft place kCaptions in one column through CaptionColumnLabels.
inline constexpr int kRowTop = 52, kRowStep = 19, kCaptionLeft = 24, kValueLeft = 130;
inline constexpr WindowSlot kDesc{270, 62, 230, 188};    // Desc
inline constexpr WindowSlot kCodex{24, 282, 476, 150};   // Codex(0..7)
inline constexpr ClanButtonPlace kPeace{{24, 440, 150, 28}, "Clanes\\DetallesPaz", "Ofrecer paz"};
inline constexpr ClanButtonPlace kAlliance{{185, 440, 150, 28}, "Clanes\\DetallesAlianza", "Ofrecer alianza"};
inline constexpr ClanButtonPlace kWar{{346, 440, 150, 28}, "Clanes\\DetallesGuerra", "Declarar guerra"};
inline constexpr ClanButtonPlace kApply{{24, 478, 150, 28}, "Clanes\\DetallesIngreso", "Solicitar ingreso"};
inline constexpr ClanButtonPlace kClose{{346, 478, 150, 28}, "Clanes\\DetallesCerrar", "Cerrar"};
// Eleven captions, giving rows from y 52 to 242. Accented letters are written as UTF-8 byte
// escapes, and one caption uses octal escapes where the others use hex; the compiler reads both
// forms the same way.
inline constexpr const char* kCaptions[] = {"Nombre:",   "Fundador:", "Creaci\xC3\xB3n:", "L\303\255der:",
                                            "Web:",      "Miembros:", "Elecciones:",    "Alineaci\xC3\xB3n:",
                                            "Enemigos:", "Aliados:",  "Antifacci\xC3\xB3n:"};
inline constexpr WindowSlot kInsets[] = {kDesc, kCodex};
// Thirteen labels result: the eleven captions, then the two headings, each 18 pixels above the top
// of kDesc or kCodex.
inline constexpr auto kLabels = CaptionColumnLabels(kCaptions, kCaptionLeft, kRowTop, kRowStep,
                                                    {{270, 44, "Descripci\xC3\xB3n"}, {24, 264, "Mandamientos"}});
inline constexpr ClanButtonPlace kButtons[] = {kPeace, kAlliance, kWar, kApply, kClose};
}  // namespace guild_brief_layout

namespace guild_foundation_layout {
inline constexpr int kWidth = 400, kHeight = 320;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Fundacion.jpg";
inline constexpr WindowSlot kName{30, 76, 340, 22};  // txtClanName
inline constexpr WindowSlot kWeb{30, 132, 340, 22};  // txtWeb
// The three alignment options share the row at y 196 and take their x from kOptionLeft. They are
// not listed in kInsets.
inline constexpr int kOptionsTop = 196;
inline constexpr int kOptionLeft[] = {30, 150, 260};  // Option1, Option2, Option3
inline constexpr ClanButtonPlace kNext{{30, 262, 150, 30}, "Clanes\\FundacionSiguiente", "Siguiente"};
inline constexpr ClanButtonPlace kCancel{{220, 262, 150, 30}, "Clanes\\FundacionCancelar", "Cancelar"};
inline constexpr WindowSlot kInsets[] = {kName, kWeb};
inline constexpr ClanLabelPlace kLabels[] = {
    {30, 58, "Nombre del clan"}, {30, 114, "Sitio web"}, {30, 172, "Alineaci\xC3\xB3n"}};
inline constexpr ClanButtonPlace kButtons[] = {kNext, kCancel};
}  // namespace guild_foundation_layout

namespace guild_details_layout {
inline constexpr int kWidth = 520, kHeight = 440;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Codex.jpg";
inline constexpr WindowSlot kDesc{20, 62, 480, 110};  // txtDesc
// i / 4 picks the column and i % 4 the row, so boxes 0 to 3 run down the left column and boxes 4
// to 7 down the right. For example, i = 5 gives x 265 and y 242.
inline constexpr WindowSlot Commandment(size_t i) {   // txtCodex1(i)
  return {20 + static_cast<int>(i / 4) * 245, 206 + static_cast<int>(i % 4) * 36, 235, 22};
}
inline constexpr ClanButtonPlace kConfirm{{20, 390, 150, 30}, "Clanes\\CodexConfirmar", "Confirmar"};
inline constexpr ClanButtonPlace kExit{{350, 390, 150, 30}, "Clanes\\CodexSalir", "Salir"};
// Because Commandment is constexpr, the eight codex slots are computed at compile time, and the
// array holds nine slots including kDesc.
inline constexpr WindowSlot kInsets[] = {kDesc,           Commandment(0), Commandment(1), Commandment(2),
                                         Commandment(3), Commandment(4), Commandment(5), Commandment(6),
                                         Commandment(7)};
// The headings sit 18 and 22 pixels above kDesc and the first codex row.
inline constexpr ClanLabelPlace kLabels[] = {{20, 44, "Descripci\xC3\xB3n"}, {20, 184, "Mandamientos"}};
inline constexpr ClanButtonPlace kButtons[] = {kConfirm, kExit};
}  // namespace guild_details_layout

namespace guild_url_layout {
inline constexpr int kWidth = 360, kHeight = 170;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Web.jpg";
inline constexpr WindowSlot kUrl{20, 72, 320, 22};  // txtUrl
inline constexpr ClanButtonPlace kAccept{{115, 118, 130, 30}, "Clanes\\WebAceptar", "Aceptar"};
inline constexpr WindowSlot kInsets[] = {kUrl};
inline constexpr ClanLabelPlace kLabels[] = {{20, 54, "Direcci\xC3\xB3n del sitio"}};
inline constexpr ClanButtonPlace kButtons[] = {kAccept};
}  // namespace guild_url_layout

namespace guild_news_layout {
inline constexpr int kWidth = 480, kHeight = 420;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Noticias.jpg";
inline constexpr WindowSlot kNews{20, 62, 440, 170};    // news
inline constexpr WindowSlot kWar{20, 262, 210, 96};     // txtClanesGuerra
inline constexpr WindowSlot kAllied{250, 262, 210, 96}; // txtClanesAliados
inline constexpr ClanButtonPlace kAccept{{175, 374, 130, 30}, "Clanes\\NoticiasAceptar", "Aceptar"};
inline constexpr WindowSlot kInsets[] = {kNews, kWar, kAllied};
// Both lower headings sit 18 pixels above their boxes (244 against 262).
inline constexpr ClanLabelPlace kLabels[] = {
    {20, 44, "Noticias"}, {20, 244, "Clanes en guerra"}, {250, 244, "Clanes aliados"}};
inline constexpr ClanButtonPlace kButtons[] = {kAccept};
}  // namespace guild_news_layout

namespace guild_sol_layout {
inline constexpr int kWidth = 400, kHeight = 300;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Ingreso.jpg";
inline constexpr WindowSlot kText{20, 70, 360, 160};  // Text1
// Only a y position is given for the applied clan's name; there is no x or slot for it.
inline constexpr int kClanTop = 46;                    // the clan applied to
inline constexpr ClanButtonPlace kSend{{20, 250, 150, 30}, "Clanes\\IngresoEnviar", "Enviar"};
inline constexpr ClanButtonPlace kClose{{230, 250, 150, 30}, "Clanes\\IngresoCerrar", "Cerrar"};
inline constexpr WindowSlot kInsets[] = {kText};
inline constexpr ClanButtonPlace kButtons[] = {kSend, kClose};
}  // namespace guild_sol_layout

namespace peace_prop_layout {
inline constexpr int kWidth = 360, kHeight = 320;
// Peace and alliance offers share one set of controls and differ only in background.
inline constexpr const char* kPeaceBackground = "\\RECURSOS\\VentanaOfertaPaz.jpg";
inline constexpr const char* kAllianceBackground = "\\RECURSOS\\VentanaOfertaAlianza.jpg";
inline constexpr WindowSlot kList{20, 56, 320, 190};  // lista
inline constexpr ClanButtonPlace kText{{20, 264, 100, 30}, "Clanes\\OfertaDetalles", "Detalles"};    // Image2
inline constexpr ClanButtonPlace kAccept{{130, 264, 100, 30}, "Clanes\\OfertaAceptar", "Aceptar"};   // Image3
inline constexpr ClanButtonPlace kReject{{240, 264, 100, 30}, "Clanes\\OfertaRechazar", "Rechazar"}; // Image4
// The close button takes its place from CornerCross and the window width, not from fixed numbers,
// so changing kWidth moves it.
inline constexpr ClanButtonPlace kClose{CornerCross(kWidth), "Clanes\\OfertaCerrar", "X"};  // Image1
inline constexpr WindowSlot kInsets[] = {kList};
inline constexpr ClanButtonPlace kButtons[] = {kText, kAccept, kReject, kClose};
}  // namespace peace_prop_layout

namespace commet_layout {
inline constexpr int kWidth = 400, kHeight = 300;
// The three modes share kText, kTargetTop and both buttons; only the background changes.
inline constexpr const char* kAllianceBackground = "\\RECURSOS\\VentanaPropuestaAlianza.jpg";  // mode 1
inline constexpr const char* kPeaceBackground = "\\RECURSOS\\VentanaPropuestaPaz.jpg";          // mode 2
inline constexpr const char* kRejectionBackground = "\\RECURSOS\\VentanaMotivoRechazo.jpg";     // mode 3
inline constexpr WindowSlot kText{20, 70, 360, 160};  // Text1
// As in guild_sol_layout, this is a y position alone, with no slot.
inline constexpr int kTargetTop = 46;                  // Nombre
inline constexpr ClanButtonPlace kSend{{20, 250, 150, 30}, "Clanes\\ComentarioEnviar", "Enviar"};
inline constexpr ClanButtonPlace kClose{{230, 250, 150, 30}, "Clanes\\ComentarioCerrar", "Cerrar"};
inline constexpr WindowSlot kInsets[] = {kText};
inline constexpr ClanButtonPlace kButtons[] = {kSend, kClose};
}  // namespace commet_layout

namespace char_info_layout {
inline constexpr int kWidth = 520, kHeight = 460;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Personaje.jpg";
// Rows here are 22 apart, against 19 on the details sheet, so the thirteen captions reach y 316
// (52 + 12 * 22).
inline constexpr int kRowTop = 52, kRowStep = 22, kCaptionLeft = 24, kValueLeft = 140;
inline constexpr WindowSlot kRequests{270, 70, 230, 120};  // txtPeticiones
inline constexpr WindowSlot kPast{270, 222, 230, 120};     // txtMiembro
inline constexpr ClanButtonPlace kAccept{{20, 410, 110, 30}, "Clanes\\PersonajeAceptar", "Aceptar"};      // imgAceptar
inline constexpr ClanButtonPlace kReject{{140, 410, 110, 30}, "Clanes\\PersonajeRechazar", "Rechazar"};   // imgRechazar
inline constexpr ClanButtonPlace kRequest{{260, 410, 110, 30}, "Clanes\\PersonajePeticion", "Petici\xC3\xB3n"};  // imgPeticion
// kExpel occupies the same place as kAccept.
inline constexpr ClanButtonPlace kExpel{{20, 410, 110, 30}, "Clanes\\PersonajeEchar", "Echar"};           // imgEchar
inline constexpr ClanButtonPlace kClose{{390, 410, 110, 30}, "Clanes\\PersonajeCerrar", "Cerrar"};        // imgCerrar
inline constexpr const char* kCaptions[] = {
    "Nombre:", "Raza:", "Clase:", "G\xC3\xA9nero:", "Nivel:", "Oro:", "Banco:", "Reputaci\xC3\xB3n:", "Estado:",
    "Clan:", "Ej\xC3\xA9rcito:", "Ciudadanos:", "Criminales:"};
inline constexpr WindowSlot kInsets[] = {kRequests, kPast};
// Fifteen labels result: the thirteen captions, then the two headings, each 18 pixels above
// kRequests or kPast.
inline constexpr auto kLabels = CaptionColumnLabels(
    kCaptions, kCaptionLeft, kRowTop, kRowStep, {{270, 52, "Solicitudes anteriores"}, {270, 204, "Clanes anteriores"}});
inline constexpr ClanButtonPlace kButtons[] = {kAccept, kReject, kRequest, kExpel, kClose};
}  // namespace char_info_layout

namespace user_request_layout {
inline constexpr int kWidth = 400, kHeight = 300;
inline constexpr const char* kBackground = "\\RECURSOS\\Clanes\\Peticion.jpg";
inline constexpr WindowSlot kText{20, 56, 360, 180};  // Text1
// The window's only button; it has no labels.
inline constexpr ClanButtonPlace kClose{{135, 252, 130, 30}, "Clanes\\PeticionCerrar", "Cerrar"};  // Command1
inline constexpr WindowSlot kInsets[] = {kText};
inline constexpr ClanButtonPlace kButtons[] = {kClose};
}  // namespace user_request_layout

}  // namespace kal
