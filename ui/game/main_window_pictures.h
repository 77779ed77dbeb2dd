#pragma once
// The game window's pictures from the resource folder: its background, the side panel's
// two faces and the lit chat buttons. Each is read once, on first use; a missing or
// unreadable file leaves its place to the flat drawing.
#include <imgui.h>

#include "core/views/main_window_view.h"
#include "ui/widgets/window_picture.h"

namespace kal {

class MainWindowPicture : public WindowPicture {
 public:
  using WindowPicture::WindowPicture;
  // The part of an 800 x 600 picture under `part`, at the same place of the window.
  void DrawPart(const WindowSlot& part);
  // The whole picture fitted into `slot`.
  void DrawInto(const WindowSlot& slot);
};

struct MainWindowPictureSet {
  MainWindowPicture Background{"\\RECURSOS\\Principal.jpg"};
  MainWindowPicture InventoryPanel{"\\RECURSOS\\Centroinventario.JPG"};
  MainWindowPicture SpellsPanel{"\\RECURSOS\\Centrohechizos.JPG"};
  MainWindowPicture ClanChatLit{"\\Recursos\\CMSG.jpg"};
  MainWindowPicture PartyChatLit{"\\Recursos\\Pmsg.jpg"};
};

MainWindowPictureSet& MainPictures();
// Forgets every picture, so the next frame reads the files again.
void ReleaseMainPictures();

}  // namespace kal
