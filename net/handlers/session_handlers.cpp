// Entering and leaving the game, the account's characters and the echo values.
#include "audio/audio.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/random_range.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "net/connection_send.h"
#include "net/connection_state.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/handlers/handler_support.h"
#include "net/handlers/set_connected.h"
#include "net/messages/server_session.h"
#include "net/queues.h"

namespace kal {
namespace {

// Picks a random key between the table's first and last keys. The tip text is left as it was when
// the table is empty. It becomes empty when the drawn key has no entry, for example 7 in a table
// holding keys 1 to 5 and 9.
void ShowRandomTip() {
  const IndexedTable<std::string>& tips = TipTable();
  if (tips.Size() == 0) return;
  const std::string* tip = tips.Find(RandomInRange(tips.First(), tips.Last()));
  TipWindow().Text = tip ? *tip : std::string();
}

// Flushes the outgoing queue before reading the message. The echo byte from GameStart then
// replaces whatever SetEchoByte set earlier.
void HandleGameStart() {
  FlushOutgoingQueue();
  const MsgGameStart m = ReadMessage<MsgGameStart>(IncomingQueue());
  Connection().ServerEchoByte = m.Echo;
  SessionState& s = Session();
  s.LoggedIn = s.NamesVisible = s.ClanTagVisible = true;
  // SetConnected swaps the account windows for the game window, so it must run after the session
  // flags above are set.
  SetConnected();
  ProcessState& process = Process();
  // Shows the tip window at most once per process run. Clearing FirstLoginPending makes later
  // logins in the same run skip it, even when TipsEnabled is "1".
  if (process.TipsEnabled == "1" && process.FirstLoginPending) {
    ShowRandomTip();
    Forms().Show(FormId::frmtip);
    process.FirstLoginPending = false;
  }
}

// The connection's end clears the game session (ResetGameSessionLifetime); what remains
// is GameEnd's own: the windows, the sounds and the music of the connect screen.
void HandleGameEnd() {
  ReadMessage<MsgGameEnd>(IncomingQueue());
  // EndOfConnection clears the game session. Only the window and sound changes below are GameEnd's
  // own.
  EndOfConnection();
  Forms().Hide(FormId::frmMain);
  Audio().StopWave(0);
  Forms().Show(FormId::frmConnect);
  // The game window is hidden but not unloaded, so it survives for the next login. Every other
  // window is unloaded.
  Forms().UnloadAllExcept({FormId::frmMain, FormId::frmConnect});
  Audio().PlayMIDI("2.mid", -1);
}

// Rebuilds the character list from scratch on each message. A slot whose name is "0" shows as
// "(Vacio)" in the window, while the session list keeps the "0".
void HandleAccountCharacters() {
  const MsgAccountCharacters m = ReadMessage<MsgAccountCharacters>(IncomingQueue());
  std::vector<std::string>& list = AccountWindow().Characters;
  list.clear();
  for (size_t i = 0; i < m.Entries.size(); ++i) {
    const MsgAccountCharacters::Entry& e = m.Entries[i];
    Session().AccountCharacterList[i] = {e.Name, e.Class, e.Race, e.Level, e.Unused};
    list.push_back(e.Name == "0" ? "(Vacio)" : e.Name);
  }
  // Shows the account window only when it is closed, so a repeated message refreshes the list
  // without reopening the window.
  if (!Forms().IsVisible(FormId::FrmCuenta)) Forms().Show(FormId::FrmCuenta);
}

void HandleSetEchoByte() {
  Connection().ServerEchoByte = ReadMessage<MsgSetEchoByte>(IncomingQueue()).Value;
}

void HandleSetEchoLong() {
  const MsgSetEchoLong m = ReadMessage<MsgSetEchoLong>(IncomingQueue());
  // An index outside 0 to 2 fails the message before anything is written. For example, index 3
  // never reaches ServerEchoLongs.
  CheckRange(m.Index, 0, 2);
  Connection().ServerEchoLongs[m.Index] = m.Value;
}

// Reads the message and uses none of its fields.
void HandleServerSlotIndex() { ReadMessage<MsgServerSlotIndex>(IncomingQueue()); }

void HandleExchangePointsSet() {
  // Replaces the points with the message's value rather than adding to them.
  Session().ExchangePoints = ReadMessage<MsgExchangePointsSet>(IncomingQueue()).Points;
}

}  // namespace

void RegisterSessionHandlers() {
  // It flushes before it reads, so it runs on every try, even while its echo byte waits.
  RegisterHandler(MsgGameStart::kId, HandleGameStart);
  RegisterHandler<MsgGameEnd>(HandleGameEnd);
  RegisterHandler<MsgAccountCharacters>(HandleAccountCharacters);
  RegisterHandler<MsgSetEchoByte>(HandleSetEchoByte);
  RegisterHandler<MsgSetEchoLong>(HandleSetEchoLong);
  RegisterHandler<MsgServerSlotIndex>(HandleServerSlotIndex);
  RegisterHandler<MsgExchangePointsSet>(HandleExchangePointsSet);
}

}  // namespace kal
