#include "engine/tasks/lifetime.h"

#include <utility>
#include <vector>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

int pendingWaitCount = 0;

}  // namespace

struct Lifetime::State {
  bool hasEnded = false;
  std::list<std::shared_ptr<Wait>> waits;
  std::vector<std::weak_ptr<State>> children;
  // The parent is held so that the chain by which this one is ended stays whole.
  std::shared_ptr<State> parent;
};

struct Lifetime::Root {
  Lifetime lifetime{std::make_shared<State>()};
};

Lifetime Lifetime::Process() { return ProcessState<Root>().lifetime; }

Lifetime Lifetime::Current() { return Scope::s_innermost ? Scope::s_innermost->_lifetime : Process(); }

Lifetime Lifetime::CreateChild() const {
  auto child = std::make_shared<State>(State{.hasEnded = _state->hasEnded, .parent = _state});
  std::erase_if(_state->children, [](const auto& weak) { return weak.expired(); });
  _state->children.push_back(child);
  return Lifetime(std::move(child));
}

void Lifetime::End() const {
  // Everything is marked before anything is resumed, so that no work goes on as if its world were still there.
  std::vector<std::shared_ptr<State>> ending{_state};
  for (size_t i = 0; i < ending.size(); ++i) {
    ending[i]->hasEnded = true;
    for (const auto& weak : ending[i]->children) {
      if (auto child = weak.lock()) ending.push_back(std::move(child));
    }
  }
  for (auto state = ending.rbegin(); state != ending.rend(); ++state) {
    while (!(*state)->waits.empty()) (*state)->waits.front()->Finish()->Abandon();
  }
}

bool Lifetime::HasEnded() const { return _state->hasEnded; }

int Lifetime::PendingWaitCount() { return pendingWaitCount; }

Lifetime::Scope::Scope(Lifetime lifetime) : _lifetime(std::move(lifetime)), _outer(std::exchange(s_innermost, this)) {}

Lifetime::Scope::~Scope() { s_innermost = _outer; }

void Wait::Begin(std::shared_ptr<Wait> wait, const Lifetime& lifetime) {
  if (lifetime.HasEnded()) return wait->Abandon();
  auto& waits = lifetime._state->waits;
  wait->_lifetime = lifetime._state;
  wait->_place = waits.insert(waits.end(), wait);
  ++pendingWaitCount;
}

std::shared_ptr<Wait> Wait::Finish() {
  if (!_lifetime) return nullptr;
  std::shared_ptr<Wait> self = std::move(*_place);
  std::exchange(_lifetime, nullptr)->waits.erase(_place);
  --pendingWaitCount;
  return self;
}

}  // namespace Engine
