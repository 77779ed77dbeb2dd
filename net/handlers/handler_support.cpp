/*
 * Small steps the server-message handlers share: the clan part of the player's name, the position
 * captions after a move, and the error-log line for handlers that catch their own failures.
 */
#include "net/handlers/handler_support.h"

#include "core/process_state.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"

namespace kal {

void ShowOwnClanTag(std::string_view name) {
  // Everything from the first '<' to the end is the tag, so "Name <Clan>" shows "<Clan>", and a
  // name without '<' clears the label.
  const size_t tag = name.find('<');
  MainView().Clan = tag == std::string_view::npos ? std::string() : std::string(name.substr(tag));
}

void UpdatePositionCaptions() {
  SessionState& s = Session();
  const TilePosition p = s.UserPosition;
  // The roof lookup only runs for a position inside the map; otherwise UnderRoof is false.
  s.UnderRoof = IsInsideMap(p.X, p.Y) && IsUnderRoofAt(p.X, p.Y);
  MainView().Coord = "Mapa " + std::to_string(Process().CurrentMap) + " [" + std::to_string(p.X) +
                     "," + std::to_string(p.Y) + "]";
  MainView().MapName = s.MapName;
}

void LogHandlerError(std::string_view procedure, int32_t code, std::string_view description,
                     std::string_view where) {
  // The where text is appended directly after the description, with no separator.
  WriteErrorLog("Error en " + std::string(procedure) + ". Número " + std::to_string(code) +
                " Descripción: " + std::string(description) + std::string(where));
}

}  // namespace kal
