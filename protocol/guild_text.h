#pragma once
// Text transforms of the clan windows before their texts are sent.
#include <array>
#include <string>
#include <string_view>

namespace kal {

inline constexpr size_t kCodexSize = 8;
using Codex = std::array<std::string, kCodexSize>;

// Every line break ("\r\n", or a lone "\r" or "\n") replaced by `replacement`.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement);

// Multi-line clan texts travel with "º" for each line break.
std::string ClanMultiLine(std::string_view text);

// The eight commandments joined with NUL between them, empty ones included.
std::string JoinCodex(const Codex& codex);

// "Debes definir al menos cuatro mandamientos." with fewer than four non-empty
// commandments, else empty.
std::string CodexRefusal(const Codex& codex);

}  // namespace kal
