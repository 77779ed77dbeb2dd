/*
 * Collects, for a report, the overhead texts of characters in view that contain a report word, and
 * limits how often that happens. CollectReport and CanSendReport share LastReportTick. A non-empty
 * collection stamps the tick, and CanSendReport then answers false until more than
 * kReportIntervalMs have passed. kNoReportYet marks that no report has gone out yet.
 */
#include "capture/photo_reports.h"

#include <algorithm>

#include "core/clock.h"
#include "core/text_encoding.h"
#include "engine/characters.h"
#include "engine/dialogs.h"

namespace kal {
namespace {

bool CarriesReportWord(std::string_view speech) {
  // The text is upper-cased and then searched for each word as a substring, so the match ignores
  // case and also finds a word inside longer words.
  const std::string upper = UpperCase(speech);
  return std::any_of(ReportWords().begin(), ReportWords().end(),
                     [&](std::string_view word) { return upper.find(word) != std::string::npos; });
}

}  // namespace

const std::array<std::string_view, kReportWordCount>& ReportWords() {
  static constexpr std::array<std::string_view, kReportWordCount> words = {
      "PT", "MANCO", "ASCO", "ASKO", "NW", "FRACA", "FRAKA", "PETE", "DAS PENA", "KB", "KABE",
      "CABE", "KBIO", "CABIO", "TAS EN LA RUINA", "PUTO", "PUTA", "PAJERO", "PAJERA", "CONCHA",
      "TU MADRE", "TU MAMA", "HIJO",
      "LA PUTA QUE TE RE MIL PARIO PEDAZO DE FRACA HIJO DE PUTA DAS ASKO AJAJJAJAJAJA", "SORETE",
      "MIERDA", "PELOTUDO", "MOGOLICO", "RETRASADO", "ENFERMO", "DAWN", "SIMIO", "NO TENES VIDA",
      "CAGADA", "VIRGEN", "PENE"};
  return words;
}

int32_t& LastReportTick() {
  static int32_t tick = kNoReportYet;
  return tick;
}

void InitPhotoReports() { LastReportTick() = kNoReportYet; }

bool CanSendReport() {
  const int32_t last = LastReportTick();
  if (last == kNoReportYet) return true;
  // The subtraction is unsigned, so a tick count that wrapped still gives the elapsed time: a last
  // tick of 4294967000 and a current tick of 300 give 596 ms.
  return GetTickCount() - static_cast<uint32_t>(last) > kReportIntervalMs;
}

std::string CollectReport() {
  std::string text;
  // Characters are indexed from 1, and the scan never goes past kMaxCharacters.
  const int highest = std::min<int>(HighestCharIndex(), kMaxCharacters);
  for (int index = 1; index <= highest; ++index) {
    // Clearing every overhead text at once leaves LastSpeech behind: only a text still
    // shown counts.
    if (!IsInViewRange(index) || !OverheadDialogs().Find(index)) continue;
    const Character& c = CharacterAt(index);
    if (c.LastSpeech.empty() || !CarriesReportWord(c.LastSpeech)) continue;
    // Each entry starts with a comma, so "Name" saying "asco" adds ",Name : asco".
    text += "," + c.DisplayName + " : " + c.LastSpeech;
  }
  // The minute restarts only when something was collected.
  if (!text.empty()) LastReportTick() = static_cast<int32_t>(GetTickCount());
  return text;
}

}  // namespace kal
