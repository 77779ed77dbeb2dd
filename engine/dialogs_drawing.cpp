/*
 * Gives the overhead dialogs, the guild lines and the damage numbers the text callback each of
 * them draws with. The dialogs and guild lines get shadowed text, and the damage numbers get
 * centred text without a shadow.
 */
#include "engine/dialogs_drawing.h"

#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/draw_primitives.h"
#include "engine/guild_dialogs.h"

namespace kal {
namespace {

// Puts the text first and passes it on to DrawTextShadowed, which takes the position first.
void Shadowed(std::string_view text, int x, int y, uint32_t color) {
  DrawTextShadowed(x, y, text, color);
}

void CentredPlain(std::string_view text, int x, int y, uint32_t color) {
  DrawTextCentered(x, y, text, color, false);
}

}  // namespace

void DrawOverheadDialogs() { OverheadDialogs().Render(Shadowed); }

void DrawGuildLines() { GuildDialogs().Draw(Shadowed); }

void DrawTileDamageNumber(int tileX, int tileY, int pixelX, int pixelY) {
  DrawDamageNumber(tileX, tileY, pixelX, pixelY, CentredPlain);
}

}  // namespace kal
