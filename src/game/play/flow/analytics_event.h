#pragma once

#include <span>

#include "app/analytics/ks_analytics_key.h"
#include "app/analytics/ks_analytics_param.h"

namespace Kesto::Brackle {

/// The events that play reports, and the names of their parameters.
namespace AnalyticsEvent {

extern const Core::KsAnalyticsKey StageStart;
extern const Core::KsAnalyticsKey StageEnd;
extern const Core::KsAnalyticsKey Shot;

inline constexpr const char* Stage = "stage";
inline constexpr const char* ChallengeId = "challenge_id";
inline constexpr const char* EndTime = "end_time";
inline constexpr const char* Result = "result";
inline constexpr const char* ShotNum = "shot_num";
inline constexpr const char* LeftEnemy = "left_enemy";
inline constexpr const char* BoardId = "board_id";
inline constexpr const char* OwnedItems = "owned_items";
inline constexpr const char* GetMedal = "get_medal";
inline constexpr const char* MedalAmount = "medal_amount";
inline constexpr const char* UseItem = "use_item";
inline constexpr const char* ShotLevel = "shot_level";
inline constexpr const char* ShotType = "shot_type";

/// Through the running application service, if there is one.
void Log(const Core::KsAnalyticsKey& key, std::initializer_list<Core::KsAnalyticsParam> parameters);

}  // namespace AnalyticsEvent

}  // namespace Kesto::Brackle
