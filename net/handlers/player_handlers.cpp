// The player's statistics: hit points, mana, stamina, gold, experience, food and water,
// strength and agility, attributes, skills, reputation and kill counts.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/console.h"
#include "core/game_tables_fixed.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "core/views/trade_views.h"
#include "engine/tile_engine.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_player.h"
#include "net/queues.h"
#include "protocol/game_window_actions.h"
#include "protocol/statistics_request.h"

namespace kal {
namespace {

// The bar width used when the maximum is 0 or less, and for health bars that are clamped.
constexpr int kMinimumBar = 7;

// std::nearbyint follows the current rounding mode, which is round-half-to-even by default.
int BarWidth(double ratio) { return static_cast<int>(std::nearbyint(ratio * kFullBarWidth)); }

// A maximum of 0 or less cannot be divided by: the bar shows its minimum width.
int HealthBar(int now, int max, bool clamped) {
  if (max <= 0) return kMinimumBar;
  const int w = BarWidth(static_cast<double>(now) / max);
  // With clamped set, a bar that would round to 0 or below shows kMinimumBar instead.
  // HandleSetHealth clamps, but HandleUpdateUserStats does not.
  return clamped && w <= 0 ? kMinimumBar : w;
}

int ManaBar(int now, int max) {
  if (max <= 0) return kMinimumBar;
  // Adding 0.01 to both values keeps a full pool at exactly 1 and lifts an empty one just above 0,
  // so 0 of 100 gives 0.01/100.01.
  return BarWidth((now + 0.01) / (max + 0.01));
}

int StaminaBar(int now, int max) {
  if (max <= 0) return kMinimumBar;
  return BarWidth(static_cast<double>(now) / max);
}

// n / d rounded to the nearest whole number, halves to the even neighbour (d > 0).
int64_t DivideRoundingEven(int64_t n, int64_t d) {
  // C++ division truncates toward zero, so a negative remainder is moved into 0..d-1 and the
  // quotient is lowered: -7/2 becomes q = -4, r = 1.
  int64_t q = n / d, r = n % d;
  if (r < 0) {
    r += d;
    --q;
  }
  // A remainder above half rounds up, and exactly half rounds up only from an odd quotient, so
  // 25/10 gives 2 and 35/10 gives 4.
  if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
  return q;
}

// Hundredths as "12.34", "12.5" or "50": trailing zeros are not written.
std::string Hundredths(int64_t h) {
  const bool negative = h < 0;
  const uint64_t a = negative ? static_cast<uint64_t>(-h) : static_cast<uint64_t>(h);
  std::string text = (negative ? "-" : "") + std::to_string(a / 100);
  // The last two digits are the fraction, so 1205 gives "12.05" and 1250 drops its trailing zero
  // to give "12.5".
  const uint64_t fraction = a % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string Ratio(int now, int max) { return std::to_string(now) + "/" + std::to_string(max); }

void ShowHealth() {
  const SessionState& s = Session();
  MainView().Health = Ratio(s.HealthNow, s.HealthMax);
}

void ApplyDeadRule() {
  SessionState& s = Session();
  // The player counts as dead only at exactly 0 health.
  s.UserDead = s.HealthNow == 0;
  if (!s.UserDead) return;
  // Dying stops the spell macro and the work macro, whichever of them is running.
  if (MainView().SpellMacroOn) DesactivarMacroHechizos();
  if (Engine().WorkMacroRunning) DesactivarMacroTrabajo();
}

void HandleSetHealth() {
  SessionState& s = Session();
  s.HealthNow = ReadMessage<MsgSetHealth>(IncomingQueue()).Value;
  MainView().HealthBar = HealthBar(s.HealthNow, s.HealthMax, true);
  ShowHealth();
  ApplyDeadRule();
}

void HandleSetMana() {
  SessionState& s = Session();
  s.ManaNow = ReadMessage<MsgSetMana>(IncomingQueue()).Value;
  MainView().ManaBar = ManaBar(s.ManaNow, s.ManaMax);
  MainView().Mana = Ratio(s.ManaNow, s.ManaMax);
}

void HandleSetStamina() {
  SessionState& s = Session();
  s.StaminaNow = ReadMessage<MsgSetStamina>(IncomingQueue()).Value;
  MainView().StaminaBar = StaminaBar(s.StaminaNow, s.StaminaMax);
  MainView().Stamina = Ratio(s.StaminaNow, s.StaminaMax);
}

void HandleSetGold() {
  Session().GoldCarried = ReadMessage<MsgSetGold>(IncomingQueue()).Gold;
  MainView().Gold = std::to_string(Session().GoldCarried);
  // Gold is always shown red after this message, and only HandleUpdateUserStats can pick yellow.
  MainView().GoldColor = RGB(255, 0, 0);
}

void HandleSetBankGold() {
  BankWindow().UserGold = std::to_string(ReadMessage<MsgSetBankGold>(IncomingQueue()).Gold);
}

void HandleUpdateExp() {
  SessionState& s = Session();
  s.ExpNow = ReadMessage<MsgUpdateExp>(IncomingQueue()).Exp;
  // A next-level value of 0 or less shows "0%" and skips the division.
  if (s.ExpToNextLevel <= 0) {
    MainView().ExpPercent = "0%";
    return;
  }
  // Scaling by 10000 gives hundredths of a percent: 1234 of 5000 gives 2468, which is shown as
  // "(24.68%)".
  const int64_t hundredths = DivideRoundingEven(int64_t{s.ExpNow} * 10000, s.ExpToNextLevel);
  MainView().ExpPercent = "(" + Hundredths(hundredths) + "%)";
}

void HandleUpdateUserStats() {
  const MsgUpdateUserStats m = ReadMessage<MsgUpdateUserStats>(IncomingQueue());
  SessionState& s = Session();
  s.HealthMax = m.HealthMax;
  s.HealthNow = m.HealthNow;
  s.ManaMax = m.ManaMax;
  s.ManaNow = m.ManaNow;
  s.StaminaMax = m.StaminaMax;
  s.StaminaNow = m.StaminaNow;
  s.GoldCarried = m.GoldCarried;
  s.CharLevel = m.CharLevel;
  s.ExpToNextLevel = m.ExpToNextLevel;
  s.ExpNow = m.ExpNow;
  s.UserInvisible = m.UserInvisible;
  s.UserCombatMode = m.UserCombatMode;
  // The clan label only changes when the message names the player's own character and that index
  // is valid.
  if (m.CharIndex == OwnCharIndex() && IsValidCharIndex(m.CharIndex)) {
    ShowOwnClanTag(CharacterAt(m.CharIndex).DisplayName);
  }
  MainWindowView& view = MainView();
  // This path shows a whole percent without parentheses: 1234 of 5000 is 24.68, which rounds to 25
  // and is shown as "25%".
  view.ExpPercent = s.ExpToNextLevel < 1
      ? "0%"
      : std::to_string(DivideRoundingEven(int64_t{s.ExpNow} * 100, s.ExpToNextLevel)) + "%";
  view.Gold = std::to_string(s.GoldCarried);
  view.Level = std::to_string(s.CharLevel);
  // Health is not clamped here, so a very small health can give a bar of width 0.
  view.HealthBar = HealthBar(s.HealthNow, s.HealthMax, false);
  view.ManaBar = ManaBar(s.ManaNow, s.ManaMax);
  view.StaminaBar = StaminaBar(s.StaminaNow, s.StaminaMax);
  ShowHealth();
  view.Mana = Ratio(s.ManaNow, s.ManaMax);
  view.Stamina = Ratio(s.StaminaNow, s.StaminaMax);
  // This runs after the new health is stored, so a 0 in this message also stops the macros.
  ApplyDeadRule();
  // Gold below 100000 per level shows red and anything else shows yellow, so level 5 needs 500000.
  // Both sides are widened to int64 so the product cannot overflow.
  const bool poor = int64_t{s.GoldCarried} < int64_t{s.CharLevel} * 100000;
  view.GoldColor = poor ? RGB(255, 0, 0) : RGB(255, 255, 0);
}

void HandleFoodAndWater() {
  const MsgFoodAndWater m = ReadMessage<MsgFoodAndWater>(IncomingQueue());
  SessionState& s = Session();
  s.WaterMax = m.WaterMax;
  s.WaterNow = m.WaterNow;
  s.FoodMax = m.FoodMax;
  s.FoodNow = m.FoodNow;
  // Only the current food and water values are shown, with a "%" sign, while the maxima are stored
  // but not shown.
  MainView().Food = std::to_string(s.FoodNow) + "%";
  MainView().Water = std::to_string(s.WaterNow) + "%";
}

uint32_t StrengthLabelColor(int strength) {
  // Green grows by 7 per point and red falls by the same amount, so 20 gives RGB(115, 140, 0), and
  // from 37 on the colour is pure green.
  const int g = 7 * strength > 254 ? 255 : 7 * strength;
  return RGB(255 - g, g, 0);
}

uint32_t AgilityLabelColor(int agility) {
  // Red stays at 255 while green grows by 7 per point, reaching its cap of 255 from 37 on.
  const int g = 7 * agility > 255 ? 255 : 7 * agility;
  return RGB(255, g, 0);
}

void ShowStrength(uint8_t strength) {
  Session().CharStrength = strength;
  MainView().Strength = std::to_string(strength);
  MainView().StrengthColor = StrengthLabelColor(strength);
}

void ShowAgility(uint8_t agility) {
  Session().CharAgility = agility;
  MainView().Agility = std::to_string(agility);
  MainView().AgilityColor = AgilityLabelColor(agility);
}

void HandleStrengthAndAgility() {
  const MsgStrengthAndAgility m = ReadMessage<MsgStrengthAndAgility>(IncomingQueue());
  ShowStrength(m.Strength);
  ShowAgility(m.Agility);
}

void HandleStrengthValue() { ShowStrength(ReadMessage<MsgStrengthValue>(IncomingQueue()).Strength); }

void HandleAgilityValue() { ShowAgility(ReadMessage<MsgAgilityValue>(IncomingQueue()).Agility); }

void HandleSkillPointsGranted() {
  const int points = ReadMessage<MsgSkillPointsGranted>(IncomingQueue()).Points;
  int16_t& free = Session().UnassignedSkillPoints;
  // A value of -1 resets the free points to 0. Any other value is added and clamped to the int16
  // range, so 32000 plus 1000 stays at 32767.
  const int total = points == -1 ? 0 : free + points;
  free = static_cast<int16_t>(total > INT16_MAX ? INT16_MAX : total < INT16_MIN ? INT16_MIN : total);
  MainView().SkillStarLit = true;
}

void HandleAttributeValues() {
  const MsgAttributeValues m = ReadMessage<MsgAttributeValues>(IncomingQueue());
  // Values are stored from index 1, so the first value goes to CharAttributes[1].
  for (size_t i = 0; i < m.Values.size(); ++i) Session().CharAttributes[i + 1] = m.Values[i];
  Session().AttributesReceived = true;
  // Each of the three reply handlers sets its own received flag before it calls
  // StatisticsReplyArrived.
  StatisticsReplyArrived();
}

void HandleRolledAttributes() {
  const MsgRolledAttributes m = ReadMessage<MsgRolledAttributes>(IncomingQueue());
  CharacterCreationView& window = CharacterCreationWindow();
  // Rolled values go both to the session and, as text, to the 1-based labels of the creation
  // window.
  for (size_t i = 0; i < m.Values.size(); ++i) {
    Session().CharAttributes[i + 1] = m.Values[i];
    window.Attributes[i + 1] = std::to_string(m.Values[i]);
  }
  window.StatsStale = true;
}

void HandleClassAndSkills() {
  const MsgClassAndSkills m = ReadMessage<MsgClassAndSkills>(IncomingQueue());
  SessionState& s = Session();
  s.CharClass = m.Class;
  for (size_t i = 0; i < m.Skills.size(); ++i) {
    s.CharSkills[i + 1] = m.Skills[i];
    // Skills and Progress are read at the same index, so Progress must hold at least as many
    // values as Skills.
    s.CharSkillProgress[i + 1] = m.Progress[i];
  }
  s.SkillsReceived = true;
  StatisticsReplyArrived();
}

void HandleReputationValues() {
  Session().Reputation = ReadMessage<MsgReputationValues>(IncomingQueue()).Values;
  Session().FameReceived = true;
  StatisticsReplyArrived();
}

void HandleKillCounts() {
  const MsgKillCounts m = ReadMessage<MsgKillCounts>(IncomingQueue());
  // The fifth field holds the name of the class number the message carries, and the other fields
  // are stored as sent.
  Session().KillCounts = {m.First, m.Second, m.Third, m.Fourth, ClassName(m.Class), m.Sixth};
}

}  // namespace

// Registers the seventeen player-statistics handlers.
void RegisterPlayerHandlers() {
  RegisterHandler<MsgSetHealth>(HandleSetHealth);
  RegisterHandler<MsgSetMana>(HandleSetMana);
  RegisterHandler<MsgSetStamina>(HandleSetStamina);
  RegisterHandler<MsgSetGold>(HandleSetGold);
  RegisterHandler<MsgSetBankGold>(HandleSetBankGold);
  RegisterHandler<MsgUpdateExp>(HandleUpdateExp);
  RegisterHandler<MsgUpdateUserStats>(HandleUpdateUserStats);
  RegisterHandler<MsgFoodAndWater>(HandleFoodAndWater);
  RegisterHandler<MsgStrengthAndAgility>(HandleStrengthAndAgility);
  RegisterHandler<MsgStrengthValue>(HandleStrengthValue);
  RegisterHandler<MsgAgilityValue>(HandleAgilityValue);
  RegisterHandler<MsgSkillPointsGranted>(HandleSkillPointsGranted);
  RegisterHandler<MsgAttributeValues>(HandleAttributeValues);
  RegisterHandler<MsgRolledAttributes>(HandleRolledAttributes);
  RegisterHandler<MsgClassAndSkills>(HandleClassAndSkills);
  RegisterHandler<MsgReputationValues>(HandleReputationValues);
  RegisterHandler<MsgKillCounts>(HandleKillCounts);
}

}  // namespace kal
