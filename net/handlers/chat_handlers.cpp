// Console lines, guild and trade chat, the ping report, overhead texts and message windows.
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/console.h"
#include "core/console_fonts.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/game_tables_files.h"
#include "core/session_state.h"
#include "core/views/misc_views.h"
#include "core/views/trade_views.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_chat.h"
#include "net/queues.h"

namespace kal {
namespace {

// A trailing backtick on a console line means the next text continues on the same line.
constexpr char kSameLineMark = '`';

// Only spaces are removed from both ends, not tabs or line breaks.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Fonts must lie within the console font table, from 0 to kConsoleFontCount - 1, checked before
// any text is printed.
void CheckFont(int font) { CheckRange(font, 0, kConsoleFontCount - 1); }

void HandleConsoleLine() {
  const MsgConsoleLine m = ReadMessage<MsgConsoleLine>(IncomingQueue());
  CheckFont(m.Font);
  std::string_view text = m.Text;
  // Example: "Hola`" prints "Hola" and leaves the line open. "Hola" prints and ends the line.
  const bool sameLine = !text.empty() && text.back() == kSameLineMark;
  if (sameLine) text.remove_suffix(1);
  PrintServerText(MainConsole(), text, m.Font, !sameLine);
}

void HandleClanChatLine() {
  const MsgClanChatLine m = ReadMessage<MsgClanChatLine>(IncomingQueue());
  if (GuildDialogs().Activo) {
    // While the guild dialog is open, only the text before the first '~' is pushed there, or the
    // whole text if it has none. Otherwise the whole line goes to the console in font 10.
    GuildDialogs().PushBackText(std::string_view(m.Text).substr(0, m.Text.find('~')));
    return;
  }
  PrintServerText(MainConsole(), m.Text, 10, true);
}

void HandlePlayerTradeChat() {
  const MsgPlayerTradeChat m = ReadMessage<MsgPlayerTradeChat>(IncomingQueue());
  CheckFont(m.Font);
  PrintServerText(PlayerTradeWindow().CommerceConsole, m.Text, m.Font, true);
}

const char* PingQuality(int64_t ms) {
  // Example: 80 ms gives "Jugable", 150 gives "Bajo" and 1500 gives "Injugable". Negative values
  // are also "Injugable".
  if (ms < 0) return "Injugable";
  if (ms <= 100) return "Jugable";
  if (ms <= 200) return "Bajo";
  if (ms <= 500) return "Medio";
  if (ms <= 1000) return "Alto";
  return "Injugable";
}

// Milliseconds as seconds: "0.15", "1", "1.234".
std::string Seconds(int64_t ms) {
  // Example: 150 ms gives "0" plus the fraction "150", whose trailing zero is stripped, making
  // "0.15". 1234 ms gives "1.234", and 1000 ms returns just "1".
  std::string text = std::to_string(ms / 1000);
  int64_t fraction = ms % 1000;
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  digits.insert(0, 3 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

void HandlePingReply() {
  ReadMessage<MsgPingReply>(IncomingQueue());
  SessionState& s = Session();
  // PingSentAt is cleared for every reply, even one that matches no unanswered ping.
  s.PingSentAt = 0;
  // A reply to no ping of ours has nothing to measure.
  if (s.PingsUnanswered.empty()) return;
  // Replies are matched to pings oldest first, one queued send time per reply.
  const uint32_t sentAt = s.PingsUnanswered.front();
  s.PingsUnanswered.pop_front();
  // The unsigned subtraction survives a wrap of the tick counter. Sent at 4294967000 and received
  // at 200 still measures 496 ms.
  const int64_t ms = static_cast<uint32_t>(GetTickCount() - sentAt);
  // A reply measured at a million ms or more is still taken off the queue, but nothing is printed.
  if (ms < 1000000) {
    AddToConsole(MainConsole(),
                 "El ping es de " + std::to_string(ms) + " ms (" + Seconds(ms) + " Seg) LAG: " +
                     PingQuality(ms),
                 0, 255, 0, true, false, true);
  }
}

void HandleOverheadSpeech() {
  const MsgOverheadSpeech m = ReadMessage<MsgOverheadSpeech>(IncomingQueue());
  // Speech is shown only over characters in use, with spaces trimmed from both ends.
  if (CheckedCharacter(m.CharIndex).InUse) {
    OverheadDialogs().CreateDialog(Trim(m.Text), m.CharIndex, RGB(m.Red, m.Green, m.Blue));
  }
}

void HandlePalabrasMagicas() {
  const MsgPalabrasMagicas m = ReadMessage<MsgPalabrasMagicas>(IncomingQueue());
  int line = 1;
  try {
    const Character& c = CheckedCharacter(m.CharIndex);
    // Spell numbers outside 1 to SpellCount are rejected and logged before any dialog changes.
    CheckRange(m.Spell, 1, SpellCount());
    line = 2;
    if (c.InUse) {
      OverheadDialogs().CreateDialog(Trim(SpellTable(m.Spell).MagicWords), m.CharIndex,
                                     RGB(m.Red, m.Green, m.Blue));
    }
  } catch (const BadMessage& e) {
    LogHandlerError("HandlePalabrasMagicas", e.Code(), e.what(), " en linea " + std::to_string(line));
  }
}

void HandleDescNpcs() {
  const MsgDescNpcs m = ReadMessage<MsgDescNpcs>(IncomingQueue());
  int line = 1;
  try {
    const Character& c = CheckedCharacter(m.CharIndex);
    CheckRange(m.Npc, 1, NpcCount());
    SessionState& s = Session();
    // The previous NPC description is removed first, so at most one shows at a time.
    if (s.LastNpcDescChar != 0) OverheadDialogs().RemoveDialog(s.LastNpcDescChar);
    line = 2;
    // The character is remembered even when it is not in use, so the next description removes its
    // dialog.
    s.LastNpcDescChar = m.CharIndex;
    line = 3;
    if (c.InUse) {
      OverheadDialogs().CreateDialog(Trim(NpcTable(m.Npc).Description), m.CharIndex,
                                     RGB(255, 255, 255));
    }
  } catch (const BadMessage& e) {
    LogHandlerError("HandleDescNpcs", e.Code(), e.what(), " en linea " + std::to_string(line));
  }
}

void HandleClearOverheadTexts() {
  ReadMessage<MsgClearOverheadTexts>(IncomingQueue());
  OverheadDialogs().RemoveAllDialogs();
}

void HandleClearCharOverheadText() {
  const MsgClearCharOverheadText m = ReadMessage<MsgClearCharOverheadText>(IncomingQueue());
  CheckedCharacter(m.CharIndex);
  OverheadDialogs().RemoveDialog(m.CharIndex);
}

void HandleMessageWindow() {
  // The text is stored before the modal window opens, so the window shows the new text.
  MessageWindowView().Text = ReadMessage<MsgMessageWindow>(IncomingQueue()).Text;
  // Like a message box, it takes every key and click until answered.
  Forms().ShowModal(FormId::frmMensaje);
}

void HandleErrorWindow() {
  const MsgErrorWindow m = ReadMessage<MsgErrorWindow>(IncomingQueue());
  MsgBox(m.Text, MsgBoxButtons::OK, MsgBoxIcon::None, kAppTitle, [](MsgBoxResult) {
    // The connection ends only when the user answers while the connect window is visible and
    // character creation is not.
    if (Forms().IsVisible(FormId::frmConnect) && !Forms().IsVisible(FormId::frmCrearPersonaje)) {
      EndOfConnection();
    }
  });
}

}  // namespace

void RegisterChatHandlers() {
  RegisterHandler<MsgConsoleLine>(HandleConsoleLine);
  RegisterHandler<MsgClanChatLine>(HandleClanChatLine);
  RegisterHandler<MsgPlayerTradeChat>(HandlePlayerTradeChat);
  RegisterHandler<MsgPingReply>(HandlePingReply);
  RegisterHandler<MsgOverheadSpeech>(HandleOverheadSpeech);
  RegisterHandler<MsgPalabrasMagicas>(HandlePalabrasMagicas);
  RegisterHandler<MsgDescNpcs>(HandleDescNpcs);
  RegisterHandler<MsgClearOverheadTexts>(HandleClearOverheadTexts);
  RegisterHandler<MsgClearCharOverheadText>(HandleClearCharOverheadText);
  RegisterHandler<MsgMessageWindow>(HandleMessageWindow);
  RegisterHandler<MsgErrorWindow>(HandleErrorWindow);
  // The short-message and combat-notice handlers are registered together with the chat handlers.
  RegisterShortMsjHandler();
  RegisterCombatNoticeHandler();
}

}  // namespace kal
