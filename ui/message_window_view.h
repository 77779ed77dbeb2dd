#pragma once
// frmMensaje: the server's message window. It stays in front of the client's other
// windows until its button closes it, and is dragged by pressing anywhere on it.
namespace kal {

void RegisterMessageWindowView();
void CloseMessageWindow();  // Image1

}  // namespace kal
