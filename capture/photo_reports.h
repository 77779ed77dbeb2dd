#pragma once
// Photo reports: the overhead texts of nearby characters that carry an insult, collected
// for the server at most once a minute.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

inline constexpr size_t kReportWordCount = 36;
// LastReportTick holds this until the first report goes out.
inline constexpr int32_t kNoReportYet = 60001;
inline constexpr uint32_t kReportIntervalMs = 60000;

// Upper-case words matched as substrings of the upper-cased texts.
const std::array<std::string_view, kReportWordCount>& ReportWords();
int32_t& LastReportTick();

// Start-up: no report sent yet.
void InitPhotoReports();

bool CanSendReport();
// "," + DisplayName + " : " + LastSpeech for every character in view range whose overhead
// text is shown and carries a report word; a non-empty result restarts the minute.
std::string CollectReport();

}  // namespace kal
