/*
 * Runs the boot as a state machine kept in one process-wide record. `LaunchAsync` either starts
 * `Run` or waits for the run that exists, and `Run` moves the state on until it is completed or
 * failed. The sequence and the context are dropped when a run ends, while the state and the
 * failure stay for later callers.
 */
#include "app/boot/ks_boot.h"

#include <cstdlib>

#include "app/async/ks_async.h"
#include "app/boot/ks_boot_sequence.h"
#include "engine/platform/application.h"

namespace Kesto::Core::KsBoot {
namespace {

struct BootData {
  SequenceFactory mSequenceFactory;
  // Exists before any run, so that services can be added ahead of the launch.
  std::shared_ptr<KsBootConfig> Config = std::make_shared<KsBootConfig>();
  std::shared_ptr<IKsBootSequence> Sequence;
  std::shared_ptr<IKsBootContext> Context;
  KsBootState State = KsBootState::None;
  std::exception_ptr Failure;
};

BootData& Boot() { return ProcessState<BootData>(); }

bool HasEnded() { return IsCompleted() || Boot().State == KsBootState::Failed; }

// Once completed, a null context gives false and a new one true; during `TransitScene` even a new
// one gives false.
bool ShouldProcess(const std::shared_ptr<IKsBootContext>& context) {
  return Boot().State == KsBootState::None || (HasEnded() && context);
}

Task<> ProcessBootSceneAsync(bool isFirstBoot) {
  // Asked after the service launch, so a boot scene destroyed meanwhile is skipped.
  if (Context()->IsBootScene()) {
    Boot().State = KsBootState::BootScene;
    co_await Sequence()->ProcessBootScene(Context(), isFirstBoot);
  }
  Boot().State = KsBootState::TransitScene;
  co_await Sequence()->TransitScene();
}

void DisposeBoot() {
  // Clears the record even if `Dispose` throws, yet only after it, so the sequence can still read
  // both.
  const ScopeExit clear([] {
    Boot().Sequence.reset();
    Boot().Context.reset();
  });
  if (Sequence()) Sequence()->Dispose();
}

Task<> Run(Lifetime, std::shared_ptr<IKsBootContext> context) {
  BootData& boot = Boot();
  std::exception_ptr failure;
  try {
    boot.Sequence = boot.mSequenceFactory ? boot.mSequenceFactory() : nullptr;
    if (!boot.Sequence) boot.Sequence = std::make_shared<KsBootSequence>("");
    boot.Context = std::move(context);
    // After a failed run this is true again, and the service launch is tried anew.
    const bool isFirstBoot = !IsCompleted();
    if (isFirstBoot) {
      boot.State = KsBootState::Initializing;
      co_await boot.Sequence->LaunchService();
    }
    if (boot.Context) co_await ProcessBootSceneAsync(isFirstBoot);
    boot.State = KsBootState::Completed;
  } catch (...) {
    boot.State = KsBootState::Failed;
    boot.Failure = failure = std::current_exception();
    // A cancelled run counts as failed too, but leaves the program running.
    if (!IsCancellation(failure)) Application::Quit(EXIT_FAILURE);
  }
  DisposeBoot();
  if (failure) std::rethrow_exception(failure);
}

Task<> WaitForRun() {
  co_await WaitUntil(HasEnded);
  if (!IsCompleted()) std::rethrow_exception(Boot().Failure);
}

}  // namespace

void SetSequenceFactory(SequenceFactory factory) { Boot().mSequenceFactory = std::move(factory); }
const std::shared_ptr<KsBootConfig>& Config() { return Boot().Config; }
const std::shared_ptr<IKsBootSequence>& Sequence() { return Boot().Sequence; }
const std::shared_ptr<IKsBootContext>& Context() { return Boot().Context; }
bool IsCompleted() { return Boot().State == KsBootState::Completed; }

void Launch(std::shared_ptr<IKsBootContext> context) {
  // Without the check, a launch during a run would start a waiter that reports the run's failure a
  // second time.
  if (ShouldProcess(context)) KsAsyncManager::GetOrCreateInstance()->StartAsync(LaunchAsync(std::move(context)));
}

Task<> LaunchAsync(std::shared_ptr<IKsBootContext> context) {
  return ShouldProcess(context) ? Run(Lifetime::Process(), std::move(context)) : WaitForRun();
}

}  // namespace Kesto::Core::KsBoot
