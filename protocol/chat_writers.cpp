/*
 * Each chat writer copies its text into an owned std::string inside one message struct and passes
 * it to SendMessage; these functions do no conversion of the text.
 */
#include "protocol/chat_writers.h"

#include <string>

#include "net/outgoing.h"
#include "protocol/messages/client_chat.h"

namespace kal {

void WriteTalk(std::string_view text) { SendMessage(ClientTalk{std::string(text)}); }
void WriteYell(std::string_view text) { SendMessage(ClientYell{std::string(text)}); }

// The whisper target is a character index, not a name, and it comes before the text in the struct.
void WriteWhisper(int16_t charIndex, std::string_view text) {
  SendMessage(ClientWhisper{charIndex, std::string(text)});
}

void WriteCMsg(std::string_view text) { SendMessage(ClientCMsg{std::string(text)}); }
void WritePMsg(std::string_view text) { SendMessage(ClientPMsg{std::string(text)}); }
void WriteBMsg(std::string_view text) { SendMessage(ClientBMsg{std::string(text)}); }
void WriteGlobal(std::string_view text) { SendMessage(ClientGlobal{std::string(text)}); }

void WritePlayerTradeChat(std::string_view text) {
  SendMessage(ClientPlayerTradeChat{std::string(text)});
}

}  // namespace kal
