#pragma once
// Which of the renderer's two paths draws the game window. On an X display that offers no
// direct rendering, OpenGL falls back to a software rasteriser: it maps a compiler of some
// fifty megabytes, keeps frame-sized command buffers and threads, and still draws on the
// processor, so the renderer's own software path is cheaper in memory and time there.
#include <span>
#include <string_view>

namespace kal {

enum class RendererPath { Accelerated, Software };

// `videoDriver` is the windowing system's name ("x11", "wayland", "windows"...);
// `displayExtensions` the X server's extensions, empty elsewhere.
RendererPath ChooseRendererPath(std::string_view videoDriver,
                                std::span<const std::string_view> displayExtensions);

}  // namespace kal
