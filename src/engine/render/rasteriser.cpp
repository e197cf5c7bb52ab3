/*
 * Runs picture jobs under one mutex, either on a worker thread or on the thread that calls `Take`.
 * A request enters `_jobs` and `_queue` together; whichever of `Work` and `Take` starts it removes
 * it from the queue and hands it to `Run`, and the result stays in `_jobs` until it is taken,
 * dropped or cleared. One condition variable signals both new and finished work, so each waiter
 * tests its own predicate and all of them are notified.
 */
#include "engine/render/rasteriser.h"

#include <algorithm>

#include <SDL_thread.h>

#include "engine/core/process_state.h"
#include "engine/core/scope_exit.h"

namespace Engine {

Rasteriser& Rasteriser::Current() { return ProcessState<Rasteriser>(); }

Rasteriser::~Rasteriser() {
  // The queues are emptied first because a stop request alone does not end the loop in `Work`
  // while either still holds a key. `_thread` is declared last, so it is destroyed, and thereby
  // joined, before the mutex and the maps.
  Clear();
  _thread.request_stop();
}

void Rasteriser::Request(Key key, std::function<Bitmap()> work) {
  const std::scoped_lock lock(_mutex);
  if (!_jobs.try_emplace(key, _nextOrder, std::move(work)).second) return;
  ++_nextOrder;
  _queue.push_back(key);
  Wake();
}

bool Rasteriser::IsRequested(Key key) const {
  const std::scoped_lock lock(_mutex);
  return _jobs.contains(key);
}

bool Rasteriser::IsIdle() const {
  const std::scoped_lock lock(_mutex);
  return _jobs.empty();
}

void Rasteriser::Withdraw(Key key) {
  const std::scoped_lock lock(_mutex);
  if (_ahead.erase(key) > 0) std::erase(_aheadQueue, key);
  const auto found = _jobs.find(key);
  // A job that has begun must stay in the map: `Run` writes its result through a reference after
  // working without the lock.
  if (found == _jobs.end() || found->second.isBegun) return;
  std::erase(_queue, key);
  _jobs.erase(found);
}

void Rasteriser::DrawAhead(Key key, std::function<void()> work) {
  const std::scoped_lock lock(_mutex);
  if (!_ahead.try_emplace(key, std::move(work)).second) return;
  _aheadQueue.push_back(key);
  Wake();
}

bool Rasteriser::IsToDrawAhead(Key key) const {
  const std::scoped_lock lock(_mutex);
  return _ahead.contains(key);
}

std::optional<Bitmap> Rasteriser::Take(Key key) {
  std::unique_lock lock(_mutex);
  const auto found = _jobs.find(key);
  if (found == _jobs.end()) return std::nullopt;
  Job& job = found->second;
  if (!job.isBegun) {
    std::erase(_queue, key);
    Run(job, lock);
  }
  _changed.wait(lock, [&] { return job.IsDone(); });
  // The entry goes before the error is thrown, so a picture that failed can be requested again.
  Job taken = std::move(job);
  _jobs.erase(found);
  if (taken.error) std::rethrow_exception(taken.error);
  return std::move(taken.bitmap);
}

std::vector<Rasteriser::Finished> Rasteriser::TakeFinished(size_t most) {
  const std::scoped_lock lock(_mutex);
  std::vector<std::map<Key, Job>::iterator> done;
  for (auto job = _jobs.begin(); job != _jobs.end(); ++job) {
    if (job->second.IsDone()) done.push_back(job);
  }
  std::ranges::sort(done, {}, [](const auto& job) { return job->second.order; });
  std::vector<Finished> pictures;
  pictures.reserve(std::min(done.size(), most));
  for (const auto& job : done) {
    // A picture that failed is drawn again where it is needed, and fails there.
    if (job->second.bitmap) {
      // Goes on instead of stopping, so that later failures are still dropped. With `most` 1 and
      // orders 3 (drawn), 5 (drawn) and 7 (failed), 3 is returned, 5 stays for the next call and 7
      // is erased.
      if (pictures.size() == most) continue;
      pictures.push_back({job->first, std::move(*job->second.bitmap)});
    }
    _jobs.erase(job);
  }
  return pictures;
}

void Rasteriser::Clear() {
  std::unique_lock lock(_mutex);
  _queue.clear();
  _aheadQueue.clear();
  _ahead.clear();
  _changed.wait(lock, [&] {
    return !_isDrawingAhead && std::ranges::none_of(_jobs, [](const auto& entry) {
      return entry.second.isBegun && !entry.second.IsDone();
    });
  });
  _jobs.clear();
}

void Rasteriser::Wake() {
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  _changed.notify_all();
}

void Rasteriser::Work(const std::stop_token& stop) {
  // SDL keeps the errors of the pictures' reader for each thread, and lets go of them by itself only on its own
  // threads.
  const ScopeExit releaseErrors(SDL_TLSCleanup);
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [&] { return !_queue.empty() || !_aheadQueue.empty(); })) {
    if (!_queue.empty()) {
      Job& job = _jobs.at(_queue.front());
      _queue.pop_front();
      Run(job, lock);
      continue;
    }
    // From here the key no longer counts as waiting, so only `_isDrawingAhead` tells `Clear` that
    // this work is still running.
    const std::function<void()> work = std::move(_ahead.extract(_aheadQueue.front()).mapped());
    _aheadQueue.pop_front();
    _isDrawingAhead = true;
    lock.unlock();
    try {
      work();
    } catch (...) {
      // It is drawn where it is shown, and fails there.
    }
    lock.lock();
    _isDrawingAhead = false;
    _changed.notify_all();
  }
}

void Rasteriser::Run(Job& job, std::unique_lock<std::mutex>& lock) {
  job.isBegun = true;
  const std::function<Bitmap()> work = std::move(job.work);
  lock.unlock();
  std::optional<Bitmap> bitmap;
  std::exception_ptr error;
  try {
    bitmap = work();
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  job.bitmap = std::move(bitmap);
  job.error = error;
  _changed.notify_all();
}

}  // namespace Engine
