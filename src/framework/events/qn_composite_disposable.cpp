/*
 * Disposes entries by index, rereading the list's size each time, and empties the list only after
 * the last one.
 */
#include "framework/events/qn_composite_disposable.h"

namespace Quarn::Core {

void QnCompositeDisposable::Add(Engine::DisposablePtr disposable) {
  if (!disposable) return;
  if (_isDisposed) return disposable->Dispose();
  mSubscriptions.push_back(std::move(disposable));
}

void QnCompositeDisposable::Clear() {
  for (size_t i = 0; i < mSubscriptions.size(); ++i) {
    // A copy, because a disposal may change the list.
    const Engine::DisposablePtr entry = mSubscriptions[i];
    entry->Dispose();
  }
  mSubscriptions.clear();
}

void QnCompositeDisposable::Dispose() {
  Clear();
  mSubscriptions.shrink_to_fit();
  // Set last, so that entries added during `Clear` join its loop instead of being disposed by
  // `Add`.
  _isDisposed = true;
}

}  // namespace Quarn::Core
