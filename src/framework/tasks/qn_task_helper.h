#pragma once

#include <exception>
#include <vector>

#include "engine/core/console.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "framework/collections/qn_array_pieces.h"

namespace Quarn::Core::QnTaskHelper {

/// Waits for the tasks in batches, and gives their results in their order. The tasks are running already, so the batch
/// size bounds only how many are awaited at a time.
///
/// A batch is always waited out. If any of it failed, so does the whole, with the batch's first error, and later
/// batches are not waited for; its further errors are logged. A batch size below 1 is an argument error.
template <class TValue>
Engine::Task<std::vector<TValue>> WhenAll(std::vector<Engine::Task<TValue>> tasks, int maxParallelExecuteNum) {
  std::vector<TValue> results;
  if (tasks.empty()) co_return results;

  results.reserve(tasks.size());
  QnArraySlicer<Engine::Task<TValue>> batches(tasks, maxParallelExecuteNum);
  while (const auto batch = batches.Slice()) {
    std::exception_ptr error;
    for (const Engine::Task<TValue>& task : *batch) {
      try {
        results.push_back(co_await task);
      } catch (...) {
        // A failure says more than a cancellation does.
        if (!error || Engine::IsCancellation(error)) {
          error = std::current_exception();
        } else {
          Engine::Console::Exception(std::current_exception(), "a further task of a failed batch");
        }
      }
    }
    if (error) std::rethrow_exception(error);
  }
  co_return results;
}

/// A new source that is also cancelled when either token is.
inline Engine::CancellationSource CreateLinkedTokenSource(const Engine::CancellationToken& token1,
                                                          const Engine::CancellationToken& token2) {
  return Engine::CancellationSource::Linked({token1, token2});
}

}  // namespace Quarn::Core::QnTaskHelper
