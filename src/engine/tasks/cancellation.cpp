#include "engine/tasks/cancellation.h"

#include <vector>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"

namespace Engine {

struct Detail::CancellationState {
  bool isCancelled = false;
  Event<> cancelled;
  std::vector<Subscription> links;

  void Cancel() {
    if (!std::exchange(isCancelled, true)) cancelled.Raise();
  }
};

bool CancellationToken::IsCancellationRequested() const { return _state && _state->isCancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCancelledError();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  auto logged = [callback = std::move(callback)] { RunLogged("a cancellation callback", callback); };
  if (!_state->isCancelled) return _state->cancelled.Subscribe(std::move(logged));
  logged();
  return {};
}

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  for (const CancellationToken& token : tokens) {
    source._state->links.push_back(token.Register([weak = std::weak_ptr(source._state)] {
      if (const auto state = weak.lock()) state->Cancel();
    }));
  }
  return source;
}

void CancellationSource::Cancel() const { _state->Cancel(); }

}  // namespace Engine
