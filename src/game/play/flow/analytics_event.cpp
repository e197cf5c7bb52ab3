/*
 * Defines the keys of play's events and passes logged events to the analytics service.
 */
#include "game/play/flow/analytics_event.h"

#include "app/analytics/ks_analytics_service.h"
#include "game/core/startup/app_service.h"

namespace Kesto::Brackle {

using Core::KsAnalyticsKey;

// These are built during static initialisation, so static initialisers elsewhere must not rely on
// them.
const KsAnalyticsKey AnalyticsEvent::StageStart =
    KsAnalyticsKey::Create("stage_start", "stage_start", BRACKLE_STAGE_START_TOKEN);
const KsAnalyticsKey AnalyticsEvent::StageEnd =
    KsAnalyticsKey::Create("stage_end", "stage_end", BRACKLE_STAGE_END_TOKEN);
const KsAnalyticsKey AnalyticsEvent::Shot = KsAnalyticsKey::CreateCloud("shot", "shot");

void AnalyticsEvent::Log(const KsAnalyticsKey& key, std::initializer_list<Core::KsAnalyticsParam> parameters) {
  // Without a running service the event is dropped, not queued.
  if (const auto service = AppService::Instance()) service->Analytics()->Log(key, parameters);
}

}  // namespace Kesto::Brackle
