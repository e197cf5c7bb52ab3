/*
 * Keeps the host, the exit status, a pending failure and the quitting event in one `State` held by
 * `ProcessState`; `Quit` and `Fail` only record a request, for the runtime to act on.
 */
#include "engine/platform/application.h"

#include <utility>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/process_state.h"

namespace Engine::Application {
namespace {

struct State {
  // Not owned: the host given to `SetHost` must outlive its use here.
  Host* host = nullptr;
  std::optional<int> exitStatus;
  std::exception_ptr failure;
  Event<> quitting;
};

}  // namespace

Host& GetHost() {
  Host* host = ProcessState<State>().host;
  if (!host) throw InvalidOperationError("The engine is not running.");
  return *host;
}

void Quit(int exitStatus) {
  // `Quit(2)` followed by `Quit(0)` leaves 2.
  if (!ExitStatus()) ProcessState<State>().exitStatus = exitStatus;
}

std::optional<int> ExitStatus() { return ProcessState<State>().exitStatus; }

void Fail(std::exception_ptr error) {
  std::exception_ptr& failure = ProcessState<State>().failure;
  if (!failure) failure = std::move(error);
}

std::exception_ptr TakeFailure() { return std::exchange(ProcessState<State>().failure, nullptr); }

void Report(const std::exception_ptr& error, std::string_view origin) {
  try {
    // Rethrown to sort it by type, so `error` must not be null.
    std::rethrow_exception(error);
  } catch (const AssetError&) {
    Fail(error);
  } catch (...) {
    Console::Exception(error, origin);
  }
}

Event<>& Quitting() { return ProcessState<State>().quitting; }

void SetHost(Host& host) { ProcessState<State>().host = &host; }

}  // namespace Engine::Application
