#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>

#include "engine/core/disposable.h"
#include "framework/collections/qn_double_buffer.h"
#include "framework/events/qn_action.h"
#include "framework/tasks/snapshot.h"
#include "framework/types/qn_run_time_type.h"

// dispatcher.Add<Heal>([this](const std::shared_ptr<Heal>& heal) { _hp += heal->amount; });
// dispatcher.Request(std::make_shared<Heal>(3), /*differed=*/true);
// dispatcher.DispatchDeferredRequests();
namespace Quarn::Core {

/// Something to be delivered to the receivers of its own class.
class IQnRequest {
 public:
  virtual ~IQnRequest() = default;
  /// The id of the request's own class.
  virtual QnRunTimeTypeId RttId() const = 0;
};

/// Delivers requests to the receivers of their type, in the order those were added: at once, or when the owner next
/// asks. A receiver may add receivers, make requests and dispose the dispatcher, which ends the delivery.
class QnRequestDispatcher final : public Engine::IDisposable {
 public:
  /// A receiver that is added during a delivery is called from the next one on.
  template <std::derived_from<IQnRequest> TRequest>
  void Add(InAction<std::shared_ptr<TRequest>> receiver) {
    std::shared_ptr<Handler>& handler = mHandlers[QnRunTimeTypeOf<TRequest>::Number()];
    if (!handler) handler = std::make_shared<HandlerOf<TRequest>>();
    static_cast<HandlerOf<TRequest>&>(*handler).Add(std::move(receiver));
  }

  /// False for null, for a type without receivers, and for a request whose own class is not `TRequest`.
  template <std::derived_from<IQnRequest> TRequest>
  bool Request(const std::shared_ptr<TRequest>& request, bool differed) {
    const auto handler = std::dynamic_pointer_cast<HandlerOf<TRequest>>(request ? FindHandler(*request) : nullptr);
    if (!handler) return false;
    if (differed) {
      Defer(request);
    } else {
      handler->OnRequest(request);
    }
    return true;
  }

  /// Delivers what has been deferred since the last call; what is deferred meanwhile waits for the next. If a receiver
  /// throws, the rest of the batch is dropped.
  void DispatchDeferredRequests();

  /// Drops all receivers and deferred requests. The dispatcher can be used again.
  void Dispose() override;

 private:
  class Handler : public Engine::IDisposable {
   public:
    virtual void OnRequest(const std::shared_ptr<IQnRequest>& request) = 0;
  };

  template <class TRequest>
  class HandlerOf final : public Handler {
   public:
    using Receiver = InAction<std::shared_ptr<TRequest>>;

    void Add(Receiver action) {
      auto receivers = mReceivers.ToVector();
      receivers.push_back(std::move(action));
      mReceivers = Snapshot(std::move(receivers));
    }

    void OnRequest(const std::shared_ptr<TRequest>& request) {
      for (const Receiver& receiver : mReceivers) {
        if (mReceivers.size() == 0) return;
        receiver(request);
      }
    }

    void OnRequest(const std::shared_ptr<IQnRequest>& request) override {
      OnRequest(std::static_pointer_cast<TRequest>(request));
    }

    void Dispose() override { mReceivers = {}; }

   private:
    Snapshot<Receiver> mReceivers;
  };

  std::shared_ptr<Handler> FindHandler(const IQnRequest& request) const;
  void Defer(std::shared_ptr<IQnRequest> request);

  std::unordered_map<int, std::shared_ptr<Handler>> mHandlers;
  // Shared with a delivery under way.
  std::shared_ptr<QnDoubleBuffer<std::shared_ptr<IQnRequest>>> mDeferredRequests;
};

}  // namespace Quarn::Core
