#pragma once

#include <functional>
#include <memory>

#include "engine/core/disposable.h"

namespace Quarn::Core {

/// Runs an undo action when it is disposed, once. An action that throws is kept, and runs again at the next `Dispose`.
class QnDisposable final : public Engine::IDisposable {
 public:
  QnDisposable() = default;
  explicit QnDisposable(std::function<void()> action) : mDispose(std::move(action)) {}

  static std::shared_ptr<QnDisposable> Create(std::function<void()> action) {
    return std::make_shared<QnDisposable>(std::move(action));
  }

  /// A shared one without an action.
  static const std::shared_ptr<QnDisposable>& Empty();

  void Dispose() override;

 private:
  std::function<void()> mDispose;
};

}  // namespace Quarn::Core
