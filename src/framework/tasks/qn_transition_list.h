#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "framework/tasks/qn_state.h"
#include "framework/tasks/snapshot.h"

namespace Quarn::Core {

/// A rule that lets some requests through.
template <class TRequest>
class IQnTransition : public Engine::IDisposable {
 public:
  /// In a sorted list, rules of a lower order are asked first.
  virtual int JudgeOrder() const = 0;
  virtual bool CanTransition(const TRequest& request) = 0;
};

/// Rules that accept a request if any one of them does. A rule may change or dispose the list while it is asked.
template <class TId, class TTransition, IQnTransitionRequest<TId> TRequest>
  requires std::derived_from<TTransition, IQnTransition<TRequest>>
class QnTransitionList final : public Engine::IDisposable {
 public:
  using TransitionPtr = std::shared_ptr<TTransition>;

  /// Without sorting, rules are asked in the order they were added. With it, equal judge orders come in any order.
  explicit QnTransitionList(bool enableSort) : mEnableSort(enableSort) {}

  /// An empty pointer stands for no rule. Throws once the list is disposed.
  void Add(TransitionPtr transition) {
    if (_isDisposed) throw Engine::ObjectDisposedError("The transition list has been disposed.");
    if (!transition) return;
    mTransitions.push_back(std::move(transition));
    mDirty = true;
  }

  /// Takes out the first occurrence, without disposing it.
  void Remove(const TransitionPtr& transition) {
    const auto found = std::ranges::find(mTransitions, transition);
    if (found == mTransitions.end()) return;
    mTransitions.erase(found);
    mDirty = true;
  }

  /// Does not dispose the rules.
  void RemoveAll() {
    mTransitions.clear();
    mActives = {};
    mDirty = false;
  }

  /// Rules after the first that accepts are not asked.
  bool CanTransition(const TRequest& request) const {
    for (const TransitionPtr& transition : *this) {
      if (transition->CanTransition(request)) return true;
    }
    return false;
  }

  /// Disposes every rule, in the order they were added.
  void Dispose() override {
    if (_isDisposing) return;
    _isDisposing = true;
    const Engine::ScopeExit done([this] { _isDisposing = false; });
    // A rule's disposal may add or remove rules.
    for (size_t i = 0; i < mTransitions.size(); ++i) TransitionPtr(mTransitions[i])->Dispose();
    RemoveAll();
    _isDisposed = true;
  }

  /// Walks the rules in the order they are asked.
  auto begin() const {
    if (mDirty) RemakeActives();
    return mActives.begin();
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  void RemakeActives() const {
    std::vector<TransitionPtr> actives = mTransitions;
    if (mEnableSort) std::ranges::sort(actives, {}, &TTransition::JudgeOrder);
    mActives = Snapshot(std::move(actives));
    mDirty = false;
  }

  std::vector<TransitionPtr> mTransitions;
  mutable Snapshot<TransitionPtr> mActives;
  mutable bool mDirty = false;
  const bool mEnableSort;
  bool _isDisposing = false;
  bool _isDisposed = false;
};

}  // namespace Quarn::Core
