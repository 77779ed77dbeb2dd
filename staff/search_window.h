#pragma once
// frmBuscar's work ("Buscador"): searches for objects and creatures by a part of their
// name, and creating what was found.
#include <optional>
#include <string_view>

namespace kal {

// "Buscar Objetos." and "Buscar NPCs": the three lists are cleared, and a non-empty box is
// sent to the server, whose answers fill the lists.
void SearchObjects();
void SearchCreatures();
// "Limpiar Listas".
void ClearSearchLists();

// The amount box: a whole number from 1 to 32767, or nothing.
std::optional<int16_t> CreateAmount(std::string_view text);

// "¿Crear Objeto?" on the chosen object: a wrong amount gives "Cantidad Incorrecta.", no
// choice "Error, seleccione un OBJETO."; an empty amount box becomes "1".
void CreateSelectedObject();
// "¿Crear NPC?" on the chosen creature: "Error, seleccione un NPC." without a choice.
void CreateSelectedCreature();

}  // namespace kal
