/*
 * Turns the game window's key releases, movement polls and talk box edits into server writes and
 * local state. OnMainKeyUp runs the fixed keys, staff keys, number-key messages and first bound
 * actions only while no box is open, then always runs the second bound actions. PollMovementKeys
 * is called repeatedly, throttles itself to one pass per kMovementPollMs and steps through
 * WalkInDirection. Talk box text lives in MainWindowInput, is filtered on every change and is sent
 * by SubmitOpenBox according to the open box and the party and clan modes.
 */
#include "game/main_window_input.h"

#include "audio/audio.h"
#include "capture/photo_reports.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/console_fonts.h"
#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/clock.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/item_use_guard.h"
#include "core/process_state.h"
#include "core/random_range.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/text_encoding.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/movement.h"
#include "engine/tile_engine.h"
#include "engine/guild_dialogs.h"
#include "protocol/game_window_actions.h"
#include "protocol/item_writers.h"
#include "game/main_window_mouse.h"
#include "protocol/party_duel_writers.h"
#include "protocol/movement_writers.h"
#include "protocol/player_command_writers.h"
#include "protocol/status_writers.h"
#include "protocol/typed_line_parser.h"
#include "game/main_window_focus.h"

namespace kal {
namespace {

constexpr const char* kDeadText = "\xC2\xA1\xC2\xA1" "Est\xC3\xA1s muerto!!";

// The virtual-key code currently bound to a custom-key action, so every bound comparison follows
// the user's key settings.
int Bound(int action) { return CustomKeys().BindedKey(action); }

// "Not while dead": the message, and true when the action must stop.
bool RefuseWhenDead() {
  if (!Session().UserDead) return false;
  PrintConsoleFont(MainConsole(), kDeadText, 3, true);
  return true;
}

bool AnyBoxOpen() { return MainInput().OpenBox != TalkBox::None; }

void WriteCoordLabels() {
  const TilePosition& p = Session().UserPosition;
  // Map number plus bracketed tile, e.g. map 1 at tile 50,50 gives "Mapa 1 [50,50]".
  MainView().Coord = "Mapa " + std::to_string(Process().CurrentMap) + " [" + std::to_string(p.X) + "," +
                     std::to_string(p.Y) + "]";
  MainView().MapName = Session().MapName;
}

// Keeps positional audio centred on the own tile; runs after each step attempt and after poll
// passes that reach the key check.
void MoveListenerToUser() { Audio().MoveListener(Session().UserPosition.X, Session().UserPosition.Y); }

// Blank text, or one or two blanks, does not stop walking while the talk box is open.
bool TalkingBlocksWalk() {
  const MainWindowInput& in = MainInput();
  if (!Settings().walkClick.NoWalkWhileTalking || in.OpenBox != TalkBox::Talk) return false;
  // Only counts with the setting on and the talk box open; any other text, e.g. "hi", blocks the
  // step.
  return !(in.BoxText.empty() || in.BoxText == " " || in.BoxText == "  ");
}

void CloseBox() {
  MainWindowInput& in = MainInput();
  in.OpenBox = TalkBox::None;
  in.BoxText.clear();
  in.FocusBox = false;
  // Hiding a box returns the keyboard to whichever side panel face MainMouse shows, the same
  // choice the focus code makes.
  in.Focus = MainMouse().SpellsFaceShown ? MainFocus::SpellList : MainFocus::Inventory;
}

void OpenStaffBox(TalkBox box, const char* prompt) {
  // With the amount window visible the key does nothing: no prompt and no box.
  if (Forms().IsVisible(FormId::FrmCantidad)) return;
  PrintConsoleLine(prompt, 0, 255, 255);
  MainInput().OpenBox = box;
  MainInput().BoxText.clear();
  MainInput().FocusBox = true;
  MainInput().Focus = MainFocus::Box;
}

// Decodes one code point of well-formed UTF-8 (the toolkit only hands over such text).
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the count of continuation bytes: 0xF0 and up three, 0xE0 two, 0xC0 one,
  // else none.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // The mask keeps the lead byte's payload bits; e.g. bytes D0 B0 give extra 1, cp = 0xD0 & 0x1F =
  // 0x10, then (0x10<<6)|0x30 = 0x430.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  ++i;
  // Stops at the end of the view, so a cut-off sequence yields the bits read so far and i never
  // passes s.size().
  for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

size_t CodePointCount(std::string_view s) {
  size_t n = 0;
  // Counts code points rather than bytes by advancing i one whole sequence per pass; e.g. a
  // two-byte letter followed by "a" counts 2.
  for (size_t i = 0; i < s.size(); NextCodePoint(s, i)) ++n;
  return n;
}

// False when the key's handling stops here (F9).
// F10: the insults on screen go to the server, at most once a minute.
void SendPhotoReport() {
  // When CanSendReport refuses, only the notice prints; nothing is collected or sent.
  if (!CanSendReport()) {
    PrintConsoleLine("Haz alcanzado el m\xC3\xA1ximo de envio de 1 FotoDenuncia por minuto. "
                     "Esper\xC3\xA1 unos instantes y volve a intentar.",
                     0, 200, 200);
    return;
  }
  const std::string report = CollectReport();
  if (report.empty()) {
    PrintConsoleLine("Nadie te esta insultando. Las FotoDenuncias solo sirven para denunciar agravios.",
                     0, 200, 200);
    return;
  }
  PrintConsoleLine("La FotoDenuncia fue sacada correctamente.", 0, 200, 200);
  // The collected text goes out with a fixed prefix.
  WriteDenunciar("[FOTODENUNCIAS] : " + report);
}

// Fixed keys use raw virtual-key codes whatever the custom bindings are. Each test uses a
// different code, so at most one action runs. A false return ends OnMainKeyUp at once, second
// bound actions included.
bool FixedKeys(int k) {
  if (k == 116) WriteDuelKey();
  if (k == 112) WriteLevel();
  if (k == 66 && IsUserGameMaster()) Forms().Show(FormId::frmBuscar, FormId::frmMain);
  if (k == 113) {
    WriteReset();
    PrintConsoleLine("Reloguea para ver los cambios.", 255, 255, 255, true, false);
  }
  if (k == 114) WritePartyAction(5);
  if (k == 35) WriteMeditar();
  // The local tag flag flips before the toggle is written.
  if (k == 90 && Session().UserHasClan) {
    Session().ClanTagVisible = !Session().ClanTagVisible;
    WriteClanModeToggle();
  }
  if (k == 120) {
    Forms().Show(FormId::frmOpciones, FormId::frmMain);
    return false;
  }
  if (k == 121) SendPhotoReport();
  return true;
}

// These codes are not excluded from the bound-key checks that follow, so a binding on the same
// code fires as well.
void StaffKeys(int k) {
  if (!IsUserGameMaster()) return;
  if (k == 81) OpenStaffBox(TalkBox::Global, "Escriba un mensaje global.");
  if (k == 71) OpenStaffBox(TalkBox::Staff, "Escriba un mensaje a los Game Masters.");
  if (k == 73) ProcessTypedLine("/INVISIBLE");
  if (k == 87) ProcessTypedLine("/TRABAJANDO");
  if (k == 80) ProcessTypedLine("/PANELGM");
}

bool StartsWithCmsg(std::string_view line) {
  if (line.size() < 5) return false;
  std::string head(line.substr(0, 5));
  // Upper-cases ASCII letters only, so "/cmsg hi" matches and anything shorter than five
  // characters never does.
  for (char& c : head) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return head == "/CMSG";
}

void FirstBoundAction(int k);
void SecondBoundAction(int k);

// The own swing shows at once, for the current heading; out of combat mode it is only
// started and stopped again, as the server shows no swing then.
void SwingOwnWeaponAndShield() {
  if (!IsValidCharIndex(OwnCharIndex())) return;
  Character& own = CharacterAt(OwnCharIndex());
  // Headings outside 1..4 are never used as Walk indices.
  if (own.Facing < 1 || own.Facing > 4) return;
  // Both weapon and shield of the current heading get Started 1 in combat mode and 0 otherwise.
  const uint8_t started = Session().UserCombatMode ? 1 : 0;
  own.WeaponAnim.Walk[own.Facing].Started = started;
  own.ShieldAnim.Walk[own.Facing].Started = started;
}

}  // namespace

// One process-wide input state, created on first use and shared with the focus and mouse code.
MainWindowInput& MainInput() {
  static MainWindowInput input;
  return input;
}

MainWindowEnvironment& MainEnvironment() {
  static MainWindowEnvironment env;
  return env;
}

// ---------------------------------------------------------------------------------------
// Movement

void WalkInDirection(int heading) {
  // Typing can block the step before any write; then neither a walk nor a turn is sent, and the
  // macro and listener are left as they are.
  if (TalkingBlocksWalk()) return;
  const HeadingDelta d = DeltaOfHeading(heading);
  // A zero delta means the heading moves nowhere, and nothing is sent.
  if (d.dx == 0 && d.dy == 0) return;
  SessionState& s = Session();
  const int x = s.UserPosition.X + d.dx, y = s.UserPosition.Y + d.dy;
  // A free tile while not immobilized sends the walk. The own character moves and the view scrolls
  // locally right after the write, unless LocalStepSuppressed is set.
  if (CanWalkTo(x, y) && !s.UserImmobilized) {
    s.UserStationary = false;
    WriteWalk(static_cast<uint8_t>(heading));
    if (!s.LocalStepSuppressed) {
      MoveCharacterByHeading(OwnCharIndex(), heading);
      ScrollView(heading);
    }
  } else if (IsValidCharIndex(OwnCharIndex()) && CharacterAt(OwnCharIndex()).Facing != heading) {
    WriteTurn(static_cast<uint8_t>(heading));
  }
  // Any attempt that gets past the checks above stops a running work macro, even when only a turn
  // or nothing was sent.
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
  MoveListenerToUser();
}

void WalkRandomDirection() { WalkInDirection(RandomInRange(1, 4)); }

void PollMovementKeys() {
  const MainWindowEnvironment& env = MainEnvironment();
  // An unset AppActive hook counts as active; a hook returning false stops the poll before the
  // poll time is recorded.
  if (env.AppActive && !env.AppActive()) return;
  const SessionState& s = Session();
  if (s.Trading || s.MovementPaused || s.MovementHeld || s.Traveling) return;
  MainWindowInput& in = MainInput();
  const uint32_t now = GetTickCount();
  // Unsigned subtraction keeps the interval right across a tick-count wrap; e.g. last 4294967290
  // and now 10 gives 16, under 53, so the pass is skipped.
  if (in.LastPollSet && now - in.LastMovementPoll < kMovementPollMs) return;
  in.LastMovementPoll = now;
  in.LastPollSet = true;
  // The poll time is already stored, so a scrolling view still uses up the whole interval.
  if (Engine().ViewScrolling) return;
  // With no KeyDown hook, every movement key reads as up.
  auto down = [&](int action) { return env.KeyDown && env.KeyDown(Bound(action)); };
  // North, east, south, west: the first key held wins.
  static constexpr int kOrder[4][2] = {
      {kKeyWalkNorth, 1}, {kKeyWalkEast, 2}, {kKeyWalkSouth, 3}, {kKeyWalkWest, 4}};
  // While UserDumb is set, holding any movement key walks in a random heading whichever key it is;
  // the coordinate labels are rewritten either way.
  if (s.UserDumb) {
    bool any = false;
    for (const auto& o : kOrder) any = any || down(o[0]);
    if (any) WalkRandomDirection();
    else MoveListenerToUser();
    WriteCoordLabels();
    return;
  }
  // Only the first held key in kOrder moves; e.g. with north and west both held, the step goes
  // north (heading 1).
  for (const auto& o : kOrder) {
    if (down(o[0])) {
      WalkInDirection(o[1]);
      WriteCoordLabels();
      return;
    }
  }
  // No movement key is held: only the audio listener is refreshed, and the labels are not
  // rewritten.
  MoveListenerToUser();
}

// ---------------------------------------------------------------------------------------
// Key-up dispatch

namespace {

// The if/else chain makes the earliest matching binding win, so of two actions bound to one code
// only the earlier one runs.
void FirstBoundAction(int k) {
  SessionState& s = Session();
  clsAudio& audio = Audio();
  if (k == Bound(kKeyMusic)) audio.MusicActivated(!audio.MusicActivated());
  else if (k == Bound(kKeySounds)) audio.SoundActivated(!audio.SoundActivated());
  else if (k == Bound(kKeyEffects)) audio.SoundEffectsActivated(!audio.SoundEffectsActivated());
  else if (k == Bound(kKeyPickUp)) PickUpItem();
  else if (k == Bound(kKeyCombatMode)) {
    // The toggle is written before the local flag flips; SwingOwnWeaponAndShield reads this flag.
    WriteCombatModeToggle();
    s.UserCombatMode = !s.UserCombatMode;
  } else if (k == 106) {
    // On code 106 with the inventory face shown, only a hint prints; the safe-mode toggle is sent
    // only from the other face.
    if (InventoryFaceShown())
      PrintConsoleFont(MainConsole(), "Escribe /SEG para quitar el seguro", 3, true);
    else
      WriteSafeModeToggle();
  } else if (k == 90) {
    clsGuildDlg& guild = GuildDialogs();
    // The message is picked from the old state before it flips.
    AddToConsole(MainConsole(),
                 guild.Activo ? "Consola flotante de clanes desactivada." : "Consola flotante de clanes activada.",
                 255, 200, 200, false, false, true);
    guild.Activo = !guild.Activo;
  } else if (k == Bound(kKeyEquip)) EquipSelectedItem();
  else if (k == Bound(kKeyNames)) s.NamesVisible = !s.NamesVisible;
  else if (k == Bound(kKeyTame)) { if (!RefuseWhenDead()) WriteSkillUse(17); }
  else if (k == Bound(kKeySteal)) { if (!RefuseWhenDead()) WriteSkillUse(2); }
  else if (k == Bound(kKeyMessage12)) WriteDuelKey();
  else if (k == Bound(kKeyHide)) { if (!RefuseWhenDead()) WriteSkillUse(7); }
  else if (k == Bound(kKeyDrop)) DropSelectedItem();
  else if (k == Bound(kKeyUse)) {
    if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
    // The use timer slot gates the use; kUseByKeyOrMenu marks where the use came from for the
    // interval guard.
    if (ActionTimers().Check(kSlotUseKey, true)) UseSelectedItem(kUseByKeyOrMenu);
  } else if (k == Bound(kKeyRefreshPosition)) {
    if (ActionTimers().Check(kSlotPositionRefresh, true)) {
      WriteKeyActionL();
      Audio().Beep();
    }
  } else if (k == Bound(kKeyStatus)) WriteStatusToggle();
}

// OnMainKeyUp calls this after its box check, so these bindings act even with a box open.
void SecondBoundAction(int k) {
  MainWindowInput& in = MainInput();
  if (k == Bound(kKeyClanTalk)) {
    // Opens the talk box for one clan line, which SubmitOpenBox ends after sending. A release
    // while clan mode is already on does nothing.
    if (!in.ClanTalkMode) {
      OpenTalkBox();
      in.ClanTalkSingleLine = true;
      in.ClanTalkMode = true;
    }
  } else if (k == Bound(kKeyScreenshot)) {
    Session().TakeScreenshot = true;
  } else if (k == Bound(kKeyMeditate)) {
    if (!RefuseWhenDead()) WriteMeditar();
  } else if (k == Bound(kKeyMessage115)) {
    WritePartyAction(1);
  } else if (k == Bound(kKeyWorkMacro)) {
    // A dead user can neither start nor stop the macro with this key.
    if (RefuseWhenDead()) return;
    if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
    else ActivarMacroTrabajo();
  } else if (k == Bound(kKeyQuit)) {
    if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
    WriteSalir();
  } else if (k == Bound(kKeyAttack)) {
    AttackKey();
  } else if (k == Bound(kKeyTalk)) {
    // The talk box stays closed while a typing window shows.
    if (!TypingWindowShowing()) OpenTalkBox();
  }
}

}  // namespace

void OnMainKeyUp(int k) {
  if (!AnyBoxOpen()) {
    if (!FixedKeys(k)) return;
    StaffKeys(k);
    // Digit codes 48..57 that have no readable custom-key name send a stored message instead of
    // the first bound actions.
    if (clsCustomKeys::ReadableName(k).empty() && k >= 48 && k <= 57) {
      // "1" is line 0 ... "0" is line 9.
      const std::string line = CustomMessages().Message((k - 39) % 10);
      // Empty lines, lines starting with a backslash and /CMSG lines in any letter case are not
      // sent.
      if (!line.empty() && line[0] != '\\' && !StartsWithCmsg(line)) ProcessTypedLine(line);
    } else {
      FirstBoundAction(k);
    }
  }
  SecondBoundAction(k);
}

void AttackKey() {
  const MainWindowEnvironment& env = MainEnvironment();
  // A held Shift blocks the attack outright, but only when the hook is set.
  if (env.ShiftHeld && env.ShiftHeld()) return;
  clsTimer& t = ActionTimers();
  // The ranged slot must pass first. If the spell slot then passes, the melee slot must pass and
  // the own character must be neither stationary nor step-suppressed; otherwise the attack-switch
  // slot decides.
  if (!t.Check(kSlotRanged, false)) return;
  if (t.Check(kSlotSpell, false)) {
    if (!t.Check(kSlotMelee, true)) return;
    if (Session().LocalStepSuppressed || Session().UserStationary) return;
  } else if (!t.Check(kSlotAttackSwitch, true)) {
    return;
  }
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
  WriteAttack();
  // The local swing follows the attack write.
  SwingOwnWeaponAndShield();
}

// ---------------------------------------------------------------------------------------
// Talk boxes

bool TalkBoxAccepts(char32_t cp) {
  const int code = Cp1252Code(cp);
  // Characters whose code falls below 32 or above 250 are dropped.
  return code >= 32 && code <= 250;
}

// Copies each accepted sequence's bytes unchanged, so the output stays UTF-8 made of the input's
// own sequences.
std::string FilterTalkText(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(utf8, i);
    if (TalkBoxAccepts(cp)) out.append(utf8.substr(start, i - start));
  }
  return out;
}

