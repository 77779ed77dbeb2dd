/*
 * Drives the character sheet. It requests fresh statistics, copies the session's skills into the
 * window, and lets the player spend free points on unlocked skills. On accept it sends the points
 * added to each skill. The skill arrays are indexed from 1 to kSkillSlots, with slot 0 unused.
 * Added counts only this window's points, so a skill can be lowered back to, but never below, its
 * session value. Unloading resets the whole state.
 */
#include "dialogs/skills_window.h"

#include <algorithm>

#include "core/forms.h"
#include "game/main_window_input.h"
#include "protocol/statistics_request.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

constexpr int kSkillMax = 100;

// The first reply: the skills as they are now, and every free point to spend.
void FillSkills() {
  SkillsWindowState& w = SkillsWindow();
  for (int i = 1; i <= kSkillSlots; ++i) w.Skill[i] = Session().CharSkills[i];
  w.PointsLeft = Session().UnassignedSkillPoints;
}

void ShowFilledWindow() {
  // If the window fails to show, the level line and points are left as they were.
  if (!Forms().Show(FormId::frmSkills3, FormId::frmMain)) return;
  const SessionState& s = Session();
  SkillsWindowState& w = SkillsWindow();
  // For example: "Nivel: 12 Experiencia: 340/1000".
  w.Datos = "Nivel: " + std::to_string(s.CharLevel) + " Experiencia: " + std::to_string(s.ExpNow) + "/" +
            std::to_string(s.ExpToNextLevel);
  w.PointsLeft = s.UnassignedSkillPoints;
}

bool ValidSkill(int skill) { return skill >= 1 && skill <= kSkillSlots; }

}  // namespace

SkillsWindowState& SkillsWindow() {
  static SkillsWindowState window;
  return window;
}

void OpenSkillsWindow() {
  if (StatisticsRequestPending()) return;
  RequestStatistics(FillSkills, ShowFilledWindow);
}

bool SkillLockedForClass(uint8_t charClass, int skill) {
  switch (charClass) {
    case 3: case 5: case 9: case 10: return skill == 1 || skill == 5;  // no magic
    case 11: return skill == 1 || skill == 5 || skill == 11;
    case 1: case 7: return skill == 11 || skill == 18;  // no shield, no bow
    default: return false;
  }
}

void SkillsWindowLoaded() {
  MainInput().SkillsWindowOpen = true;
  SkillsWindowState& w = SkillsWindow();
  // The load step clears Added and sets Locked, but leaves Skill and PointsLeft as already filled.
  w.Added.fill(0);
  for (int i = 1; i <= kSkillSlots; ++i) w.Locked[i] = SkillLockedForClass(Session().CharClass, i);
}

void SkillsWindowUnloaded() {
  MainInput().SkillsWindowOpen = false;
  SkillsWindow() = SkillsWindowState{};
}

void InstallSkillsWindowActions() {
  Forms().OnShow(FormId::frmSkills3, SkillsWindowLoaded);
  Forms().OnUnload(FormId::frmSkills3, SkillsWindowUnloaded);
}

void SkillPlus(int skill) {
  SkillsWindowState& w = SkillsWindow();
  if (!ValidSkill(skill) || w.Locked[skill]) return;
  // A point moves only while some are free and the skill is below 100. Otherwise the click does
  // nothing.
  if (w.PointsLeft > 0 && w.Skill[skill] < kSkillMax) {
    ++w.Skill[skill];
    ++w.Added[skill];
    --w.PointsLeft;
  }
}

void SkillMinus(int skill) {
  SkillsWindowState& w = SkillsWindow();
  if (!ValidSkill(skill) || w.Locked[skill]) return;
  if (w.Added[skill] > 0 && w.Skill[skill] > 0) {
    --w.Skill[skill];
    --w.Added[skill];
    ++w.PointsLeft;
  }
}

void SkillsAccept() {
  SkillsWindowState& w = SkillsWindow();
  SessionState& s = Session();
  std::array<uint8_t, kSkillSlots> increases{};
  int spent = 0;
  for (int i = 1; i <= kSkillSlots; ++i) {
    // The sent array counts from 0, so skill i goes to increases[i - 1].
    increases[i - 1] = static_cast<uint8_t>(w.Added[i]);
    // The session's skills are updated locally at once, each capped at 100.
    s.CharSkills[i] = static_cast<uint8_t>(std::min(kSkillMax, s.CharSkills[i] + w.Added[i]));
    spent += w.Added[i];
  }
  WriteSkillPointsAssign(increases);
  // Free points drop by the total spent, never below 0.
  s.UnassignedSkillPoints = static_cast<int16_t>(std::max(0, s.UnassignedSkillPoints - spent));
  Forms().Unload(FormId::frmSkills3);
}

StatusLine SkillsStatusLine(int32_t reputationStatus) {
  // Any negative status counts as criminal, and zero counts as citizen. The criminal colour is red
  // 255 with green and blue 128. The citizen colour is red 0 with green and blue 192.
  if (reputationStatus < 0) return {"Status: CRIMINAL", 255u + 256u * 128u + 65536u * 128u};
  return {"Status: Ciudadano", 0u + 256u * 192u + 65536u * 192u};
}

}  // namespace kal
