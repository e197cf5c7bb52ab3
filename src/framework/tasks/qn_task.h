#pragma once

#include <cstdint>

namespace Quarn::Core {

/// Where a task stands with its list.
enum class QnTaskState : int32_t {
  New = 0,
  /// Queued for adding.
  PreAdded = 1,
  /// Queued for removal.
  PreRemoved = 2,
  Added = 3,
  /// Final, until the task's owner sets it back to `New`.
  Removed = 4,
};

/// A member of a task list, which stores the state that the list gives it.
class IQnTask {
 public:
  virtual ~IQnTask() = default;
  virtual QnTaskState TaskState() const = 0;
  virtual void SetTaskState(QnTaskState state) = 0;
};

namespace QnTaskStateHelper {

constexpr bool CanAdd(QnTaskState state) { return state == QnTaskState::New || state == QnTaskState::PreRemoved; }
constexpr bool CanRemove(QnTaskState state) { return state == QnTaskState::PreAdded || state == QnTaskState::Added; }

}  // namespace QnTaskStateHelper

}  // namespace Quarn::Core
