/*
 * Looks up the handler for a request's type number and passes deferred requests to it in batches.
 * The buffer for these is made on the first deferral, and again after `Dispose`.
 */
#include "framework/tasks/qn_request_dispatcher.h"

namespace Quarn::Core {

void QnRequestDispatcher::DispatchDeferredRequests() {
  const auto requests = mDeferredRequests;
  if (!requests) return;
  requests->Fix();
  // The count is read anew each turn, because a receiver may dispose the dispatcher, which clears
  // this buffer.
  for (int i = 0; i < requests->Count(); ++i) {
    const std::shared_ptr<IQnRequest> request = requests->PrimaryBuffer()[i];
    if (const auto handler = FindHandler(*request)) handler->OnRequest(request);
  }
}

void QnRequestDispatcher::Dispose() {
  // The map is emptied first, so nothing that runs during the loop can change what it walks.
  for (const auto& [number, handler] : std::exchange(mHandlers, {})) handler->Dispose();
  if (const auto requests = std::exchange(mDeferredRequests, nullptr)) requests->Clear();
}

std::shared_ptr<QnRequestDispatcher::Handler> QnRequestDispatcher::FindHandler(const IQnRequest& request) const {
  const auto found = mHandlers.find(request.RttId().Number);
  return found == mHandlers.end() ? nullptr : found->second;
}

void QnRequestDispatcher::Defer(std::shared_ptr<IQnRequest> request) {
  if (!mDeferredRequests) mDeferredRequests = std::make_shared<QnDoubleBuffer<std::shared_ptr<IQnRequest>>>(0);
  mDeferredRequests->Add(std::move(request));
}

}  // namespace Quarn::Core
