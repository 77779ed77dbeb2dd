#pragma once
// Dear ImGui over the game window's renderer. ImGui works in game pixels (800 x 600)
// whatever the window's scale; the renderer's logical size does the scaling.
#include <SDL.h>
#include <imgui.h>

namespace kal {

bool InitImGui(SDL_Window* window, SDL_Renderer* renderer);
void ShutdownImGui();
bool ImGuiReady();

// Feeds one SDL event to ImGui.
void ImGuiProcessEvent(const SDL_Event& event);
// Backend new-frame work and the game-pixel fix-ups (the pointer mapped from window to
// game pixels as the renderer places the picture); callers may then adjust io (tests
// place the mouse here) before ImGui::NewFrame.
void PrepareImGuiFrame(SDL_Renderer* renderer);
// ImGui::Render and the draw data onto the renderer (not presented).
void RenderImGuiFrame();

// Fonts with the Latin-1 range and the Windows-1252 extras: Tahoma metrics when
// present, DejaVu otherwise.
ImFont* RegularFont();
ImFont* BoldFont();

}  // namespace kal
