#include "platform/sdl/imgui_layer.h"

#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <filesystem>

#include "platform/sdl/render_display_mode.h"

namespace kal {
namespace {

bool ready = false;
ImFont* regularFont = nullptr;
ImFont* boldFont = nullptr;

// 8.25 pt at 96 dpi is an 11-pixel em; ImGui sizes fonts by ascent minus descent.
constexpr float kFontPixels = 13.33f;

// Characters Windows-1252 puts in 0x80..0x9F.
constexpr ImWchar kCp1252Extras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                     0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                     0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

const ImWchar* GameGlyphRanges() {
  static ImVector<ImWchar> ranges;
  if (ranges.empty()) {
    ImFontGlyphRangesBuilder builder;
    for (ImWchar c = 0x20; c <= 0xFF; ++c) builder.AddChar(c);
    for (ImWchar c : kCp1252Extras) builder.AddChar(c);
    builder.BuildRanges(&ranges);
  }
  return ranges.Data;
}

bool Exists(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The first file present, then DejaVu merged in for glyphs it lacks.
ImFont* LoadFont(const char* primary, const char* fallback) {
  ImGuiIO& io = ImGui::GetIO();
  const ImWchar* ranges = GameGlyphRanges();
  ImFont* font = nullptr;
  if (Exists(primary)) font = io.Fonts->AddFontFromFileTTF(primary, kFontPixels, nullptr, ranges);
  if (Exists(fallback)) {
    ImFontConfig merge;
    merge.MergeMode = font != nullptr;
    ImFont* added = io.Fonts->AddFontFromFileTTF(fallback, kFontPixels, &merge, ranges);
    if (!font) font = added;
  }
  if (!font) {
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    font = io.Fonts->AddFontDefault(&config);
  }
  return font;
}

void LoadGameFonts() {
  regularFont = LoadFont("/usr/share/wine/fonts/tahoma.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  boldFont = LoadFont("/usr/share/wine/fonts/tahomabd.ttf",
                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

}  // namespace

bool InitImGui(SDL_Window* window, SDL_Renderer* renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window places come from the forms, not from a file
  io.LogFilename = nullptr;
  ImGui::StyleColorsClassic();
  ImGuiStyle& style = ImGui::GetStyle();
  // Windows, boxes and open lists hide what lies behind them, as desktop windows do.
  for (ImGuiCol part : {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive,
                        ImGuiCol_TitleBgCollapsed})
    style.Colors[part].w = 1.0f;
  style.WindowRounding = 0;
  style.FrameRounding = 0;
  style.WindowBorderSize = 1;
  LoadGameFonts();
  io.FontDefault = regularFont;
  if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
    ImGui::DestroyContext();
    return false;
  }
  ready = true;
  return true;
}

void ShutdownImGui() {
  if (!ready) return;
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  ready = false;
  regularFont = boldFont = nullptr;
}

bool ImGuiReady() { return ready; }

void ImGuiProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void PrepareImGuiFrame(SDL_Renderer* renderer) {
  ImGui_ImplSDLRenderer_NewFrame();
  // Once the glyphs are a texture, the atlas's own pixels and the font files it was baked
  // from (some two megabytes) are not needed again: the fonts never change during a run.
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  if (atlas.TexID && (atlas.TexPixelsAlpha8 || atlas.TexPixelsRGBA32 || !atlas.ConfigData.empty())) {
    atlas.ClearInputData();
    atlas.ClearTexData();
  }
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(800, 600);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  if (ImGui::IsMousePosValid()) WindowToGame(renderer, io.MousePos.x, io.MousePos.y, io.MousePos.x, io.MousePos.y);
}

void RenderImGuiFrame() {
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

ImFont* RegularFont() { return regularFont; }
ImFont* BoldFont() { return boldFont ? boldFont : regularFont; }

}  // namespace kal