void OpenTalkBox() {
  MainWindowInput& in = MainInput();
  in.OpenBox = TalkBox::Talk;
  in.FocusBox = true;
  in.Focus = MainFocus::Box;
}

void OnTalkBoxChanged(std::string_view text) {
  MainWindowInput& in = MainInput();
  in.BoxText = FilterTalkText(text);
  // TalkText is cleared when the unfiltered text exceeds 160 code points, so an over-long plain
  // line sends nothing. The party and clan sends read BoxText instead.
  if (in.OpenBox == TalkBox::Talk)
    in.TalkText = CodePointCount(text) <= kTalkBoxMaxChars ? in.BoxText : std::string{};
  else
    in.GmBoxText = in.BoxText;
}

void SubmitOpenBox() {
  MainWindowInput& in = MainInput();
  // Global and staff boxes send /RMSG or /GMSG, skip an empty line and always close.
  if (in.OpenBox == TalkBox::Global || in.OpenBox == TalkBox::Staff) {
    if (!in.GmBoxText.empty())
      ProcessTypedLine((in.OpenBox == TalkBox::Global ? "/RMSG " : "/GMSG ") + in.GmBoxText);
    in.GmBoxText.clear();
    CloseBox();
    return;
  }
  if (in.OpenBox != TalkBox::Talk) return;
  // The own overhead dialog is removed before anything is sent.
  OverheadDialogs().RemoveDialog(OwnCharIndex());
  // Party mode sends BoxText as /PMSG and clears it without returning, so a clan send may follow.
  // A plain send is skipped while party mode is on.
  if (in.PartyTalkMode) {
    if (!in.BoxText.empty()) ProcessTypedLine("/PMSG " + in.BoxText);
    in.BoxText.clear();
  }
  if (in.ClanTalkMode) {
    if (!in.BoxText.empty()) ProcessTypedLine("/CMSG " + in.BoxText);
    // Single-line clan mode ends after one send; clan mode switched on from the clan button stays
    // on.
    if (in.ClanTalkSingleLine) in.ClanTalkMode = false;
    in.TalkText.clear();
    CloseBox();
    return;
  }
  if (!in.TalkText.empty() && !in.PartyTalkMode) ProcessTypedLine(in.TalkText);
  in.TalkText.clear();
  CloseBox();
}

