#pragma once
// Checks and small steps shared by the server-message handlers.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_log.h"
#include "engine/characters.h"
#include "engine/map.h"
#include "net/wire.h"

namespace kal {

// A character index the server sent, checked before it indexes the table.
inline Character& CheckedCharacter(int64_t index) {
  if (!IsValidCharIndex(index)) throw BadMessage("Índice de personaje fuera de rango");
  return CharacterAt(static_cast<int>(index));
}

inline void CheckTile(int x, int y) {
  if (!IsInsideMap(x, y)) throw BadMessage("Posición fuera del mapa");
}

inline void CheckRange(int64_t value, int64_t low, int64_t high) {
  if (value < low || value > high) throw BadMessage("Índice fuera de rango");
}

// The five clan labels of the game window for the player's own name.
void ShowOwnClanTag(std::string_view name);

// Roof state, "Mapa n [x,y]" and the map name, after the player's position changed.
void UpdatePositionCaptions();

// "Error en <procedure>. Número <code> Descripción: <text><where>", the line a handler
// that keeps its own failures writes.
void LogHandlerError(std::string_view procedure, int32_t code, std::string_view description,
                     std::string_view where);

// Registration of each group of handlers.
void RegisterSessionHandlers();
void RegisterWorldHandlers();
void RegisterCharacterHandlers();
void RegisterPlayerHandlers();
void RegisterInventoryHandlers();
void RegisterTradeHandlers();
void RegisterCraftHandlers();
void RegisterChatHandlers();
void RegisterShortMsjHandler();
void RegisterCombatNoticeHandler();

}  // namespace kal
