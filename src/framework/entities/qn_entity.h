#pragma once

#include <string>

#include "framework/entities/qn_behaviour.h"
#include "framework/entities/qn_handle.h"
#include "framework/tasks/qn_request_dispatcher.h"

namespace Quarn::Core {

/// Gives its object an identity: a type name, a handle from the `QnEntityManager`, and requests that can be sent to it.
/// The manager must have been created first.
class QnEntity : public QnBehaviour, public IQnHandleManaged, public Engine::IDisposable {
 public:
  static void Describe(Engine::TypeBuilder<QnEntity>& type);

  /// The stored field "ObjectType", as it was when the component was created.
  QnString ObjectType() const override { return mObjectType; }

  /// Invalid if no manager has issued one.
  QnHandle ThisHandle() const override { return _thisHandle; }
  void SetThisHandle(QnHandle handle) override { _thisHandle = handle; }

  template <std::derived_from<IQnRequest> TRequest>
  void On(InAction<std::shared_ptr<TRequest>> receiver) {
    if (!mDestroyed) mRequestDispatcher.Add<TRequest>(std::move(receiver));
  }

  /// A deferred request is delivered in the entity's next `OnFrame`. False if nothing receives the request, and while
  /// the entity is inactive or disposed.
  template <std::derived_from<IQnRequest> TRequest>
  bool Request(const std::shared_ptr<TRequest>& request, bool deferred) {
    return mIsActive && mRequestDispatcher.Request(request, deferred);
  }

  /// Leaves the manager and drops its receivers and requests now. Its object is destroyed at the end of the frame.
  void Dispose() override;

 protected:
  void OnCreated() override;
  void OnDelete() override { Retire(); }
  void OnFrame() override { mRequestDispatcher.DispatchDeferredRequests(); }
  void OnActiveChanged(bool active) override { mIsActive = active; }

 private:
  void Retire();

  std::string _storedObjectType = "default";
  QnRequestDispatcher mRequestDispatcher;
  bool mIsActive = false;
  QnString mObjectType;
  bool mDestroyed = false;
  QnHandle _thisHandle;
};

}  // namespace Quarn::Core
