/*
 * Draws the game window's pictures through ImGui and keeps one shared set of them. DrawPart cuts a
 * picture by window coordinates, and DrawInto fits a whole picture into a slot.
 * ReleaseMainPictures releases all five pictures of the set.
 */
#include "ui/game/main_window_pictures.h"

namespace kal {

void MainWindowPicture::DrawPart(const WindowSlot& part) {
  if (!Available()) return;
  const ImVec2 o = ImGui::GetWindowPos();
  const float x0 = static_cast<float>(part.x), y0 = static_cast<float>(part.y);
  const float x1 = x0 + static_cast<float>(part.w), y1 = y0 + static_cast<float>(part.h);
  // A picture of another size is stretched over the window, as the whole picture would be.
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(Texture().texture), ImVec2(o.x + x0, o.y + y0),
                                       ImVec2(o.x + x1, o.y + y1), ImVec2(x0 / 800, y0 / 600), ImVec2(x1 / 800, y1 / 600));
}

void MainWindowPicture::DrawInto(const WindowSlot& slot) {
  if (!Available()) return;
  const ImVec2 o = ImGui::GetWindowPos();
  const ImVec2 min(o.x + static_cast<float>(slot.x), o.y + static_cast<float>(slot.y));
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(Texture().texture), min,
                                       ImVec2(min.x + static_cast<float>(slot.w), min.y + static_cast<float>(slot.h)));
}

MainWindowPictureSet& MainPictures() {
  // Built on the first call and kept for the rest of the program's run.
  static MainWindowPictureSet pictures;
  return pictures;
}

void ReleaseMainPictures() {
  MainWindowPictureSet& p = MainPictures();
  for (MainWindowPicture* picture : {&p.Background, &p.InventoryPanel, &p.SpellsPanel, &p.ClanChatLit, &p.PartyChatLit})
    picture->Release();
}

}  // namespace kal
