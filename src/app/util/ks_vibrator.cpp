/*
 * Vibrates an Android device through the system bridge, or does nothing where the host has no
 * bridge. The singleton picks the implementation when its instance is created, and the Android one
 * looks up its Java objects once and keeps them until Dispose.
 */
#include "app/util/ks_vibrator.h"

#include "engine/platform/application.h"

namespace Kesto::Core {

constexpr int32_t DefaultAmplitude = -1;

KsAndroidVibrator::KsAndroidVibrator(SystemBridge& bridge)
    : _activity(bridge.CurrentActivity()),
      _vibrator(std::get<std::shared_ptr<BridgeObject>>(Require(_activity).Call("getSystemService", {"vibrator"}))),
      _androidVersion(std::get<int32_t>(Require(bridge.FindClass("android.os.Build$VERSION")).Get("SDK_INT"))) {
  // Android has this class only from API level 26 on, so older systems are not asked for it.
  if (_androidVersion >= VibrateEffectSupportedVersion)
    _vibrationEffect = bridge.FindClass("android.os.VibrationEffect");
}

void KsAndroidVibrator::Vibrate(float seconds) {
  // Java takes the duration as a long count of milliseconds in both calls, so 0.25 seconds becomes
  // a 64-bit 250.
  BridgeValue argument = int64_t{SaturatingCast<int32_t>(std::nearbyint(seconds * 1000))};
  if (_androidVersion >= VibrateEffectSupportedVersion) {
    argument = Require(_vibrationEffect).Call("createOneShot", {argument, DefaultAmplitude});
  }
  Require(_vibrator).Call("vibrate", {argument});
}

void KsAndroidVibrator::Dispose() {
  _activity.reset();
  _vibrator.reset();
  _vibrationEffect.reset();
}

void KsVibrator::OnCreateInstance() {
  if (SystemBridge* bridge = Application::GetHost().Bridge()) {
    _vibrator = std::make_unique<KsAndroidVibrator>(*bridge);
  } else {
    _vibrator = std::make_unique<KsNoopVibrator>();
  }
}

}  // namespace Kesto::Core
