#pragma once
// The game window's own pointer, the animated "\Recursos\Cursor.ani": read on first use,
// drawn over the window wherever the toolkit would show its arrow. Without the file the
// system arrow stays; a damaged file leaves one support-log line. While the server waits
// for a click on a target the pointer is a cross instead.
namespace kal {

// Call while the game window is drawn, after its controls.
void DrawGamePointer();
// Forgets the pointer, so the next use reads the file again.
void ReleaseGamePointer();

}  // namespace kal
