#pragma once
// The statistics window's requests. The window does not wait in a loop: it starts the
// sequence with two continuations, and the handlers of the skills, attributes and fame
// replies move it on by calling StatisticsReplyArrived after setting their arrival flag
// (Session().SkillsReceived, AttributesReceived, FameReceived).
//
//   1. skills request (10), sent at once; wait for the skills reply, then `onSkills`;
//   2. requests 25, 10, 6, 5, sent at once; wait for all three replies, then `onAll`,
//      after which the arrival flags are cleared.
//
// A wait that lasts kStatisticsWaitMs goes on with the values held (the server may never
// answer); the main loop checks it once per pass. A new request replaces a pending one; the
// end of the connection cancels it.
#include <cstdint>
#include <functional>

namespace kal {

void RequestStatistics(std::function<void()> onSkills, std::function<void()> onAll);
void StatisticsReplyArrived();
inline constexpr uint32_t kStatisticsWaitMs = 5000;
void CheckStatisticsTimeout();
void CancelStatisticsRequest();
bool StatisticsRequestPending();

}  // namespace kal
