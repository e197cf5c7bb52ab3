#include "framework/events/qn_disposable.h"

namespace Quarn::Core {

const std::shared_ptr<QnDisposable>& QnDisposable::Empty() {
  static const auto empty = std::make_shared<QnDisposable>();
  return empty;
}

void QnDisposable::Dispose() {
  if (!mDispose) return;
  // Taken out while it runs, so that it may dispose this object again.
  auto action = std::exchange(mDispose, nullptr);
  try {
    action();
  } catch (...) {
    mDispose = std::move(action);
    throw;
  }
}

}  // namespace Quarn::Core
