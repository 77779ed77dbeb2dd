#pragma once
// frmMapa: the picture of the world, "\RECURSOS\MapaMundo.jpg", at its own size (fitted into
// the game window when larger), with the close caption "Cerrar" on the plate centred 30
// pixels above its bottom edge. Without the picture, a plain window with the same caption.
namespace kal {

void RegisterWorldMapWindow();

}  // namespace kal
