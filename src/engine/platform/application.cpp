#include "engine/platform/application.h"

#include "engine/core/errors.h"
#include "engine/core/process_state.h"

namespace Engine::Application {
namespace {

struct State {
  Host* host = nullptr;
  std::optional<int> exitStatus;
  Event<> quitting;
};

}  // namespace

Host& GetHost() {
  Host* host = ProcessState<State>().host;
  if (!host) throw InvalidOperationError("The engine is not running.");
  return *host;
}

void Quit(int exitStatus) {
  if (!ExitStatus()) ProcessState<State>().exitStatus = exitStatus;
}

std::optional<int> ExitStatus() { return ProcessState<State>().exitStatus; }

Event<>& Quitting() { return ProcessState<State>().quitting; }

void SetHost(Host& host) { ProcessState<State>().host = &host; }

}  // namespace Engine::Application
