#pragma once

#include <memory>

#include "app/kesto.h"
#include "engine/core/errors.h"
#include "engine/platform/system_bridge.h"
#include "foundation/core/disposable_singleton.h"

namespace Kesto::Core {

/// Vibrates the device for a number of seconds.
class IKsVibrator : public IDisposable {
 public:
  virtual void Vibrate(float seconds) = 0;
};

/// For a host without a vibrator.
class KsNoopVibrator final : public IKsVibrator {
 public:
  void Vibrate(float) override {}
  void Dispose() override {}
};

/// Drives the operating system's vibrator service. What the bridge refuses is thrown to the caller.
class KsAndroidVibrator final : public IKsVibrator {
 public:
  static constexpr int VibrateEffectSupportedVersion = 26;

  explicit KsAndroidVibrator(SystemBridge& bridge);

  void Vibrate(float seconds) override;
  /// Releases every bridge object.
  void Dispose() override;

 private:
  std::shared_ptr<BridgeObject> _activity;
  std::shared_ptr<BridgeObject> _vibrator;
  std::shared_ptr<BridgeObject> _vibrationEffect;
  int _androidVersion;
};

/// The process's vibrator. On a host without a bridge it does nothing.
class KsVibrator final : public Wexlor::DisposableSingleton<KsVibrator> {
 public:
  void Vibrate(float seconds) const { Require(_vibrator).Vibrate(seconds); }

 private:
  void OnCreateInstance() override;
  void OnDispose() override { _vibrator->Dispose(); }

  std::unique_ptr<IKsVibrator> _vibrator;
};

}  // namespace Kesto::Core