// ---------------------------------------------------------------------------------------
// Items and the work macro

namespace {
// Only slots 1..kInventorySlots count as a selection.
bool ValidSelection() { return MainInventory().SelectedItem() >= 1 && MainInventory().SelectedItem() <= kInventorySlots; }
}  // namespace

void UseSelectedItem(int kind) {
  // Blocked while the ranged timer slot or the use-interval guard refuses.
  if (!ActionTimers().Check(kSlotRanged, false) || !mIntervalos().UseAllowed()) return;
  const SessionState& s = Session();
  if (s.Trading || EventWindows().Canje.ExchangeOpen || !ValidSelection()) return;
  const int slot = MainInventory().SelectedItem();
  // A dead user may still use items of object type 31; any other type prints the dead notice.
  if (s.UserDead && s.Inventory.Item(slot).ObjType != 31) {
    RefuseWhenDead();
    return;
  }
  WriteUseItem(static_cast<uint8_t>(slot), static_cast<uint8_t>(kind), InventoryFaceShown());
  // Kind 1 is recorded as a double-click use; every other kind is recorded as a key or menu use.
  mIntervalos().UseSent(kind == 1 ? kUseByDoubleClick : kUseByKeyOrMenu);
}

void EquipSelectedItem() {
  if (RefuseWhenDead() || Session().Trading || EventWindows().Canje.ExchangeOpen || !ValidSelection()) return;
  WriteEquipItem(static_cast<uint8_t>(MainInventory().SelectedItem()));
}

void DropSelectedItem() {
  if (RefuseWhenDead() || !ValidSelection()) return;
  const int slot = MainInventory().SelectedItem();
  // The gold pseudo slot reads the carried gold. One unit drops at once and ends the drag, more
  // opens the amount window unless trading, and zero or less does nothing.
  const int32_t amount = slot == kGoldPseudoSlot ? Session().GoldCarried : Session().Inventory.Item(slot).Amount;
  if (amount == 1) {
    WriteDrop(static_cast<uint8_t>(slot), 1);
    MainInventory().uMoveItem = MainInventory().sMoveItem = false;
  } else if (amount > 1 && !Session().Trading) Forms().Show(FormId::FrmCantidad, FormId::frmMain);
}

void PickUpItem() {
  if (!RefuseWhenDead()) WriteKeyActionA();
}

}  // namespace kal
