/*
 * Puts the process-wide attribution SDK behind a state that `Initialize` moves to ready and
 * `Dispose` to disposed. The other operations check that state first, so a call made too early is
 * dropped, not queued.
 */
#include "app/attribution/ks_attribution.h"

#include "engine/scene/scene_object.h"
#include "foundation/di/injection.h"
#include "sdk/services.h"

namespace Kesto::Attribution {

void KsAttribution::Describe(TypeBuilder<KsAttribution>& type) {
  type.Implements<IDisposable>().Annotate(
      Wexlor::InjectAttribute::For<KsAttribution, std::shared_ptr<KsAttributionConfig>>());
}

Task<> KsAttribution::Initialize() {
  // Disposed is final: a late `Initialize` must not make the service ready again.
  if (!_config || _config->IsDummy() || _state == InternalState::Disposed) co_return;
  SceneObject& object = SceneObject::Create(TypeOf<KsAttribution>().Name());
  object.MakePersistent();
  _sdkComponent = object.AddComponent<Sdk::AttributionComponent>();
  // Switched off before `Start`, so it does not start enabled; `SetEnabled(true)` has to follow.
  Sdk::Attribution().SetEnabled(false);
  Sdk::Attribution().Start(*_config->Config());
  // Set last, so that if a step above throws, the operations keep doing nothing.
  _state = InternalState::Ready;
}

bool KsAttribution::IsEnabled() const { return IsReady() && Sdk::Attribution().IsEnabled(); }

void KsAttribution::SetEnabled(bool enabled) const {
  if (IsReady()) Sdk::Attribution().SetEnabled(enabled);
}

// The empty text means "no id yet" to the boot scene, which then asks again.
std::string KsAttribution::GetAdId() const { return IsReady() ? Sdk::Attribution().AdvertisingId() : ""; }

void KsAttribution::TrackAppEvent(std::string eventToken, CallbackParams callbackParams) const {
  if (!IsReady()) return;
  Sdk::Attribution().TrackEvent({.token = std::move(eventToken), .callbackParameters = std::move(callbackParams)});
}

void KsAttribution::TrackRevenueEvent(std::string eventToken, double amount, std::string currency,
                                      std::string transactionId, CallbackParams callbackParams) const {
  if (!IsReady()) return;
  Sdk::Attribution().TrackEvent({std::move(eventToken), Sdk::AttributionEvent::Revenue{amount, std::move(currency)},
                                 std::move(transactionId), std::move(callbackParams)});
}

void KsAttribution::ForgetMeForGdpr() const {
  if (IsReady()) Sdk::Attribution().ForgetMe();
}

}  // namespace Kesto::Attribution
