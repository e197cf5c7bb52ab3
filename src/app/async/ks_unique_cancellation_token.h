#pragma once

#include <optional>
#include <utility>

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "engine/tasks/cancellation.h"

namespace Kesto::Core {

/// Holds at most one live cancellation source, so that a newer request ends the one before it.
class KsUniqueCancellationToken final : public IDisposable {
 public:
  CancellationToken Create() {
    Cancel();
    return mTokenSource.emplace().Token();
  }

  /// Never cancelled when no source is held.
  CancellationToken Get() const { return mTokenSource ? mTokenSource->Token() : CancellationToken(); }

  /// As `Create`, but gives a further source that is also cancelled with `token`.
  CancellationSource CreateLink(const CancellationToken& token) {
    return CancellationSource::Linked({Create(), token});
  }

  void Cancel() {
    if (mTokenSource) std::exchange(mTokenSource, std::nullopt)->Cancel();
  }

  void Dispose() override { Cancel(); }

 private:
  std::optional<CancellationSource> mTokenSource;
};

}  // namespace Kesto::Core
