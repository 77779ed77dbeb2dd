#pragma once
// Writers of chat messages. Texts are UTF-8; they travel as Windows-1252.
#include <cstdint>
#include <string_view>

namespace kal {

void WriteTalk(std::string_view text);
void WriteYell(std::string_view text);
void WriteWhisper(int16_t charIndex, std::string_view text);
void WriteCMsg(std::string_view text);
void WritePMsg(std::string_view text);
void WriteBMsg(std::string_view text);
void WriteGlobal(std::string_view text);
void WritePlayerTradeChat(std::string_view text);

}  // namespace kal
