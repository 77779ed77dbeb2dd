/*
 * Draws each clan window's background picture and its buttons from the sizes, boxes, captions and
 * buttons that the window's layout namespace declares, and writes them into the output folder.
 * WriteClanPictures lists one ClanWindowPicture per window. WriteOne paints the titled background,
 * sinks the insets, draws the labels and writes the picture, then writes each button.
 * UnderResources turns the game's backslash paths into folder-relative ones, for backgrounds and
 * buttons alike.
 */
#include "tools/data/clan_pictures.h"

#include <string>

#include "core/views/clan_layout.h"
#include "tools/data/text_painter.h"
#include "tools/data/window_pictures.h"

namespace kal::data {
namespace {

// One row per picture from the window's layout namespace.
#define KAL_CLAN_PICTURE(ns, background, title) \
  ClanWindowPicture { background, title, ns::kWidth, ns::kHeight, ns::kInsets, ns::kLabels, ns::kButtons }
// Same row with no labels, for layouts that declare none; the arguments fill ClanWindowPicture
// positionally, so its fields must stay background, title, width, height, insets, labels, buttons.
#define KAL_CLAN_PICTURE_UNLABELLED(ns, background, title) \
  ClanWindowPicture { background, title, ns::kWidth, ns::kHeight, ns::kInsets, {}, ns::kButtons }

// "\RECURSOS\Clanes\X.jpg" -> "Clanes/X.jpg", as the output folder names it.
std::string UnderResources(std::string gamePath) {
  constexpr std::string_view kPrefix = "\\RECURSOS\\";
  // Only a leading prefix is stripped, and the match is case-sensitive; a path without it keeps
  // its text and only has its separators turned.
  if (gamePath.starts_with(kPrefix)) gamePath.erase(0, kPrefix.size());
  for (char& c : gamePath)
    if (c == '\\') c = '/';
  return gamePath;
}

void WriteOne(const TextPainter& text, const OutputFolder& out, const ClanWindowPicture& p) {
  Image img = WindowBackground(text, p.width, p.height, p.title);
  for (const WindowSlot& s : p.insets) WindowInset(img, s);
  // Labels are drawn after the insets, with the given y 14 pixels below the place's y.
  for (const ClanLabelPlace& l : p.labels) WindowLabel(text, img, l.text, l.x, l.y + 14);
  WriteWindowPicture(out, UnderResources(p.background), img);
  // Each button is a separate file under its own picture's path, drawn at its slot's width and
  // height.
  for (const ClanButtonPlace& b : p.buttons)
    WriteWindowButton(out, text, UnderResources(b.picture), b.caption, b.slot.w, b.slot.h);
}

}  // namespace

void WriteClanPictures(const OutputFolder& out) {
  // One painter is shared by every picture in the table.
  const TextPainter text;
  // The peace and alliance rows reuse one layout's size, boxes and buttons and differ only in
  // background and title. One title literal is split after its escape because a \x escape would
  // otherwise swallow the following d, which is a hex digit.
  const ClanWindowPicture pictures[] = {
      KAL_CLAN_PICTURE(guild_adm_layout, guild_adm_layout::kBackground, "Lista de Clanes Registrados"),
      KAL_CLAN_PICTURE(guild_member_layout, guild_member_layout::kBackground, "Clan"),
      KAL_CLAN_PICTURE(guild_leader_layout, guild_leader_layout::kBackground, "Administraci\xC3\xB3n del Clan"),
      KAL_CLAN_PICTURE(guild_brief_layout, guild_brief_layout::kBackground, "Detalles del clan"),
      KAL_CLAN_PICTURE(guild_foundation_layout, guild_foundation_layout::kBackground, "Creaci\xC3\xB3n de un Clan"),
      KAL_CLAN_PICTURE(guild_details_layout, guild_details_layout::kBackground, "C\xC3\xB3" "digo del clan"),
      KAL_CLAN_PICTURE(guild_url_layout, guild_url_layout::kBackground, "Oficial Web Site"),
      KAL_CLAN_PICTURE(guild_news_layout, guild_news_layout::kBackground, "Noticias del clan"),
      KAL_CLAN_PICTURE_UNLABELLED(guild_sol_layout, guild_sol_layout::kBackground, "Ingreso"),
      KAL_CLAN_PICTURE_UNLABELLED(peace_prop_layout, peace_prop_layout::kPeaceBackground, "Ofertas de paz"),
      KAL_CLAN_PICTURE_UNLABELLED(peace_prop_layout, peace_prop_layout::kAllianceBackground, "Ofertas de alianza"),
      KAL_CLAN_PICTURE_UNLABELLED(commet_layout, commet_layout::kAllianceBackground, "Propuesta de alianza"),
      KAL_CLAN_PICTURE_UNLABELLED(commet_layout, commet_layout::kPeaceBackground, "Propuesta de paz"),
      KAL_CLAN_PICTURE_UNLABELLED(commet_layout, commet_layout::kRejectionBackground, "Motivo del rechazo"),
      KAL_CLAN_PICTURE(char_info_layout, char_info_layout::kBackground, "Informaci\xC3\xB3n del personaje"),
      KAL_CLAN_PICTURE_UNLABELLED(user_request_layout, user_request_layout::kBackground, "Peticion"),
  };
  for (const ClanWindowPicture& p : pictures) WriteOne(text, out, p);
}

}  // namespace kal::data
