#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable.h"

namespace Quarn::Core {

/// Disposables that are disposed together, in the order they were added. If one throws, all stay in the list.
class QnCompositeDisposable final : public Engine::IDisposable {
 public:
  static std::shared_ptr<QnCompositeDisposable> Create() { return std::make_shared<QnCompositeDisposable>(); }

  /// Null is skipped. What is added to a disposed composite is disposed at once.
  void Add(Engine::DisposablePtr disposable);

  /// Disposes every entry, those added meanwhile too, and stays usable.
  void Clear();
  void Dispose() override;

 private:
  std::vector<Engine::DisposablePtr> mSubscriptions;
  bool _isDisposed = false;
};

namespace QnDisposableHelper {

inline void AddTo(Engine::DisposablePtr disposable, QnCompositeDisposable& composite) {
  composite.Add(std::move(disposable));
}

/// Without a composite the disposable is neither added nor disposed.
inline void AddTo(Engine::DisposablePtr disposable, const std::shared_ptr<QnCompositeDisposable>& composite) {
  if (composite) composite->Add(std::move(disposable));
}

}  // namespace QnDisposableHelper
}  // namespace Quarn::Core
