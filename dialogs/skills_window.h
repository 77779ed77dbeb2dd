#pragma once
// frmSkills3, the character sheet: its opening (two waits for the server's replies, each
// ended by the replies or after five seconds, never by a loop), the free points spent on
// the 22 skills and the accept that sends them.
#include <array>
#include <cstdint>
#include <string>

#include "core/session_state.h"

namespace kal {

struct SkillsWindowState {
  std::array<int, kSkillSlots + 1> Skill{};       // text1(1..22)
  std::array<int16_t, kSkillSlots + 1> Added{};   // points this window put on each skill
  std::array<bool, kSkillSlots + 1> Locked{};     // the class cannot raise it here
  int16_t PointsLeft = 0;                         // puntos
  std::string Datos;                              // lbldatos
};

SkillsWindowState& SkillsWindow();

// imgEstadisticas and imgAsignarSkill: asks for fresh values and shows the window once they
// came (or the waits ran out). A click while the requests are out is ignored.
void OpenSkillsWindow();
// The window's load and unload steps (hooked by InstallSkillsWindowActions).
void SkillsWindowLoaded();
void SkillsWindowUnloaded();
void InstallSkillsWindowActions();

// Whether the class keeps the skill's buttons disabled.
bool SkillLockedForClass(uint8_t charClass, int skill);

void SkillPlus(int skill);
void SkillMinus(int skill);
// imgAceptar: sends the points put on each skill and closes.
void SkillsAccept();

// "Status: CRIMINAL" or "Status: Ciudadano" with its colour (red + 256 green + 65536 blue).
struct StatusLine {
  const char* text;
  uint32_t color;
};
StatusLine SkillsStatusLine(int32_t reputationStatus);

}  // namespace kal
